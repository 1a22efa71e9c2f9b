// A private X server for the tests that drive the game on a real display:
// Xvfb on a display number it picks itself, without a window manager, ended
// with the test program.
#pragma once

#include <string>

#include <sys/types.h>

namespace maze::testing {

class XServer {
public:
    XServer() = default;
    XServer(const XServer&) = delete;
    XServer& operator=(const XServer&) = delete;
    ~XServer();

    // Where Xvfb is found on the PATH, or an empty text when it is not installed.
    static std::string program();
    // Starts the server; false with a reason in error() when it did not come up.
    bool start(const std::string& program);
    // For a test program's main(): finds Xvfb, starts it and points DISPLAY
    // at it; false, having said why on standard error, when it cannot.
    bool startForTests();
    // ":N" once started.
    const std::string& display() const { return display_; }
    const std::string& error() const { return error_; }

private:
    pid_t pid_ = -1;
    std::string display_;
    std::string error_;
};

}  // namespace maze::testing

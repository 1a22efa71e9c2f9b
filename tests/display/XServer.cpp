// Starting and stopping a private Xvfb.
#include "tests/display/XServer.h"

#include <algorithm>
#include <cerrno>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <vector>

#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

namespace maze::testing {

// Finds Xvfb on the PATH, runs it as a child process and learns its display number through a pipe.
// startForTests() chains program() and start(), then exports DISPLAY, so it must run before the
// QApplication is built. The child's pid is kept so that the destructor can end it.
std::string XServer::program()
{
    const char* path = std::getenv("PATH");
    const std::string folders = path != nullptr ? path : "/usr/bin:/bin";
    std::size_t from = 0;
    while (from <= folders.size()) {
        // With no further colon, find() gives npos, which min() cuts to the length:
        // "/usr/bin:/bin" yields 0-8, then 9-13, and from = 14 ends the loop.
        const std::size_t to = std::min(folders.find(':', from), folders.size());
        const std::string candidate = folders.substr(from, to - from) + "/Xvfb";
        if (to > from && access(candidate.c_str(), X_OK) == 0) {
            return candidate;
        }
        from = to + 1;
    }
    return {};
}

bool XServer::start(const std::string& program)
{
    int pipe[2];
    if (::pipe(pipe) != 0) {
        error_ = "no pipe for the display number";
        return false;
    }
    pid_ = fork();
    if (pid_ == 0) {
        close(pipe[0]);
        const std::string fd = std::to_string(pipe[1]);
        // -displayfd: the server takes the first free display and writes its number.
        execl(program.c_str(), "Xvfb", "-displayfd", fd.c_str(), "-screen", "0", "1024x768x24", "-nolisten",
              "tcp", "-noreset", static_cast<char*>(nullptr));
        // Reached only when execl fails; the parent then reads end-of-file and finds no number.
        _exit(127);
    }
    // While the parent held this end open, a dead child would never give end-of-file.
    close(pipe[1]);
    if (pid_ < 0) {
        close(pipe[0]);
        error_ = "Xvfb could not be started";
        return false;
    }
    std::string number;
    pollfd wait{pipe[0], POLLIN, 0};
    // The 20 seconds apply to each byte awaited.
    while (poll(&wait, 1, 20000) > 0) {
        char c = 0;
        if (read(pipe[0], &c, 1) != 1 || c == '\n') {
            break;
        }
        number += c;
    }
    close(pipe[0]);
    if (number.empty()) {
        error_ = "Xvfb gave no display number";
        return false;
    }
    display_ = ":" + number;
    return true;
}

XServer::~XServer()
{
    // After a failed fork or no start pid_ is -1, which kill() would take as every process it may
    // signal.
    if (pid_ > 0) {
        kill(pid_, SIGTERM);
        int status = 0;
        while (waitpid(pid_, &status, 0) < 0 && errno == EINTR) {
        }
    }
}

bool XServer::startForTests()
{
    const std::string xvfb = program();
    if (xvfb.empty()) {
        std::fprintf(stderr, "Xvfb is not installed: the tests on a real display cannot run "
                             "(the set-up installs the package xvfb).\n");
        return false;
    }
    if (!start(xvfb)) {
        std::fprintf(stderr, "%s\n", error().c_str());
        return false;
    }
    setenv("DISPLAY", display_.c_str(), 1);
    return true;
}

}  // namespace maze::testing

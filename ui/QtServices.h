// The Qt versions of the services the game asks for: message boxes, event
// processing, the clock and the random source.
#pragma once

#include <QPointer>
#include <QWidget>

#include "model/Messages.h"
#include "play/Services.h"

namespace ui {

class QtMessageBoxes : public maze::MessageBoxes {
public:
    // Boxes are shown over the parent (or the active window when there is none).
    explicit QtMessageBoxes(QWidget* parent = nullptr) : parent_(parent) {}
    void setParent(QWidget* parent) { parent_ = parent; }
    bool show(maze::BoxKind kind, const std::string& text) override;

private:
    QPointer<QWidget> parent_;
};

class QtEventPump : public maze::EventPump {
public:
    void processEvents() override;
    void sleep(double seconds) override;
    void holdFrame(double seconds) override;
    // Set when the program is ending, so that no wait goes on.
    static void setEnding();
    static bool ending();
};

class SystemClock : public maze::Clock {
public:
    double secondsSinceMidnight() override;
};

}  // namespace ui

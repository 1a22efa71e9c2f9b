// The Qt versions of the services the game asks for: message boxes, event
// processing, the clock and the random source.
#pragma once

#include <QList>
#include <QPointer>
#include <QWidget>

#include "model/Messages.h"
#include "play/Services.h"

class QEventLoop;

namespace ui {

// Event processing and waiting in the event loop. The pump also knows when the
// program is ending: from then on it processes nothing and waits for nothing,
// and the waits in progress end at once.
class QtEventPump : public maze::EventPump {
public:
    void processEvents() override;
    void sleep(double seconds) override;
    void holdFrame(double seconds) override;
    // Whoever ends the program says so here, before anything else is done.
    void setEnding();
    bool ending() const { return ending_; }

private:
    bool ending_ = false;
    // The waits in progress, so that the end of the program can wake them.
    QList<QEventLoop*> sleepers_;
};

class QtMessageBoxes : public maze::MessageBoxes {
public:
    // Boxes are shown over the parent (or the active window when there is
    // none); once the pump's program is ending, none appears any more.
    explicit QtMessageBoxes(QWidget* parent = nullptr) : parent_(parent) {}
    explicit QtMessageBoxes(const QtEventPump& pump, QWidget* parent = nullptr)
        : pump_(&pump), parent_(parent)
    {
    }
    void setParent(QWidget* parent) { parent_ = parent; }
    bool show(maze::BoxKind kind, const std::string& text) override;

private:
    bool ending() const { return pump_ != nullptr && pump_->ending(); }
    static void handKeyboardBack(QWidget* window);

    const QtEventPump* pump_ = nullptr;
    QPointer<QWidget> parent_;
};

class SystemClock : public maze::Clock {
public:
    double secondsSinceMidnight() override;
};

}  // namespace ui

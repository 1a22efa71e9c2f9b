// The signals that ask the program to end from outside (SIGTERM, SIGHUP, SIGINT): caught and
// handed to the event loop, where the program ends as a close of its window ends it.
#pragma once

#include <functional>

#include <QObject>

class QSocketNotifier;

namespace ui {

class EndSignals : public QObject {
    Q_OBJECT
public:
    // From now on the first of the signals calls end on the event loop, once the loop (or a
    // loop nested in it) gets to it; the same signal once more ends the program at once, as
    // it always did, for a program that does not get back to its loop. A signal the program
    // was started to ignore stays ignored. One at a time.
    explicit EndSignals(std::function<void()> end, QObject* parent = nullptr);
    // The signals act as they did before again.
    ~EndSignals() override;
    EndSignals(const EndSignals&) = delete;
    EndSignals& operator=(const EndSignals&) = delete;

private:
    void received();

    std::function<void()> end_;
    QSocketNotifier* notifier_ = nullptr;
};

}  // namespace ui

// The clock and the event processing, as the play code needs them.
#pragma once

namespace maze {

class Clock {
public:
    virtual ~Clock() = default;
    // Seconds since midnight, with a fraction.
    virtual double secondsSinceMidnight() = 0;
};

class EventPump {
public:
    virtual ~EventPump() = default;
    // Handles the window events that are waiting, then returns.
    virtual void processEvents() = 0;
    // Handles events as they come for about this many seconds, sleeping in
    // between; returns earlier when the program is ending.
    virtual void sleep(double seconds) = 0;
    // Puts what has just been painted on the screen and keeps it there for
    // about this many seconds, handling no events at all in the meantime.
    virtual void holdFrame(double seconds) = 0;
};

}  // namespace maze

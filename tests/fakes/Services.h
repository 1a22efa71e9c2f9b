// Stand-ins for the services the game asks for: message boxes that answer at
// once, a clock that moves only when told to, one that moves on at every
// reading, and an event pump whose sleeps move the former on.
#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "model/ElapsedTime.h"
#include "model/GameState.h"
#include "model/Messages.h"
#include "play/Services.h"

namespace maze::testing {

struct Box {
    BoxKind kind;
    std::string text;
    // PointState when the box came up, if the boxes watch a game state; what
    // the box showed is its kind and text alone.
    std::int16_t pointState = -99;
    bool operator==(const Box& other) const { return kind == other.kind && text == other.text; }
};

inline std::ostream& operator<<(std::ostream& out, const Box& box)
{
    return out << static_cast<int>(box.kind) << " \"" << box.text << "\"";
}

// Answers every box at once: OK unless told otherwise.
class FakeBoxes : public MessageBoxes {
public:
    explicit FakeBoxes(const GameState* watched = nullptr) : watched_(watched) {}
    bool show(BoxKind kind, const std::string& text) override
    {
        shown.push_back({kind, text, watched_ ? watched_->PointState : std::int16_t{-99}});
        if (onShow) {
            onShow(shown.back());
        }
        bool answer = true;
        if (!answers.empty()) {
            answer = answers.front();
            answers.pop_front();
        }
        return answer;
    }
    int count(const std::string& text) const
    {
        int n = 0;
        for (const Box& box : shown) {
            n += box.text == text ? 1 : 0;
        }
        return n;
    }
    std::vector<std::string> texts() const
    {
        std::vector<std::string> result;
        for (const Box& box : shown) {
            result.push_back(box.text);
        }
        return result;
    }

    std::vector<Box> shown;
    std::deque<bool> answers;                // the answers to give, then OK
    std::function<void(const Box&)> onShow;  // runs while the box is up

private:
    const GameState* watched_;
};

// Seconds since midnight that move only when told to, wrapping at midnight.
class FakeClock : public Clock {
public:
    double secondsSinceMidnight() override { return now; }
    void advance(double seconds)
    {
        now += seconds;
        while (now >= kSecondsPerDay) {
            now -= kSecondsPerDay;
        }
    }
    double now = 36000.25;
};

// A clock that moves on by a step at every reading, wrapping at midnight, so
// that a wait on it runs through its seconds without real seconds passing.
// It notes every reading it gives.
class SteppingClock : public Clock {
public:
    SteppingClock(double start, double step) : now_(start), step_(step) {}
    double secondsSinceMidnight() override
    {
        const double reading = now_;
        now_ += step_;
        if (now_ >= kSecondsPerDay) {
            now_ -= kSecondsPerDay;
        }
        readings.push_back(reading);
        if (onReading) {
            onReading(static_cast<int>(readings.size()));
        }
        return reading;
    }
    std::vector<double> readings;
    std::function<void(int)> onReading;  // runs with the count of readings so far

private:
    double now_;
    double step_;
};

// A sleep moves the fake clock on; both calls can run a scripted event. A
// held frame is only noted and takes no time.
class FakePump : public EventPump {
public:
    explicit FakePump(FakeClock& clock) : clock_(clock) {}
    void processEvents() override
    {
        ++processed;
        if (onProcess) {
            onProcess();
        }
    }
    void sleep(double seconds) override
    {
        sleeps.push_back(seconds);
        clock_.advance(seconds);
        if (onSleep) {
            onSleep();
        }
    }
    void holdFrame(double seconds) override
    {
        holds.push_back(seconds);
        if (onHold) {
            onHold();
        }
    }
    int processed = 0;
    std::vector<double> sleeps;
    std::vector<double> holds;
    std::function<void()> onProcess;
    std::function<void()> onSleep;
    std::function<void()> onHold;

private:
    FakeClock& clock_;
};

}  // namespace maze::testing

// Recording stand-ins for the message boxes and the clock, shared by the window tests.
#pragma once

#include <deque>
#include <string>
#include <vector>

#include <QString>
#include <QStringList>

#include "model/Messages.h"
#include "play/Services.h"

namespace ui::testing {

struct Shown {
    maze::BoxKind kind;
    QString text;
    bool operator==(const Shown&) const = default;
};

// Answers every box at once: OK unless told otherwise.
class FakeBoxes : public maze::MessageBoxes {
public:
    bool show(maze::BoxKind kind, const std::string& text) override
    {
        shown.push_back({kind, QString::fromStdString(text)});
        bool answer = true;
        if (!answers.empty()) {
            answer = answers.front();
            answers.pop_front();
        }
        return answer;
    }
    QStringList texts() const
    {
        QStringList result;
        for (const Shown& box : shown) {
            result << box.text;
        }
        return result;
    }

    std::vector<Shown> shown;
    std::deque<bool> answers;
};

// Seconds since midnight that move only when a test sets them.
class FakeClock : public maze::Clock {
public:
    double secondsSinceMidnight() override { return now; }
    double now = 0;
};

}  // namespace ui::testing

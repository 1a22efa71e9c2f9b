// The main window over the rig's fakes with a listener to the accessibility
// events it sends, and what a screen reader would speak of them.
#pragma once

#include <algorithm>
#include <vector>

#include <QAccessible>
#include <QDialog>
#include <QHash>

#include "tests/fakes/AccessibilityEvents.h"
#include "tests/fakes/AnnouncerProbe.h"
#include "tests/ui/MainWindowRig.h"
#include "ui/speech/Announcer.h"

namespace maze::testing {

inline bool changesText(QAccessible::Event type)
{
    return type == QAccessible::NameChanged || type == QAccessible::DescriptionChanged
           || type == QAccessible::ValueChanged || type == QAccessible::TextUpdated;
}

inline QString headingWords(char heading)
{
    switch (heading) {
    case 'N': return QStringLiteral("北向き");
    case 'S': return QStringLiteral("南向き");
    case 'W': return QStringLiteral("西向き");
    default: return QStringLiteral("東向き");
    }
}

class ScreenReaderRig : public MainWindowRig {
protected:
    AccessibilityEvents heard_;

    ui::Announcer* announcer() const { return control<ui::Announcer>(QStringLiteral("announcer")); }

    // Runs the event loop until everything asked for has been sent.
    static void settle()
    {
        for (int i = 0; i < 4; ++i) {
            QCoreApplication::processEvents();
        }
    }

    void listen()
    {
        heard_.listenToWindow(*window_);
        settle();
        heard_.clear();
    }

    std::vector<Heard> takeHeard()
    {
        settle();
        return heard_.take();
    }

    // What the reader speaks: the announcer's text each time it appears.
    QStringList spoken()
    {
        QStringList texts;
        for (const Heard& h : takeHeard()) {
            if (h.type == QAccessible::ObjectShow && h.object == announcer()) {
                texts << h.name;
            }
        }
        return texts;
    }

    // What the status should say of where the player stands, read from the
    // maze itself: the heading, what lies ahead by the wall grid, and the
    // position when the settings show it.
    QString statusShown() const
    {
        const maze::GameState& state = window_->state();
        const maze::Maze& maze = window_->maze();
        const int x = state.PosX;
        const int y = state.PosY;
        const auto open = [&](char side) {
            switch (side) {
            case 'N': return y > 1 && (maze.Wall[y - 1][x] & maze::kSouthWall) == 0;
            case 'S': return y < state.Yn && (maze.Wall[y][x] & maze::kSouthWall) == 0;
            case 'W': return x > 1 && (maze.Wall[y][x - 1] & maze::kEastWall) == 0;
            default: return x < state.Xn && (maze.Wall[y][x] & maze::kEastWall) == 0;
            }
        };
        // Left and right of each heading, looking along it.
        const QHash<char, QPair<char, char>> sides{{'N', {'W', 'E'}},
                                                   {'E', {'N', 'S'}},
                                                   {'S', {'E', 'W'}},
                                                   {'W', {'S', 'N'}}};
        const char heading = maze.Heading;
        QString ahead;
        if (heading == 'E' && x == state.Xn && y == state.Yn && state.PointState == state.PointKazu) {
            ahead = QStringLiteral("前は開いた出口");
        } else if (!open(heading)) {
            ahead = QStringLiteral("前は壁");
        } else {
            const bool left = open(sides[heading].first);
            const bool right = open(sides[heading].second);
            ahead = left && right ? QStringLiteral("前は通路、左右に分かれ道")
                    : left        ? QStringLiteral("前は通路、左に分かれ道")
                    : right       ? QStringLiteral("前は通路、右に分かれ道")
                                  : QStringLiteral("前は通路");
        }
        QString status = headingWords(heading) + QStringLiteral("。") + ahead + QStringLiteral("。");
        if (state.LdispFlag == 1) {
            status += QStringLiteral("X %1、Y %2。").arg(state.PosX).arg(state.PosY);
        }
        return status;
    }

    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QTest::keyClick(QApplication::focusWidget(), key, modifiers);
    }

    // The game's message boxes are modal, as on the screen: while one is up
    // the reader is busy with it, and what the game says waits for it.
    void boxesAreModal()
    {
        boxes_.onShow = [this](const Box& box) {
            QDialog stand(window_.get());
            stand.setWindowModality(Qt::ApplicationModal);
            stand.show();
            settle();
            if (box.text == "GAME START !") {
                statusDuringStartBox_ = spokenStatus(*announcer());
            }
            QVERIFY(spoken().isEmpty());
            stand.hide();
            // As the game's boxes do, the keyboard goes back to the window.
            window_->activateWindow();
            settle();
        };
    }

    bool announced() const
    {
        return std::any_of(heard_.events().begin(), heard_.events().end(), [this](const Heard& h) {
            return h.type == QAccessible::ObjectShow && h.object == announcer();
        });
    }

    // The announcer holds back what comes while a box is up until a moment
    // after it has gone.
    void waitForAnnouncement() { QTRY_VERIFY(announced()); }

    // What is said once the box is gone.
    QStringList spokenAfterBox()
    {
        waitForAnnouncement();
        return spoken();
    }

    QString statusDuringStartBox_;
};

}  // namespace maze::testing

// A held key on the step button's window: the keyboard's repeats that come
// while a step is drawn are dropped, so that a walk ends within a step of the
// key's release, while a new press, a turn and a repeat after the step count.
#include <algorithm>
#include <cmath>
#include <cstdint>

#include <QKeyEvent>
#include <QPushButton>

#include "tests/ui/MainWindowRig.h"

using namespace maze::testing;

namespace {

// A key press as the window system hands it over: posted to where the
// keyboard focus is, stamped in milliseconds.
void postPress(Qt::Key key, Qt::KeyboardModifiers modifiers, bool repeat, std::uint64_t stamp)
{
    const QString text = key == Qt::Key_Space ? QStringLiteral(" ") : QString();
    auto* event = new QKeyEvent(QEvent::KeyPress, key, modifiers, text, repeat);
    event->setTimestamp(stamp);
    QCoreApplication::postEvent(QApplication::focusWidget(), event);
}

// A held key as a keyboard repeats it: the press, then after a delay a
// repeat at every interval until it is let go; times in seconds on the
// rig's clock.
struct HeldKey {
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    double pressedAt = 0;
    double releasedAt = 0;
    double delay = 0.25;
    double interval = 0.03;
    int posted = 0;
    // The steps finished when the last repeat came.
    int stepsAtRelease = -1;

    double nextAt() const { return posted == 0 ? pressedAt : pressedAt + delay + (posted - 1) * interval; }
    bool released() const { return nextAt() >= releasedAt; }
    // Posts the presses that have come by now.
    void postDue(double now, int stepsFinished)
    {
        while (!released() && nextAt() <= now) {
            postPress(key, modifiers, posted > 0, stamp(nextAt()));
            ++posted;
            if (released()) {
                stepsAtRelease = stepsFinished;
            }
        }
    }
    std::uint64_t stamp(double at) const
    {
        return 1000 + static_cast<std::uint64_t>(std::llround((at - pressedAt) * 1000));
    }
};

// Delivers the posted events, and those posted meanwhile, until none is left.
void deliverPosted(const HeldKey& held)
{
    int before = 0;
    do {
        before = held.posted;
        QCoreApplication::sendPostedEvents();
    } while (held.posted != before);
    QCoreApplication::sendPostedEvents();
}

}  // namespace

class KeyRepeatsTest : public QObject, public MainWindowRig {
    Q_OBJECT

private:
    // A game on a maze 20 cells wide whose first row is open all the way
    // east, the player facing east at its start and the step button focused.
    // Each walking frame is held 30 ms on the rig's clock, as on the screen.
    void openFirstRow()
    {
        openWindow({{"SepFlag", "3"}, {"Xn", "20"}, {"Yn", "5"}, {"PointKazu", "0"}});
        showWindow();
        startGame();
        maze::Maze& maze = window_->maze();
        for (int x = 1; x < 20; ++x) {
            maze.Wall[1][x] &= static_cast<std::uint8_t>(~maze::kEastWall);
        }
        QCOMPARE(maze.Heading, 'E');
        window_->game().TurnCommand(maze::kForward, 0);
        control("Command3")->setFocus();
        pump_.onHold = [this] { clock_.advance(0.03); };
    }

    int steps() const { return window_->maze().TrackCount() - 1; }

private slots:
    void initTestCase() { prepareFonts(); }
    void init() { resetRig(); }
    void cleanup() { closeRig(); }

    // A step takes four frames of 30 ms while the keyboard repeats every
    // 30 ms: the repeats that come during a step are dropped, so the walk
    // ends within a step of the key's release however long it was held.
    void aHeldKeyStopsWithinAStepOfItsRelease_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::newRow("Space") << int(Qt::Key_Space) << int(Qt::NoModifier);
        QTest::newRow("Shift+Up") << int(Qt::Key_Up) << int(Qt::ShiftModifier);
        QTest::newRow("Shift+F") << int(Qt::Key_F) << int(Qt::ShiftModifier);
    }

    void aHeldKeyStopsWithinAStepOfItsRelease()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        openFirstRow();
        HeldKey held{Qt::Key(key), Qt::KeyboardModifiers(modifiers), clock_.now, clock_.now + 1.0};
        pump_.onHold = [this, &held] {
            clock_.advance(0.03);
            held.postDue(clock_.now, steps());
        };
        held.postDue(clock_.now, steps());
        deliverPosted(held);
        while (!held.released()) {
            // Idle until the keyboard repeats.
            clock_.now = std::max(clock_.now, held.nextAt());
            held.postDue(clock_.now, steps());
            deliverPosted(held);
        }
        QVERIFY(held.posted > 20);
        QVERIFY2(steps() <= held.stepsAtRelease + 1,
                 qPrintable(
                     QStringLiteral("%1 steps, %2 when let go").arg(steps()).arg(held.stepsAtRelease)));
        // Held, it walked on: the repeats after a step count.
        QVERIFY2(steps() >= 4, qPrintable(QString::number(steps())));
        QCOMPARE(window_->state().PosX, 1 + steps());
    }

    // A press that comes while a step is drawn: a repeat is dropped, a new
    // press of any key counts; after the step a repeat counts too.
    void aPressDuringAStep_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<bool>("repeat");
        QTest::addColumn<bool>("duringTheStep");
        QTest::addColumn<int>("steps");
        QTest::addColumn<char>("heading");
        QTest::newRow("a repeat of Space") << int(Qt::Key_Space) << true << true << 1 << 'E';
        QTest::newRow("Space pressed anew") << int(Qt::Key_Space) << false << true << 2 << 'E';
        QTest::newRow("a repeat of Left") << int(Qt::Key_Left) << true << true << 1 << 'E';
        QTest::newRow("Left pressed") << int(Qt::Key_Left) << false << true << 1 << 'N';
        QTest::newRow("a repeat of Space after the step") << int(Qt::Key_Space) << true << false << 2 << 'E';
        QTest::newRow("a repeat of Left after the step") << int(Qt::Key_Left) << true << false << 1 << 'N';
    }

    void aPressDuringAStep()
    {
        QFETCH(int, key);
        QFETCH(bool, repeat);
        QFETCH(bool, duringTheStep);
        QFETCH(int, steps);
        QFETCH(char, heading);
        openFirstRow();
        const double start = clock_.now;
        auto stamp = [this, start] {
            return 1000 + static_cast<std::uint64_t>(std::llround((clock_.now - start) * 1000));
        };
        int holds = 0;
        pump_.onHold = [&] {
            clock_.advance(0.03);
            if (++holds == 2 && duringTheStep) {
                postPress(Qt::Key(key), Qt::NoModifier, repeat, stamp());
            }
        };
        postPress(Qt::Key_Space, Qt::NoModifier, false, stamp());
        QCoreApplication::sendPostedEvents();
        QCoreApplication::sendPostedEvents();
        QCOMPARE(this->steps(), duringTheStep ? steps : 1);
        if (!duringTheStep) {
            clock_.advance(0.01);
            postPress(Qt::Key(key), Qt::NoModifier, repeat, stamp());
            QCoreApplication::sendPostedEvents();
        }
        QCOMPARE(this->steps(), steps);
        QCOMPARE(window_->maze().Heading, heading);
    }

    // A press that reached the game 40 ms after it was stamped (the machine
    // busy) still has the repeats of its whole step dropped: the step's end
    // is placed on the keys' clock by the lag of a press that came at once.
    void aStepBegunLateDropsTheRepeatsOfItsWholeLength()
    {
        openFirstRow();
        const double start = clock_.now;
        auto stamp = [this, start] {
            return 1000 + static_cast<std::uint64_t>(std::llround((clock_.now - start) * 1000));
        };
        postPress(Qt::Key_Right, Qt::NoModifier, false, stamp());
        postPress(Qt::Key_Left, Qt::NoModifier, false, stamp());
        QCoreApplication::sendPostedEvents();
        clock_.advance(0.5);
        int holds = 0;
        pump_.onHold = [&] {
            clock_.advance(0.03);
            if (++holds == 3) {
                postPress(Qt::Key_Space, Qt::NoModifier, true, stamp());
            }
        };
        postPress(Qt::Key_Space, Qt::NoModifier, false, stamp() - 40);
        QCoreApplication::sendPostedEvents();
        QCoreApplication::sendPostedEvents();
        QCOMPARE(window_->maze().Heading, 'E');
        QCOMPARE(steps(), 1);
    }

    // Turns take no time: a held turning key turns with every repeat.
    void aHeldTurningKeyTurnsWithEveryRepeat()
    {
        openFirstRow();
        for (int press = 0; press < 7; ++press) {
            postPress(Qt::Key_Left, Qt::NoModifier, press > 0, 1000 + 30 * press);
            QCoreApplication::sendPostedEvents();
            clock_.advance(0.03);
        }
        // Seven quarter turns to the left of east face south.
        QCOMPARE(window_->maze().Heading, 'S');
        QCOMPARE(steps(), 0);
    }
};

QTEST_MAIN(KeyRepeatsTest)
#include "test_key_repeats.moc"

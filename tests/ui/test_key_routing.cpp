// Keys and presses on the direction labels reach the game before any control
// of the main window.
#include <QPushButton>

#include "tests/ui/MainWindowRig.h"

using namespace maze::testing;

// Sends real key and mouse events to the main window and checks that the game answers them even
// while the step button holds the focus. The tests open and show the window, most also start a
// game, and then they compare the heading, the track count and the label colours. Turning must
// leave the track count at 1 while a step raises it to 2, so the count tells the two apart. The
// window and its helpers come from the rig, which is reset before a test and closed after it.
class KeyRoutingTest : public QObject, public maze::testing::MainWindowRig {
    Q_OBJECT

private slots:
    void initTestCase() { prepareFonts(); }
    void init() { resetRig(); }
    void cleanup() { closeRig(); }

    // Space on the focused step button reaches KeyCommand first and makes
    // exactly one step; the button itself does not step again.
    void spaceOnTheFocusedButtonStepsOnce()
    {
        openWindow();
        showWindow();
        startGame();
        faceOpenSide();
        auto* button = control<QPushButton>("Command3");
        button->setFocus();
        // The key must start out at the button, or a click count of 0 would prove nothing about
        // who was served first.
        QCOMPARE(QApplication::focusWidget(), button);
        int clicks = 0;
        connect(button, &QPushButton::clicked, this, [&clicks] { ++clicks; });

        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        QCOMPARE(window_->maze().TrackCount(), 2);
        QCOMPARE(clicks, 0);
        QCOMPARE(QApplication::focusWidget(), button);
        // The step may have gone east or south, so the label is compared with the position in the
        // state instead of a fixed number.
        QCOMPARE(label("Label8(0)")->text(), QString::number(window_->state().PosX));
    }

    void directionKeysTurnWhileTheButtonHasFocus()
    {
        openWindow();
        showWindow();
        startGame();
        auto* button = control<QPushButton>("Command3");
        button->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Left);
        QCOMPARE(window_->maze().Heading, 'N');
        // The keypad modifier makes this the keypad's 6, which turns right like the arrow: from N
        // back to E.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_6, Qt::KeypadModifier);
        QCOMPARE(window_->maze().Heading, 'E');
        QCOMPARE(background(label("Label6(3)")), QColor(255, 128, 0));
        QCOMPARE(QApplication::focusWidget(), button);
        QCOMPARE(window_->maze().TrackCount(), 1);
    }

    void keysWithoutAGameDoNothing()
    {
        openWindow();
        showWindow();
        control("Command3")->setFocus();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Left);
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        // No game has filled the caption of what lies ahead, so a key that got through would show
        // here.
        QVERIFY(label("Label3(0)")->text().isEmpty());
        QCOMPARE(background(label("Label6(2)")), QColor(0, 192, 192));
    }

    void pressOnDirectionLabelTurns_data()
    {
        QTest::addColumn<int>("index");
        QTest::addColumn<int>("button");
        QTest::addColumn<char>("heading");
        QTest::newRow("F(8) with the left button") << 0 << int(Qt::LeftButton) << 'E';
        QTest::newRow("B(2) with the right button") << 1 << int(Qt::RightButton) << 'W';
        QTest::newRow("L(4) with the middle button") << 2 << int(Qt::MiddleButton) << 'N';
        QTest::newRow("R(6)") << 3 << int(Qt::LeftButton) << 'S';
    }

    void pressOnDirectionLabelTurns()
    {
        QFETCH(int, index);
        QFETCH(int, button);
        QFETCH(char, heading);
        openWindow();
        showWindow();
        startGame();
        // Only a press is sent, without a release, so the label has to react to the press itself.
        QTest::mousePress(control(QStringLiteral("Label6(%1)").arg(index)),
                          static_cast<Qt::MouseButton>(button));
        QCOMPARE(window_->maze().Heading, heading);
        for (int i = 0; i < 4; ++i) {
            const QColor expected = i == index ? QColor(255, 128, 0) : QColor(0, 192, 192);
            QCOMPARE(background(control(QStringLiteral("Label6(%1)").arg(i))), expected);
        }
        // The entrance cell is the single entry; a turn alone adds none.
        QCOMPARE(window_->maze().TrackCount(), 1);
    }

    void shiftPressOnDirectionLabelSteps()
    {
        openWindow();
        showWindow();
        startGame();
        const bool eastOpen = (window_->maze().Wall[1][1] & maze::kEastWall) == 0;
        // Forward when east is open, else right, towards the south.
        const int index = eastOpen ? 0 : 3;
        QTest::mousePress(control(QStringLiteral("Label6(%1)").arg(index)), Qt::LeftButton,
                          Qt::ShiftModifier);
        QCOMPARE(window_->maze().TrackCount(), 2);
        // With Ctrl held besides Shift the count has to stay at 2.
        QTest::mousePress(control(QStringLiteral("Label6(%1)").arg(0)), Qt::LeftButton,
                          Qt::ShiftModifier | Qt::ControlModifier);
        QCOMPARE(window_->maze().TrackCount(), 2);
    }
};

QTEST_MAIN(KeyRoutingTest)
#include "test_key_routing.moc"

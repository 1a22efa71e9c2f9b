// The About box: its layout, OK, and the routing of presses on the author line
// to the hidden map toggle with the game's button and shift codes.
#include <QCloseEvent>
#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QTimer>
#include <QtTest>

#include "tests/fakes/GameRig.h"
#include "ui/controls/Layout.h"
#include "ui/dialogs/AboutBox.h"

namespace {

// A game under way on a 20 x 20 maze with the player in cell (3, 4).
struct GameUnderWay : maze::testing::Rig {
    GameUnderWay()
    {
        state.CellW = state.CellH = 8;
        state.PosX = 3;
        state.PosY = 4;
        setRunning();
    }
};

}  // namespace

class AboutBoxTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() { ui::installFontSubstitutions(); }

    void layout()
    {
        GameUnderWay g;
        ui::AboutBox about(g.game);
        QCOMPARE(about.windowTitle(), QStringLiteral("迷路"));
        QCOMPARE(about.minimumSize(), QSize(ui::twips(3492), ui::twips(2208)));
        QCOMPARE(about.maximumSize(), about.minimumSize());
        QCOMPARE(about.pos(), QPoint(ui::twips(1404), ui::twips(1236)));
        QVERIFY(!(about.windowFlags() & Qt::WindowCloseButtonHint));
        QCOMPARE(about.palette().color(QPalette::Window), QColor(0xC0, 0xC0, 0xC0));
        QCOMPARE(about.findChild<QLabel*>("Label1_0")->text(), QStringLiteral("迷路(Ver 1.00)"));
        QCOMPARE(about.findChild<QLabel*>("Label1_1")->text(), QStringLiteral("32Bit Version"));
        const QLabel* image = about.findChild<QLabel*>("Image1");
        QCOMPARE(image->geometry(), ui::twipsRect(180, 1152, 384, 384));
        QVERIFY(!image->pixmap().isNull());
        QCOMPARE(about.findChild<QPushButton*>("Command1")->geometry(), ui::twipsRect(1692, 1764, 1575, 315));

        // The author line: two lines that fit inside its box.
        const QLabel* author = about.findChild<QLabel*>("Label2");
        QCOMPARE(author->geometry(), ui::twipsRect(864, 960, 2280, 612));
        const QStringList lines = author->text().split(QLatin1Char('\n'));
        QCOMPARE(lines.size(), 2);
        const QFontMetrics metrics(author->font());
        for (const QString& line : lines) {
            QVERIFY2(metrics.horizontalAdvance(line) <= author->width(), qPrintable(line));
        }
        QVERIFY(2 * metrics.lineSpacing() <= author->height());
    }

    void okClosesTheBoxAndEscapeAndCloseDoNot()
    {
        GameUnderWay g;
        ui::AboutBox about(g.game);
        bool openAfterEscape = false;
        bool openAfterClose = false;
        QTimer::singleShot(0, &about, [&] {
            QTest::keyClick(&about, Qt::Key_Escape);
            openAfterEscape = about.isVisible();
            openAfterClose = !about.close() && about.isVisible();
            about.findChild<QPushButton*>("Command1")->click();
        });
        QCOMPARE(about.exec(), int(QDialog::Accepted));
        QVERIFY(openAfterEscape);
        QVERIFY(openAfterClose);
        QVERIFY(!about.isVisible());
    }

    // The close button a window manager may draw although the box asks for
    // none: its close reaches the window, not the program, and does what OK does.
    void aWindowManagersCloseIsOk()
    {
        GameUnderWay g;
        ui::AboutBox about(g.game);
        bool closed = false;
        QTimer::singleShot(0, &about, [&] {
            QCloseEvent close;
            QCoreApplication::sendEvent(about.windowHandle(), &close);
            closed = !about.isVisible();
            if (!closed) {
                about.reject();
            }
        });
        QCOMPARE(about.exec(), int(QDialog::Accepted));
        QVERIFY(closed);
    }

    void pressesOnTheAuthorLine_data()
    {
        QTest::addColumn<Qt::MouseButton>("button");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::addColumn<bool>("running");
        QTest::addColumn<bool>("toggles");

        const Qt::KeyboardModifiers ctrlAlt = Qt::ControlModifier | Qt::AltModifier;
        QTest::newRow("right, Ctrl+Alt") << Qt::RightButton << ctrlAlt << true << true;
        QTest::newRow("right, Ctrl+Alt, Meta ignored")
            << Qt::RightButton << (ctrlAlt | Qt::MetaModifier) << true << true;
        QTest::newRow("right, Ctrl+Alt, keypad key")
            << Qt::RightButton << (ctrlAlt | Qt::KeypadModifier) << true << true;
        QTest::newRow("right, Shift+Ctrl+Alt")
            << Qt::RightButton << (ctrlAlt | Qt::ShiftModifier) << true << false;
        QTest::newRow("right, Ctrl") << Qt::RightButton << Qt::KeyboardModifiers(Qt::ControlModifier) << true
                                     << false;
        QTest::newRow("right, Alt") << Qt::RightButton << Qt::KeyboardModifiers(Qt::AltModifier) << true
                                    << false;
        QTest::newRow("right alone") << Qt::RightButton << Qt::KeyboardModifiers() << true << false;
        QTest::newRow("left, Ctrl+Alt") << Qt::LeftButton << ctrlAlt << true << false;
        QTest::newRow("middle, Ctrl+Alt") << Qt::MiddleButton << ctrlAlt << true << false;
        QTest::newRow("back button, Ctrl+Alt") << Qt::BackButton << ctrlAlt << true << false;
        QTest::newRow("no game") << Qt::RightButton << ctrlAlt << false << false;
    }

    void pressesOnTheAuthorLine()
    {
        QFETCH(Qt::MouseButton, button);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        QFETCH(bool, running);
        QFETCH(bool, toggles);
        GameUnderWay g;
        g.window.c.menus[0] = !running;
        ui::AboutBox about(g.game);
        QWidget* author = about.findChild<QLabel*>("Label2");

        QTest::mousePress(author, button, modifiers, QPoint(20, 10));
        QTest::mouseRelease(author, button, modifiers, QPoint(20, 10));
        QCOMPARE(g.window.c.picture1Visible, toggles);
        QCOMPARE(int(g.state.MapFlag), toggles ? 1 : 0);
        QCOMPARE(g.window.c.image2Visible[0], toggles);

        // The same press again hides the map and puts the EXIT label back.
        QTest::mousePress(author, button, modifiers, QPoint(20, 10));
        QTest::mouseRelease(author, button, modifiers, QPoint(20, 10));
        QCOMPARE(g.window.c.picture1Visible, false);
        QCOMPARE(int(g.state.MapFlag), 0);
        if (toggles) {
            QCOMPARE(std::make_pair(g.window.c.label1Left, g.window.c.label1Top), std::make_pair(639, 360));
        }
    }

    void pressesElsewhereInTheBoxDoNothing()
    {
        GameUnderWay g;
        ui::AboutBox about(g.game);
        for (const char* name : {"Label1_0", "Label1_1", "Image1"}) {
            QTest::mousePress(about.findChild<QWidget*>(name), Qt::RightButton,
                              Qt::ControlModifier | Qt::AltModifier, QPoint(5, 5));
        }
        QTest::mousePress(&about, Qt::RightButton, Qt::ControlModifier | Qt::AltModifier, QPoint(5, 5));
        QCOMPARE(g.window.c.picture1Visible, false);
        QCOMPARE(int(g.state.MapFlag), 0);
    }

    void theCodesHandedToTheToggle_data()
    {
        QTest::addColumn<Qt::MouseButton>("button");
        QTest::addColumn<Qt::KeyboardModifiers>("modifiers");
        QTest::addColumn<int>("buttonCode");  // 0: no call
        QTest::addColumn<int>("shift");
        using M = Qt::KeyboardModifiers;
        QTest::newRow("left") << Qt::LeftButton << M() << 1 << 0;
        QTest::newRow("right with Shift") << Qt::RightButton << M(Qt::ShiftModifier) << 2 << 1;
        QTest::newRow("middle with Ctrl") << Qt::MiddleButton << M(Qt::ControlModifier) << 4 << 2;
        QTest::newRow("right with Alt") << Qt::RightButton << M(Qt::AltModifier) << 2 << 4;
        QTest::newRow("left with all three")
            << Qt::LeftButton << (Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier) << 1 << 7;
        QTest::newRow("Meta and keypad play no part")
            << Qt::RightButton
            << (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier | Qt::KeypadModifier) << 2 << 6;
        QTest::newRow("a button the game has no code for")
            << Qt::ExtraButton1 << M(Qt::ControlModifier) << 0 << 0;
    }

    void theCodesHandedToTheToggle()
    {
        QFETCH(Qt::MouseButton, button);
        QFETCH(Qt::KeyboardModifiers, modifiers);
        QFETCH(int, buttonCode);
        QFETCH(int, shift);
        std::vector<std::pair<int, int>> calls;
        ui::AboutBox about([&](int b, int s) { calls.emplace_back(b, s); });
        QTest::mousePress(about.findChild<QLabel*>("Label2"), button, modifiers, QPoint(30, 20));
        if (buttonCode == 0) {
            QVERIFY(calls.empty());
        } else {
            QCOMPARE(calls, (std::vector<std::pair<int, int>>{{buttonCode, shift}}));
        }
    }
};

QTEST_MAIN(AboutBoxTest)
#include "test_about.moc"

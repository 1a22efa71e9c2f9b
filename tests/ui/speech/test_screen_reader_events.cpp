// What a screen reader is sent besides the statuses: nothing while the clock
// stays within its second, a handful of events for a turn and a step, and the
// printed panels as readers find them, the dumps out of sight but readable.
#include <algorithm>
#include <vector>

#include <QAccessible>

#include "tests/ui/speech/ScreenReaderRig.h"
#include "ui/window/PrintPanel.h"

using namespace maze::testing;

class ScreenReaderEventsTest : public QObject, public ScreenReaderRig {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        prepareFonts();
        QVERIFY(AccessibilityEvents::activate());
    }
    void cleanupTestCase() { AccessibilityEvents::deactivate(); }
    void init() { resetRig(); }
    void cleanup()
    {
        heard_.stop();
        closeRig();
    }

    // The running clock changes its caption, not what the reader hears.
    void theClockWithinTheSameSecondSendsNothing()
    {
        openWindow();
        showWindow();
        startGame();
        window_->game().ClockTick();
        listen();
        clock_.advance(0.1);
        window_->game().ClockTick();
        QCOMPARE(int(takeHeard().size()), 0);
    }

    // A reader drops events when too many come at once: a turn and a step
    // send only the texts that changed, the pictures that came and went, and
    // one announcement.
    void aTurnAndAStepSendAHandfulOfEvents()
    {
        openWindow({{"PointKazu", "0"}});
        showWindow();
        startGame();
        faceOpenSide();
        listen();
        press(Qt::Key_Down);
        std::vector<Heard> turn = takeHeard();
        qInfo("a turn sent %d events", int(turn.size()));
        QVERIFY(turn.size() <= 10);
        press(Qt::Key_Down);
        takeHeard();

        press(Qt::Key_Space);
        std::vector<Heard> step = takeHeard();
        const auto texts =
            std::count_if(step.begin(), step.end(), [](const Heard& h) { return changesText(h.type); });
        qInfo("a step sent %d events, %d of them changed texts", int(step.size()), int(texts));
        // The position, what lies ahead, the description of the picture in
        // front and the announcement.
        QVERIFY(texts <= 6);
        // On top, the two walking frames of both passes come and go.
        QVERIFY(step.size() <= 24);
    }

    void panelsAsReadersFindThem_data()
    {
        QTest::addColumn<QString>("panel");
        QTest::addColumn<bool>("seen");
        QTest::addColumn<QString>("firstLine");
        QTest::newRow("message panel") << "Picture5" << true << "チェックポイントはありません";
        QTest::newRow("depth dump") << "Picture2" << false << " 001";
        QTest::newRow("wall dump") << "Picture3" << false << " 0";
    }

    // The dumps lie outside the window: readers are told so, and can still
    // read what is printed on them.
    void panelsAsReadersFindThem()
    {
        QFETCH(QString, panel);
        QFETCH(bool, seen);
        QFETCH(QString, firstLine);
        openWindow({{"PointKazu", "0"}});
        showWindow();
        startGame();
        settle();
        auto* printed = control<ui::PrintPanel>(panel);
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(printed);
        QVERIFY(face);
        QCOMPARE(bool(face->state().invisible), !seen);
        QCOMPARE(bool(face->state().offscreen), !seen);
        QVERIFY(!face->text(QAccessible::Name).isEmpty());

        QAccessibleTextInterface* text = face->textInterface();
        QVERIFY(text);
        const QString all = printed->lines().join(QLatin1Char('\n'));
        QVERIFY(all.startsWith(firstLine));
        QCOMPARE(text->characterCount(), int(all.size()));
        QCOMPARE(text->text(0, text->characterCount()), all);
        QCOMPARE(face->text(QAccessible::Description), all);
        QCOMPARE(printed->accessibleDescription(), all);
    }
};

QTEST_MAIN(ScreenReaderEventsTest)
#include "test_screen_reader_events.moc"

// The Qt services of the game: the four forms of message box, waiting in the
// event loop, and the end of the program, after which nothing waits or asks.
#include <QAbstractButton>
#include <QApplication>
#include <QMessageBox>
#include <QTest>
#include <QTimer>

#include "ui/services/QtServices.h"

namespace {

// What a box looked like when it came up, then answered with the given button.
struct SeenBox {
    bool seen = false;
    QString title;
    QString text;
    QMessageBox::Icon icon = QMessageBox::NoIcon;
    QMessageBox::StandardButtons buttons;
};

void answerNextBox(SeenBox& seen, QMessageBox::StandardButton answer)
{
    QTimer::singleShot(0, [&seen, answer] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box == nullptr) {
            return;
        }
        seen = {true, box->windowTitle(), box->text(), box->icon(), box->standardButtons()};
        box->button(answer)->click();
    });
}

// How often a window was made the active one.
class ActivationCounter : public QObject {
public:
    int count = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        count += event->type() == QEvent::WindowActivate ? 1 : 0;
        return QObject::eventFilter(watched, event);
    }
};

}  // namespace

class ServicesTest : public QObject {
    Q_OBJECT

private slots:
    void boxForms_data()
    {
        QTest::addColumn<int>("kind");
        QTest::addColumn<int>("icon");
        QTest::addColumn<int>("buttons");
        QTest::addColumn<int>("answer");
        QTest::addColumn<bool>("result");
        const int ok = QMessageBox::Ok;
        const int cancel = QMessageBox::Cancel;
        QTest::newRow("plain") << int(maze::BoxKind::Plain) << int(QMessageBox::NoIcon) << ok << ok << true;
        QTest::newRow("exclamation") << int(maze::BoxKind::Exclamation) << int(QMessageBox::Warning) << ok
                                     << ok << true;
        QTest::newRow("information") << int(maze::BoxKind::Information) << int(QMessageBox::Information) << ok
                                     << ok << true;
        QTest::newRow("OK of OK and Cancel") << int(maze::BoxKind::InformationOkCancel)
                                             << int(QMessageBox::Information) << (ok | cancel) << ok << true;
        QTest::newRow("Cancel of OK and Cancel")
            << int(maze::BoxKind::InformationOkCancel) << int(QMessageBox::Information) << (ok | cancel)
            << cancel << false;
    }

    void boxForms()
    {
        QFETCH(int, kind);
        QFETCH(int, icon);
        QFETCH(int, buttons);
        QFETCH(int, answer);
        QFETCH(bool, result);
        ui::QtMessageBoxes boxes;
        SeenBox seen;
        answerNextBox(seen, static_cast<QMessageBox::StandardButton>(answer));
        QCOMPARE(boxes.show(static_cast<maze::BoxKind>(kind), "GOAL !\r\n時間は\r\n00:01:10"), result);
        QVERIFY(seen.seen);
        QCOMPARE(seen.title, QStringLiteral("迷路"));
        QCOMPARE(seen.text, QStringLiteral("GOAL !\n時間は\n00:01:10"));
        QCOMPARE(int(seen.icon), icon);
        QCOMPARE(int(seen.buttons), buttons);
    }

    void theKeyboardGoesBackOnceNoBoxFollows_data()
    {
        QTest::addColumn<int>("boxesInARow");
        QTest::newRow("one box") << 1;
        QTest::newRow("a box straight after another") << 2;
        QTest::newRow("three boxes in a row") << 3;
    }

    // A box the game opens straight after another keeps the keyboard from
    // its first moment: the window the boxes are over is not made active in
    // between (a screen reader would go there and hear the next box only as
    // its button), and gets the keyboard back once, after the last box.
    void theKeyboardGoesBackOnceNoBoxFollows()
    {
        QFETCH(int, boxesInARow);
        QWidget window;
        window.resize(200, 100);
        window.show();
        QVERIFY(QTest::qWaitForWindowActive(&window));
        ActivationCounter activations;
        window.installEventFilter(&activations);
        ui::QtMessageBoxes boxes(&window);
        int activeWhenAnswered = 0;
        for (int i = 0; i < boxesInARow; ++i) {
            // Answered once the box has the keyboard, after the event loop
            // has had its turn.
            QTimer::singleShot(30, [&activeWhenAnswered] {
                auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
                if (box != nullptr) {
                    activeWhenAnswered += QApplication::activeWindow() == box ? 1 : 0;
                    box->button(QMessageBox::Ok)->click();
                }
            });
            QVERIFY(boxes.show(maze::BoxKind::Plain, "GAME START !"));
        }
        QCOMPARE(activeWhenAnswered, boxesInARow);
        QCOMPARE(activations.count, 0);
        QTRY_COMPARE(QApplication::activeWindow(), &window);
        QTest::qWait(20);
        QCOMPARE(activations.count, 1);
    }

    void sleepHandlesEventsWhileItWaits()
    {
        ui::QtEventPump pump;
        int fired = 0;
        QTimer::singleShot(0, [&fired] { ++fired; });
        QTimer::singleShot(10, [&fired] { ++fired; });
        pump.sleep(0.2);
        QCOMPARE(fired, 2);
    }

    void processEventsHandlesWaitingEvents()
    {
        ui::QtEventPump pump;
        bool fired = false;
        QMetaObject::invokeMethod(
            qApp, [&fired] { fired = true; }, Qt::QueuedConnection);
        pump.processEvents();
        QVERIFY(fired);
    }

    void endingWakesTheSleeperAndSilencesEverything()
    {
        ui::QtEventPump pump;
        QVERIFY(!pump.ending());
        // An hour's sleep that only the end of the program can cut short; the
        // guard ends every event loop should it fail to.
        bool guarded = false;
        QTimer::singleShot(20, [&pump] { pump.setEnding(); });
        QTimer guard;
        guard.setSingleShot(true);
        connect(&guard, &QTimer::timeout, [&guarded] {
            guarded = true;
            QCoreApplication::exit(1);
        });
        guard.start(10000);
        pump.sleep(3600);
        guard.stop();
        QVERIFY(!guarded);
        QVERIFY(pump.ending());

        bool fired = false;
        QMetaObject::invokeMethod(
            qApp, [&fired] { fired = true; }, Qt::QueuedConnection);
        pump.processEvents();
        pump.sleep(1);
        QVERIFY(!fired);

        SeenBox seen;
        answerNextBox(seen, QMessageBox::Ok);
        ui::QtMessageBoxes boxes(pump);
        QVERIFY(!boxes.show(maze::BoxKind::Information, "もう一度ゲームをするときは"));
        QCoreApplication::processEvents();
        QVERIFY(!seen.seen);
    }

    // Last: the application cannot stop quitting once told to.
    void aQuittingApplicationEndsTheProgram()
    {
        ui::QtEventPump pump;
        bool guarded = false;
        QTimer guard;
        guard.setSingleShot(true);
        connect(&guard, &QTimer::timeout, [&] {
            guarded = true;
            pump.setEnding();
        });
        guard.start(10000);
        QCoreApplication::exit(0);
        // No event loop runs any more, so the sleep cannot wait for its timer.
        pump.sleep(3600);
        QVERIFY(!guarded);
        QVERIFY(pump.ending());
    }
};

QTEST_MAIN(ServicesTest)
#include "test_main_services.moc"

// The screen-reader announcer offscreen, as a reader would see it through the
// accessibility events: one announcement for each pass with something new,
// nothing for a status that did not change.
#include <algorithm>
#include <vector>

#include <QAccessible>
#include <QApplication>
#include <QDialog>
#include <QPushButton>
#include <QtTest>

#include "tests/fakes/AccessibilityEvents.h"
#include "tests/fakes/AnnouncerProbe.h"
#include "ui/speech/Announcer.h"

using maze::testing::AccessibilityEvents;
using maze::testing::Heard;
using maze::testing::spokenStatus;

class AnnouncerTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<QWidget> window_;
    ui::Announcer* announcer_ = nullptr;
    AccessibilityEvents seen_;

    // What a reader speaks: the name each time the announcer appears.
    QStringList spokenSinceLastCall()
    {
        QCoreApplication::processEvents();
        QStringList spoken;
        for (const Heard& s : seen_.take()) {
            if (s.type == QAccessible::ObjectShow) {
                spoken.append(s.name);
            }
        }
        return spoken;
    }

private slots:
    void initTestCase() { QVERIFY(AccessibilityEvents::activate()); }
    void cleanupTestCase() { AccessibilityEvents::deactivate(); }

    void init()
    {
        window_ = std::make_unique<QWidget>();
        window_->resize(200, 100);
        new QPushButton(QStringLiteral("進む"), window_.get());
        announcer_ = new ui::Announcer(window_.get());
        window_->show();
        QVERIFY(QTest::qWaitForWindowExposed(window_.get()));
        QCoreApplication::processEvents();
        seen_.listenTo(*announcer_);
    }

    void cleanup()
    {
        seen_.stop();
        window_.reset();
    }

    void itIsANotificationThatTakesNoRoomAndNoFocus()
    {
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(announcer_);
        QVERIFY(face);
        QCOMPARE(face->role(), QAccessible::Notification);
        // Readers call what appears in a status bar by its text alone, and
        // anything else first a notification.
        QVERIFY(face->parent());
        QCOMPARE(face->parent()->role(), QAccessible::StatusBar);
        QCOMPARE(announcer_->parentWidget()->size(), QSize(0, 0));
        QVERIFY(!face->state().focusable);
        QCOMPARE(announcer_->size(), QSize(0, 0));
        QCOMPARE(announcer_->focusPolicy(), Qt::NoFocus);
        QVERIFY(!announcer_->isVisible());
    }

    void eachChangeOfStatusIsSpokenOnce()
    {
        announcer_->setStatus(QStringLiteral("北を向いています。前は壁です。"));
        QCOMPARE(spokenSinceLastCall(), QStringList{QStringLiteral("北を向いています。前は壁です。")});
        QVERIFY(announcer_->isVisible());
        QCOMPARE(QAccessible::queryAccessibleInterface(announcer_)->text(QAccessible::Name),
                 QStringLiteral("北を向いています。前は壁です。"));

        announcer_->setStatus(QStringLiteral("東を向いています。前は通路です。"));
        QCOMPARE(spokenSinceLastCall(), QStringList{QStringLiteral("東を向いています。前は通路です。")});
        // Back to the first: a change again, so spoken again.
        announcer_->setStatus(QStringLiteral("北を向いています。前は壁です。"));
        QCOMPARE(spokenSinceLastCall(), QStringList{QStringLiteral("北を向いています。前は壁です。")});
    }

    void anUnchangedStatusSendsNothing()
    {
        announcer_->setStatus(QStringLiteral("X=3 Y=2"));
        spokenSinceLastCall();
        for (int i = 0; i < 5; ++i) {
            announcer_->setStatus(QStringLiteral("X=3 Y=2"));
            QCoreApplication::processEvents();
        }
        QVERIFY(seen_.events().empty());
        // A status replaced before it was spoken by the one already heard: nothing.
        announcer_->setStatus(QStringLiteral("X=4 Y=2"));
        announcer_->setStatus(QStringLiteral("X=3 Y=2"));
        QCoreApplication::processEvents();
        QVERIFY(seen_.events().empty());
    }

    void aMessageIsSpokenEvenWhenItRepeats()
    {
        for (int i = 0; i < 2; ++i) {
            announcer_->say(QStringLiteral("出口は開かれました。"));
            QCOMPARE(spokenSinceLastCall(), QStringList{QStringLiteral("出口は開かれました。")});
        }
        announcer_->say(QString());
        QCOMPARE(spokenSinceLastCall(), QStringList{});
    }

    // Everything asked for in one pass is one announcement, in the order
    // asked, with only the latest status; a handful of events, not more.
    void onePassIsOneAnnouncement()
    {
        announcer_->setStatus(QStringLiteral("南を向いています。"));
        announcer_->say(QStringLiteral("チェックポイント１を通過しました。"));
        announcer_->setStatus(QStringLiteral("東を向いています。"));
        announcer_->say(QStringLiteral("出口は開かれました。"));
        QCoreApplication::processEvents();
        QVERIFY(seen_.events().size() <= 3);
        QCOMPARE(spokenSinceLastCall(),
                 QStringList{QStringLiteral(
                     "チェックポイント１を通過しました。\n東を向いています。\n出口は開かれました。")});
        QCOMPARE(spokenStatus(*announcer_), QStringLiteral("東を向いています。"));
    }

    void nothingAskedSendsNothing()
    {
        announcer_->flush();
        QCoreApplication::processEvents();
        QVERIFY(seen_.events().empty());
    }

    void anEmptyStatusForgetsTheLastOne()
    {
        announcer_->setStatus(QStringLiteral("東を向いています。"));
        spokenSinceLastCall();
        announcer_->setStatus(QString());
        QCOMPARE(spokenSinceLastCall(), QStringList{});
        announcer_->setStatus(QStringLiteral("東を向いています。"));
        QCOMPARE(spokenSinceLastCall(), QStringList{QStringLiteral("東を向いています。")});
    }

    void aModalBoxIsNotTalkedOver_data()
    {
        QTest::addColumn<bool>("destroyed");
        QTest::newRow("box closed") << false;
        QTest::newRow("box destroyed") << true;
    }

    // While a modal box of another window is up, the reader reads the box;
    // what was said meanwhile comes once the box has gone, all together.
    void aModalBoxIsNotTalkedOver()
    {
        QFETCH(bool, destroyed);
        auto box = std::make_unique<QDialog>(window_.get());
        box->setWindowModality(Qt::ApplicationModal);
        box->show();
        QVERIFY(QTest::qWaitForWindowExposed(box.get()));
        announcer_->say(QStringLiteral("全てのチェックポイントはクリア"));
        announcer_->setStatus(QStringLiteral("東向き。前は通路。"));
        QTest::qWait(50);
        QCOMPARE(spokenSinceLastCall(), QStringList{});
        if (destroyed) {
            box.reset();
        } else {
            box->hide();
        }
        QTRY_VERIFY(std::any_of(seen_.events().begin(), seen_.events().end(),
                                [](const Heard& s) { return s.type == QAccessible::ObjectShow; }));
        QCOMPARE(spokenSinceLastCall(),
                 QStringList{QStringLiteral("全てのチェックポイントはクリア\n東向き。前は通路。")});
        QCOMPARE(spokenStatus(*announcer_), QStringLiteral("東向き。前は通路。"));
    }

    // Right after a box the reader speaks the window that gets the keyboard
    // back; what is said then waits a moment, so that it is not cut off.
    void whatComesRightAfterABoxWaitsAMoment()
    {
        QDialog box(window_.get());
        box.setWindowModality(Qt::ApplicationModal);
        box.show();
        QVERIFY(QTest::qWaitForWindowExposed(&box));
        box.hide();
        announcer_->say(QStringLiteral("ゲーム終了。"));
        QTest::qWait(20);
        QCOMPARE(spokenSinceLastCall(), QStringList{});
        QTRY_VERIFY(!seen_.events().empty());
        QCOMPARE(spokenSinceLastCall(), QStringList{QStringLiteral("ゲーム終了。")});
    }

    // It never shows on the screen: the window looks the same with it.
    void itDrawsNothing()
    {
        const QImage before = window_->grab().toImage();
        announcer_->say(QStringLiteral("GOAL !"));
        spokenSinceLastCall();
        QCOMPARE(window_->grab().toImage(), before);
    }
};

QTEST_MAIN(AnnouncerTest)
#include "test_announcer.moc"

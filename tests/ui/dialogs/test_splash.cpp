// The splash window: its place, its picture in the game's language, the wait of
// three to four seconds on the clock (midnight included), and the one
// hand-over to the main window.
#include <QGuiApplication>
#include <QScreen>
#include <QtTest>

#include "play/Services.h"
#include "tests/fakes/Services.h"
#include "ui/dialogs/SplashWindow.h"
#include "ui/services/QtServices.h"

namespace {

using maze::testing::SteppingClock;

// Sleeps take no real time: each only handles the events already waiting.
class InstantPump : public ui::QtEventPump {
public:
    void sleep(double seconds) override
    {
        // Recorded even when the program is ending, so the list shows each sleep that was asked
        // for.
        slept.push_back(seconds);
        if (!ending()) {
            // Paints, clicks and timers due during the wait are delivered here; without this the
            // splash would get no events between two clock readings.
            QCoreApplication::processEvents();
        }
    }
    std::vector<double> slept;
};

// Notes whether the watched window has been painted.
class PaintWatch : public QObject {
public:
    bool painted = false;

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            painted = true;
        }
        // False passes the event on, so the watched window still paints itself.
        return false;
    }
};

// Runs whatever is still waiting to run, timers due at once included.
void settle()
{
    // One pass may queue new events or start a timer due at once; further passes give those their
    // turn too.
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::processEvents();
    }
}

// Seconds between two times of day, for spans shorter than a day. A negative difference means
// midnight lay between: from 86398.2 to 1.7 gives -86396.5, and adding 86400 makes it 3.5.
double elapsed(double from, double to)
{
    const double d = to - from;
    return d < 0 ? d + 86400 : d;
}

}  // namespace

// Runs the splash window against a clock that advances by a fixed step per reading and a pump
// whose sleeps take no real time, so waits of several seconds finish quickly. makeSplash() wires
// both in and records the hand-over; tests step into the middle of a wait through clock.onReading,
// which runs inside a reading. QtTest calls the slots in the order they are declared, and the one
// that sets the shared pump_ to ending has to stay last.
class SplashTest : public QObject {
    Q_OBJECT

private:
    InstantPump pump_;
    int mainShown_ = 0;
    // The clock's latest reading when the main window was called for; -1 while there was no
    // hand-over, or if it came before any reading.
    double readingAtHandOver_ = -1;

    // Clears the records of the previous test or row, then builds a splash whose hand-over
    // callback updates them. The callback keeps a reference to the clock, so the clock must
    // outlive the splash: declare it first.
    std::unique_ptr<ui::SplashWindow> makeSplash(SteppingClock& clock)
    {
        mainShown_ = 0;
        readingAtHandOver_ = -1;
        pump_.slept.clear();
        return std::make_unique<ui::SplashWindow>(clock, pump_, [this, &clock] {
            ++mainShown_;
            readingAtHandOver_ = clock.readings.empty() ? -1 : clock.readings.back();
        });
    }

    // Delivers the activation directly and at once, without the window system, so it can be sent
    // from within a clock reading.
    static void activate(QWidget& splash)
    {
        QEvent activation(QEvent::WindowActivate);
        QCoreApplication::sendEvent(&splash, &activation);
    }

private slots:
    void pixelsToTwips_data()
    {
        QTest::addColumn<int>("pixels");
        QTest::addColumn<double>("twipsPerPixel");
        QTest::addColumn<int>("twips");
        QTest::newRow("design screen") << 200 << 12.0 << 2400;
        QTest::newRow("standard screen") << 200 << 15.0 << 3000;
        // Exact halves go to the even neighbour: 1 × 2.5 = 2.5 gives 2, while 3 × 2.5 = 7.5 gives
        // 8.
        QTest::newRow("half to even down") << 1 << 2.5 << 2;
        QTest::newRow("half to even up") << 3 << 2.5 << 8;
        QTest::newRow("negative") << -5 << 12.0 << -60;
        // 32767 × 12 = 393204 does not fit in 16 bits; the result stops at the limit instead of
        // wrapping round.
        QTest::newRow("saturates") << 32767 << 12.0 << 32767;
        QTest::newRow("saturates low") << -32768 << 12.0 << -32768;
    }

    void pixelsToTwips()
    {
        QFETCH(int, pixels);
        QFETCH(double, twipsPerPixel);
        QTEST(int(ui::PixelsToTwips(static_cast<std::int16_t>(pixels), twipsPerPixel)), "twips");
    }

    void theSplashIs200PixelsSquareAndCentred_data()
    {
        QTest::addColumn<QRect>("screen");
        QTest::addColumn<QRect>("place");
        QTest::newRow("full hd") << QRect(0, 0, 1920, 1080) << QRect(860, 440, 200, 200);
        // (1025 - 200) / 2 = 412.5 and (769 - 200) / 2 = 284.5; both halves go to the even number,
        // 412 and 284.
        QTest::newRow("odd size, halves to even") << QRect(0, 0, 1025, 769) << QRect(412, 284, 200, 200);
        // The screen's own origin is added: (1280 - 200) / 2 = 540 from its left edge, which lies
        // at 1920.
        QTest::newRow("second screen") << QRect(1920, 0, 1280, 1024) << QRect(1920 + 540, 412, 200, 200);
    }

    void theSplashIs200PixelsSquareAndCentred()
    {
        QFETCH(QRect, screen);
        QTEST(ui::splashPlace(screen), "place");
    }

    void theWindowShowsThePictureInItsBorderWithoutATitleBar()
    {
        SteppingClock clock(1000, 0);
        auto splash = makeSplash(clock);
        QVERIFY(splash->windowFlags() & Qt::FramelessWindowHint);
        QCOMPARE(splash->geometry(), ui::splashPlace(QGuiApplication::primaryScreen()->geometry()));
        // Both images are brought to one pixel format, so that equal colours compare as equal
        // values.
        const QImage shown = splash->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QImage picture =
            QImage(QStringLiteral(":/assets/splash.png")).convertToFormat(QImage::Format_RGB32);
        QCOMPARE(shown.size(), QSize(200, 200));
        // The first and last points lie just inside the one-pixel border, so a picture shifted or
        // scaled to fit within it would show up here.
        for (QPoint p : {QPoint(1, 1), QPoint(100, 40), QPoint(150, 170), QPoint(198, 198)}) {
            QCOMPARE(shown.pixel(p), picture.pixel(p));
        }
        // A single-line border runs round the picture.
        const QRgb border = splash->palette().color(QPalette::WindowText).rgb();
        for (QPoint p : {QPoint(0, 0), QPoint(100, 0), QPoint(0, 100), QPoint(199, 199)}) {
            QCOMPARE(shown.pixel(p), border);
        }
    }

    void theTitleIsInTheGamesLanguage_data()
    {
        QTest::addColumn<ui::Language>("language");
        QTest::addColumn<QString>("picture");
        QTest::newRow("Japanese") << ui::Language::Japanese << ":/assets/splash.png";
        QTest::newRow("English") << ui::Language::English << ":/assets/splash-en.png";
    }

    void theTitleIsInTheGamesLanguage()
    {
        QFETCH(ui::Language, language);
        QFETCH(QString, picture);
        QCOMPARE(ui::splashPicture(language), picture);
        SteppingClock clock(1000, 0);
        auto splash = makeSplash(clock);
        // The language is set after the window is built, so this also checks that the picture is
        // exchanged.
        splash->setLanguage(language);
        const QImage shown = splash->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QImage expected = QImage(picture).convertToFormat(QImage::Format_RGB32);
        QCOMPARE(expected.size(), QSize(200, 200));
        // Samples every seventh pixel, and starts at 1 and stops before 199 to keep off the
        // border, which covers the picture's edge.
        for (int y = 1; y < 199; y += 7) {
            for (int x = 1; x < 199; x += 7) {
                QCOMPARE(shown.pixel(x, y), expected.pixel(x, y));
            }
        }
        // Beside it, the finer drawing that high-density screens get.
        QString fine = picture;
        // Qt picks a file with @2x in its name by itself on high-density screens, so the finer
        // drawing has to carry exactly this name.
        fine.replace(QStringLiteral(".png"), QStringLiteral("@2x.png"));
        QCOMPARE(QImage(fine).size(), QSize(400, 400));
    }

    // The English picture is the Japanese one with its title in English.
    void theEnglishPictureChangesOnlyTheTitle_data()
    {
        QTest::addColumn<QString>("suffix");
        QTest::newRow("standard") << QString();
        QTest::newRow("high density") << "@2x";
    }

    void theEnglishPictureChangesOnlyTheTitle()
    {
        QFETCH(QString, suffix);
        const QImage japanese(QStringLiteral(":/assets/splash%1.png").arg(suffix));
        const QImage english(QStringLiteral(":/assets/splash-en%1.png").arg(suffix));
        QCOMPARE(english.size(), japanese.size());
        // 1 for the 200-pixel picture and 2 for the 400-pixel one; it carries the row limit and
        // the pixel count below over to both.
        const int scale = japanese.width() / 200;
        int titleDifferences = 0;
        for (int y = 0; y < japanese.height(); ++y) {
            for (int x = 0; x < japanese.width(); ++x) {
                const bool same = english.pixel(x, y) == japanese.pixel(x, y);
                // The title lies above row 108 of the standard picture, row 216 of the finer one;
                // from there down each pixel must match.
                if (y >= 108 * scale) {
                    QVERIFY2(same, qPrintable(QStringLiteral("%1, %2").arg(x).arg(y)));
                } else if (!same) {
                    ++titleDifferences;
                }
            }
        }
        // Guards against two copies of one picture: more than 1000 pixels must differ at standard
        // size, 4000 at double, where the area is four times as large.
        QVERIFY(titleDifferences > 1000 * scale * scale);
    }

    void theWaitEndsAfterThreeToFourSecondsOfClockTime_data()
    {
        QTest::addColumn<double>("start");
        QTest::addColumn<double>("step");
        QTest::newRow("on a whole second") << 1000.0 << 0.5;
        QTest::newRow("just before a half") << 1000.4 << 0.5;
        // Rounding halves to even takes 1000.5 down to 1000 but 1001.5 in the next row up to 1002,
        // so the wait is tried from both sides of its starting second.
        QTest::newRow("half rounding down") << 1000.5 << 0.5;
        QTest::newRow("half rounding up") << 1001.5 << 0.5;
        QTest::newRow("small steps") << 5000.3 << 0.1;
        QTest::newRow("across midnight") << 86398.2 << 0.5;
        QTest::newRow("rounding up to midnight") << 86399.6 << 0.5;
        QTest::newRow("at midnight") << 0.0 << 0.5;
    }

    void theWaitEndsAfterThreeToFourSecondsOfClockTime()
    {
        QFETCH(double, start);
        QFETCH(double, step);
        SteppingClock clock(start, step);
        auto splash = makeSplash(clock);
        splash->show();
        // The limit is 30 seconds of real time and only stops a hang; the wait itself runs on the
        // stepping clock.
        QTRY_COMPARE_WITH_TIMEOUT(mainShown_, 1, 30000);
        QVERIFY(!splash->isVisible());
        const double waited = elapsed(clock.readings.front(), readingAtHandOver_);
        // The clock moves only when it is read, so the end may be noticed up to one step late: 4.5
        // seconds at a step of 0.5.
        QVERIFY2(waited >= 3.0 && waited <= 4.0 + step, qPrintable(QString::number(waited)));
        // Nothing reads the clock after the hand-over.
        const std::size_t readings = clock.readings.size();
        settle();
        QCOMPARE(clock.readings.size(), readings);
        QCOMPARE(mainShown_, 1);
    }

    // Between two readings of the clock the wait sleeps once, briefly: it
    // neither spins on the clock nor oversleeps the end of its seconds.
    void theWaitSleepsBrieflyBetweenReadings()
    {
        SteppingClock clock(1000, 0.5);
        auto splash = makeSplash(clock);
        std::vector<std::size_t> sleepsAtReading;
        // Notes how many sleeps had been asked for at each reading. One sleep between readings
        // gives 0, 1, 2 and so on, so each entry equals its own index.
        clock.onReading = [&](int) { sleepsAtReading.push_back(pump_.slept.size()); };
        splash->show();
        QTRY_COMPARE_WITH_TIMEOUT(mainShown_, 1, 30000);
        // Makes sure there were readings to compare; with too few the loop below would prove
        // little.
        QVERIFY(sleepsAtReading.size() > 4);
        for (std::size_t reading = 0; reading < sleepsAtReading.size(); ++reading) {
            QCOMPARE(sleepsAtReading[reading], reading);
        }
        for (double seconds : pump_.slept) {
            QVERIFY2(seconds > 0 && seconds <= 0.1, qPrintable(QString::number(seconds)));
        }
    }

    void aClockThatStandsStillHandsOverAfterTenSecondsOfSleep()
    {
        // With a step of 0 the clock never reaches the end of the wait, so only the total time
        // slept can end it.
        SteppingClock clock(1000, 0);
        auto splash = makeSplash(clock);
        splash->show();
        QTRY_COMPARE_WITH_TIMEOUT(mainShown_, 1, 30000);
        QVERIFY(!splash->isVisible());
        double slept = 0;
        for (double seconds : pump_.slept) {
            slept += seconds;
        }
        // The total is a sum of many small fractions, so it is held to a range around 10 and not
        // to an exact value.
        QVERIFY2(slept > 9.9 && slept < 10.2, qPrintable(QString::number(slept)));
    }

    // Built once while the splash is on the screen, the main window is only
    // shown at the hand-over, at the time the clock says.
    void theMainWindowIsPreparedWhileTheSplashIsOnTheScreen()
    {
        SteppingClock clock(1000, 0.5);
        auto splash = makeSplash(clock);
        int prepared = 0;
        bool splashOnScreen = false;
        std::size_t readingsWhenPrepared = 0;
        PaintWatch paints;
        splash->installEventFilter(&paints);
        splash->setPrepareMain([&] {
            ++prepared;
            splashOnScreen = paints.painted && splash->isVisible();
            readingsWhenPrepared = clock.readings.size();
            // A failure here is recorded but returns only from this lambda; the test goes on.
            QCOMPARE(mainShown_, 0);
        });
        splash->show();
        QTRY_COMPARE_WITH_TIMEOUT(mainShown_, 1, 30000);
        QCOMPARE(prepared, 1);
        QVERIFY(splashOnScreen);
        // The clock was read again after the preparation, so the hand-over did not come straight
        // out of it.
        QVERIFY(readingsWhenPrepared < clock.readings.size());
        const double waited = elapsed(clock.readings.front(), readingAtHandOver_);
        QVERIFY2(waited >= 3.0 && waited <= 4.5, qPrintable(QString::number(waited)));
        settle();
        QCOMPARE(prepared, 1);
    }

    // Nothing is built before the splash has been drawn, however long that takes.
    void aSplashNotYetDrawnWaitsWithoutPreparing()
    {
        SteppingClock clock(1000, 0.5);
        auto splash = makeSplash(clock);
        int prepared = 0;
        splash->setPrepareMain([&] { ++prepared; });
        // With updates off the window gets no paint events, so it counts as not yet drawn for the
        // whole wait. The hand-over must come all the same.
        splash->setUpdatesEnabled(false);
        splash->show();
        QTRY_COMPARE_WITH_TIMEOUT(mainShown_, 1, 30000);
        QCOMPARE(prepared, 0);
    }

    void aClickBeforeThePreparationLeavesNothingToPrepare()
    {
        SteppingClock clock(3600, 0.5);
        auto splash = makeSplash(clock);
        int prepared = 0;
        splash->setPrepareMain([&] { ++prepared; });
        splash->show();
        QTest::mouseClick(splash.get(), Qt::LeftButton, {}, QPoint(10, 10));
        // No events are processed in between: the hand-over happens within the click itself.
        QCOMPARE(mainShown_, 1);
        settle();
        QCOMPARE(prepared, 0);
    }

    void aClickHandsOverAtOnceAndOnlyOnce()
    {
        SteppingClock clock(3600, 0.5);
        auto splash = makeSplash(clock);
        clock.onReading = [&](int reading) {
            // The third reading is 3600 + 2 × 0.5 = 3601, the value expected at the hand-over
            // below.
            if (reading == 3) {
                QTest::mouseClick(splash.get(), Qt::LeftButton, {}, QPoint(100, 100));
            }
        };
        splash->show();
        QTRY_COMPARE_WITH_TIMEOUT(mainShown_, 1, 30000);
        QCOMPARE(readingAtHandOver_, 3601.0);
        QVERIFY(!splash->isVisible());
        // The wait has nothing left to do: no second main window, however long we wait.
        settle();
        QCOMPARE(mainShown_, 1);
        // Shown or becoming active again, it starts no new wait.
        splash->show();
        activate(*splash);
        settle();
        // Still three: neither the interrupted wait nor the second showing has read the clock
        // again.
        QCOMPARE(clock.readings.size(), std::size_t(3));
        QCOMPARE(mainShown_, 1);
    }

    void aClickBeforeTheWaitLeavesNothingToWaitFor()
    {
        SteppingClock clock(3600, 0.5);
        auto splash = makeSplash(clock);
        splash->show();
        QTest::mouseClick(splash.get(), Qt::LeftButton, {}, QPoint(10, 10));
        QCOMPARE(mainShown_, 1);
        settle();
        QCOMPARE(mainShown_, 1);
        // The click came before the wait took its starting time, so the clock was never read at
        // all.
        QVERIFY(clock.readings.empty());
    }

    void becomingActiveAgainDuringTheWaitStartsNoSecondWait()
    {
        SteppingClock clock(7200, 0.5);
        auto splash = makeSplash(clock);
        clock.onReading = [&](int reading) {
            // Activates the window twice in the middle of the wait. A second wait would add
            // readings and move the end; undisturbed, the hand-over comes at the eighth reading,
            // 7200 + 7 × 0.5 = 7203.5.
            if (reading == 2 || reading == 4) {
                activate(*splash);
            }
        };
        splash->show();
        QTRY_COMPARE_WITH_TIMEOUT(mainShown_, 1, 30000);
        // The first wait's own timing: started at 7200, over at 7204.
        QCOMPARE(readingAtHandOver_, 7203.5);
        const std::size_t readings = clock.readings.size();
        settle();
        QCOMPARE(clock.readings.size(), readings);
        QCOMPARE(mainShown_, 1);
    }

    // Closing is not a hand-over: the wait stops at the reading during which the window closed,
    // and the main window stays away.
    void closedByTheWindowSystemTheWaitBringsNothingUp()
    {
        SteppingClock clock(100, 0.5);
        auto splash = makeSplash(clock);
        clock.onReading = [&](int reading) {
            if (reading == 2) {
                splash->close();
            }
        };
        splash->show();
        // No hand-over will come, so the test waits for the second reading instead of for
        // mainShown_.
        QTRY_VERIFY_WITH_TIMEOUT(clock.readings.size() >= 2, 30000);
        settle();
        QCOMPARE(clock.readings.size(), std::size_t(2));
        QCOMPARE(mainShown_, 0);
    }

    // Last: the program cannot stop ending once it has begun to.
    void theWaitEndsAtOnceWhenTheProgramEnds()
    {
        SteppingClock clock(500, 0.5);
        auto splash = makeSplash(clock);
        clock.onReading = [&](int reading) {
            if (reading == 2) {
                // From here on InstantPump's sleeps handle no events either, so the wait has to
                // notice the ending by itself; the count of two readings below shows it does.
                pump_.setEnding();
            }
        };
        splash->show();
        QTRY_VERIFY_WITH_TIMEOUT(clock.readings.size() >= 2, 30000);
        settle();
        QCOMPARE(clock.readings.size(), std::size_t(2));
        QCOMPARE(mainShown_, 0);
    }
};

QTEST_MAIN(SplashTest)
#include "test_splash.moc"

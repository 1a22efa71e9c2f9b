// A key held down on a real X server, which repeats it as a keyboard does:
// the walk goes on while the key is held and ends within a step of its
// release, though the repeats come faster than the steps are drawn.
#include <algorithm>
#include <cstdlib>
#include <memory>

#include <QApplication>
#include <QDateTime>
#include <QMessageBox>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include "play/Game.h"
#include "play/Session.h"
#include "tests/display/XServer.h"
#include "tests/fakes/Services.h"
#include "ui/app/GameProgram.h"
#include "ui/dialogs/SplashWindow.h"
#include "ui/settings/SettingsStore.h"
#include "ui/window/MainWindow.h"

namespace {

constexpr int kWaitMs = 10000;

bool run(const QString& program, const QStringList& arguments)
{
    QProcess process;
    process.start(program, arguments);
    return process.waitForFinished(kWaitMs) && process.exitStatus() == QProcess::NormalExit
           && process.exitCode() == 0;
}

bool xdotool(const QStringList& arguments)
{
    return run(QStringLiteral("xdotool"), arguments);
}

bool splashGone()
{
    const QWidgetList tops = QApplication::topLevelWidgets();
    return std::none_of(tops.begin(), tops.end(),
                        [](QWidget* top) { return qobject_cast<ui::SplashWindow*>(top) != nullptr; });
}

}  // namespace

class HeldKeyOnXTest : public QObject {
    Q_OBJECT

private:
    std::unique_ptr<QTemporaryDir> dir_;
    std::unique_ptr<ui::GameProgram> program_;
    ui::MainWindow* window_ = nullptr;
    maze::testing::SteppingClock splashClock_{1000, 1};
    QTimer answerer_;

    // Message boxes are answered with Return once they have the keyboard.
    void answerBoxes()
    {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (box != nullptr && box->isActiveWindow()) {
            xdotool({QStringLiteral("key"), QStringLiteral("Return")});
        }
    }

    // A game on a maze 60 cells wide whose first row is open all the way
    // east, the player facing east at its start.
    void openFirstRow()
    {
        dir_ = std::make_unique<QTemporaryDir>();
        QVERIFY(dir_->isValid());
        const QString store = dir_->filePath(QStringLiteral("TNV.ini"));
        {
            ui::SettingsStore settings(store);
            QVERIFY(settings.write({{QStringLiteral("SepFlag"), QStringLiteral("3")},
                                    {QStringLiteral("Xn"), QStringLiteral("60")},
                                    {QStringLiteral("Yn"), QStringLiteral("5")},
                                    {QStringLiteral("PointKazu"), QStringLiteral("0")}}));
        }
        program_ = std::make_unique<ui::GameProgram>(
            ui::GameProgram::Parts{.splashClock = &splashClock_, .storePath = store});
        program_->start();
        QTRY_VERIFY_WITH_TIMEOUT(splashGone(), kWaitMs);
        window_ = program_->mainWindow();
        QVERIFY(window_ != nullptr);
        QTRY_VERIFY_WITH_TIMEOUT(window_->isActiveWindow(), kWaitMs);
        QVERIFY(xdotool({QStringLiteral("key"), QStringLiteral("ctrl+n")}));
        QTRY_VERIFY_WITH_TIMEOUT(window_->game().running() && QApplication::activeModalWidget() == nullptr
                                     && window_->isActiveWindow(),
                                 kWaitMs);
        maze::Maze& maze = window_->maze();
        for (int x = 1; x < 60; ++x) {
            maze.Wall[1][x] &= static_cast<std::uint8_t>(~maze::kEastWall);
        }
        QCOMPARE(maze.Heading, 'E');
        window_->game().TurnCommand(maze::kForward, 0);
    }

    int steps() const { return window_->maze().TrackCount() - 1; }

    // The steps finished by a time (ms since the epoch), as last seen by then:
    // the count is looked at every few milliseconds while the game is idle
    // and before every key the game is given.
    QList<QPair<qint64, int>> seen_;
    void look()
    {
        if (window_ != nullptr && window_->game().running()) {
            seen_.append({QDateTime::currentMSecsSinceEpoch(), steps()});
        }
    }
    int stepsBy(qint64 time) const
    {
        int count = 0;
        for (const auto& [at, steps] : seen_) {
            if (at <= time) {
                count = std::max(count, steps);
            }
        }
        return count;
    }

protected:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress) {
            look();
        }
        return false;
    }

private slots:
    void initTestCase()
    {
        QVERIFY2(!QStandardPaths::findExecutable(QStringLiteral("xdotool")).isEmpty(),
                 "xdotool is needed to send keys through the X server");
        // The repeat of a keyboard: after a quarter of a second, 33 a second.
        QVERIFY2(run(QStringLiteral("xset"), {QStringLiteral("r"), QStringLiteral("on")}),
                 "xset (x11-xserver-utils) is needed to set the key repeat");
        QVERIFY(run(QStringLiteral("xset"), {QStringLiteral("r"), QStringLiteral("rate"),
                                             QStringLiteral("250"), QStringLiteral("30")}));
        answerer_.setInterval(50);
        connect(&answerer_, &QTimer::timeout, this, &HeldKeyOnXTest::answerBoxes);
        answerer_.start();
    }

    void cleanup()
    {
        window_ = nullptr;
        program_.reset();
        dir_.reset();
    }

    void aHeldKeyStopsWithinAStepOfItsRelease_data()
    {
        QTest::addColumn<QString>("key");
        QTest::newRow("Space") << QStringLiteral("space");
        QTest::newRow("Shift+Up") << QStringLiteral("shift+Up");
    }

    void aHeldKeyStopsWithinAStepOfItsRelease()
    {
        QFETCH(QString, key);
        openFirstRow();
        if (QTest::currentTestFailed()) {
            return;
        }
        // Held for a second by a process of its own, whatever the game is
        // doing meanwhile; it tells when the key was let go.
        seen_.clear();
        QTimer looker;
        connect(&looker, &QTimer::timeout, this, &HeldKeyOnXTest::look);
        looker.start(5);
        qApp->installEventFilter(this);
        QProcess hold;
        hold.start(QStringLiteral("sh"),
                   {QStringLiteral("-c"),
                    QStringLiteral("xdotool keydown %1; sleep 1; xdotool keyup %1; date +%s%3N").arg(key)});
        QVERIFY(hold.waitForStarted(kWaitMs));
        QVERIFY(QTest::qWaitFor([&] { return hold.state() == QProcess::NotRunning; }, 3 * kWaitMs));
        QCOMPARE(hold.exitCode(), 0);
        const qint64 released = hold.readAllStandardOutput().trimmed().toLongLong();
        QTest::qWait(1000);
        qApp->removeEventFilter(this);
        const int atRelease = stepsBy(released);
        qInfo("%d steps while held, %d in all", atRelease, steps());
        QVERIFY2(atRelease >= 3, "the walk goes on while the key is held");
        QVERIFY2(steps() <= atRelease + 1, "the walk ends within a step of the release");
    }
};

int main(int argc, char* argv[])
{
    maze::testing::XServer server;
    if (!server.startForTests()) {
        return 1;
    }
    setenv("QT_QPA_PLATFORM", "xcb", 1);
    QApplication app(argc, argv);
    ui::prepareApplication(app);
    HeldKeyOnXTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_held_key.moc"

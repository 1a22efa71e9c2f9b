// The program's end from outside: SIGTERM, SIGHUP or SIGINT, a logout of the desktop, or a
// request to quit, whatever the game is doing (idle, in a game, on a walk, with the
// settings dialog, a message box or the About box open, or in the replay). Each run is a child
// process (this program, started again with --play) that brings the real windows up through
// the game's own start, reaches its state and says "ready"; then the end comes. The settings
// in force must be in TNV.ini and the status 0.
#include <csignal>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <functional>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QRadioButton>
#include <QSettings>
#include <QTemporaryDir>
#include <QThread>
#include <QTimer>
#include <QtGui/private/qguiapplication_p.h>
#include <QtTest>

#include "play/Game.h"
#include "tests/fakes/FakeHelp.h"
#include "tests/fakes/Services.h"
#include "ui/app/GameProgram.h"
#include "ui/dialogs/SettingsDialog.h"
#include "ui/window/MainWindow.h"

namespace {

constexpr const char* kPlayArgument = "--play";

// The settings the file starts with, and those the child puts in force once the window is up;
// each differs from the other and from its default.
const QList<int> kInFile = {12, 12, 1, 0, 1, 3};
const QList<int> kInForce = {5, 5, 3, 2, 0, 0};
const char* const kKeys[] = {"Xn", "Yn", "SepFlag", "ColorFlag", "LdispFlag", "PointKazu"};

const std::string kClosingBox = "もう一度ゲームをするときは\r\n「ゲーム開始」を押して下さい";

void say(const char* line)
{
    std::printf("%s\n", line);
    std::fflush(stdout);
}

QList<int> storedSettings(const QString& path)
{
    QSettings file(path, QSettings::IniFormat);
    file.beginGroup(QStringLiteral("DALVO"));
    QList<int> values;
    for (const char* key : kKeys) {
        values << file.value(QLatin1String(key), -1).toInt();
    }
    return values;
}

// --- The child -------------------------------------------------------------------------

// Turns toward the neighbour of the player's cell whose number in Cell is depth, and steps
// into it.
void stepToDepth(ui::MainWindow& window, int depth)
{
    const maze::GameState& s = window.state();
    const maze::Maze& m = window.maze();
    const int code = m.Cell[s.PosY - 1][s.PosX] == depth   ? 0
                     : m.Cell[s.PosY + 1][s.PosX] == depth ? 1
                     : m.Cell[s.PosY][s.PosX - 1] == depth ? 2
                                                           : 3;
    for (int index = 0; index < maze::kCommandCount; ++index) {
        if (maze::Game::TurnHeading(m.Heading, index) == code) {
            window.game().TurnCommand(index, 0);
            break;
        }
    }
    window.game().StepForward();
}

int depthHere(ui::MainWindow& window)
{
    return window.maze().Cell[window.state().PosY][window.state().PosX];
}

// Follows the route to the exit cell, then steps out east through the exit: the goal.
void walkOut(ui::MainWindow& window)
{
    const maze::GameState& s = window.state();
    for (int steps = 0; steps < 10000 && !(s.PosX == s.Xn && s.PosY == s.Yn); ++steps) {
        stepToDepth(window, depthHere(window) + 1);
    }
    stepToDepth(window, -99);  // no neighbour has it: the step goes east
}

// Walks to and fro on the route, one step per turn of the event loop, as a player holding a
// key does.
void keepWalking(ui::MainWindow& window, int step = 0)
{
    if (!window.game().running()) {
        return;
    }
    stepToDepth(window, depthHere(window) + (step % 2 == 0 ? 1 : -1));
    QTimer::singleShot(0, &window, [&window, step] { keepWalking(window, step + 1); });
}

void triggerMenu(ui::MainWindow& window, const char* name)
{
    window.findChild<QAction*>(QString::fromLatin1(name))->trigger();
}

// Changes the open settings dialog everywhere without pressing OK.
void changeWithoutOk(ui::MainWindow& window)
{
    auto* dialog = window.findChild<ui::SettingsDialog*>();
    dialog->findChild<QRadioButton*>(QStringLiteral("Option1_2"))->click();
    dialog->findChild<QRadioButton*>(QStringLiteral("Option2_4"))->click();
}

// Brings the game into the state, says "ready" once it is there, and then, for an end the
// child gives itself, gives it from inside that state.
void reachState(ui::MainWindow& window, const QString& state, const std::function<void()>& end)
{
    maze::GameState& s = window.state();
    std::int16_t* const values[] = {&s.Xn, &s.Yn, &s.SepFlag, &s.ColorFlag, &s.LdispFlag, &s.PointKazu};
    for (qsizetype i = 0; i < kInForce.size(); ++i) {
        *values[i] = static_cast<std::int16_t>(kInForce[i]);
    }
    const auto readyThenEnd = [end] {
        say("ready");
        if (end) {
            QTimer::singleShot(50, end);
        }
    };
    if (state == "idle") {
        readyThenEnd();
    } else if (state == "stuck") {
        say("ready");
        QThread::sleep(60);
    } else if (state == "game") {
        window.game().StartGame();
        readyThenEnd();
    } else if (state == "walk") {
        window.game().StartGame();
        readyThenEnd();
        keepWalking(window);
    } else if (state == "replay") {
        window.game().StartGame();
        walkOut(window);  // the goal box says "ready": see the boxes
    } else {
        // Each of these waits in a dialog's own event loop.
        QTimer::singleShot(0, &window, [&window, state, readyThenEnd] {
            if (state == "settings") {
                changeWithoutOk(window);
            }
            readyThenEnd();
        });
        if (state == "settings") {
            triggerMenu(window, "Set_Data");
        } else if (state == "about") {
            triggerMenu(window, "Info");
        } else if (state == "exit box") {
            triggerMenu(window, "FIN");
        }
    }
}

// The session manager asks the program to keep its data, as it does at a logout and when the
// user saves the session; the child then tells what the file holds and whether the game's
// window is still there.
void keepData(ui::MainWindow& window)
{
    QGuiApplicationPrivate::instance()->commitData();
    QList<int> stored =
        storedSettings(QDir(qEnvironmentVariable("XDG_CONFIG_HOME")).filePath(QStringLiteral("TNV.ini")));
    std::printf("kept");
    for (int value : stored) {
        std::printf(" %d", value);
    }
    std::printf(window.isVisible() ? ", going on\n" : ", gone\n");
    std::fflush(stdout);
}

// The ends a child gives itself: a logout (the data kept, then the session manager's end), or
// a request to quit the application. A session saved while the game goes on is no end.
std::function<void()> ownEnd(const QString& ending, ui::MainWindow& window)
{
    if (ending == "logout") {
        return [&window] {
            keepData(window);
            QEvent die(QEvent::Quit);
            QCoreApplication::sendEvent(qApp, &die);
        };
    }
    if (ending.startsWith("session saved")) {
        return [&window] { keepData(window); };
    }
    if (ending == "quit") {
        return [] { QCoreApplication::quit(); };
    }
    return {};
}

int playInChild(int argc, char** argv)
{
    const QString state = QString::fromLocal8Bit(argv[2]);
    const QString ending = QString::fromLocal8Bit(argv[3]);
    QApplication app(argc, argv);
    ui::prepareApplication(app);
    maze::testing::FakeHelp help;
    std::function<void()> end;
    maze::testing::FakeBoxes boxes;
    // The goal's box comes just before the replay, whose waits then take the end.
    boxes.onShow = [&end](const maze::testing::Box& box) {
        if (box.text.rfind("GOAL", 0) != 0) {
            return;
        }
        say("ready");
        if (end) {
            QTimer::singleShot(50, end);
        }
    };
    maze::testing::SteppingClock splashClock(36000, 1);
    // The exit command's box is the real one, waiting for an answer.
    ui::GameProgram program(
        {.splashClock = &splashClock, .help = &help, .boxes = state == "exit box" ? nullptr : &boxes});
    program.catchEndSignals();
    if (state == "start") {
        // Before the splash has even been shown.
        say("ready");
        std::raise(SIGTERM);
    }
    bool reached = false;
    QTimer poll;
    QObject::connect(&poll, &QTimer::timeout, [&] {
        ui::MainWindow* window = program.mainWindow();
        if (reached || window == nullptr || !window->isVisible()) {
            return;
        }
        reached = true;
        poll.stop();
        end = ownEnd(ending, *window);
        reachState(*window, state, end);
    });
    poll.start(20);
    program.start();
    const int status = app.exec();
    std::printf("closing boxes %d\n", boxes.count(kClosingBox));
    return status;
}

// --- The tests ---------------------------------------------------------------------------

void writeSettings(const QString& path, const QList<int>& values)
{
    QSettings file(path, QSettings::IniFormat);
    file.beginGroup(QStringLiteral("DALVO"));
    for (qsizetype i = 0; i < values.size(); ++i) {
        file.setValue(QLatin1String(kKeys[i]), values[i]);
    }
}

// The signals an ending sends, in their order.
QList<int> signalsOf(const QString& ending)
{
    QList<int> found;
    for (const QString& name : ending.split(QLatin1Char(' '))) {
        if (const int signal = name == "TERM"  ? SIGTERM
                               : name == "HUP" ? SIGHUP
                               : name == "INT" ? SIGINT
                                               : 0) {
            found << signal;
        }
    }
    return found;
}

}  // namespace

class ProgramEndTest : public QObject {
    Q_OBJECT
private slots:
    void savedAtEveryEnd_data();
    void savedAtEveryEnd();
    void sameSignalAgainEndsStuckProgram();
};

void ProgramEndTest::savedAtEveryEnd_data()
{
    QTest::addColumn<QString>("state");
    // A signal's name, "logout", "quit", "session saved" and then a signal's name, or a signal
    // the child sends itself.
    QTest::addColumn<QString>("ending");
    QTest::addColumn<bool>("saved");  // the values in force written, else the file untouched

    const struct {
        const char* state;
        const char* ending;
        bool saved;
    } rows[] = {
        {"idle", "TERM", true},
        {"idle", "HUP", true},
        {"idle", "INT", true},
        {"game", "TERM", true},
        {"game", "HUP", true},
        {"walk", "TERM", true},
        {"settings", "TERM", true},
        {"settings", "HUP", true},
        {"replay", "TERM", true},
        {"replay", "HUP", true},
        {"exit box", "TERM", true},
        {"about", "HUP", true},
        {"idle", "logout", true},
        {"settings", "logout", true},
        {"replay", "logout", true},
        {"game", "quit", true},
        {"about", "quit", true},
        {"game", "session saved, TERM", true},
        // A logout's SIGTERM and SIGHUP, sent together.
        {"game", "TERM HUP", true},
        // Nothing read yet: nothing written.
        {"start", "own SIGTERM", false},
    };
    for (const auto& row : rows) {
        QTest::addRow("%s, %s", row.state, row.ending)
            << QString::fromLatin1(row.state) << QString::fromLatin1(row.ending) << row.saved;
    }
}

void ProgramEndTest::savedAtEveryEnd()
{
    QFETCH(QString, state);
    QFETCH(QString, ending);
    QFETCH(bool, saved);

    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("TNV.ini"));
    writeSettings(path, kInFile);
    QFile before(path);
    QVERIFY(before.open(QIODevice::ReadOnly));
    const QByteArray bytesBefore = before.readAll();

    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), folder.path());
    child.setProcessEnvironment(environment);
    child.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(kPlayArgument), state, ending});
    QVERIFY(child.waitForStarted());
    // What the child says before the end comes from here.
    const QByteArray cue = ending.startsWith("session saved") ? "going on\n" : "ready\n";
    QByteArray out;
    while (!out.contains(cue) && child.waitForReadyRead(30000)) {
        out += child.readAllStandardOutput();
    }
    QVERIFY2(out.contains(cue), (out + child.readAllStandardError()).constData());
    for (const int signal : signalsOf(ending)) {
        QCOMPARE(::kill(static_cast<pid_t>(child.processId()), signal), 0);
    }
    if (!child.waitForFinished(30000)) {
        child.kill();
        child.waitForFinished();
        QFAIL("the program did not end");
    }
    out += child.readAllStandardOutput();
    const QByteArray err = child.readAllStandardError();
    QCOMPARE(child.exitStatus(), QProcess::NormalExit);
    QCOMPARE(child.exitCode(), 0);
    QVERIFY2(!err.contains("dalvo:"), err.constData());
    QCOMPARE(storedSettings(path), saved ? kInForce : kInFile);
    // Asked to keep its data, the game writes the settings at once and goes on until the
    // end comes.
    if (ending == "logout" || ending.startsWith("session saved")) {
        QVERIFY2(out.contains("kept 5 5 3 2 0 0, going on\n"), out.constData());
    }
    if (!saved) {
        QFile after(path);
        QVERIFY(after.open(QIODevice::ReadOnly));
        QCOMPARE(after.readAll(), bytesBefore);
    }
    // A replay ends with the program, at once: the goal goes no further.
    QVERIFY2(out.contains("closing boxes 0\n"), out.constData());
}

// A game that never gets back to its event loop (here it sleeps on the main thread) does
// not keep a signal from ending it: the same signal once more ends it as it always did.
void ProgramEndTest::sameSignalAgainEndsStuckProgram()
{
    QTemporaryDir folder;
    QVERIFY(folder.isValid());
    QProcess child;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), folder.path());
    child.setProcessEnvironment(environment);
    child.start(QCoreApplication::applicationFilePath(),
                {QString::fromLatin1(kPlayArgument), QStringLiteral("stuck"), QStringLiteral("")});
    QByteArray out;
    while (!out.contains("ready\n") && child.waitForReadyRead(30000)) {
        out += child.readAllStandardOutput();
    }
    QVERIFY(out.contains("ready\n"));
    const auto pid = static_cast<pid_t>(child.processId());
    QCOMPARE(::kill(pid, SIGTERM), 0);
    QVERIFY(!child.waitForFinished(300));  // taken, but not yet acted on
    QCOMPARE(::kill(pid, SIGTERM), 0);
    QVERIFY(child.waitForFinished(10000));
    QCOMPARE(child.exitStatus(), QProcess::CrashExit);
}

int main(int argc, char** argv)
{
    if (argc == 4 && std::strcmp(argv[1], kPlayArgument) == 0) {
        return playInChild(argc, argv);
    }
    QCoreApplication app(argc, argv);
    ProgramEndTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_program_end.moc"

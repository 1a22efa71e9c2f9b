// The command line of the real program: the usage, the version, mistakes, and what happens
// without a display. Each case starts the built program with its own environment.
#include <map>

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include "ui/app/CommandLine.h"

namespace {

using Environment = std::map<std::string, std::string>;

// Copies the test's own environment, so that the program keeps its PATH and the like, and takes
// out what could lead it to a display. Each case then adds back only what it needs. With the
// tester's own DISPLAY left in, the cases without a display could start the game for real.
QProcessEnvironment withoutDisplay()
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("DISPLAY"));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    // A test run is often started with offscreen here, which needs no display and would let the
    // refused cases through.
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    // Nor a session that would have the toolkit look for a compositor of its own accord.
    env.remove(QStringLiteral("XDG_SESSION_TYPE"));
    // Holds the number of an already open connection, which a Wayland client uses before any
    // display name.
    env.remove(QStringLiteral("WAYLAND_SOCKET"));
    return env;
}

// An X display number no server has taken: neither its socket nor its lock file is there
// (other tests' servers pick the lowest free numbers).
QString freeDisplay()
{
    // Starts far above the low numbers and goes up until both files are absent, so the usual
    // answer is ":4242"; a lock file left for 4242 makes it ":4243".
    for (int number = 4242;; ++number) {
        const QString n = QString::number(number);
        if (!QFile::exists(QStringLiteral("/tmp/.X11-unix/X") + n)
            && !QFile::exists(QStringLiteral("/tmp/.X%1-lock").arg(n))) {
            return QLatin1Char(':') + n;
        }
    }
}

// A runtime folder of the user's in which no compositor has its socket.
const QTemporaryDir& runtimeDir()
{
    // Static because the data function puts only the path into its rows: the folder must still
    // exist when the programs run later. It is removed when the test program ends.
    static const QTemporaryDir dir;
    return dir;
}

struct Run {
    // The exit code of a normal end, -2 after a crash, and -1 when the program did not start or
    // ran out of time; out and err are then empty.
    int status = -1;
    QString out;
    QString err;
};

// Runs the built program to its end and collects both output streams. It reports failures through
// the status instead of a QVERIFY, so the caller's comparison shows them.
Run runProgram(const QStringList& arguments, const QProcessEnvironment& env)
{
    QProcess process;
    process.setProcessEnvironment(env);
    process.start(QStringLiteral(DALVO_PROGRAM), arguments);
    Run run;
    // False both when the program could not start and when it is still running after 30 seconds.
    if (!process.waitForFinished(30000)) {
        process.kill();
        // Waits for the killed process to go, so that the QProcess is not destroyed while its
        // child still runs.
        process.waitForFinished();
        return run;
    }
    // An abort inside the toolkit ends by a signal and becomes -2, which no row expects, so it
    // cannot pass for a refusal with status 1.
    run.status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -2;
    run.out = QString::fromUtf8(process.readAllStandardOutput());
    run.err = QString::fromUtf8(process.readAllStandardError());
    return run;
}

}  // namespace

// QtTest calls each slot named with _data first and then runs its partner once per row.
// realProgram starts the built program; displayCheck and displayProbes call the display functions
// directly with a made-up environment, so they can cover combinations that a real machine would
// not offer. The last slot starts the program offscreen.
class CommandLineTest : public QObject {
    Q_OBJECT
private slots:
    void realProgram_data();
    void realProgram();
    void displayCheck_data();
    void displayCheck();
    void displayProbes_data();
    void displayProbes();
    void offscreenStartsWithoutDisplayAndWarnsOfMissingJapaneseFont();
};

void CommandLineTest::realProgram_data()
{
    // The values of a row must follow in this order and with these types, an empty QStringList
    // included. A plain string literal is stored as a QString.
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("platform");  // QT_QPA_PLATFORM; empty: not set
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("out");              // a text stdout must contain; empty: stdout empty
    QTest::addColumn<QString>("err");              // a text stderr must contain; empty: stderr empty
    QTest::addColumn<QStringList>("environment");  // NAME=VALUE set besides

    const QString usage = QStringLiteral("Usage: dalvo [OPTION]");
    // The line end belongs to the text sought: without it, a version 1.2 would also be found in
    // the output "dalvo 1.23".
    const QString version = QStringLiteral("dalvo " DALVO_VERSION "\n");
    // None of these has a display: help and version must not need one.
    QTest::newRow("--help") << QStringList{"--help"} << "" << 0 << usage << "" << QStringList{};
    // X is asked for without a DISPLAY, which alone gives status 1 below; status 0 shows that help
    // is answered before the display is checked.
    QTest::newRow("-h, X platform asked for")
        << QStringList{"-h"} << "xcb" << 0 << usage << "" << QStringList{};
    QTest::newRow("--version") << QStringList{"--version"} << "" << 0 << version << "" << QStringList{};
    QTest::newRow("-v") << QStringList{"-v"} << "" << 0 << version << "" << QStringList{};
    QTest::newRow("help wins over what follows")
        << QStringList{"--help", "--bogus"} << "" << 0 << usage << "" << QStringList{};
    QTest::newRow("unknown option") << QStringList{"--bogus"} << "" << 2 << ""
                                    << "dalvo: unknown option '--bogus'" << QStringList{};
    QTest::newRow("option with a value") << QStringList{"--help=all"} << "" << 2 << ""
                                         << "dalvo: unknown option '--help=all'" << QStringList{};
    // Qt would take -platform out of the arguments for itself. Offscreen is set as well, so a
    // missing display cannot be the reason for the refusal.
    QTest::newRow("Qt's own option is refused")
        << QStringList{"-platform", "offscreen"} << "offscreen" << 2 << ""
        << "dalvo: unknown option '-platform'" << QStringList{};
    QTest::newRow("stray argument") << QStringList{"maze.txt"} << "" << 2 << ""
                                    << "dalvo: unexpected argument 'maze.txt'" << QStringList{};
    // Nothing is named at all here, so the message needs no reason after it; the rows further down
    // name something dead and expect one.
    QTest::newRow("no display") << QStringList{} << "" << 1 << ""
                                << "dalvo: cannot open a display" << QStringList{};
    QTest::newRow("no display for X") << QStringList{} << "xcb" << 1 << ""
                                      << "dalvo: cannot open a display" << QStringList{};
    QTest::newRow("no display for Wayland") << QStringList{} << "wayland" << 1 << ""
                                            << "dalvo: cannot open a display" << QStringList{};

    // Named, but nothing answers there: the game's own line, not the toolkit's abort.
    const QString display = freeDisplay();
    // The number was free when the table was built, so a connection attempt finds nobody there.
    const QString deadX = QStringLiteral("DISPLAY=") + display;
    const QString runtime = QStringLiteral("XDG_RUNTIME_DIR=") + runtimeDir().path();
    const QString noCompositor = QStringLiteral("WAYLAND_DISPLAY=dalvo-no-compositor");
    const QString unreachable = QStringLiteral("dalvo: cannot open a display: ");
    QTest::newRow("dead X display") << QStringList{} << "" << 1 << ""
                                    << unreachable + "no X server answers on DISPLAY '" + display + "'"
                                    << QStringList{deadX};
    QTest::newRow("dead X display asked for")
        << QStringList{} << "xcb" << 1 << "" << unreachable << QStringList{deadX};
    // Only the beginning of the reason is given, as stderr is compared by its start.
    QTest::newRow("garbage DISPLAY") << QStringList{} << "" << 1 << ""
                                     << unreachable + "DISPLAY 'garbage' is not the name"
                                     << QStringList{"DISPLAY=garbage"};
    // The runtime folder is needed for a socket path to try; without it the reason reads
    // differently, as a row of displayProbes shows.
    QTest::newRow("Wayland display without a compositor")
        << QStringList{} << "" << 1 << "" << unreachable + "no Wayland compositor answers"
        << QStringList{noCompositor, runtime};
    QTest::newRow("Wayland asked for, no compositor")
        << QStringList{} << "wayland" << 1 << "" << unreachable + "no Wayland compositor answers"
        << QStringList{noCompositor, runtime, deadX};
    // The session type alone brings Wayland in, under its default name wayland-0. The runtime
    // folder is empty, so that socket is missing too.
    QTest::newRow("Wayland session, neither answers")
        << QStringList{} << "" << 1 << "" << unreachable + "no Wayland compositor answers"
        << QStringList{"XDG_SESSION_TYPE=wayland", runtime, deadX};
    QTest::newRow("unknown platform")
        << QStringList{} << "nosuchplatform" << 1 << "" << unreachable + "QT_QPA_PLATFORM 'nosuchplatform'"
        << QStringList{deadX};
    // A lone separator names no platform, yet the variable is not empty, so the program has to
    // answer for it with its own line.
    QTest::newRow("no platform named")
        << QStringList{} << ";" << 1 << "" << unreachable + "QT_QPA_PLATFORM ';'" << QStringList{deadX};
}

void CommandLineTest::realProgram()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, platform);
    QFETCH(int, status);
    QFETCH(QString, out);
    QFETCH(QString, err);

    QFETCH(QStringList, environment);

    QProcessEnvironment env = withoutDisplay();
    if (!platform.isEmpty()) {
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), platform);
    }
    for (const QString& setting : environment) {
        // Splits at the first '=' only, so a value may contain more of them: "DISPLAY=:4242" gives
        // DISPLAY and ":4242". These settings come last and would replace a platform set above.
        env.insert(setting.section(QLatin1Char('='), 0, 0), setting.section(QLatin1Char('='), 1));
    }
    const Run run = runProgram(arguments, env);
    QCOMPARE(run.status, status);
    // An empty expectation has to be compared whole, because every text contains the empty one.
    if (out.isEmpty()) {
        QCOMPARE(run.out, QString());
    } else {
        QVERIFY2(run.out.contains(out), qPrintable(run.out));
    }
    if (err.isEmpty()) {
        QCOMPARE(run.err, QString());
    } else {
        // The message must come first; for a mistake the usage follows it.
        QVERIFY2(run.err.startsWith(err), qPrintable(run.err));
    }
    if (status == 2) {
        // The mistake, then the whole usage, in both languages.
        QVERIFY2(run.err.contains(QStringLiteral("Usage: dalvo")), qPrintable(run.err));
        QVERIFY2(run.err.contains(QStringLiteral("使い方: dalvo")), qPrintable(run.err));
    }
    if (status == 1) {
        // One line of our own, nothing from the toolkit's abort.
        QCOMPARE(run.err.count(QLatin1Char('\n')), 1);
    }
    // The version rows end with 0 as well but print no usage, hence the look at the expected text.
    if (status == 0 && out.startsWith(QStringLiteral("Usage"))) {
        QVERIFY2(run.out.contains(QStringLiteral("使い方: dalvo")), qPrintable(run.out));
    }
}

// Asks only whether the variables name a display that fits the platform. Nothing is connected to,
// so ":0" and "wayland-0" need not exist.
void CommandLineTest::displayCheck_data()
{
    QTest::addColumn<QString>("platform");  // "-": QT_QPA_PLATFORM not set
    QTest::addColumn<QString>("display");
    QTest::addColumn<QString>("waylandDisplay");
    QTest::addColumn<bool>("refused");

    // clang-format off
    QTest::newRow("X session") << "-" << ":0" << "" << false;
    QTest::newRow("Wayland session") << "-" << "" << "wayland-0" << false;
    QTest::newRow("neither") << "-" << "" << "" << true;
    // An empty platform counts as none given, so this row is refused like the one before it.
    QTest::newRow("set but empty") << "" << "" << "" << true;
    QTest::newRow("offscreen needs none") << "offscreen" << "" << "" << false;
    QTest::newRow("minimal needs none") << "minimal" << "" << "" << false;
    // What follows the colon is options for the platform and plays no part in the decision.
    QTest::newRow("frame buffer is for Qt to judge") << "linuxfb:fb=/dev/fb0" << "" << "" << false;
    QTest::newRow("X with options") << "xcb:nograb" << ":1" << "" << false;
    // A display of the other kind does not help: a platform asked for by name needs its own.
    QTest::newRow("X without its display") << "xcb" << "" << "wayland-0" << true;
    QTest::newRow("Wayland without its display") << "wayland" << ":0" << "" << true;
    QTest::newRow("Wayland EGL") << "wayland-egl" << "" << "wayland-1" << false;
    // In a list separated by semicolons one usable entry is enough. Wayland has no display here,
    // but X has ":0".
    QTest::newRow("Wayland, else X") << "wayland;xcb" << ":0" << "" << false;
    QTest::newRow("X, else offscreen") << "xcb;offscreen" << "" << "" << false;
    QTest::newRow("neither of two") << "wayland;xcb" << "" << "" << true;
    // clang-format on
}

void CommandLineTest::displayCheck()
{
    QFETCH(QString, platform);
    QFETCH(QString, display);
    QFETCH(QString, waylandDisplay);
    QFETCH(bool, refused);

    Environment env;
    // Keeps a variable that is set but empty apart from one that is not set. The two display
    // columns make no such difference: empty there means not set.
    if (platform != QLatin1String("-")) {
        env["QT_QPA_PLATFORM"] = platform.toStdString();
    }
    if (!display.isEmpty()) {
        env["DISPLAY"] = display.toStdString();
    }
    if (!waylandDisplay.isEmpty()) {
        env["WAYLAND_DISPLAY"] = waylandDisplay.toStdString();
    }
    // Looks up the case's own map in place of the process environment, so the tester's session has
    // no influence. A missing name gives nullopt, not an empty text.
    const std::string problem = ui::displayProblem([&env](const char* name) -> std::optional<std::string> {
        const auto found = env.find(name);
        return found == env.end() ? std::nullopt : std::optional<std::string>(found->second);
    });
    // An empty text means that no problem was found.
    QCOMPARE(!problem.empty(), refused);
    if (refused) {
        // rfind with position 0 can match only at the start, so this is a test for the prefix.
        QVERIFY2(problem.rfind("cannot open a display", 0) == 0, problem.c_str());
    }
}

// The platforms are tried as the toolkit tries them: in its order, the next only after the one
// before failed, and none after one that this check cannot judge. X answers only on ":0", a
// compositor only at "/run/w/live"; "bad" is no display name.
void CommandLineTest::displayProbes_data()
{
    QTest::addColumn<QStringList>("environment");  // NAME=VALUE
    QTest::addColumn<QStringList>("tried");        // the connections tried, in order
    QTest::addColumn<QString>("problem");          // "": none; else the text after "...display: "

    // No such folder is needed: the probes of displayProbes answer from the path's text.
    const QString runtime = QStringLiteral("XDG_RUNTIME_DIR=/run/w");
    const QString noX = QStringLiteral("no X server answers on DISPLAY ':99'");
    const QString noCompositor =
        QStringLiteral("no Wayland compositor answers on WAYLAND_DISPLAY 'dead' (/run/w/dead)");
    QTest::newRow("X answers") << QStringList{"DISPLAY=:0"} << QStringList{"x :0"} << "";
    QTest::newRow("dead X") << QStringList{"DISPLAY=:99"} << QStringList{"x :99"} << noX;
    QTest::newRow("garbage DISPLAY") << QStringList{"DISPLAY=bad"} << QStringList{"x bad"}
                                     << "DISPLAY 'bad' is not the name of an X display";
    // The first platform that answers ends the search, so the dead X display is neither tried nor
    // reported.
    QTest::newRow("compositor answers, X not tried")
        << QStringList{"WAYLAND_DISPLAY=live", runtime, "DISPLAY=:99"} << QStringList{"wayland /run/w/live"}
        << "";
    QTest::newRow("dead compositor, then X answers")
        << QStringList{"WAYLAND_DISPLAY=dead", runtime, "DISPLAY=:0"}
        << QStringList{"wayland /run/w/dead", "x :0"} << "";
    // When all fail, the reasons are joined in the order of the attempts.
    QTest::newRow("dead compositor, dead X")
        << QStringList{"WAYLAND_DISPLAY=dead", runtime, "DISPLAY=:99"}
        << QStringList{"wayland /run/w/dead", "x :99"} << noCompositor + ", and " + noX;
    // Being set is what counts for the order. The empty name leaves the path "/run/w/", where
    // nothing answers, and X is tried next.
    QTest::newRow("empty WAYLAND_DISPLAY still puts Wayland first")
        << QStringList{"WAYLAND_DISPLAY=", runtime, "DISPLAY=:0"} << QStringList{"wayland /run/w/", "x :0"}
        << "";
    QTest::newRow("Wayland session: the default compositor, then X")
        << QStringList{"XDG_SESSION_TYPE=wayland", runtime, "DISPLAY=:99"}
        << QStringList{"wayland /run/w/wayland-0", "x :99"}
        << "no Wayland compositor answers on WAYLAND_DISPLAY 'wayland-0' (/run/w/wayland-0), and " + noX;
    // The session type is compared with its case, unlike the platform name in the "XCB:nograb" row
    // below.
    QTest::newRow("session type in capitals is not Wayland")
        << QStringList{"XDG_SESSION_TYPE=Wayland", runtime, "DISPLAY=:0"} << QStringList{"x :0"} << "";
    QTest::newRow("compositor at an absolute path")
        << QStringList{"WAYLAND_DISPLAY=/run/w/live"} << QStringList{"wayland /run/w/live"} << "";
    // Without a folder there is no path to try, so only X appears among the attempts; the failure
    // is still part of the message.
    QTest::newRow("no runtime folder for the compositor")
        << QStringList{"WAYLAND_DISPLAY=live", "DISPLAY=:99"} << QStringList{"x :99"}
        << "no Wayland compositor for WAYLAND_DISPLAY 'live': XDG_RUNTIME_DIR is not set, and " + noX;
    // X would answer on ":0", but a platform list that names only Wayland leaves it out.
    QTest::newRow("Wayland asked for never falls back to X")
        << QStringList{"QT_QPA_PLATFORM=wayland", "WAYLAND_DISPLAY=dead", runtime, "DISPLAY=:0"}
        << QStringList{"wayland /run/w/dead"} << noCompositor;
    // The list decides the order, against the Wayland-first order of the rows without one, and
    // wayland-egl is probed like wayland.
    QTest::newRow("X first, then Wayland")
        << QStringList{"QT_QPA_PLATFORM=xcb;wayland-egl", "WAYLAND_DISPLAY=live", runtime, "DISPLAY=:99"}
        << QStringList{"x :99", "wayland /run/w/live"} << "";
    QTest::newRow("platform in capitals with options")
        << QStringList{"QT_QPA_PLATFORM=XCB:nograb", "DISPLAY=:99"} << QStringList{"x :99"} << noX;
    QTest::newRow("a platform not ours to judge comes first")
        << QStringList{"QT_QPA_PLATFORM=eglfs;xcb", "DISPLAY=:99"} << QStringList{} << "";
    // The dead X display is not reported, because the toolkit may still succeed with vnc, which
    // this check cannot judge.
    QTest::newRow("a platform not ours to judge comes next")
        << QStringList{"QT_QPA_PLATFORM=xcb;vnc", "DISPLAY=:99"} << QStringList{"x :99"} << "";
    // The connection is already open, so there is no path to probe.
    QTest::newRow("socket handed over by the compositor")
        << QStringList{"QT_QPA_PLATFORM=wayland", "WAYLAND_SOCKET=5"} << QStringList{} << "";
    QTest::newRow("offscreen") << QStringList{"QT_QPA_PLATFORM=offscreen"} << QStringList{} << "";
}

void CommandLineTest::displayProbes()
{
    QFETCH(QStringList, environment);
    QFETCH(QStringList, tried);
    QFETCH(QString, problem);

    Environment env;
    for (const QString& setting : environment) {
        env[setting.section('=', 0, 0).toStdString()] = setting.section('=', 1).toStdString();
    }
    // Filled by both probes below, which makes the order between X and Wayland visible in one
    // list.
    QStringList seen;
    const ui::DisplayProbes probes{
        [&seen](const std::optional<std::string>& display) {
            // No row expects "(default)", so a probe of X without a display name makes its row
            // fail.
            const std::string name = display.value_or("(default)");
            seen << QString::fromStdString("x " + name);
            return name == ":0"    ? ui::XAnswer::Answered
                   : name == "bad" ? ui::XAnswer::BadName
                                   : ui::XAnswer::NoServer;
        },
        [&seen](const std::string& path) {
            seen << QString::fromStdString("wayland " + path);
            // Only this exact path answers; "/run/w/dead", "/run/w/" and "/run/w/wayland-0" all
            // count as dead.
            return path == "/run/w/live";
        },
    };
    const std::string found = ui::unreachableDisplay(
        [&env](const char* name) -> std::optional<std::string> {
            const auto entry = env.find(name);
            return entry == env.end() ? std::nullopt : std::optional<std::string>(entry->second);
        },
        probes);
    // Compares the whole list, so an attempt too many, too few or out of order fails the row even
    // when the message is right.
    QCOMPARE(seen, tried);
    // The prefix is added only to a real problem; where none is expected, the result must be
    // empty.
    const QString expected = problem.isEmpty() ? problem : "cannot open a display: " + problem;
    QCOMPARE(QString::fromStdString(found), expected);
}

// Offscreen the program gets past the display check with no display at all; a font set-up with
// no face at all stands for a machine without Japanese fonts, where the game warns and runs on.
void CommandLineTest::offscreenStartsWithoutDisplayAndWarnsOfMissingJapaneseFont()
{
    // Declared before the process, so it is destroyed after it and the folder outlives the program
    // that uses it.
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    // The folder exists but stays empty: that is what leaves the program without a single face.
    QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("fonts")));
    QFile conf(dir.filePath(QStringLiteral("fonts.conf")));
    QVERIFY(conf.open(QIODevice::WriteOnly));
    // The cache lies in the temporary folder too, so the tester's own font cache is not touched.
    // Both paths go into one arg call, which does not look for markers inside the text it inserts.
    conf.write(QStringLiteral("<?xml version=\"1.0\"?>\n<fontconfig>\n  <dir>%1</dir>\n"
                              "  <cachedir>%2</cachedir>\n</fontconfig>\n")
                   .arg(dir.filePath(QStringLiteral("fonts")), dir.filePath(QStringLiteral("cache")))
                   .toUtf8());
    // Closing writes out what is still buffered; the program must find the whole file when it
    // starts.
    conf.close();

    QProcessEnvironment env = withoutDisplay();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    // Makes fontconfig read this file in place of the system's configuration, whose fonts might
    // cover Japanese.
    env.insert(QStringLiteral("FONTCONFIG_FILE"), conf.fileName());
    // Keeps the program away from the tester's own settings.
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), dir.filePath(QStringLiteral("config")));
    QProcess process;
    process.setProcessEnvironment(env);
    // waitForReadyRead watches the current read channel, which is stdout by default; it would not
    // wake for a warning on stderr.
    process.setReadChannel(QProcess::StandardError);
    process.start(QStringLiteral(DALVO_PROGRAM), QStringList());
    QVERIFY(process.waitForStarted());
    const QString warning = QStringLiteral("dalvo: warning: no installed font covers Japanese");
    QString err;
    // Ends when the warning is there, when the program has ended, or when 30 seconds pass without
    // new output. The text may come in pieces, so the search covers all that was read so far.
    while (!err.contains(warning) && process.state() == QProcess::Running
           && process.waitForReadyRead(30000)) {
        err += QString::fromUtf8(process.readAllStandardError());
    }
    // The whole line, once it has arrived.
    while (err.contains(warning) && !err.section(warning, 1).contains(QLatin1Char('\n'))
           && process.waitForReadyRead(5000)) {
        err += QString::fromUtf8(process.readAllStandardError());
    }
    // Must be read before the kill, after which it would tell nothing about the warning.
    const bool stillRunning = process.state() == QProcess::Running;
    process.kill();
    // The checks come after this, since a failing one returns at once and would leave the program
    // running.
    process.waitForFinished();

    QVERIFY2(err.contains(warning), qPrintable(err));
    QVERIFY2(stillRunning, qPrintable(err));  // a warning, not the end
    // Cuts out the warning up to its line end, so that package names in some later message cannot
    // satisfy the checks below.
    const QString line = warning + err.section(warning, 1).section(QLatin1Char('\n'), 0, 0);
    QVERIFY2(line.contains(QStringLiteral("fonts-ipafont-gothic")), qPrintable(line));
    QVERIFY2(line.contains(QStringLiteral("fonts-ipafont-mincho")), qPrintable(line));
}

// Gives the test a QCoreApplication only, so it needs no display itself and can run on the
// machines whose lack of one it tests.
QTEST_GUILESS_MAIN(CommandLineTest)
#include "test_command_line.moc"

// The command line of the real program: the usage, the version, mistakes, and what happens
// without a display. Each case starts the built program with its own environment.
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>

#include "ui/CommandLine.h"

#include <map>

namespace {

using Environment = std::map<std::string, std::string>;

QProcessEnvironment withoutDisplay()
{
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.remove(QStringLiteral("DISPLAY"));
    env.remove(QStringLiteral("WAYLAND_DISPLAY"));
    env.remove(QStringLiteral("QT_QPA_PLATFORM"));
    return env;
}

struct Run {
    int status = -1;
    QString out;
    QString err;
};

Run runProgram(const QStringList& arguments, const QProcessEnvironment& env)
{
    QProcess process;
    process.setProcessEnvironment(env);
    process.start(QStringLiteral(DALVO_PROGRAM), arguments);
    Run run;
    if (!process.waitForFinished(30000)) {
        process.kill();
        process.waitForFinished();
        return run;
    }
    run.status = process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -2;
    run.out = QString::fromUtf8(process.readAllStandardOutput());
    run.err = QString::fromUtf8(process.readAllStandardError());
    return run;
}

}  // namespace

class CommandLineTest : public QObject {
    Q_OBJECT
private slots:
    void realProgram_data();
    void realProgram();
    void displayCheck_data();
    void displayCheck();
    void offscreenStartsWithoutDisplayAndWarnsOfMissingJapaneseFont();
};

void CommandLineTest::realProgram_data()
{
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QString>("platform");  // QT_QPA_PLATFORM; empty: not set
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("out");        // a text stdout must contain; empty: stdout empty
    QTest::addColumn<QString>("err");        // a text stderr must contain; empty: stderr empty

    const QString usage = QStringLiteral("Usage: dalvo [OPTION]");
    const QString version = QStringLiteral("dalvo " DALVO_VERSION "\n");
    // None of these has a display: help and version must not need one.
    QTest::newRow("--help") << QStringList{"--help"} << "" << 0 << usage << "";
    QTest::newRow("-h, X platform asked for") << QStringList{"-h"} << "xcb" << 0 << usage << "";
    QTest::newRow("--version") << QStringList{"--version"} << "" << 0 << version << "";
    QTest::newRow("-v") << QStringList{"-v"} << "" << 0 << version << "";
    QTest::newRow("help wins over what follows")
        << QStringList{"--help", "--bogus"} << "" << 0 << usage << "";
    QTest::newRow("unknown option") << QStringList{"--bogus"} << "" << 2 << ""
                                    << "dalvo: unknown option '--bogus'";
    QTest::newRow("option with a value") << QStringList{"--help=all"} << "" << 2 << ""
                                         << "dalvo: unknown option '--help=all'";
    QTest::newRow("Qt's own option is refused")
        << QStringList{"-platform", "offscreen"} << "offscreen" << 2 << ""
        << "dalvo: unknown option '-platform'";
    QTest::newRow("stray argument") << QStringList{"maze.txt"} << "" << 2 << ""
                                    << "dalvo: unexpected argument 'maze.txt'";
    QTest::newRow("no display") << QStringList{} << "" << 1 << ""
                                << "dalvo: cannot open a display";
    QTest::newRow("no display for X") << QStringList{} << "xcb" << 1 << ""
                                      << "dalvo: cannot open a display";
    QTest::newRow("no display for Wayland") << QStringList{} << "wayland" << 1 << ""
                                            << "dalvo: cannot open a display";
}

void CommandLineTest::realProgram()
{
    QFETCH(QStringList, arguments);
    QFETCH(QString, platform);
    QFETCH(int, status);
    QFETCH(QString, out);
    QFETCH(QString, err);

    QProcessEnvironment env = withoutDisplay();
    if (!platform.isEmpty())
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), platform);
    const Run run = runProgram(arguments, env);
    QCOMPARE(run.status, status);
    if (out.isEmpty())
        QCOMPARE(run.out, QString());
    else
        QVERIFY2(run.out.contains(out), qPrintable(run.out));
    if (err.isEmpty()) {
        QCOMPARE(run.err, QString());
    } else {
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
    if (status == 0 && out.startsWith(QStringLiteral("Usage")))
        QVERIFY2(run.out.contains(QStringLiteral("使い方: dalvo")), qPrintable(run.out));
}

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
    QTest::newRow("set but empty") << "" << "" << "" << true;
    QTest::newRow("offscreen needs none") << "offscreen" << "" << "" << false;
    QTest::newRow("minimal needs none") << "minimal" << "" << "" << false;
    QTest::newRow("frame buffer is for Qt to judge") << "linuxfb:fb=/dev/fb0" << "" << "" << false;
    QTest::newRow("X with options") << "xcb:nograb" << ":1" << "" << false;
    QTest::newRow("X without its display") << "xcb" << "" << "wayland-0" << true;
    QTest::newRow("Wayland without its display") << "wayland" << ":0" << "" << true;
    QTest::newRow("Wayland EGL") << "wayland-egl" << "" << "wayland-1" << false;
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
    if (platform != QLatin1String("-"))
        env["QT_QPA_PLATFORM"] = platform.toStdString();
    if (!display.isEmpty())
        env["DISPLAY"] = display.toStdString();
    if (!waylandDisplay.isEmpty())
        env["WAYLAND_DISPLAY"] = waylandDisplay.toStdString();
    const std::string problem =
        ui::displayProblem([&env](const char* name) -> std::optional<std::string> {
            const auto found = env.find(name);
            return found == env.end() ? std::nullopt : std::optional<std::string>(found->second);
        });
    QCOMPARE(!problem.empty(), refused);
    if (refused)
        QVERIFY2(problem.rfind("cannot open a display", 0) == 0, problem.c_str());
}

// Offscreen the program gets past the display check with no display at all; a font set-up with
// no face at all stands for a machine without Japanese fonts, where the game warns and runs on.
void CommandLineTest::offscreenStartsWithoutDisplayAndWarnsOfMissingJapaneseFont()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    QVERIFY(QDir(dir.path()).mkpath(QStringLiteral("fonts")));
    QFile conf(dir.filePath(QStringLiteral("fonts.conf")));
    QVERIFY(conf.open(QIODevice::WriteOnly));
    conf.write(QStringLiteral("<?xml version=\"1.0\"?>\n<fontconfig>\n  <dir>%1</dir>\n"
                              "  <cachedir>%2</cachedir>\n</fontconfig>\n")
                   .arg(dir.filePath(QStringLiteral("fonts")), dir.filePath(QStringLiteral("cache")))
                   .toUtf8());
    conf.close();

    QProcessEnvironment env = withoutDisplay();
    env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    env.insert(QStringLiteral("FONTCONFIG_FILE"), conf.fileName());
    env.insert(QStringLiteral("XDG_CONFIG_HOME"), dir.filePath(QStringLiteral("config")));
    QProcess process;
    process.setProcessEnvironment(env);
    process.setReadChannel(QProcess::StandardError);
    process.start(QStringLiteral(DALVO_PROGRAM), QStringList());
    QVERIFY(process.waitForStarted());
    const QString warning = QStringLiteral("dalvo: warning: no installed font covers Japanese");
    QString err;
    while (!err.contains(warning) && process.state() == QProcess::Running
           && process.waitForReadyRead(30000))
        err += QString::fromUtf8(process.readAllStandardError());
    // The whole line, once it has arrived.
    while (err.contains(warning) && !err.section(warning, 1).contains(QLatin1Char('\n'))
           && process.waitForReadyRead(5000))
        err += QString::fromUtf8(process.readAllStandardError());
    const bool stillRunning = process.state() == QProcess::Running;
    process.kill();
    process.waitForFinished();

    QVERIFY2(err.contains(warning), qPrintable(err));
    QVERIFY2(stillRunning, qPrintable(err));  // a warning, not the end
    const QString line = warning + err.section(warning, 1).section(QLatin1Char('\n'), 0, 0);
    QVERIFY2(line.contains(QStringLiteral("fonts-ipafont-gothic")), qPrintable(line));
    QVERIFY2(line.contains(QStringLiteral("fonts-ipafont-mincho")), qPrintable(line));
}

QTEST_GUILESS_MAIN(CommandLineTest)
#include "test_command_line.moc"

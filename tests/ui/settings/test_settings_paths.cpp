// Settings paths that are not a plain settings file: a named pipe, a folder,
// links to a device, a pipe, a folder or nothing, a file that cannot be read,
// a folder that cannot be written. The game still comes up (splash, then the
// main window) with the defaults where it cannot read the file, ends as
// usual, and leaves the path as it was. Each run is a child process (this
// program, started again with --start-game) with its own XDG_CONFIG_HOME.
// Run as root, the child runs as "nobody", for whom permissions count.
#include <cstdio>
#include <cstring>

#include <grp.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <QTimer>
#include <QtTest>

#include "tests/fakes/FakeHelp.h"
#include "tests/fakes/Services.h"
#include "ui/app/GameProgram.h"
#include "ui/window/MainWindow.h"

namespace {

constexpr const char* kStartArgument = "--start-game";
constexpr uid_t kNobody = 65534;

// Reports the settings the main window shows once it is on the screen, then
// closes it, which saves them and ends the program.
class ReportWhenShown : public QObject {
public:
    explicit ReportWhenShown(ui::GameProgram& program) : program_(program) {}

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        ui::MainWindow* window = program_.mainWindow();
        if (!reported_ && event->type() == QEvent::Show && window != nullptr && watched == window) {
            reported_ = true;
            QTimer::singleShot(0, window, [window] {
                const maze::GameState& s = window->state();
                std::printf("window %d %d %d %d %d %d\n", s.Xn, s.Yn, s.SepFlag, s.ColorFlag, s.LdispFlag,
                            s.PointKazu);
                std::fflush(stdout);
                window->close();
            });
        }
        return false;
    }

private:
    ui::GameProgram& program_;
    bool reported_ = false;
};

// The child: the program's own start with the user's store, the settings read
// while the splash waits, the main window shown at the
// hand-over; the window reports its settings and closes, which saves them and
// ends the program.
int startGameInChild(int argc, char** argv)
{
    QApplication app(argc, argv);
    ui::prepareApplication(app);
    maze::testing::FakeHelp help;
    maze::testing::FakeBoxes boxes;
    // A second a reading: the splash's wait ends after a few of its polls.
    maze::testing::SteppingClock splashClock(36000, 1);
    ui::GameProgram program({.splashClock = &splashClock, .help = &help, .boxes = &boxes});
    ReportWhenShown report(program);
    app.installEventFilter(&report);
    program.start();
    return app.exec();
}

// What a path is, to tell whether a run changed it.
struct Snapshot {
    bool exists = false;
    mode_t mode = 0;
    ino_t inode = 0;
    off_t size = 0;
    qint64 changed = 0;
    QString linkTarget;
    QByteArray bytes;
    QStringList folder;

    bool operator==(const Snapshot&) const = default;
};

Snapshot snapshotOf(const QString& path)
{
    Snapshot shot;
    struct stat info {};
    shot.folder = QDir(QFileInfo(path).absolutePath())
                      .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    if (::lstat(QFile::encodeName(path).constData(), &info) != 0) {
        return shot;
    }
    shot.exists = true;
    shot.mode = info.st_mode;
    shot.inode = info.st_ino;
    shot.size = info.st_size;
    shot.changed = qint64(info.st_mtim.tv_sec) * 1000000000 + info.st_mtim.tv_nsec;
    shot.linkTarget = QFileInfo(path).symLinkTarget();
    if (S_ISREG(info.st_mode)) {
        QFile file(path);
        if (file.open(QIODevice::ReadOnly)) {
            shot.bytes = file.readAll();
        }
    }
    return shot;
}

void writeFile(const QString& path, const QByteArray& bytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size()) {
        qFatal("cannot write %s", qPrintable(path));
    }
}

// The leak checker's options with the suppressions file they name replaced by
// the given copy, the file named going to *named; empty when they name none.
// The options are apart as its own parser takes them: by blanks, commas or
// colons, a value in quotes kept whole.
QString withSuppressionsCopy(const QString& options, const QString& copy, QString* named)
{
    const QLatin1String key("suppressions=");
    const auto isSeparator = [](QChar c) { return QStringView(u" ,:\t\n\r").contains(c); };
    QStringList flags;
    bool found = false;
    for (qsizetype i = 0; i < options.size();) {
        if (isSeparator(options[i])) {
            ++i;
            continue;
        }
        qsizetype end = i;
        QChar quote;
        for (; end < options.size() && (!quote.isNull() || !isSeparator(options[end])); ++end) {
            if (quote.isNull() && (options[end] == u'"' || options[end] == u'\'')) {
                quote = options[end];
            } else if (options[end] == quote) {
                quote = QChar();
            }
        }
        QString flag = options.mid(i, end - i);
        if (flag.startsWith(key)) {
            QString value = flag.mid(key.size());
            if (value.size() >= 2 && (value.front() == u'"' || value.front() == u'\'')
                && value.back() == value.front()) {
                value = value.mid(1, value.size() - 2);
            }
            *named = value;
            found = true;
            flag = key + copy;
        }
        flags << flag;
        i = end;
    }
    return found ? flags.join(u':') : QString();
}

const QByteArray kStored =
    "[Other]\nkept=yes\n\n[DALVO]\nXn=30\nYn=12\nSepFlag=3\nColorFlag=2\nLdispFlag=0\nPointKazu=5\n";

}  // namespace

class SettingsPathsTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir scratch_;
    bool asNobody_ = false;
    QString program_ = QCoreApplication::applicationFilePath();
    // The leak checker's options for the child run as nobody, when they differ.
    QString childLeakOptions_;
    int row_ = 0;

    // A folder the child may write in (unless made read-only afterwards).
    QString childFolder(const QString& name)
    {
        const QString folder = scratch_.filePath(name);
        QDir().mkpath(folder);
        if (asNobody_ && ::chown(QFile::encodeName(folder).constData(), kNobody, kNobody) != 0) {
            qFatal("cannot hand %s over", qPrintable(folder));
        }
        return folder;
    }

private slots:
    void initTestCase()
    {
        QVERIFY(scratch_.isValid());
        asNobody_ = ::geteuid() == 0;
        if (asNobody_) {
            // Everyone may pass through to the folders of the runs.
            QVERIFY(QFile::setPermissions(scratch_.path(), QFile::ReadOwner | QFile::WriteOwner
                                                               | QFile::ExeOwner | QFile::ReadOther
                                                               | QFile::ExeOther | QFile::ReadGroup
                                                               | QFile::ExeGroup));
            // A copy of this program in the scratch folder, where nobody may run
            // it whatever the folder this one lies in.
            program_ = scratch_.filePath(QStringLiteral("settings-paths-child"));
            QVERIFY(QFile::copy(QCoreApplication::applicationFilePath(), program_));
            QVERIFY(QFile::setPermissions(program_, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner
                                                        | QFile::ReadOther | QFile::ExeOther
                                                        | QFile::ReadGroup | QFile::ExeGroup));
            // Under the leak checker the child reads its suppressions, which
            // nobody may not reach where they lie (a clone in /root): it
            // reads a copy beside the program's.
            const QString copy = scratch_.filePath(QStringLiteral("lsan.supp"));
            QString named;
            childLeakOptions_ = withSuppressionsCopy(qEnvironmentVariable("LSAN_OPTIONS"), copy, &named);
            if (!childLeakOptions_.isEmpty()) {
                QVERIFY2(QFile::copy(named, copy),
                         qPrintable(QStringLiteral("cannot copy the leak checker's suppressions ") + named));
                QVERIFY(QFile::setPermissions(copy, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadOther
                                                        | QFile::ReadGroup));
            }
            qInfo("run as root: the game runs as nobody (%d), for whom permissions count", int(kNobody));
        }
    }

    void oddSettingsPaths_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<bool>("defaults");  // else the values of kStored
        QTest::addColumn<QString>("told");   // what the one line on standard error says
        QTest::newRow("named pipe") << "fifo" << true << "a named pipe";
        QTest::newRow("folder") << "folder" << true << "a folder";
        QTest::newRow("link to a device") << "device link" << true << "a link to a device";
        QTest::newRow("link to a named pipe") << "fifo link" << true << "a link to a named pipe";
        QTest::newRow("link to a folder") << "folder link" << true << "a link to a folder";
        QTest::newRow("dangling link") << "dangling link" << true << "a link to nothing";
        QTest::newRow("unreadable file") << "unreadable" << true << "cannot be used";
        QTest::newRow("read-only folder") << "read-only folder" << false << "could not be saved";
        QTest::newRow("read-only folder, no file") << "read-only empty" << true << "could not be saved";
    }

    void oddSettingsPaths()
    {
        QFETCH(QString, kind);
        QFETCH(bool, defaults);
        QFETCH(QString, told);

        const QString folder = childFolder(QStringLiteral("config-%1").arg(++row_));
        const QString path = QDir(folder).filePath(QStringLiteral("TNV.ini"));
        const QByteArray name = QFile::encodeName(path);
        const QString elsewhere = childFolder(QStringLiteral("elsewhere-%1").arg(row_));
        if (kind == QLatin1String("fifo")) {
            QCOMPARE(::mkfifo(name.constData(), 0644), 0);
        } else if (kind == QLatin1String("folder")) {
            QVERIFY(QDir().mkpath(path));
        } else if (kind == QLatin1String("device link")) {
            QVERIFY(QFile::link(QStringLiteral("/dev/zero"), path));
        } else if (kind == QLatin1String("fifo link")) {
            const QString pipe = QDir(elsewhere).filePath(QStringLiteral("pipe"));
            QCOMPARE(::mkfifo(QFile::encodeName(pipe).constData(), 0644), 0);
            QVERIFY(QFile::link(pipe, path));
        } else if (kind == QLatin1String("folder link")) {
            QVERIFY(QFile::link(elsewhere, path));
        } else if (kind == QLatin1String("dangling link")) {
            QVERIFY(QFile::link(QDir(elsewhere).filePath(QStringLiteral("missing/TNV.ini")), path));
        } else if (kind == QLatin1String("unreadable")) {
            writeFile(path, kStored);
            if (asNobody_) {
                QCOMPARE(::chown(name.constData(), kNobody, kNobody), 0);
            }
            QVERIFY(QFile::setPermissions(path, {}));
        } else if (kind.startsWith(QLatin1String("read-only"))) {
            if (kind == QLatin1String("read-only folder")) {
                writeFile(path, kStored);
            }
            QVERIFY(QFile::setPermissions(folder, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadOther
                                                      | QFile::ExeOther | QFile::ReadGroup
                                                      | QFile::ExeGroup));
        }
        const Snapshot before = snapshotOf(path);
        const Snapshot beforeElsewhere = snapshotOf(QDir(elsewhere).filePath(QStringLiteral("x")));

        QProcess child;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), folder);
        const QString home = childFolder(QStringLiteral("home-%1").arg(row_));
        environment.insert(QStringLiteral("HOME"), home);
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), home);
        if (!childLeakOptions_.isEmpty()) {
            environment.insert(QStringLiteral("LSAN_OPTIONS"), childLeakOptions_);
        }
        child.setProcessEnvironment(environment);
        if (asNobody_) {
            child.setChildProcessModifier([] {
                if (::setgroups(0, nullptr) != 0 || ::setgid(kNobody) != 0 || ::setuid(kNobody) != 0) {
                    ::_exit(126);
                }
            });
        }
        child.start(program_, {QString::fromLatin1(kStartArgument)});
        QVERIFY2(child.waitForStarted(10000), qPrintable(child.errorString()));
        QVERIFY2(child.waitForFinished(20000), "the game did not come up and end");
        QCOMPARE(child.exitStatus(), QProcess::NormalExit);
        QCOMPARE(child.exitCode(), 0);

        const QString shown = QString::fromUtf8(child.readAllStandardOutput()).trimmed();
        QCOMPARE(shown,
                 defaults ? QStringLiteral("window 8 8 0 0 1 3") : QStringLiteral("window 30 12 3 2 0 5"));
        QStringList lines;
        for (const QString& line : QString::fromUtf8(child.readAllStandardError()).split(u'\n')) {
            if (line.startsWith(QLatin1String("dalvo:"))) {
                lines << line;
            }
        }
        QCOMPARE(lines.size(), 1);
        QVERIFY2(lines.front().contains(path) && lines.front().contains(told), qPrintable(lines.front()));

        QVERIFY2(snapshotOf(path) == before, "the settings path was changed");
        QVERIFY(snapshotOf(QDir(elsewhere).filePath(QStringLiteral("x"))) == beforeElsewhere);
        QFile::setPermissions(folder, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    }

    // The plain case, for comparison: the same run saves what it read.
    void aPlainFileIsReadAndSaved()
    {
        const QString folder = childFolder(QStringLiteral("plain"));
        const QString path = QDir(folder).filePath(QStringLiteral("TNV.ini"));
        writeFile(path, kStored);
        if (asNobody_) {
            QCOMPARE(::chown(QFile::encodeName(path).constData(), kNobody, kNobody), 0);
        }
        QProcess child;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), folder);
        child.setProcessEnvironment(environment);
        child.start(QCoreApplication::applicationFilePath(), {QString::fromLatin1(kStartArgument)});
        QVERIFY(child.waitForFinished(20000));
        QCOMPARE(child.exitCode(), 0);
        QCOMPARE(QString::fromUtf8(child.readAllStandardOutput()).trimmed(),
                 QStringLiteral("window 30 12 3 2 0 5"));
        QVERIFY(!child.readAllStandardError().contains("dalvo:"));
        QFile file(path);
        QVERIFY(file.open(QIODevice::ReadOnly));
        QCOMPARE(file.readAll(), kStored);
        QCOMPARE(QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                 QStringList{"TNV.ini"});
    }
};

int main(int argc, char** argv)
{
    if (argc == 2 && std::strcmp(argv[1], kStartArgument) == 0) {
        return startGameInChild(argc, argv);
    }
    QCoreApplication app(argc, argv);
    SettingsPathsTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_settings_paths.moc"

// Saving the settings: a kill at any moment of a save leaves the old file or
// the new one, whole, and whatever a killed save leaves behind stops no later
// save. The saves run in a child process (this program, started again with
// --save-settings), so that they can be killed.
#include <algorithm>
#include <chrono>
#include <csignal>
#include <cstring>
#include <random>
#include <set>
#include <thread>

#include <grp.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLockFile>
#include <QProcess>
#include <QSysInfo>
#include <QTemporaryDir>
#include <QtTest>

#include "tests/fakes/SettingsFiles.h"
#include "ui/settings/SettingsStore.h"

namespace {

using maze::testing::fileContents;
using maze::testing::kNewSettingsLines;
using maze::testing::newSettings;
using maze::testing::writeFile;
using Clock = std::chrono::steady_clock;

constexpr const char* kSaveArgument = "--save-settings";
constexpr uid_t kNobody = 65534;

// The child: says that it is about to save, then saves.
int saveInChild(const char* path)
{
    ui::SettingsStore store(QString::fromLocal8Bit(path));
    const maze::GameState state = newSettings();
    const char saving[] = "saving\n";
    if (::write(STDOUT_FILENO, saving, sizeof saving - 1) < 0) {
        return 2;
    }
    return ui::WriteSettings(state, store) ? 0 : 1;
}

// A file as a player may have it: a comment, keys of no section, the game's
// section, and another program's large section after it.
QByteArray oldFile(int foreignLines)
{
    QByteArray bytes = "; kept by hand\n[General]\nVolume=3\n\n"
                       "[DALVO]\nXn=12\nYn=12\nSepFlag=1\nColorFlag=2\nLdispFlag=1\nPointKazu=3\n\n"
                       "[Foreign]\n";
    const QByteArray value(88, 'v');
    for (int line = 0; line < foreignLines; ++line) {
        bytes += "key" + QByteArray::number(line).rightJustified(7, '0') + '=' + value + '\n';
    }
    return bytes;
}

QStringList entries(const QString& folder)
{
    return QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                                  QDir::Name);
}

// What a killed save may leave beside the file: its lock, and the new text
// in the making.
bool leftByAKill(const QString& name)
{
    return name == QLatin1String("TNV.ini.lock") || name == QLatin1String("TNV.ini.saving");
}

struct Child {
    QProcess process;

    void startSaving(const QString& path)
    {
        process.setProgram(QCoreApplication::applicationFilePath());
        process.setArguments({QString::fromLatin1(kSaveArgument), path});
        process.start();
    }
    bool waitUntilSaving()
    {
        return process.waitForStarted(10000) && process.waitForReadyRead(10000)
               && process.readAll().startsWith("saving");
    }
};

}  // namespace

class SettingsSaveTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir dir_;
    QString path() const { return dir_.filePath(QStringLiteral("TNV.ini")); }

    // A save that is not interrupted; its length from the child's word on.
    Clock::duration saveOnce()
    {
        Child child;
        child.startSaving(path());
        if (!child.waitUntilSaving()) {
            return Clock::duration::max();
        }
        const auto start = Clock::now();
        child.process.waitForFinished(10000);
        const auto took = Clock::now() - start;
        return child.process.exitCode() == 0 ? took : Clock::duration::max();
    }

private slots:
    void init()
    {
        for (const QString& name : entries(dir_.path())) {
            QFile::remove(dir_.filePath(name));
        }
    }

    void aKillDuringTheSaveLeavesTheOldFileOrTheNewOne()
    {
        const QByteArray before = oldFile(20000);  // about 2 MB
        writeFile(path(), before);
        std::vector<Clock::duration> takes;
        for (int i = 0; i < 5; ++i) {
            takes.push_back(saveOnce());
            QVERIFY2(takes.back() != Clock::duration::max(), "a save without a kill fails");
        }
        const QByteArray after = fileContents(path());
        // The new file: the six values replaced in place, everything else as it was.
        QByteArray expected = before;
        expected.replace("Xn=12\nYn=12\nSepFlag=1\nColorFlag=2\nLdispFlag=1\nPointKazu=3\n",
                         kNewSettingsLines);
        QCOMPARE(after, expected);
        QCOMPARE(entries(dir_.path()), QStringList{"TNV.ini"});

        // Kills spread from the child's word "saving" to a little past the
        // usual end of a save.
        std::sort(takes.begin(), takes.end());
        const auto longest = std::chrono::duration_cast<std::chrono::microseconds>(takes[2]) * 3 / 2;
        std::mt19937 random(20261220);
        std::uniform_int_distribution<long> delay(0, std::max<long>(longest.count(), 1000));
        int olds = 0;
        int news = 0;
        std::set<QString> leftovers;
        const int trials = 300;
        for (int trial = 0; trial < trials; ++trial) {
            writeFile(path(), before);
            Child child;
            child.startSaving(path());
            QVERIFY2(child.waitUntilSaving(), "the child does not come to its save");
            const long wait = delay(random);
            std::this_thread::sleep_for(std::chrono::microseconds(wait));
            ::kill(static_cast<pid_t>(child.process.processId()), SIGKILL);
            QVERIFY(child.process.waitForFinished(10000));

            const QByteArray now = fileContents(path());
            QVERIFY2(now == before || now == after,
                     qPrintable(QStringLiteral("trial %1, killed after %2 µs: %3 bytes, neither "
                                               "the old file nor the new one")
                                    .arg(trial)
                                    .arg(wait)
                                    .arg(now.size())));
            (now == before ? olds : news) += 1;
            for (const QString& name : entries(dir_.path())) {
                if (name == QLatin1String("TNV.ini")) {
                    continue;
                }
                QVERIFY2(leftByAKill(name), qPrintable(name));
                leftovers.insert(name);
            }
        }
        qInfo("%d kills left the old file, %d the new one", olds, news);
        for (const QString& name : leftovers) {
            qInfo("left by a kill: %s", qPrintable(name));
        }
        // Kills that all came before, or all after, the replacement would prove nothing.
        QVERIFY2(olds > 0 && news > 0, "the kills did not fall on both sides of the replacement");

        // The next save is not stopped by what the kills left, and clears it.
        writeFile(path(), before);
        QVERIFY(saveOnce() != Clock::duration::max());
        QCOMPARE(fileContents(path()), after);
        QCOMPARE(entries(dir_.path()), QStringList{"TNV.ini"});
    }

    void whatAKilledSaveLeftDoesNotStopTheNext_data()
    {
        QTest::addColumn<QByteArray>("lock");  // the lock file's text; null for none
        QTest::addColumn<int>("ageSeconds");   // how long ago it was written
        QTest::addColumn<bool>("temporary");   // a half-written temporary file beside it

        // A process that has ended gives a number no process holds now.
        QProcess ended;
        ended.start(QStringLiteral("/bin/true"));
        ended.waitForFinished();
        const QByteArray host = QSysInfo::machineHostName().toUtf8();
        const QByteArray endedOwner =
            QByteArray::number(ended.processId()) + "\ntest_settings_save\n" + host + '\n';

        QTest::newRow("lock of a killed save") << endedOwner << 0 << false;
        QTest::newRow("lock left empty a moment ago") << QByteArray("") << 0 << false;
        QTest::newRow("lock left empty long ago") << QByteArray("") << 60 << false;
        QTest::newRow("lock of garbage") << QByteArray("\x01\x02garbage", 9) << 5 << false;
        QTest::newRow("half a temporary file") << QByteArray() << 0 << true;
        QTest::newRow("lock and temporary file") << endedOwner << 0 << true;
    }

    void whatAKilledSaveLeftDoesNotStopTheNext()
    {
        QFETCH(QByteArray, lock);
        QFETCH(int, ageSeconds);
        QFETCH(bool, temporary);

        const QByteArray before = oldFile(10);
        writeFile(path(), before);
        const QString lockPath = path() + QStringLiteral(".lock");
        if (!lock.isNull()) {
            writeFile(lockPath, lock);
            QFile file(lockPath);
            QVERIFY(file.open(QIODevice::ReadWrite));
            QVERIFY(file.setFileTime(QDateTime::currentDateTime().addSecs(-ageSeconds),
                                     QFileDevice::FileModificationTime));
        }
        const QString halfWritten = path() + QStringLiteral(".saving");
        if (temporary) {
            writeFile(halfWritten, before.left(before.size() / 2));
        }

        ui::SettingsStore store(path());
        QVERIFY(ui::WriteSettings(newSettings(), store));
        maze::GameState read;
        ui::ReadSettings(read, ui::SettingsStore(path()));
        QCOMPARE(read.Xn, std::int16_t(60));
        QCOMPARE(read.PointKazu, std::int16_t(1));
        QVERIFY(fileContents(path()).startsWith("; kept by hand\n[General]\nVolume=3\n\n[DALVO]\nXn=60\n"));
        QCOMPARE(entries(dir_.path()), QStringList{"TNV.ini"});
    }

    // A file that the player may not replace: one the player protected by
    // taking away its write permission, and one the player may write but not
    // take from its owner, since the new file would be the player's. The
    // folder stays writable, so only the file itself stops the save. Run as
    // root, the save runs as "nobody", whom permissions bind.
    void aFileThePlayerMayNotReplaceIsLeftAsItWas_data()
    {
        QTest::addColumn<bool>("handed");  // given an owner and group other than the player's
        QTest::addColumn<uint>("owner");   // when handed
        QTest::addColumn<uint>("group");
        QTest::addColumn<uint>("mode");
        QTest::addColumn<QString>("told");
        const QString readOnly = QStringLiteral("the file is read-only");
        const QString others = QStringLiteral("the file belongs to another user or group");
        QTest::newRow("read-only") << false << 0u << 0u << 0444u << readOnly;
        QTest::newRow("another user's, writable by all") << true << 0u << 0u << 0666u << others;
        QTest::newRow("the player's, another group's") << true << uint(kNobody) << 0u << 0666u << others;
    }

    void aFileThePlayerMayNotReplaceIsLeftAsItWas()
    {
        QFETCH(bool, handed);
        QFETCH(uint, owner);
        QFETCH(uint, group);
        QFETCH(uint, mode);
        QFETCH(QString, told);
        const bool asNobody = ::geteuid() == 0;
        // The test command runs as root, which alone may hand the file to another owner.
        QVERIFY2(!handed || asNobody, "handing the file to another owner needs the test run as root");
        QTemporaryDir scratch;
        QVERIFY(scratch.isValid());
        const QString folder = scratch.filePath(QStringLiteral("config"));
        QVERIFY(QDir().mkpath(folder));
        const QString file = QDir(folder).filePath(QStringLiteral("TNV.ini"));
        const QByteArray before = oldFile(10);
        writeFile(file, before);
        QString program = QCoreApplication::applicationFilePath();
        if (asNobody) {
            // A copy of this program that nobody may run, in folders nobody may pass.
            const auto open = QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner | QFile::ReadGroup
                              | QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther;
            QVERIFY(QFile::setPermissions(scratch.path(), open));
            program = scratch.filePath(QStringLiteral("save-child"));
            QVERIFY(QFile::copy(QCoreApplication::applicationFilePath(), program));
            QVERIFY(QFile::setPermissions(program, open));
            QCOMPARE(::chown(QFile::encodeName(folder).constData(), kNobody, kNobody), 0);
            QCOMPARE(::chown(QFile::encodeName(file).constData(), handed ? owner : kNobody,
                             handed ? group : kNobody),
                     0);
        }
        QCOMPARE(::chmod(QFile::encodeName(file).constData(), mode), 0);
        struct stat was {};
        QCOMPARE(::stat(QFile::encodeName(file).constData(), &was), 0);

        QProcess child;
        if (asNobody) {
            child.setChildProcessModifier([] {
                if (::setgroups(0, nullptr) != 0 || ::setgid(kNobody) != 0 || ::setuid(kNobody) != 0) {
                    ::_exit(126);
                }
            });
        }
        child.start(program, {QString::fromLatin1(kSaveArgument), file});
        QVERIFY2(child.waitForFinished(10000), qPrintable(child.errorString()));
        QCOMPARE(child.exitStatus(), QProcess::NormalExit);
        QCOMPARE(child.exitCode(), 1);  // the save reports that it failed
        const QString said = QString::fromLocal8Bit(child.readAllStandardError());
        QVERIFY2(said.contains(file) && said.contains(told), qPrintable(said));

        QCOMPARE(fileContents(file), before);
        struct stat now {};
        QCOMPARE(::stat(QFile::encodeName(file).constData(), &now), 0);
        QCOMPARE(now.st_ino, was.st_ino);
        QCOMPARE(now.st_mode, was.st_mode);
        QCOMPARE(now.st_uid, was.st_uid);
        QCOMPARE(now.st_gid, was.st_gid);
        QCOMPARE(entries(folder), QStringList{"TNV.ini"});
    }

    // A save run as root with the player's home, as "sudo -E" does, leaves
    // the player's file the player's; a first file gets the usual owner and
    // permissions.
    void aSaveKeepsTheOwnerAndPermissions_data()
    {
        QTest::addColumn<bool>("exists");
        QTest::addColumn<uint>("owner");
        QTest::addColumn<uint>("group");
        QTest::addColumn<uint>("mode");
        const mode_t mask = ::umask(0);
        ::umask(mask);
        QTest::newRow("the player's, private") << true << uint(kNobody) << uint(kNobody) << 0600u;
        QTest::newRow("the player's, shared with a group") << true << uint(kNobody) << 0u << 0640u;
        QTest::newRow("the saver's own, read by all")
            << true << uint(::geteuid()) << uint(::getegid()) << 0644u;
        QTest::newRow("no file yet") << false << uint(::geteuid()) << uint(::getegid()) << uint(0666 & ~mask);
    }

    void aSaveKeepsTheOwnerAndPermissions()
    {
        QFETCH(bool, exists);
        QFETCH(uint, owner);
        QFETCH(uint, group);
        QFETCH(uint, mode);
        const QByteArray name = QFile::encodeName(path());
        if (exists) {
            QVERIFY2((owner == ::geteuid() && group == ::getegid()) || ::geteuid() == 0,
                     "handing the file to another owner needs the test run as root");
            writeFile(path(), oldFile(10));
            QCOMPARE(::chown(name.constData(), owner, group), 0);
            QCOMPARE(::chmod(name.constData(), mode), 0);
        }
        ui::SettingsStore store(path());
        QVERIFY(ui::WriteSettings(newSettings(), store));
        QVERIFY(fileContents(path()).contains(kNewSettingsLines));
        struct stat now {};
        QCOMPARE(::stat(name.constData(), &now), 0);
        QCOMPARE(uint(now.st_uid), owner);
        QCOMPARE(uint(now.st_gid), group);
        QCOMPARE(uint(now.st_mode & 07777), mode);
        QCOMPARE(entries(dir_.path()), QStringList{"TNV.ini"});
    }

    void aSaveWaitsForALiveHolderOfTheLockAndThenGivesUp()
    {
        const QByteArray before = oldFile(10);
        writeFile(path(), before);
        QLockFile held(path() + QStringLiteral(".lock"));
        QVERIFY(held.tryLock(0));
        ui::SettingsStore store(path());
        QVERIFY(!ui::WriteSettings(newSettings(), store));
        QCOMPARE(fileContents(path()), before);
        held.unlock();
        QVERIFY(ui::WriteSettings(newSettings(), store));
        QVERIFY(fileContents(path()).contains("\nXn=60\n"));
    }
};

int main(int argc, char** argv)
{
    if (argc == 3 && std::strcmp(argv[1], kSaveArgument) == 0) {
        return saveInChild(argv[2]);
    }
    QCoreApplication app(argc, argv);
    SettingsSaveTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_settings_save.moc"

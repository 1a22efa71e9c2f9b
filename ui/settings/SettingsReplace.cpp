// Saving the settings file: the lock file and the atomic replacement.
#include "ui/settings/SettingsReplace.h"

#include <algorithm>
#include <cerrno>
#include <chrono>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QSysInfo>
#include <QThread>

#include "ui/settings/SettingsFile.h"

namespace ui::store {

namespace {

// How long a save waits for another program that is writing the same file.
constexpr std::chrono::milliseconds kLockWait{3000};

// True when fd is locked and is the file that has the name now: its holder
// may have removed it just before letting go.
bool isTheNamedFile(int fd, const QByteArray& name)
{
    struct stat held {};
    struct stat named {};
    return ::fstat(fd, &held) == 0 && ::stat(name.constData(), &named) == 0 && held.st_dev == named.st_dev
           && held.st_ino == named.st_ino;
}

// 0 when the whole piece is written, else the error.
int writeAll(int fd, Piece piece)
{
    auto [data, left] = piece;
    while (left > 0) {
        const ssize_t done = ::write(fd, data, static_cast<size_t>(left));
        if (done < 0 && errno == EINTR) {
            continue;
        }
        if (done < 0) {
            return errno;
        }
        if (done == 0) {
            return EIO;  // nothing written, and no error to tell
        }
        data += done;
        left -= done;
    }
    return 0;
}

// The old file's owner, group and permissions on fd; 0 or the error. The
// owner comes first, as a change of owner clears the set-id bits.
int keep(int fd, const Ownership& old)
{
    struct stat now {};
    if (!old.kept) {
        return 0;
    }
    if (::fstat(fd, &now) != 0) {
        return errno;
    }
    if ((now.st_uid != old.owner || now.st_gid != old.group) && ::fchown(fd, old.owner, old.group) != 0) {
        return errno;
    }
    return ::fchmod(fd, old.mode) != 0 ? errno : 0;
}

// The new text on fd, on the disk; 0 or the error.
int fill(int fd, const std::vector<Piece>& pieces)
{
    int error = 0;
    for (auto piece = pieces.begin(); error == 0 && piece != pieces.end(); ++piece) {
        error = writeAll(fd, *piece);
    }
    if (error == 0 && ::fsync(fd) != 0) {
        error = errno;
    }
    return error;
}

// The new name itself reaches the disk with its folder.
void syncFolder(const QString& target)
{
    const QByteArray folder = QFile::encodeName(QFileInfo(target).absolutePath());
    const int dir = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
}

}  // namespace

SaveLock::SaveLock(const QString& path) : name_(QFile::encodeName(path)) {}

SaveLock::~SaveLock()
{
    if (fd_ >= 0) {
        // Removed while it is still held, so that nobody takes a lock file
        // that has no name any more.
        ::unlink(name_.constData());
        ::close(fd_);
    }
}

bool SaveLock::take(QString& why)
{
    QElapsedTimer waited;
    waited.start();
    for (;;) {
        const int fd = ::open(name_.constData(), O_RDWR | O_CREAT | O_NOFOLLOW | O_CLOEXEC, 0644);
        if (fd < 0) {
            why = QStringLiteral("its lock file cannot be made (%1)").arg(errorText(errno));
            return false;
        }
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
            if (isTheNamedFile(fd, name_)) {
                fd_ = fd;
                tellHolder();
                return true;
            }
            ::close(fd);
            continue;
        }
        const int error = errno;
        ::close(fd);
        if (error != EWOULDBLOCK && error != EINTR) {
            why = QStringLiteral("its lock file cannot be locked (%1)").arg(errorText(error));
            return false;
        }
        if (waited.elapsed() >= kLockWait.count()) {
            why = QStringLiteral("another program keeps %1 locked").arg(QFile::decodeName(name_));
            return false;
        }
        QThread::msleep(20);
    }
}

void SaveLock::tellHolder()
{
    const QByteArray holder = QByteArray::number(static_cast<qint64>(::getpid())) + '\n'
                              + QCoreApplication::applicationName().toUtf8() + '\n'
                              + QSysInfo::machineHostName().toUtf8() + '\n';
    // The text only informs; the system lock is what counts.
    if (::ftruncate(fd_, 0) == 0) {
        [[maybe_unused]] const ssize_t written =
            ::pwrite(fd_, holder.constData(), static_cast<size_t>(holder.size()), 0);
    }
}

// As the system allows a change of owner: root gives any owner and group,
// anyone else keeps the owner and may give only a group of their own.
bool mayKeep(const Ownership& old)
{
    if (!old.kept || ::geteuid() == 0) {
        return true;
    }
    if (old.owner != ::geteuid()) {
        return false;
    }
    if (old.group == ::getegid()) {
        return true;
    }
    std::vector<gid_t> groups(static_cast<std::size_t>(std::max(::getgroups(0, nullptr), 0)));
    const int count = ::getgroups(static_cast<int>(groups.size()), groups.data());
    return count >= 0 && std::find(groups.begin(), groups.begin() + count, old.group) != groups.end();
}

// The new text goes to a temporary file beside the target, reaches the disk,
// and then takes the target's name in one step. The temporary file has one
// fixed name: a save holds the lock, so one found there was left by a killed
// save, and it is replaced.
bool replaceFile(const QString& target, const Ownership& old, const std::vector<Piece>& pieces, QString& why)
{
    const QByteArray name = QFile::encodeName(target);
    const QByteArray temporary = name + ".saving";
    ::unlink(temporary.constData());
    const int fd = ::open(temporary.constData(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd < 0) {
        why = errorText(errno);
        return false;
    }
    int error = keep(fd, old);
    if (error != 0) {
        why = QStringLiteral("its owner and permissions cannot be kept (%1)").arg(errorText(error));
    } else {
        error = fill(fd, pieces);
    }
    if (::close(fd) != 0 && error == 0) {
        error = errno;
    }
    if (error == 0 && ::rename(temporary.constData(), name.constData()) != 0) {
        error = errno;
    }
    if (error != 0) {
        ::unlink(temporary.constData());
        if (why.isEmpty()) {
            why = errorText(error);
        }
        return false;
    }
    syncFolder(target);
    return true;
}

}  // namespace ui::store

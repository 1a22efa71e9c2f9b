// Reading the settings file: the kind of the path is looked at before it is
// opened, and only a regular file is read.
#include "ui/settings/SettingsFile.h"

#include <cerrno>
#include <cstring>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QFile>
#include <QFileInfo>

namespace ui::store {

namespace {

QString kindOf(mode_t mode)
{
    if (S_ISDIR(mode)) {
        return QStringLiteral("a folder");
    }
    if (S_ISFIFO(mode)) {
        return QStringLiteral("a named pipe");
    }
    if (S_ISCHR(mode) || S_ISBLK(mode)) {
        return QStringLiteral("a device");
    }
    if (S_ISSOCK(mode)) {
        return QStringLiteral("a socket");
    }
    return QStringLiteral("not a regular file");
}

StoreFile unusable(const QString& why)
{
    StoreFile result;
    result.found = Found::Unusable;
    result.why = why;
    return result;
}

// What is at the name when it is not a regular file (or a link to one);
// nothing is opened. Found::Regular when it is one.
StoreFile lookAt(const QByteArray& name)
{
    struct stat target {};
    if (::stat(name.constData(), &target) != 0) {
        const int error = errno;
        struct stat link {};
        if (error == ENOENT && ::lstat(name.constData(), &link) != 0 && errno == ENOENT) {
            return {};
        }
        return unusable(error == ENOENT ? QStringLiteral("a link to nothing") : errorText(error));
    }
    // Opening a named pipe waits for a writer, and opening a device may do
    // something to it.
    if (!S_ISREG(target.st_mode)) {
        struct stat link {};
        const bool viaLink = ::lstat(name.constData(), &link) == 0 && S_ISLNK(link.st_mode);
        return unusable((viaLink ? QStringLiteral("a link to ") : QString()) + kindOf(target.st_mode));
    }
    StoreFile regular;
    regular.found = Found::Regular;
    return regular;
}

// The whole of what is open on fd, which it closes.
StoreFile readOpened(int fd, const QString& path)
{
    // The path may have been replaced in between; what was opened counts.
    struct stat opened {};
    if (::fstat(fd, &opened) != 0) {
        const int error = errno;
        ::close(fd);
        return unusable(errorText(error));
    }
    if (!S_ISREG(opened.st_mode)) {
        ::close(fd);
        return unusable(kindOf(opened.st_mode));
    }
    QFile file;
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        return unusable(file.errorString());
    }
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        return unusable(file.errorString());
    }
    StoreFile result;
    result.found = Found::Regular;
    result.bytes = std::move(bytes);
    result.mode = opened.st_mode & 07777;
    result.owner = opened.st_uid;
    result.group = opened.st_gid;
    result.target = QFileInfo(path).canonicalFilePath();
    return result;
}

}  // namespace

QString errorText(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

StoreFile readStoreFile(const QString& path)
{
    const QByteArray name = QFile::encodeName(path);
    StoreFile looked = lookAt(name);
    if (looked.found != Found::Regular) {
        return looked;
    }
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        return unusable(errorText(errno));
    }
    return readOpened(fd, path);
}

}  // namespace ui::store

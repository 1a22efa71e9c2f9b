// Saving the settings file: the lock that keeps two saves apart, and the
// replacement of the whole file in one step.
#pragma once

#include <utility>
#include <vector>

#include <sys/types.h>

#include <QByteArray>
#include <QString>

namespace ui::store {

// The lock file beside the settings, TNV.ini.lock, which QSettings and
// QLockFile use as well. Whoever saves holds a system lock on it, which ends
// with its process: a lock file left by a program that was killed holds
// nobody up. Programs that read the file's text find the holder's number in
// it, as they expect.
class SaveLock {
public:
    explicit SaveLock(const QString& path);
    SaveLock(const SaveLock&) = delete;
    SaveLock& operator=(const SaveLock&) = delete;
    ~SaveLock();

    // False with the reason when it is not had within the wait.
    bool take(QString& why);

private:
    void tellHolder();

    QByteArray name_;
    int fd_ = -1;
};

// A stretch of bytes of the new file.
using Piece = std::pair<const char*, qsizetype>;

// What the new file keeps of the one it replaces.
struct Ownership {
    bool kept = false;  // false for a first file, which gets the usual ones
    mode_t mode = 0;
    uid_t owner = 0;
    gid_t group = 0;
};

// True when this process may give a new file the owner and group.
bool mayKeep(const Ownership& old);

// Replaces the file at target with the pieces, one after the other: a reader,
// or a kill at any moment, finds the old file or the new one, whole. The new
// file has the old one's owner, group and permissions. False with the reason
// when it could not be done.
bool replaceFile(const QString& target, const Ownership& old, const std::vector<Piece>& pieces, QString& why);

}  // namespace ui::store

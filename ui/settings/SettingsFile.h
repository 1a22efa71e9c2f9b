// Reading the settings file without ever waiting on it: regular files only.
#pragma once

#include <sys/types.h>

#include <QByteArray>
#include <QString>

namespace ui::store {

enum class Found {
    Missing,   // nothing at the path: the defaults, and the save creates it
    Regular,   // a regular file (or a link to one), read whole
    Unusable,  // anything else: not read, not written
};

struct StoreFile {
    Found found = Found::Missing;
    QByteArray bytes;
    QString why;      // what the path is, when it is unusable
    mode_t mode = 0;  // the file's permissions, owner and group, which the one
    uid_t owner = 0;  // that replaces it keeps
    gid_t group = 0;
    QString target;  // the file itself, where the path is a link to it
};

// What is at the path. A named pipe, a device or a folder is never opened.
StoreFile readStoreFile(const QString& path);

// The system's text for an error number.
QString errorText(int error);

}  // namespace ui::store

// Writing a file whole and reading it back, for tests that lay out files.
#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QTest>

namespace maze::testing {

// Puts the bytes (none: an empty file) at the path, replacing what was there.
inline void writeFile(const QString& path, const QByteArray& bytes = {})
{
    QFile file(path);
    QVERIFY2(file.open(QIODevice::WriteOnly | QIODevice::Truncate), qPrintable(path));
    QCOMPARE(file.write(bytes), bytes.size());
}

// The file's bytes; empty when it cannot be read.
inline QByteArray fileContents(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

}  // namespace maze::testing

// The INI text of the settings file: reading a section's keys and planning the
// edits that put new values into it, as QSettings reads and writes the format.
#pragma once

#include <map>
#include <utility>
#include <vector>

#include <QByteArray>
#include <QString>

namespace ui::store {

// Each key of the section with its text as written, quotes and escapes undone
// and nothing else made of it; the last line of a key stands. The section may
// appear more than once.
std::map<QString, QString> readSection(const QByteArray& data, const QString& section);

// The bytes from..to of the text are to be replaced by the new text.
struct Edit {
    qsizetype from;
    qsizetype to;
    QByteArray text;
};

// The edits that put the values into the section: each key's first line takes
// the new value, its later lines go, and keys not there yet come right after
// the section's first header. Without such a section it is added at the end.
// The edits do not overlap and come in the order of the text. The values are
// plain texts: no quotes, backslashes, ';', ',', '=' or control characters,
// and no blanks at either end.
std::vector<Edit> editsFor(const QByteArray& data, const QString& section,
                           const std::vector<std::pair<QString, QString>>& values);

}  // namespace ui::store

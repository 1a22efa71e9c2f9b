// The escapes of the INI text: names and values as QSettings writes them.
#pragma once

#include <QString>

namespace ui::store {

// A section or key name: "%XX" and "%UXXXX" stand for one character each.
QString unescapedName(const char* d, qsizetype from, qsizetype to);

// Undoes the backslash escape at d[i] (the backslash) into text; i goes past it.
void unescape(const char* d, qsizetype& i, qsizetype to, QString& text);

}  // namespace ui::store

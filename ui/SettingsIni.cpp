// The INI text. Lines are read as QSettings reads them: blanks before a line
// are skipped, a line starting with ';' is a comment, a ';' outside quotes
// ends a line, and quotes or a backslash carry a line on over a line end.
#include "ui/SettingsIni.h"

#include <algorithm>
#include <array>

#include "model/Assert.h"

namespace ui::store {

namespace {

struct Line {
    qsizetype start = 0;    // first character after the leading blanks
    qsizetype end = 0;      // just after the last character, before the line end
    qsizetype equals = -1;  // the first '=' outside quotes
};

bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

bool isLineEnd(char c)
{
    return c == '\n' || c == '\r';
}

// Skips blanks and comment lines; false at the end of the text.
bool skipToLine(const QByteArray& data, qsizetype& pos)
{
    const char* d = data.constData();
    const qsizetype size = data.size();
    for (;;) {
        while (pos < size && isBlank(d[pos])) {
            ++pos;
        }
        if (pos < size && d[pos] == ';') {
            while (pos < size && !isLineEnd(d[pos])) {
                ++pos;
            }
            continue;
        }
        return pos < size;
    }
}

bool nextLine(const QByteArray& data, qsizetype& pos, Line& line)
{
    if (!skipToLine(data, pos)) {
        return false;
    }
    const char* d = data.constData();
    const qsizetype size = data.size();
    line.start = pos;
    line.equals = -1;
    bool quoted = false;
    qsizetype i = pos;
    for (; i < size; ++i) {
        const char c = d[i];
        if (isLineEnd(c) || c == ';') {
            if (!quoted) {
                break;
            }
        } else if (c == '"') {
            quoted = !quoted;
        } else if (c == '=') {
            if (!quoted && line.equals < 0) {
                line.equals = i;
            }
        } else if (c == '\\' && i + 1 < size) {
            // The escaped character goes with the backslash, a line end too.
            ++i;
            if (i + 1 < size && ((d[i] == '\n' && d[i + 1] == '\r') || (d[i] == '\r' && d[i + 1] == '\n'))) {
                ++i;
            }
        }
    }
    line.end = i;
    pos = i;
    return true;
}

int hexValue(char c)
{
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

// The character that "%XX" or "%UXXXX" at d[i] stands for, with the end of
// the escape; -1 when there is no escape there.
int nameEscape(const char* d, qsizetype i, qsizetype to, qsizetype& after)
{
    int digits = 2;
    qsizetype first = i + 1;
    if (first < to && d[first] == 'U') {
        digits = 4;
        ++first;
    }
    if (first + digits > to) {
        return -1;
    }
    int code = 0;
    for (qsizetype k = first; k < first + digits; ++k) {
        const int v = hexValue(d[k]);
        if (v < 0) {
            return -1;
        }
        code = code * 16 + v;
    }
    after = first + digits;
    return code;
}

// A section or key name: "%XX" and "%UXXXX" stand for one character each.
QString unescapedName(const char* d, qsizetype from, qsizetype to)
{
    QString name;
    qsizetype plain = from;
    qsizetype i = from;
    while (i < to) {
        qsizetype after = i;
        const int code = d[i] == '%' ? nameEscape(d, i, to, after) : -1;
        if (code < 0) {
            ++i;
            continue;
        }
        name += QString::fromUtf8(d + plain, i - plain);
        name += QChar(static_cast<char16_t>(code));
        i = plain = after;
    }
    name += QString::fromUtf8(d + plain, to - plain);
    return name;
}

// The section a header line opens, its name unescaped. ("[General]" and
// "[%General]" mean something of their own, but neither is the game's section.)
QString sectionName(const QByteArray& data, const Line& line)
{
    const char* d = data.constData();
    qsizetype close = line.start + 1;
    while (close < line.end && d[close] != ']') {
        ++close;
    }
    const QByteArray inside = QByteArray(d + line.start + 1, close - line.start - 1).trimmed();
    return unescapedName(inside.constData(), 0, inside.size());
}

QString keyName(const QByteArray& data, const Line& line)
{
    const char* d = data.constData();
    qsizetype end = line.equals;
    while (end > line.start && (d[end - 1] == ' ' || d[end - 1] == '\t')) {
        --end;
    }
    return unescapedName(d, line.start, end);
}

// Undoes the backslash escape at d[i] (the backslash) into text; i goes past it.
void unescape(const char* d, qsizetype& i, qsizetype to, QString& text)
{
    const char e = d[i + 1];
    i += 2;
    static constexpr std::array<std::pair<char, char>, 11> kEscapes{{
        {'a', '\a'}, {'b', '\b'}, {'f', '\f'}, {'n', '\n'}, {'r', '\r'}, {'t', '\t'},
        {'v', '\v'}, {'"', '"'}, {'?', '?'}, {'\'', '\''}, {'\\', '\\'},
    }};
    const auto simple = std::find_if(kEscapes.begin(), kEscapes.end(),
                                     [e](const auto& pair) { return pair.first == e; });
    if (simple != kEscapes.end()) {
        text += QLatin1Char(simple->second);
    } else if (e == 'x' || (e >= '0' && e <= '7')) {
        const int base = e == 'x' ? 16 : 8;
        int code = e == 'x' ? 0 : e - '0';
        while (i < to && code < 0x10000) {
            const int v = hexValue(d[i]);
            if (v < 0 || v >= base) {
                break;
            }
            code = code * base + v;
            ++i;
        }
        text += QChar(static_cast<char16_t>(code & 0xFFFF));
    } else if (isLineEnd(e)) {
        // A line carried on: the line end is dropped.
        if (i < to && isLineEnd(d[i]) && d[i] != e) {
            ++i;
        }
    }
}

// A stored value as text, with quotes and backslash escapes undone. Nothing
// else is made of it; of a list ("30,40") the number read from it is the
// first item's.
QString valueText(const QByteArray& data, const Line& line)
{
    const char* d = data.constData();
    qsizetype i = line.equals + 1;
    const qsizetype to = line.end;
    while (i < to && (d[i] == ' ' || d[i] == '\t')) {
        ++i;
    }
    QString text;
    qsizetype keep = 0;  // blanks up to here came from quotes or escapes
    bool quoted = false;
    qsizetype plain = i;
    while (i < to) {
        const char c = d[i];
        if (c == '"' || (c == '\\' && i + 1 < to)) {
            text += QString::fromUtf8(d + plain, i - plain);
            if (c == '"') {
                quoted = !quoted;
                ++i;
            } else {
                unescape(d, i, to, text);
            }
            plain = i;
            keep = text.size();
            continue;
        }
        ++i;
    }
    text += QString::fromUtf8(d + plain, i - plain);
    if (!quoted) {
        qsizetype end = text.size();
        while (end > keep && (text[end - 1] == u' ' || text[end - 1] == u'\t')) {
            --end;
        }
        text.truncate(end);
    }
    return text;
}

// Every line of the section, however often the section appears.
struct SectionLines {
    std::vector<std::pair<Line, QString>> keys;  // in the order of the file
    qsizetype firstHeaderEnd = -1;               // line end of the section's first header
};

// Where the header line ends, after a comment on it if there is one.
qsizetype headerEnd(const QByteArray& data, const Line& header)
{
    qsizetype end = header.end;
    while (end < data.size() && !isLineEnd(data[end])) {
        ++end;
    }
    return end;
}

SectionLines scan(const QByteArray& data, const QString& section)
{
    SectionLines found;
    qsizetype pos = 0;
    // A byte-order mark at the start is not part of the first line.
    if (data.startsWith("\xEF\xBB\xBF")) {
        pos = 3;
    }
    bool inside = false;
    Line line;
    while (nextLine(data, pos, line)) {
        if (data[line.start] == '[') {
            inside = sectionName(data, line) == section;
            if (inside && found.firstHeaderEnd < 0) {
                found.firstHeaderEnd = headerEnd(data, line);
            }
            continue;
        }
        if (inside && line.equals >= 0) {
            found.keys.emplace_back(line, keyName(data, line));
        }
    }
    return found;
}

// True when the text reads back as it is written, without quotes or escapes.
bool isPlainValue(const QByteArray& utf8)
{
    return !utf8.startsWith(' ') && !utf8.endsWith(' ')
           && std::none_of(utf8.begin(), utf8.end(), [](char c) {
                  return c == '"' || c == '\\' || c == ';' || c == ',' || c == '='
                         || static_cast<unsigned char>(c) < 0x20;
              });
}

QByteArray keyLine(const QString& key, const QString& value)
{
    const QByteArray text = value.toUtf8();
    DALVO_ASSERT(isPlainValue(text));
    return key.toUtf8() + '=' + text;
}

// The section, new, at the end of the text.
Edit appendedSection(const QByteArray& data, const QString& section,
                     const std::vector<std::pair<QString, QString>>& values)
{
    QByteArray tail;
    if (!data.isEmpty()) {
        tail = data.endsWith('\n') ? "\n" : "\n\n";
    }
    tail += '[' + section.toUtf8() + "]\n";
    for (const auto& [key, value] : values) {
        tail += keyLine(key, value) + '\n';
    }
    return {data.size(), data.size(), tail};
}

// A later line of the same key goes with its line end.
Edit removedLine(const QByteArray& data, const Line& line)
{
    qsizetype to = line.end;
    if (to < data.size() && isLineEnd(data[to])) {
        ++to;
    }
    if (to < data.size() && isLineEnd(data[to]) && data[to] != data[to - 1]) {
        ++to;
    }
    return {line.start, to, QByteArray()};
}

}  // namespace

std::map<QString, QString> readSection(const QByteArray& data, const QString& section)
{
    std::map<QString, QString> values;
    for (const auto& [line, key] : scan(data, section).keys) {
        values[key] = valueText(data, line);  // the last one stands, as for QSettings
    }
    return values;
}

std::vector<Edit> editsFor(const QByteArray& data, const QString& section,
                           const std::vector<std::pair<QString, QString>>& values)
{
    const SectionLines found = scan(data, section);
    if (found.firstHeaderEnd < 0) {
        return {appendedSection(data, section, values)};
    }
    // New lines end as the header's line does.
    const bool crlf = data.mid(found.firstHeaderEnd, 2) == "\r\n";
    const QByteArray lineEnd = crlf ? "\r\n" : "\n";
    std::vector<Edit> edits;
    QByteArray added;
    for (const auto& [key, value] : values) {
        bool first = true;
        for (const auto& [line, name] : found.keys) {
            if (name != key) {
                continue;
            }
            edits.push_back(first ? Edit{line.start, line.end, keyLine(key, value)}
                                  : removedLine(data, line));
            first = false;
        }
        if (first) {
            added += lineEnd + keyLine(key, value);
        }
    }
    if (!added.isEmpty()) {
        edits.push_back({found.firstHeaderEnd, found.firstHeaderEnd, added});
    }
    std::stable_sort(edits.begin(), edits.end(),
                     [](const Edit& a, const Edit& b) { return a.from < b.from; });
    return edits;
}

}  // namespace ui::store

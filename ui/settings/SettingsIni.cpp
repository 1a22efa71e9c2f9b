// The INI text. Lines are read as QSettings reads them: blanks before a line
// are skipped, a line starting with ';' is a comment, a ';' outside quotes
// ends a line, and quotes or a backslash carry a line on over a line end.
#include "ui/settings/SettingsIni.h"

#include <algorithm>
#include <array>
#include <charconv>

#include "model/Assert.h"
#include "ui/settings/SettingsEscapes.h"

namespace ui::store {

namespace {

struct Line {
    qsizetype start = 0;    // first character after the leading blanks
    qsizetype end = 0;      // just after the last character, before the line end
    qsizetype equals = -1;  // the first '=' outside quotes
    // How a line that runs to the end of the text stands there: inside quotes,
    // or with a backslash that takes whatever comes next.
    bool inQuotes = false;
    bool dangling = false;
    char taken = 0;  // a line end a backslash took last, which its partner would join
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
    while (pos < size && (isBlank(d[pos]) || d[pos] == ';')) {
        // A comment runs up to the end of its line.
        const bool comment = d[pos] == ';';
        do {
            ++pos;
        } while (comment && pos < size && !isLineEnd(d[pos]));
    }
    return pos < size;
}

bool nextLine(const QByteArray& data, qsizetype& pos, Line& line)
{
    if (!skipToLine(data, pos)) {
        return false;
    }
    const char* d = data.constData();
    const qsizetype size = data.size();
    line = Line{pos};
    bool quoted = false;
    qsizetype takenAt = -1;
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
        } else if (c == '\\') {
            // The escaped character goes with the backslash, a line end too.
            line.dangling = i + 1 == size;
            if (i + 1 < size) {
                ++i;
            }
            line.taken = isLineEnd(d[i]) ? d[i] : 0;
            if (i + 1 < size && ((d[i] == '\n' && d[i + 1] == '\r') || (d[i] == '\r' && d[i + 1] == '\n'))) {
                ++i;
                line.taken = 0;
            }
            takenAt = i;
        }
    }
    line.inQuotes = quoted;
    line.taken = takenAt == i - 1 ? line.taken : 0;
    line.end = i;
    pos = i;
    return true;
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
        if (c == '"' || c == '\\') {
            text += QString::fromUtf8(d + plain, i - plain);
            if (c == '"') {
                quoted = !quoted;
                ++i;
            } else if (i + 1 < to) {
                unescape(d, i, to, text);
            } else {
                ++i;  // a backslash at the very end of the file escapes nothing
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
    Line firstHeader;
    QByteArray closing;  // what the last line lacks at the end
};

// What a line that runs to the end of the text needs there, so that it reads
// as it does now and a line end after it begins a new line: the line end that
// a backslash takes, and the quote that closes the value. Empty when nothing
// is open.
QByteArray closingOf(const QByteArray& data, const Line& last)
{
    const bool open = last.end == data.size();
    return QByteArray(open && last.dangling ? "\n" : "") + (open && last.inQuotes ? "\"" : "");
}

// Where the header line ends, after a comment on it if there is one.
qsizetype headerEnd(const QByteArray& data, const Line& header)
{
    return std::find_if(data.begin() + header.end, data.end(), isLineEnd) - data.begin();
}

SectionLines scan(const QByteArray& data, const QString& section)
{
    SectionLines found;
    // A byte-order mark at the start is not part of the first line.
    qsizetype pos = data.startsWith("\xEF\xBB\xBF") ? 3 : 0;
    bool inside = false;
    Line line;
    Line last;
    while (nextLine(data, pos, line)) {
        last = line;
        if (data[line.start] == '[') {
            inside = sectionName(data, line) == section;
            if (inside && found.firstHeaderEnd < 0) {
                found.firstHeaderEnd = headerEnd(data, line);
                found.firstHeader = line;
            }
            continue;
        }
        if (inside && line.equals >= 0) {
            found.keys.emplace_back(line, keyName(data, line));
        }
    }
    found.closing = closingOf(data, last);
    return found;
}

QByteArray keyLine(const QString& key, const QString& value)
{
    const QByteArray text = value.toUtf8();
    // The text reads back as it is written, without quotes or escapes.
    DALVO_ASSERT(!text.startsWith(' ') && !text.endsWith(' ')
                 && std::none_of(text.begin(), text.end(), [](char c) {
                        return c == '"' || c == '\\' || c == ';' || c == ',' || c == '='
                               || static_cast<unsigned char>(c) < 0x20;
                    }));
    return key.toUtf8() + '=' + text;
}

// The section, new, at the end of the text, after what closes its last line.
Edit appendedSection(const QByteArray& data, const QByteArray& closing, const QString& section,
                     const std::vector<std::pair<QString, QString>>& values)
{
    QByteArray tail = closing;
    if (!data.isEmpty()) {
        const bool lineEnds = closing.isEmpty() ? data.endsWith('\n') : closing.endsWith('\n');
        tail += lineEnds ? "\n" : "\n\n";
    }
    tail += '[' + section.toUtf8() + "]\n";
    for (const auto& [key, value] : values) {
        tail += keyLine(key, value) + '\n';
    }
    return {data.size(), data.size(), tail};
}

// What the keys added after the section's header need before them so that
// they begin a line of their own: a header line that runs to the end of the
// text is closed, and a line end that a backslash took at the header line's
// end gets a partner of its own rather than the first one added.
QByteArray headerClosing(const QByteArray& data, const SectionLines& found, char first)
{
    const qsizetype at = found.firstHeaderEnd;
    if (at == data.size() && !found.closing.isEmpty()) {
        return found.closing;
    }
    if (at == found.firstHeader.end && found.firstHeader.taken != 0 && first != found.firstHeader.taken) {
        return QByteArray(1, first);
    }
    return {};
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
        return {appendedSection(data, found.closing, section, values)};
    }
    // New lines end as the header's line does.
    const bool crlf = data.mid(found.firstHeaderEnd, 2) == "\r\n";
    const QByteArray lineEnd = crlf ? "\r\n" : "\n";
    std::vector<Edit> edits;
    QByteArray added;
    for (const auto& [key, value] : values) {
        bool first = true;
        for (const auto& [line, name] : found.keys) {
            if (name == key) {
                edits.push_back(first ? Edit{line.start, line.end, keyLine(key, value)}
                                      : removedLine(data, line));
                first = false;
            }
        }
        if (first) {
            added += lineEnd + keyLine(key, value);
        }
    }
    if (!added.isEmpty()) {
        added.prepend(headerClosing(data, found, added.front()));
        edits.push_back({found.firstHeaderEnd, found.firstHeaderEnd, added});
    }
    std::stable_sort(edits.begin(), edits.end(),
                     [](const Edit& a, const Edit& b) { return a.from < b.from; });
    return edits;
}

}  // namespace ui::store

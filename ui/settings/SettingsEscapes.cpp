// The escapes of the INI text as QSettings writes them: "%XX" and "%UXXXX" in
// section and key names, backslash escapes in values.
#include "ui/settings/SettingsEscapes.h"

#include <charconv>

namespace ui::store {

namespace {

bool isLineEnd(char c)
{
    return c == '\n' || c == '\r';
}

int hexValue(char c)
{
    int value = -1;  // left as it is when c is no digit
    std::from_chars(&c, &c + 1, value, 16);
    return value;
}

// The character that "%XX" or "%UXXXX" at d[i] stands for, with the end of
// the escape; -1 when there is no escape there.
int nameEscape(const char* d, qsizetype i, qsizetype to, qsizetype& after)
{
    const int digits = i + 1 < to && d[i + 1] == 'U' ? 4 : 2;
    const qsizetype first = digits == 4 ? i + 2 : i + 1;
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
}  // namespace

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

// Undoes the backslash escape at d[i] (the backslash) into text; i goes past it.
void unescape(const char* d, qsizetype& i, qsizetype to, QString& text)
{
    const char e = d[i + 1];
    i += 2;
    static constexpr std::array<std::pair<char, char>, 11> kEscapes{{
        {'a', '\a'},
        {'b', '\b'},
        {'f', '\f'},
        {'n', '\n'},
        {'r', '\r'},
        {'t', '\t'},
        {'v', '\v'},
        {'"', '"'},
        {'?', '?'},
        {'\'', '\''},
        {'\\', '\\'},
    }};
    const auto simple =
        std::find_if(kEscapes.begin(), kEscapes.end(), [e](const auto& pair) { return pair.first == e; });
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

}  // namespace ui::store

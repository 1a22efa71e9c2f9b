// The settings store on an INI file, and the reading and writing of the six values.
//
// The file is read and written here rather than through QSettings, for three
// reasons: a path that is a named pipe or a device must never be opened in a
// way that waits; a stored text must stay text ("@Variant(...)" builds no
// value of any kind); and a save must touch the disk once, as one replacement
// of the whole file, however large the other sections are. The format is the
// one QSettings reads and writes: "[DALVO]" and one "Key=value" line a key.
#include "ui/SettingsStore.h"

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <limits>
#include <string>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <QCoreApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QSysInfo>
#include <QThread>

#include "model/Assert.h"
#include "model/Rounding.h"

namespace ui {

namespace {

const QString kSection = QStringLiteral("DALVO");

// How long a save waits for another program that is writing the same file.
constexpr std::chrono::milliseconds kLockWait{3000};

QString userStorePath()
{
    // A relative XDG_CONFIG_HOME is to be ignored, as the base-directory rules say.
    QString folder = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (folder.isEmpty() || QDir::isRelativePath(folder))
        folder = QDir::homePath() + QStringLiteral("/.config");
    return QDir(folder).filePath(QStringLiteral("TNV.ini"));
}

void tell(const QString& text)
{
    std::fprintf(stderr, "dalvo: %s\n", text.toLocal8Bit().constData());
    std::fflush(stderr);
}

// ---------------------------------------------------------------------------
// Reading the file without ever waiting on it.

enum class Found {
    Missing,     // nothing at the path: the defaults, and the save creates it
    Regular,     // a regular file (or a link to one), read whole
    Unusable,    // anything else: not read, not written
};

struct StoreFile {
    Found found = Found::Missing;
    QByteArray bytes;
    QString why;         // what the path is, when it is unusable
    mode_t mode = 0;     // the file's permissions, for the one that replaces it
    QString target;      // the file itself, where the path is a link to it
};

QString kindOf(mode_t mode)
{
    if (S_ISDIR(mode))
        return QStringLiteral("a folder");
    if (S_ISFIFO(mode))
        return QStringLiteral("a named pipe");
    if (S_ISCHR(mode) || S_ISBLK(mode))
        return QStringLiteral("a device");
    if (S_ISSOCK(mode))
        return QStringLiteral("a socket");
    return QStringLiteral("not a regular file");
}

QString errorText(int error)
{
    return QString::fromLocal8Bit(std::strerror(error));
}

StoreFile readStoreFile(const QString& path)
{
    StoreFile result;
    const QByteArray name = QFile::encodeName(path);
    struct stat target {};
    if (::stat(name.constData(), &target) != 0) {
        const int error = errno;
        struct stat link {};
        if (error == ENOENT && ::lstat(name.constData(), &link) != 0 && errno == ENOENT)
            return result;
        result.found = Found::Unusable;
        result.why = error == ENOENT ? QStringLiteral("a link to nothing") : errorText(error);
        return result;
    }
    // The kind is looked at before opening: opening a named pipe waits for a
    // writer, and opening a device may do something to it.
    if (!S_ISREG(target.st_mode)) {
        struct stat link {};
        const bool viaLink = ::lstat(name.constData(), &link) == 0 && S_ISLNK(link.st_mode);
        result.found = Found::Unusable;
        result.why = (viaLink ? QStringLiteral("a link to ") : QString()) + kindOf(target.st_mode);
        return result;
    }
    const int fd = ::open(name.constData(), O_RDONLY | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (fd < 0) {
        result.found = Found::Unusable;
        result.why = errorText(errno);
        return result;
    }
    // The path may have been replaced in between; what was opened counts.
    struct stat opened {};
    if (::fstat(fd, &opened) != 0) {
        const int error = errno;
        ::close(fd);
        result.found = Found::Unusable;
        result.why = errorText(error);
        return result;
    }
    if (!S_ISREG(opened.st_mode)) {
        ::close(fd);
        result.found = Found::Unusable;
        result.why = kindOf(opened.st_mode);
        return result;
    }
    QFile file;
    if (!file.open(fd, QIODevice::ReadOnly, QFileDevice::AutoCloseHandle)) {
        ::close(fd);
        result.found = Found::Unusable;
        result.why = file.errorString();
        return result;
    }
    QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError) {
        result.found = Found::Unusable;
        result.why = file.errorString();
        return result;
    }
    result.found = Found::Regular;
    result.bytes = std::move(bytes);
    result.mode = opened.st_mode & 07777;
    result.target = QFileInfo(path).canonicalFilePath();
    return result;
}

// ---------------------------------------------------------------------------
// The INI text. Lines are read as QSettings reads them: blanks before a line
// are skipped, a line starting with ';' is a comment, a ';' outside quotes
// ends a line, and quotes or a backslash carry a line on over a line end.

struct Line {
    qsizetype start = 0;    // first character after the leading blanks
    qsizetype end = 0;      // just after the last character, before the line end
    qsizetype equals = -1;  // the first '=' outside quotes
};

bool isBlank(char c)
{
    return c == ' ' || c == '\t' || c == '\r' || c == '\n';
}

bool nextLine(const QByteArray& data, qsizetype& pos, Line& line)
{
    const char* d = data.constData();
    const qsizetype size = data.size();
    for (;;) {
        while (pos < size && isBlank(d[pos]))
            ++pos;
        if (pos < size && d[pos] == ';') {
            while (pos < size && d[pos] != '\n' && d[pos] != '\r')
                ++pos;
            continue;
        }
        break;
    }
    if (pos >= size)
        return false;

    line.start = pos;
    line.equals = -1;
    bool quoted = false;
    qsizetype i = pos;
    for (; i < size; ++i) {
        const char c = d[i];
        if (c == '\n' || c == '\r') {
            if (!quoted)
                break;
        } else if (c == '"') {
            quoted = !quoted;
        } else if (c == '=') {
            if (!quoted && line.equals < 0)
                line.equals = i;
        } else if (c == ';') {
            if (!quoted)
                break;
        } else if (c == '\\' && i + 1 < size) {
            // The escaped character goes with the backslash, a line end too.
            ++i;
            if (i + 1 < size && ((d[i] == '\n' && d[i + 1] == '\r') || (d[i] == '\r' && d[i + 1] == '\n')))
                ++i;
        }
    }
    line.end = i;
    pos = i;
    return true;
}

int hexValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

// A section or key name: "%XX" and "%UXXXX" stand for one character each.
QString unescapedName(const char* d, qsizetype from, qsizetype to)
{
    QString name;
    qsizetype plain = from;
    auto flush = [&](qsizetype upTo) {
        name += QString::fromUtf8(d + plain, upTo - plain);
    };
    qsizetype i = from;
    while (i < to) {
        if (d[i] == '%') {
            int digits = 2;
            qsizetype first = i + 1;
            if (first < to && d[first] == 'U') {
                digits = 4;
                ++first;
            }
            if (first + digits <= to) {
                int code = 0;
                bool ok = true;
                for (qsizetype k = first; k < first + digits && ok; ++k) {
                    const int v = hexValue(d[k]);
                    ok = v >= 0;
                    code = code * 16 + v;
                }
                if (ok) {
                    flush(i);
                    name += QChar(static_cast<char16_t>(code));
                    i = first + digits;
                    plain = i;
                    continue;
                }
            }
        }
        ++i;
    }
    flush(to);
    return name;
}

// The section a header line opens, its name unescaped. ("[General]" and
// "[%General]" mean something of their own, but neither is the game's section.)
QString sectionName(const QByteArray& data, const Line& line)
{
    const char* d = data.constData();
    qsizetype close = line.start + 1;
    while (close < line.end && d[close] != ']')
        ++close;
    const QByteArray inside = QByteArray(d + line.start + 1, close - line.start - 1).trimmed();
    return unescapedName(inside.constData(), 0, inside.size());
}

QString keyName(const QByteArray& data, const Line& line)
{
    const char* d = data.constData();
    qsizetype end = line.equals;
    while (end > line.start && (d[end - 1] == ' ' || d[end - 1] == '\t'))
        --end;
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
    while (i < to && (d[i] == ' ' || d[i] == '\t'))
        ++i;
    QString text;
    qsizetype keep = 0;  // blanks up to here came from quotes or escapes
    bool quoted = false;
    qsizetype plain = i;
    auto flush = [&](qsizetype upTo) {
        text += QString::fromUtf8(d + plain, upTo - plain);
    };
    while (i < to) {
        const char c = d[i];
        if (c == '"') {
            flush(i);
            quoted = !quoted;
            plain = ++i;
            keep = text.size();
            continue;
        }
        if (c == '\\' && i + 1 < to) {
            flush(i);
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
                    if (v < 0 || v >= base)
                        break;
                    code = code * base + v;
                    ++i;
                }
                text += QChar(static_cast<char16_t>(code & 0xFFFF));
            } else if (e == '\n' || e == '\r') {
                // A line carried on: the line end is dropped.
                if (i < to && (d[i] == '\n' || d[i] == '\r') && d[i] != e)
                    ++i;
            }
            plain = i;
            keep = text.size();
            continue;
        }
        ++i;
    }
    flush(i);
    if (!quoted) {
        qsizetype end = text.size();
        while (end > keep && (text[end - 1] == u' ' || text[end - 1] == u'\t'))
            --end;
        text.truncate(end);
    }
    return text;
}

// Every line of the game's section, however often the section appears.
struct GameSection {
    std::vector<std::pair<Line, QString>> keys;  // in the order of the file
    qsizetype firstHeaderEnd = -1;               // line end of the first "[DALVO]" header
};

GameSection scan(const QByteArray& data)
{
    GameSection game;
    qsizetype pos = 0;
    // A byte-order mark at the start is not part of the first line.
    if (data.startsWith("\xEF\xBB\xBF"))
        pos = 3;
    bool inGame = false;
    Line line;
    while (nextLine(data, pos, line)) {
        if (data[line.start] == '[') {
            inGame = sectionName(data, line) == kSection;
            if (inGame && game.firstHeaderEnd < 0) {
                // After a comment on the header's line, if there is one.
                qsizetype end = line.end;
                while (end < data.size() && data[end] != '\n' && data[end] != '\r')
                    ++end;
                game.firstHeaderEnd = end;
            }
            continue;
        }
        if (inGame && line.equals >= 0)
            game.keys.emplace_back(line, keyName(data, line));
    }
    return game;
}

std::map<QString, QString> readGameSection(const QByteArray& data)
{
    std::map<QString, QString> values;
    for (const auto& [line, key] : scan(data).keys)
        values[key] = valueText(data, line);  // the last one stands, as for QSettings
    return values;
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

struct Edit {
    qsizetype from;
    qsizetype to;
    QByteArray text;
};

// The edits that put the values into the file's text: each key's first line
// in the game's section takes the new value, its later lines go, and keys not
// there yet come right after the section's first header. Without such a
// section it is added at the end. The edits do not overlap.
std::vector<Edit> editsFor(const QByteArray& data,
                           const std::vector<std::pair<QString, QString>>& values)
{
    const GameSection game = scan(data);
    std::vector<Edit> edits;
    if (game.firstHeaderEnd < 0) {
        QByteArray tail;
        if (!data.isEmpty())
            tail = data.endsWith('\n') ? "\n" : "\n\n";
        tail += '[' + kSection.toUtf8() + "]\n";
        for (const auto& [key, value] : values)
            tail += keyLine(key, value) + '\n';
        edits.push_back({data.size(), data.size(), tail});
        return edits;
    }

    // New lines end as the header's line does.
    const bool crlf = data.mid(game.firstHeaderEnd, 2) == "\r\n";
    const QByteArray lineEnd = crlf ? "\r\n" : "\n";
    QByteArray added;
    for (const auto& [key, value] : values) {
        bool first = true;
        for (const auto& [line, name] : game.keys) {
            if (name != key)
                continue;
            if (first) {
                edits.push_back({line.start, line.end, keyLine(key, value)});
                first = false;
                continue;
            }
            // A later line of the same key goes with its line end.
            qsizetype to = line.end;
            if (to < data.size() && (data[to] == '\n' || data[to] == '\r'))
                ++to;
            if (to < data.size() && (data[to] == '\n' || data[to] == '\r') && data[to] != data[to - 1])
                ++to;
            edits.push_back({line.start, to, QByteArray()});
        }
        if (first)
            added += lineEnd + keyLine(key, value);
    }
    if (!added.isEmpty())
        edits.push_back({game.firstHeaderEnd, game.firstHeaderEnd, added});
    std::stable_sort(edits.begin(), edits.end(),
                     [](const Edit& a, const Edit& b) { return a.from < b.from; });
    return edits;
}

// ---------------------------------------------------------------------------
// The lock file beside the settings, TNV.ini.lock, which QSettings and
// QLockFile use as well. Whoever saves holds a system lock on it, which ends
// with its process: a lock file left by a program that was killed holds
// nobody up. Programs that read the file's text find the holder's number in
// it, as they expect.
class SaveLock {
public:
    explicit SaveLock(const QString& path) : name_(QFile::encodeName(path)) {}
    SaveLock(const SaveLock&) = delete;
    SaveLock& operator=(const SaveLock&) = delete;
    ~SaveLock()
    {
        if (fd_ >= 0) {
            // Removed while it is still held, so that nobody takes a lock
            // file that has no name any more.
            ::unlink(name_.constData());
            ::close(fd_);
        }
    }

    // False with the reason when it is not had within the wait.
    bool take(QString& why)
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
                // Its holder may have removed it just before letting go; then
                // the lock is the file that has the name now.
                struct stat held {};
                struct stat named {};
                if (::fstat(fd, &held) == 0 && ::stat(name_.constData(), &named) == 0
                    && held.st_dev == named.st_dev && held.st_ino == named.st_ino) {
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
                why = QStringLiteral("another program keeps %1 locked")
                          .arg(QFile::decodeName(name_));
                return false;
            }
            QThread::msleep(20);
        }
    }

private:
    void tellHolder()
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

    QByteArray name_;
    int fd_ = -1;
};

using Piece = std::pair<const char*, qsizetype>;

// 0 when the whole piece is written, else the error.
int writeAll(int fd, Piece piece)
{
    auto [data, left] = piece;
    while (left > 0) {
        const ssize_t done = ::write(fd, data, static_cast<size_t>(left));
        if (done < 0 && errno == EINTR)
            continue;
        if (done < 0)
            return errno;
        if (done == 0)
            return EIO;  // nothing written, and no error to tell
        data += done;
        left -= done;
    }
    return 0;
}

// The new text goes to a temporary file beside the target, reaches the disk,
// and then takes the target's name in one step: whoever opens the name finds
// the old file or the new one, never a part. The temporary file has one fixed
// name: a save holds the lock, so one found there was left by a killed save,
// and it is replaced. The new file keeps the old one's permissions; a first
// one gets the usual ones for a new file.
bool replaceFile(const QString& target, mode_t mode, const std::vector<Piece>& pieces,
                 QString& why)
{
    const QByteArray name = QFile::encodeName(target);
    const QByteArray temporary = name + ".saving";
    ::unlink(temporary.constData());
    const int fd = ::open(temporary.constData(),
                          O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
    if (fd < 0) {
        why = errorText(errno);
        return false;
    }
    int error = mode != 0 && ::fchmod(fd, mode) != 0 ? errno : 0;
    for (auto piece = pieces.begin(); error == 0 && piece != pieces.end(); ++piece)
        error = writeAll(fd, *piece);
    if (error == 0 && ::fsync(fd) != 0)
        error = errno;
    if (::close(fd) != 0 && error == 0)
        error = errno;
    if (error == 0 && ::rename(temporary.constData(), name.constData()) != 0)
        error = errno;
    if (error != 0) {
        ::unlink(temporary.constData());
        why = errorText(error);
        return false;
    }
    // The new name itself reaches the disk with its folder.
    const QByteArray folder = QFile::encodeName(QFileInfo(target).absolutePath());
    const int dir = ::open(folder.constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dir >= 0) {
        ::fsync(dir);
        ::close(dir);
    }
    return true;
}

// ---------------------------------------------------------------------------

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

bool isTextBlank(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n';
}

struct Setting {
    const char* key;
    std::int16_t maze::GameState::*value;
    const char* fallback;
    std::int16_t low;
    std::int16_t high;
};

constexpr std::int16_t kLow16 = std::numeric_limits<std::int16_t>::min();
constexpr std::int16_t kHigh16 = std::numeric_limits<std::int16_t>::max();

// In the order of the store. The game's grids hold 5..60 cells a side and six
// checkpoint entries, so stored values beyond those are brought back into range.
constexpr std::array<Setting, 6> kSettings{{
    {"Xn", &maze::GameState::Xn, "8", maze::kMinSide, maze::kMaxSide},
    {"Yn", &maze::GameState::Yn, "8", maze::kMinSide, maze::kMaxSide},
    {"SepFlag", &maze::GameState::SepFlag, "0", kLow16, kHigh16},
    {"ColorFlag", &maze::GameState::ColorFlag, "0", kLow16, kHigh16},
    {"LdispFlag", &maze::GameState::LdispFlag, "1", kLow16, kHigh16},
    {"PointKazu", &maze::GameState::PointKazu, "3", 0, maze::kMaxPoints},
}};

}  // namespace

SettingsStore::SettingsStore() : path_(userStorePath()) {}

SettingsStore::SettingsStore(const QString& iniPath) : path_(iniPath) {}

std::map<QString, QString> SettingsStore::section() const
{
    if (leftAlone_)
        return {};
    const StoreFile file = readStoreFile(path_);
    if (file.found == Found::Unusable) {
        leftAlone_ = true;
        tell(QStringLiteral("the settings file %1 cannot be used (%2); the game starts with "
                            "the default settings and leaves it as it is")
                 .arg(path_, file.why));
        return {};
    }
    return readGameSection(file.bytes);
}

QString SettingsStore::read(const QString& key, const QString& fallback) const
{
    const std::map<QString, QString> values = section();
    const auto found = values.find(key);
    return found == values.end() ? fallback : found->second;
}

bool SettingsStore::write(const QString& key, const QString& value)
{
    return write({{key, value}});
}

bool SettingsStore::write(const std::vector<std::pair<QString, QString>>& values)
{
    if (leftAlone_)
        return false;
    auto fail = [this](const QString& why) {
        tell(QStringLiteral("the settings could not be saved to %1: %2").arg(path_, why));
        return false;
    };

    const QFileInfo info(path_);
    if (!QDir().mkpath(info.absolutePath()))
        return fail(QStringLiteral("the folder cannot be created"));

    // Another copy of the game, or another program keeping its own section
    // here, may be saving at the same time.
    SaveLock lock(path_ + QStringLiteral(".lock"));
    QString why;
    if (!lock.take(why))
        return fail(why);

    // What the file holds now, so that the other sections are kept as they are.
    const StoreFile current = readStoreFile(path_);
    if (current.found == Found::Unusable)
        return fail(current.why);
    // Replacing the file needs only the folder's permission, but a file that
    // whoever runs the game may not write was protected by its owner: it is
    // left as it is.
    const QString target = current.target.isEmpty() ? path_ : current.target;
    if (current.found == Found::Regular
        && ::faccessat(AT_FDCWD, QFile::encodeName(target).constData(), W_OK, AT_EACCESS) != 0) {
        const int error = errno;
        return fail(error == EACCES || error == EPERM ? QStringLiteral("the file is read-only")
                                                      : errorText(error));
    }

    // One save, one replacement of the whole file. Through a link, the file
    // it leads to is replaced and the link stays.
    const QByteArray& data = current.bytes;
    const std::vector<Edit> edits = editsFor(data, values);
    std::vector<Piece> pieces;
    qsizetype done = 0;
    for (const Edit& edit : edits) {
        pieces.emplace_back(data.constData() + done, edit.from - done);
        pieces.emplace_back(edit.text.constData(), edit.text.size());
        done = edit.to;
    }
    pieces.emplace_back(data.constData() + done, data.size() - done);
    if (!replaceFile(target, current.mode, pieces, why))
        return fail(why);
    return true;
}

void ReadSettings(maze::GameState& state, const SettingsStore& store)
{
    const std::map<QString, QString> stored = store.section();
    for (const Setting& s : kSettings) {
        const auto found = stored.find(QLatin1String(s.key));
        const QString text = found == stored.end() ? QString::fromLatin1(s.fallback) : found->second;
        state.*s.value = std::clamp(wholeNumber16(numberFromText(text)), s.low, s.high);
    }
}

bool WriteSettings(const maze::GameState& state, SettingsStore& store)
{
    std::vector<std::pair<QString, QString>> values;
    for (const Setting& s : kSettings)
        values.emplace_back(QLatin1String(s.key), QString::number(state.*s.value));
    return store.write(values);
}

double numberFromText(QStringView text)
{
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n && isTextBlank(text[i]))
        ++i;

    std::string number;
    if (i < n && (text[i] == u'-' || text[i] == u'+')) {
        if (text[i] == u'-')
            number += '-';
        ++i;
    }
    // The decimal magnitude (digits before the point, less leading zeros after
    // it, plus the exponent) tells a huge number from a tiny one when the
    // number is out of a double's range.
    long magnitude = 0;
    bool anyDigit = false;
    bool significant = false;
    for (; i < n && isDigit(text[i]); ++i) {
        anyDigit = true;
        significant = significant || text[i] != u'0';
        if (significant)
            ++magnitude;
        number += static_cast<char>(text[i].unicode());
    }
    if (i < n && text[i] == u'.') {
        number += '.';
        for (++i; i < n && isDigit(text[i]); ++i) {
            anyDigit = true;
            if (!significant && text[i] == u'0')
                --magnitude;
            significant = significant || text[i] != u'0';
            number += static_cast<char>(text[i].unicode());
        }
    }
    if (!anyDigit)
        return 0.0;

    if (i < n && (text[i] == u'e' || text[i] == u'E')) {
        qsizetype j = i + 1;
        bool negative = false;
        if (j < n && (text[j] == u'-' || text[j] == u'+')) {
            negative = text[j] == u'-';
            ++j;
        }
        if (j < n && isDigit(text[j])) {
            number += negative ? "e-" : "e";
            long exponent = 0;
            for (; j < n && isDigit(text[j]); ++j) {
                number += static_cast<char>(text[j].unicode());
                exponent = std::min(exponent * 10 + (text[j].unicode() - u'0'), 1000000L);
            }
            magnitude += negative ? -exponent : exponent;
        }
    }

    double value = 0.0;
    const auto result = std::from_chars(number.data(), number.data() + number.size(), value);
    if (result.ec == std::errc::result_out_of_range) {
        if (magnitude <= 0)
            return 0.0;
        const double infinity = std::numeric_limits<double>::infinity();
        return number.front() == '-' ? -infinity : infinity;
    }
    return value;
}

std::int16_t wholeNumber16(double value)
{
    if (std::isnan(value))
        return 0;
    const double rounded = maze::roundHalfEven(value);
    if (rounded <= static_cast<double>(kLow16))
        return kLow16;
    if (rounded >= static_cast<double>(kHigh16))
        return kHigh16;
    return static_cast<std::int16_t>(rounded);
}

}  // namespace ui

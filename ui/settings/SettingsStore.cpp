// The settings store on an INI file, and the reading and writing of the six values.
//
// The file is read and written here rather than through QSettings, for three
// reasons: a path that is a named pipe or a device must never be opened in a
// way that waits; a stored text must stay text ("@Variant(...)" builds no
// value of any kind); and a save must touch the disk once, as one replacement
// of the whole file, however large the other sections are. The format is the
// one QSettings reads and writes: "[DALVO]" and one "Key=value" line a key.
// Reading the file, its INI text and its replacement each have a file of
// their own beside this one.
#include "ui/settings/SettingsStore.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <limits>
#include <string>

#include <fcntl.h>
#include <unistd.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "model/Rounding.h"
#include "ui/settings/SettingsFile.h"
#include "ui/settings/SettingsIni.h"
#include "ui/settings/SettingsReplace.h"

namespace ui {

namespace {

using store::Found;

const QString kSection = QStringLiteral("DALVO");

QString userStorePath()
{
    // A relative XDG_CONFIG_HOME is to be ignored, as the base-directory rules say.
    QString folder = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (folder.isEmpty() || QDir::isRelativePath(folder)) {
        folder = QDir::homePath() + QStringLiteral("/.config");
    }
    return QDir(folder).filePath(QStringLiteral("TNV.ini"));
}

void warnOnStandardError(const QString& text)
{
    std::fprintf(stderr, "dalvo: %s\n", text.toLocal8Bit().constData());
    std::fflush(stderr);
}

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

bool isTextBlank(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n';
}

using maze::kHigh16;
using maze::kLow16;

}  // namespace

SettingsStore::SettingsStore() : path_(userStorePath()) {}

SettingsStore::SettingsStore(const QString& iniPath) : path_(iniPath) {}

std::map<QString, QString> SettingsStore::section() const
{
    if (leftAlone_) {
        return {};
    }
    const store::StoreFile file = store::readStoreFile(path_);
    if (file.found == Found::Unusable) {
        leftAlone_ = true;
        warnOnStandardError(QStringLiteral("the settings file %1 cannot be used (%2); the game starts with "
                                           "the default settings and leaves it as it is")
                                .arg(path_, file.why));
        return {};
    }
    return store::readSection(file.bytes, kSection);
}

QString SettingsStore::read(const QString& key, const QString& fallback) const
{
    const std::map<QString, QString> values = section();
    const auto found = values.find(key);
    return found == values.end() ? fallback : found->second;
}

namespace {

store::Ownership ownershipOf(const store::StoreFile& file)
{
    return {file.found == Found::Regular, file.mode, file.owner, file.group};
}

// Why the file at target, as it was read, may not be replaced; empty when it may.
QString refusal(const store::StoreFile& current, const QString& target)
{
    if (current.found == Found::Unusable) {
        return current.why;
    }
    // Replacing the file needs only the folder's permission, but a file that
    // whoever runs the game may not write was protected by its owner: it is
    // left as it is.
    if (current.found == Found::Regular
        && ::faccessat(AT_FDCWD, QFile::encodeName(target).constData(), W_OK, AT_EACCESS) != 0) {
        const int error = errno;
        return error == EACCES || error == EPERM ? QStringLiteral("the file is read-only")
                                                 : store::errorText(error);
    }
    // Nor is a file taken from its owner: a new file that the player may not
    // give the old one's owner and group would leave it to whoever saves.
    if (!store::mayKeep(ownershipOf(current))) {
        return QStringLiteral("the file belongs to another user or group, which a save cannot keep");
    }
    return {};
}

// The new file: the old bytes with the edits made.
std::vector<store::Piece> piecesOf(const QByteArray& data, const std::vector<store::Edit>& edits)
{
    std::vector<store::Piece> pieces;
    qsizetype done = 0;
    for (const store::Edit& edit : edits) {
        pieces.emplace_back(data.constData() + done, edit.from - done);
        pieces.emplace_back(edit.text.constData(), edit.text.size());
        done = edit.to;
    }
    pieces.emplace_back(data.constData() + done, data.size() - done);
    return pieces;
}

}  // namespace

bool SettingsStore::write(const std::vector<std::pair<QString, QString>>& values)
{
    if (leftAlone_) {
        return false;
    }
    auto fail = [this](const QString& why) {
        warnOnStandardError(QStringLiteral("the settings could not be saved to %1: %2").arg(path_, why));
        return false;
    };
    if (!QDir().mkpath(QFileInfo(path_).absolutePath())) {
        return fail(QStringLiteral("the folder cannot be created"));
    }
    // Another copy of the game, or another program keeping its own section
    // here, may be saving at the same time.
    store::SaveLock lock(path_ + QStringLiteral(".lock"));
    QString why;
    if (!lock.take(why)) {
        return fail(why);
    }
    // What the file holds now, so that the other sections are kept as they
    // are. Through a link, the file it leads to is replaced and the link stays.
    const store::StoreFile current = store::readStoreFile(path_);
    const QString target = current.target.isEmpty() ? path_ : current.target;
    why = refusal(current, target);
    if (!why.isEmpty()) {
        return fail(why);
    }
    // One save, one replacement of the whole file.
    const std::vector<store::Edit> edits = store::editsFor(current.bytes, kSection, values);
    if (!store::replaceFile(target, ownershipOf(current), piecesOf(current.bytes, edits), why)) {
        return fail(why);
    }
    return true;
}

void ReadSettings(maze::GameState& state, const SettingsStore& store)
{
    const std::map<QString, QString> stored = store.section();
    for (std::size_t row = 0; row < maze::kSettings.size(); ++row) {
        const maze::Setting& s = maze::kSettings[row];
        const auto found = stored.find(QLatin1String(s.key));
        const std::int16_t value =
            found == stored.end() ? s.fallback : wholeNumber16(numberFromText(found->second));
        // Stored sizes and checkpoint counts beyond what the grids and the
        // checkpoint tables hold are brought back into range.
        state.*maze::kSettingValues[row] = std::clamp(value, s.low, s.high);
    }
}

bool WriteSettings(const maze::GameState& state, SettingsStore& store)
{
    std::vector<std::pair<QString, QString>> values;
    for (std::size_t row = 0; row < maze::kSettings.size(); ++row) {
        values.emplace_back(QLatin1String(maze::kSettings[row].key),
                            QString::number(state.*maze::kSettingValues[row]));
    }
    return store.write(values);
}

namespace {

// The number a text begins with, as text that std::from_chars reads, with its
// decimal magnitude (digits before the point, less leading zeros after it,
// plus the exponent), which tells a huge number from a tiny one when the
// number is out of a double's range.
struct Decimal {
    std::string text;
    long magnitude = 0;
    bool anyDigit = false;
};

void readDigits(QStringView text, qsizetype& i, Decimal& number)
{
    const qsizetype n = text.size();
    bool significant = false;
    for (; i < n && isDigit(text[i]); ++i) {
        number.anyDigit = true;
        significant = significant || text[i] != u'0';
        if (significant) {
            ++number.magnitude;
        }
        number.text += static_cast<char>(text[i].unicode());
    }
    if (i < n && text[i] == u'.') {
        number.text += '.';
        for (++i; i < n && isDigit(text[i]); ++i) {
            number.anyDigit = true;
            if (!significant && text[i] == u'0') {
                --number.magnitude;
            }
            significant = significant || text[i] != u'0';
            number.text += static_cast<char>(text[i].unicode());
        }
    }
}

// An exponent counts only with a digit in it: "7e" is 7.
void readExponent(QStringView text, qsizetype i, Decimal& number)
{
    const qsizetype n = text.size();
    if (i >= n || (text[i] != u'e' && text[i] != u'E')) {
        return;
    }
    qsizetype j = i + 1;
    bool negative = false;
    if (j < n && (text[j] == u'-' || text[j] == u'+')) {
        negative = text[j] == u'-';
        ++j;
    }
    if (j >= n || !isDigit(text[j])) {
        return;
    }
    number.text += negative ? "e-" : "e";
    long exponent = 0;
    for (; j < n && isDigit(text[j]); ++j) {
        number.text += static_cast<char>(text[j].unicode());
        exponent = std::min(exponent * 10 + (text[j].unicode() - u'0'), 1000000L);
    }
    number.magnitude += negative ? -exponent : exponent;
}

}  // namespace

double numberFromText(QStringView text)
{
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n && isTextBlank(text[i])) {
        ++i;
    }
    Decimal number;
    if (i < n && (text[i] == u'-' || text[i] == u'+')) {
        if (text[i] == u'-') {
            number.text += '-';
        }
        ++i;
    }
    readDigits(text, i, number);
    if (!number.anyDigit) {
        return 0.0;
    }
    readExponent(text, i, number);

    const std::string& digits = number.text;
    double value = 0.0;
    const auto result = std::from_chars(digits.data(), digits.data() + digits.size(), value);
    if (result.ec == std::errc::result_out_of_range) {
        if (number.magnitude <= 0) {
            return 0.0;
        }
        const double infinity = std::numeric_limits<double>::infinity();
        return digits.front() == '-' ? -infinity : infinity;
    }
    return value;
}

std::int16_t wholeNumber16(double value)
{
    if (std::isnan(value)) {
        return 0;
    }
    const double rounded = maze::roundHalfEven(value);
    if (rounded <= static_cast<double>(kLow16)) {
        return kLow16;
    }
    if (rounded >= static_cast<double>(kHigh16)) {
        return kHigh16;
    }
    return static_cast<std::int16_t>(rounded);
}

}  // namespace ui

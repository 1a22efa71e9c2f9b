// The settings store on an INI file, and the reading and writing of the six values.
#include "ui/SettingsStore.h"

#include <algorithm>
#include <array>
#include <charconv>
#include <cmath>
#include <limits>
#include <string>

#include <QDir>
#include <QSettings>
#include <QStringList>
#include <QVariant>

#include "model/Rounding.h"

namespace ui {

namespace {

const QString kSection = QStringLiteral("DALVO");

QString userStorePath()
{
    // A relative XDG_CONFIG_HOME is to be ignored, as the base-directory rules say.
    QString folder = qEnvironmentVariable("XDG_CONFIG_HOME");
    if (folder.isEmpty() || QDir::isRelativePath(folder))
        folder = QDir::homePath() + QStringLiteral("/.config");
    return QDir(folder).filePath(QStringLiteral("TNV.ini"));
}

// QSettings reads some texts as other types ("1,2" as a list, "@ByteArray(..)");
// the game wants the text as it was written.
QString storedText(const QVariant& value)
{
    if (value.metaType().id() == QMetaType::QStringList)
        return value.toStringList().join(QLatin1Char(','));
    return value.toString();
}

bool isBlank(QChar c)
{
    return c == u' ' || c == u'\t' || c == u'\r' || c == u'\n';
}

bool isDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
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

QString SettingsStore::read(const QString& key, const QString& fallback) const
{
    QSettings settings(path_, QSettings::IniFormat);
    const QString fullKey = kSection + QLatin1Char('/') + key;
    if (!settings.contains(fullKey))
        return fallback;
    return storedText(settings.value(fullKey));
}

void SettingsStore::write(const QString& key, const QString& value)
{
    // QSettings writes the INI file through a temporary file that replaces the
    // old one (atomic sync is its default), and sync() puts the value there now.
    QSettings settings(path_, QSettings::IniFormat);
    settings.setAtomicSyncRequired(true);
    settings.setValue(kSection + QLatin1Char('/') + key, value);
    settings.sync();
}

void ReadSettings(maze::GameState& state, const SettingsStore& store)
{
    for (const Setting& s : kSettings) {
        const QString text = store.read(QLatin1String(s.key), QLatin1String(s.fallback));
        state.*s.value = std::clamp(wholeNumber16(numberFromText(text)), s.low, s.high);
    }
}

void WriteSettings(const maze::GameState& state, SettingsStore& store)
{
    for (const Setting& s : kSettings)
        store.write(QLatin1String(s.key), QString::number(state.*s.value));
}

double numberFromText(QStringView text)
{
    qsizetype i = 0;
    const qsizetype n = text.size();
    while (i < n && isBlank(text[i]))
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

// The per-user store of the six settings: TNV.ini, section [DALVO].
#pragma once

#include <cstdint>

#include <QString>
#include <QStringView>

#include "model/GameState.h"

namespace ui {

class SettingsStore {
public:
    // The user's store: TNV.ini in $XDG_CONFIG_HOME, else in ~/.config.
    SettingsStore();
    explicit SettingsStore(const QString& iniPath);

    QString path() const { return path_; }
    // The stored text under the key, or the fallback when the key is missing.
    QString read(const QString& key, const QString& fallback) const;
    // Each write reaches the file at once; the file is replaced as a whole, so
    // an interrupted write leaves the previous file in place.
    void write(const QString& key, const QString& value);

private:
    QString path_;
};

// Moves the six values between memory and the store. Stored sizes and
// checkpoint counts are brought into the ranges the game can play.
void ReadSettings(maze::GameState& state, const SettingsStore& store);
void WriteSettings(const maze::GameState& state, SettingsStore& store);

// The value of the number the text begins with (blanks before it allowed), 0
// when it begins with none: "12abc" gives 12, "-3" gives -3, "7.5" gives 7.5.
double numberFromText(QStringView text);

// A number as a 16-bit setting: to the nearest whole number, halves to even,
// saturating at the ends of the 16-bit range.
std::int16_t wholeNumber16(double value);

}  // namespace ui

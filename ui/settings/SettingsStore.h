// The per-user store of the six settings: TNV.ini, section [DALVO].
#pragma once

#include <cstdint>
#include <map>
#include <utility>
#include <vector>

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

    // The game's section as the file holds it now: each key with its text as
    // written, never read as any other kind of value. Empty when the file is
    // missing; also when the path is not a readable regular file, which is
    // reported once on standard error and leaves the path alone from then on.
    std::map<QString, QString> section() const;
    // The stored text under the key, or the fallback when the key is missing.
    QString read(const QString& key, const QString& fallback) const;

    // Puts the keys into the game's section in one replacement of the whole
    // file: a reader, or a kill at any moment, finds either the old file or
    // the new one. The other sections stay as they are, byte for byte, and
    // the file keeps its owner, group and permissions. A file the user may not
    // write, or whose owner and group the new one could not keep, is left as
    // it is. False when the file could not be saved, which is reported on
    // standard error. The values are plain texts such as numbers: no quotes,
    // backslashes, ';', ',', '=' or control characters, and no blanks at
    // either end.
    bool write(const std::vector<std::pair<QString, QString>>& values);

private:
    QString path_;
    // Set once the path was found to be something other than a readable
    // regular file; the store then never writes there.
    mutable bool leftAlone_ = false;
};

// Moves the six values between memory and the store. Stored sizes and
// checkpoint counts are brought into the ranges the game can play. The six
// values reach the file together, in one save.
void ReadSettings(maze::GameState& state, const SettingsStore& store);
bool WriteSettings(const maze::GameState& state, SettingsStore& store);

// The value of the number the text begins with (blanks before it allowed), 0
// when it begins with none: "12abc" gives 12, "-3" gives -3, "7.5" gives 7.5.
double numberFromText(QStringView text);

// A number as a 16-bit setting: to the nearest whole number, halves to even,
// saturating at the ends of the 16-bit range.
std::int16_t wholeNumber16(double value);

}  // namespace ui

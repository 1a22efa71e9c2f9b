// The per-user store of the six settings: TNV.ini, section [DALVO].
#pragma once

#include <QString>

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
    void write(const QString& key, const QString& value);

private:
    QString path_;
};

// Moves the six values between memory and the store.
void ReadSettings(maze::GameState& state, const SettingsStore& store);
void WriteSettings(const maze::GameState& state, SettingsStore& store);

}  // namespace ui

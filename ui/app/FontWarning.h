// A warning on standard error when no installed face can show Japanese: every text of the game
// would then come out as boxes.
#pragma once
#include <cstdio>
#include <string>

#include <QStringList>

namespace ui {

// The warning line for these installed families that cover Japanese, or empty when there is one.
std::string missingJapaneseFontWarning(const QStringList& japaneseFamilies);

// Looks at the installed faces (the application must exist) and prints the warning, if any.
void warnIfNoJapaneseFont(std::FILE* err = stderr);

}  // namespace ui

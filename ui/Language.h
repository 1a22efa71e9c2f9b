// The language the game speaks: Japanese, its own, or English, chosen from the
// desktop's user-interface languages.
#pragma once

#include <QStringList>

namespace ui {

enum class Language { Japanese, English };

// The first of Japanese and English among the languages decides; a list of
// other languages alone gives English. No locale at all (an empty list, or
// the C/POSIX locale Qt reports as "C") gives Japanese, the game as designed.
Language chosenLanguage(const QStringList& uiLanguages);

// The choice for the desktop's languages (LANGUAGE, LC_ALL, LC_MESSAGES, LANG).
Language systemLanguage();

// The language in force for the program.
Language languageInForce();

}  // namespace ui

// The language the game speaks: Japanese, its own, or English, chosen from the
// desktop's user-interface languages.
#pragma once

#include <QStringList>

class QCoreApplication;

namespace ui {

enum class Language { Japanese, English };

// The first of Japanese and English among the languages decides; a list of
// other languages alone gives English. No locale at all (an empty list, or
// the C/POSIX locale Qt reports as "C") gives Japanese, the game as designed.
Language chosenLanguage(const QStringList& uiLanguages);

// The choice for the desktop's languages (LANGUAGE, LC_ALL, LC_MESSAGES, LANG).
Language systemLanguage();

// The language in force for the program: the one installLanguage() put in
// place, Japanese until then.
Language languageInForce();

// Puts the language in place before the first window is built: the game's
// translation and Qt's own texts in that language, for the windows and for
// the model's texts alike. Returns false when the game's translation cannot be
// loaded; the game then stays in Japanese.
bool installLanguage(QCoreApplication& app, Language language);

}  // namespace ui

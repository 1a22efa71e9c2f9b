// The game's texts in the player's language, for code that has no Qt: each
// text is named by a context and its Japanese source, and the windows' side
// installs what turns it into the chosen language.
#pragma once

#include <initializer_list>
#include <string>

// Names a Japanese source in a table, to be turned with gameText() where it is shown.
#define DALVO_TEXT_NOOP(context, source) source

namespace maze {

// Turns a context and a Japanese source into the text to show.
using TextTranslator = std::string (*)(const char* context, const char* source);

// Installs the translator; none (the default) leaves every text in Japanese.
void setTextTranslator(TextTranslator translator);

// The text in the player's language. The translation tools read every call:
// both arguments must be string literals.
std::string gameText(const char* context, const char* source);

// Puts the arguments in place of %1 to %9, so that a language can order the
// words of a sentence its own way.
std::string fillText(const std::string& pattern, std::initializer_list<std::string> arguments);

}  // namespace maze

// The translator hook and the filling of numbered arguments.
#include "model/Texts.h"

#include <vector>

namespace maze {

namespace {

TextTranslator gTranslator = nullptr;

}  // namespace

void setTextTranslator(TextTranslator translator)
{
    // Replaces any translator set before; passing null brings the plain sources back.
    gTranslator = translator;
}

std::string gameText(const char* context, const char* source)
{
    return gTranslator != nullptr ? gTranslator(context, source) : std::string(source);
}

std::string fillText(const std::string& pattern, std::initializer_list<std::string> arguments)
{
    const std::vector<std::string> args(arguments);
    std::string text;
    text.reserve(pattern.size());
    for (std::size_t i = 0; i < pattern.size(); ++i) {
        const char next = i + 1 < pattern.size() ? pattern[i + 1] : '\0';
        // "%2" gives n = 1, the second argument.
        const std::size_t n = static_cast<std::size_t>(next - '1');
        // A marker with no argument, such as %3 when two were given, is copied as it stands.
        if (pattern[i] == '%' && next >= '1' && next <= '9' && n < args.size()) {
            // Only the pattern is scanned, so a "%1" inside an argument stays literal.
            text += args[n];
            ++i;
        } else {
            text += pattern[i];
        }
    }
    return text;
}

}  // namespace maze

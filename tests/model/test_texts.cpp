// Filling the numbered arguments of a text, and the translator the windows install.
#include <gtest/gtest.h>

#include "model/Texts.h"

namespace maze {
namespace {

struct Filling {
    const char* pattern;
    const char* expected;
};

class FillText : public ::testing::TestWithParam<Filling> {};

// The arguments are fixed as "one" and "two", so a case can only vary the pattern. "%2 before %1"
// shows that the number picks the argument and not its position, and %3, which has no argument
// here, stays in the text as it is.
TEST_P(FillText, PutsEachArgumentInItsPlace)
{
    EXPECT_EQ(fillText(GetParam().pattern, {"one", "two"}), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Patterns, FillText,
    ::testing::Values(Filling{"%1\r\n%2です", "one\r\ntwoです"}, Filling{"%2 before %1", "two before one"},
                      Filling{"%1%1", "oneone"}, Filling{"no argument %3 stays", "no argument %3 stays"},
                      Filling{"a lone % and %", "a lone % and %"}, Filling{"100%", "100%"}, Filling{"", ""}));

TEST(GameText, JapaneseUntilATranslatorIsInstalled)
{
    EXPECT_EQ(gameText("Game", "壁"), "壁");
    setTextTranslator(
        [](const char* context, const char* source) { return std::string(context) + ":" + source; });
    EXPECT_EQ(gameText("Game", "壁"), "Game:壁");
    // The translator outlives the call that installs it, so the test has to take it out again with
    // nullptr; otherwise later tests in the same process would get prefixed texts.
    setTextTranslator(nullptr);
    EXPECT_EQ(gameText("Game", "壁"), "壁");
}

}  // namespace
}  // namespace maze

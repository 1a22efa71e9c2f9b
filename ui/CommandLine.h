// The program's command line, read before any window system is touched: the usage, the
// version, a refusal of anything else, and a plain message when no display can be opened.
#pragma once
#include <cstdio>
#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace ui {

// What the command line asks for.
enum class CommandLineRequest {
    Play,     // no option: open the game's window
    Help,     // -h, --help
    Version,  // -v, --version
    Mistake,  // anything else
};

struct ParsedCommandLine {
    CommandLineRequest request = CommandLineRequest::Play;
    std::string mistake;  // for Mistake: what was wrong, in one line
};

// The arguments after the program's name.
ParsedCommandLine parseCommandLine(const std::vector<std::string>& arguments);

// The usage, in English and in Japanese, ending with a newline.
std::string usageText();

// The program's name and version, ending with a newline.
std::string versionText();

// Reads one environment variable; no value when it is not set.
using EnvironmentLookup = std::function<std::optional<std::string>(const char* name)>;

// Why no window can be opened, or empty when one probably can: the X and Wayland platforms
// need their display named in the environment. Platforms that need no display (offscreen,
// a frame buffer) and platforms this check does not know are left to the toolkit.
std::string displayProblem(const EnvironmentLookup& environment);

// The program's own environment.
EnvironmentLookup processEnvironment();

// Carries out the command line of main(): prints the usage, the version or the mistake and
// gives the exit status, or gives none when the game is to start.
std::optional<int> handleCommandLine(int argc, const char* const argv[], std::FILE* out = stdout,
                                     std::FILE* err = stderr,
                                     const EnvironmentLookup& environment = processEnvironment());

}  // namespace ui

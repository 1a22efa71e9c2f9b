// The program's command line. Nothing here needs a display, so --help and --version work on a
// terminal without one; no argument is ever passed on to Qt.
#include "ui/CommandLine.h"

#include <cstdlib>
#include <sstream>

namespace ui {

namespace {

// Turns the arguments and the environment into either an exit code or leave to go on.
// handleCommandLine drives the rest: it has the arguments parsed, prints what was asked for or
// what was wrong, and only for a plain start has displayProblem look for a display. The
// environment comes in as a lookup function, so the display check reads whatever source the caller
// supplies. An empty result means carry on; 0 follows help or version, 1 a missing display, 2 a
// mistaken argument.
constexpr const char* kProgram = "dalvo";

// Splits "a;b;c" into its non-empty parts.
std::vector<std::string> splitList(const std::string& text)
{
    std::vector<std::string> parts;
    std::string part;
    std::istringstream stream(text);
    while (std::getline(stream, part, ';'))
        if (!part.empty())
            parts.push_back(part);
    return parts;
}

// A variable set to the empty string counts as not set.
bool isSet(const EnvironmentLookup& environment, const char* name)
{
    const std::optional<std::string> value = environment(name);
    return value && !value->empty();
}

}  // namespace

ParsedCommandLine parseCommandLine(const std::vector<std::string>& arguments)
{
    // The first argument decides; whatever follows it is not looked at.
    if (arguments.empty())
        return {};
    const std::string& argument = arguments.front();
    if (argument == "-h" || argument == "--help")
        return {CommandLineRequest::Help, {}};
    if (argument == "-v" || argument == "--version")
        return {CommandLineRequest::Version, {}};
    // The size test keeps a lone "-" from being called an option; it is reported as an unexpected
    // argument, as is an empty string.
    if (argument.size() > 1 && argument.front() == '-')
        return {CommandLineRequest::Mistake, "unknown option '" + argument + "'"};
    return {CommandLineRequest::Mistake, "unexpected argument '" + argument + "'"};
}

std::string usageText()
{
    return "Usage: dalvo [OPTION]\n"
           "A first-person maze game. Without an option it opens the game's window.\n"
           "\n"
           "  -h, --help     show this help and exit\n"
           "  -v, --version  show the version and exit\n"
           "\n"
           "使い方: dalvo [オプション]\n"
           "一人称視点の迷路ゲームです。オプションなしで起動するとゲームのウィンドウが開きます。\n"
           "\n"
           "  -h, --help     この説明を表示して終了します\n"
           "  -v, --version  バージョンを表示して終了します\n";
}

std::string versionText()
{
    return std::string(kProgram) + " " + DALVO_VERSION + "\n";
}

// Judges by variables alone and opens no connection. An empty string means no problem was found.
std::string displayProblem(const EnvironmentLookup& environment)
{
    const bool x11 = isSet(environment, "DISPLAY");
    const bool wayland = isSet(environment, "WAYLAND_DISPLAY");
    const std::optional<std::string> chosen = environment("QT_QPA_PLATFORM");
    // Unset, empty and ";" all give an empty list, which counts as no choice made.
    std::vector<std::string> platforms = splitList(chosen.value_or(std::string()));
    if (platforms.empty()) {
        // The toolkit's own choice: X, or Wayland in a Wayland session.
        if (x11 || wayland)
            return {};
        return "cannot open a display: neither DISPLAY nor WAYLAND_DISPLAY is set "
               "(start the game from a graphical session)";
    }
    // One usable entry is enough, so the loop returns at the first; the flags only record what the
    // failed entries lacked.
    bool needsX11 = false, needsWayland = false;
    for (const std::string& entry : platforms) {
        // Drops options after a colon: "xcb:abc" gives "xcb". Without a colon, find yields npos
        // and substr keeps the whole entry.
        const std::string name = entry.substr(0, entry.find(':'));
        if (name == "xcb") {
            if (x11)
                return {};
            // A prefix test, so "wayland-egl" matches too.
            needsX11 = true;
        } else if (name.rfind("wayland", 0) == 0) {
            if (wayland)
                return {};
            needsWayland = true;
        } else {
            return {};  // needs no display, or is not ours to judge
        }
    }
    // Each entry that did not return has set a flag, so with needsX11 false the last case can only
    // be Wayland. "xcb;wayland" with neither variable set names both.
    const std::string needed = needsX11 && needsWayland ? "DISPLAY or WAYLAND_DISPLAY"
        : needsX11                                      ? "DISPLAY"
                                                        : "WAYLAND_DISPLAY";
    return "cannot open a display: QT_QPA_PLATFORM is '" + *chosen + "', which needs " + needed
        + ", and it is not set";
}

EnvironmentLookup processEnvironment()
{
    // getenv gives null for an unset variable, which must not reach the std::string constructor.
    // The value is copied, so the result does not depend on the environment's own storage.
    return [](const char* name) -> std::optional<std::string> {
        const char* value = std::getenv(name);
        return value ? std::optional<std::string>(value) : std::nullopt;
    };
}

std::optional<int> handleCommandLine(int argc, const char* const argv[], std::FILE* out,
                                     std::FILE* err, const EnvironmentLookup& environment)
{
    std::vector<std::string> arguments;
    for (int i = 1; i < argc; ++i)
        arguments.emplace_back(argv[i]);
    const ParsedCommandLine parsed = parseCommandLine(arguments);
    switch (parsed.request) {
    case CommandLineRequest::Help:
        std::fputs(usageText().c_str(), out);
        return 0;
    case CommandLineRequest::Version:
        std::fputs(versionText().c_str(), out);
        return 0;
    case CommandLineRequest::Mistake:
        // The usage text goes to err here, leaving out untouched for a mistaken call.
        std::fprintf(err, "%s: %s\n\n%s", kProgram, parsed.mistake.c_str(), usageText().c_str());
        return 2;
    case CommandLineRequest::Play:
        break;
    }
    const std::string problem = displayProblem(environment);
    if (!problem.empty()) {
        std::fprintf(err, "%s: %s\n", kProgram, problem.c_str());
        return 1;
    }
    return std::nullopt;
}

}  // namespace ui

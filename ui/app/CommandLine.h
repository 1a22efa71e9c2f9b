// The program's command line, read before the toolkit touches any window system: the usage,
// the version, a refusal of anything else, and a plain message when no display can be opened.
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

// The platforms the toolkit (Qt 6.4) tries, in its order: QT_QPA_PLATFORM when it is not
// empty, else Wayland then X when WAYLAND_DISPLAY is set (even empty) or XDG_SESSION_TYPE is
// "wayland", else X. Each entry is a platform's name in lower case, without its options.
std::vector<std::string> platformsToTry(const EnvironmentLookup& environment);

// Whether a window system answers a connection: an X server at a display name (no value: the
// library's default), a Wayland compositor at the path of its socket.
enum class XAnswer { Answered, NoServer, BadName };
struct DisplayProbes {
    std::function<XAnswer(const std::optional<std::string>& display)> x11;
    std::function<bool(const std::string& socketPath)> wayland;
};

// The probes that really connect. An X connection that answered stays open until
// closeProbeConnections(): an X server takes a new client only some 25 ms after one has left,
// and the toolkit's own connection comes right after the probe's.
DisplayProbes systemDisplayProbes();
void closeProbeConnections();

// Why none of the platforms the toolkit tries can open its display, or empty when one
// answers or a platform comes first that this check cannot judge (the toolkit then decides).
// The platforms are tried in the toolkit's order, each only after the one before failed.
std::string unreachableDisplay(const EnvironmentLookup& environment, const DisplayProbes& probes);

// The line for a toolkit that could start none of its platforms after all; available is the
// toolkit's list of the platforms it has, or empty.
std::string platformStartFailure(const EnvironmentLookup& environment, const std::string& available);

// Carries out the command line of main(): prints the usage, the version or the mistake and
// gives the exit status, or gives none when the game is to start.
std::optional<int> handleCommandLine(int argc, const char* const argv[], std::FILE* out = stdout,
                                     std::FILE* err = stderr,
                                     const EnvironmentLookup& environment = processEnvironment(),
                                     const DisplayProbes& probes = systemDisplayProbes());

}  // namespace ui

// The program's command line. Nothing here needs a display, so --help and --version work on a
// terminal without one; no argument is ever passed on to Qt.
#include "ui/app/CommandLine.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <cstring>
#include <sstream>
#include <utility>

#include <sys/socket.h>
#include <sys/un.h>
#include <unistd.h>
#include <xcb/xcb.h>

namespace ui {

namespace {

constexpr const char* kProgram = "dalvo";

// Splits "a;b;c" into its non-empty parts.
std::vector<std::string> splitList(const std::string& text)
{
    std::vector<std::string> parts;
    std::string part;
    std::istringstream stream(text);
    // An empty text or one of separators alone gives no parts, and "xcb;;wayland" gives two.
    while (std::getline(stream, part, ';')) {
        if (!part.empty()) {
            parts.push_back(part);
        }
    }
    return parts;
}

// A variable set to an empty text counts as not set here. platformsToTry asks has_value() for
// WAYLAND_DISPLAY instead, where set but empty still counts.
bool isSet(const EnvironmentLookup& environment, const char* name)
{
    const std::optional<std::string> value = environment(name);
    return value && !value->empty();
}

// The name of a platform entry as the toolkit reads it: the first part before a ':' that is
// not empty, in lower case.
std::string platformName(const std::string& entry)
{
    std::string name;
    std::istringstream stream(entry);
    // Empty leading parts are skipped: "::XCB:opt" is read as "", "", "XCB" and becomes "xcb". An
    // entry of colons alone leaves the name empty, and platformsToTry drops it.
    while (name.empty() && std::getline(stream, name, ':')) {
    }
    // tolower takes an int that must fit unsigned char, so a negative char has to be converted
    // first.
    std::transform(name.begin(), name.end(), name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
    return name;
}

std::string quoted(const std::string& text)
{
    return "'" + text + "'";
}

// Why the X server of DISPLAY does not answer, or empty when it does.
std::string x11Problem(const EnvironmentLookup& environment, const DisplayProbes& probes)
{
    const std::optional<std::string> display = environment("DISPLAY");
    // Settled before the probe, since a null name would make xcb_connect read DISPLAY by itself.
    if (!display || display->empty()) {
        return "DISPLAY is not set for X";
    }
    switch (probes.x11(display)) {
    case XAnswer::Answered: return {};
    case XAnswer::BadName: return "DISPLAY " + quoted(*display) + " is not the name of an X display";
    case XAnswer::NoServer: break;
    }
    return "no X server answers on DISPLAY " + quoted(*display);
}

// The compositor's socket as the Wayland library finds it: WAYLAND_DISPLAY ("wayland-0" when
// not set), an absolute path or one inside XDG_RUNTIME_DIR; empty with a reason when there is
// no such path.
std::string waylandSocket(const EnvironmentLookup& environment, std::string& why)
{
    // value_or replaces an unset name alone; a name set to empty stays empty. With no name and
    // XDG_RUNTIME_DIR "/run/user/1000" the result is "/run/user/1000/wayland-0".
    const std::string name = environment("WAYLAND_DISPLAY").value_or("wayland-0");
    const std::string shown = "WAYLAND_DISPLAY " + quoted(name);
    if (!name.empty() && name.front() == '/') {
        return name;
    }
    const std::string runtime = environment("XDG_RUNTIME_DIR").value_or(std::string());
    if (runtime.empty() || runtime.front() != '/') {
        why = "no Wayland compositor for " + shown + ": XDG_RUNTIME_DIR is not set";
        return {};
    }
    return runtime + "/" + name;
}

// Why the Wayland compositor does not answer, or empty when it does.
std::string waylandProblem(const EnvironmentLookup& environment, const DisplayProbes& probes)
{
    std::string why;
    const std::string path = waylandSocket(environment, why);
    // waylandSocket fills why in the case of an empty path, so that reason is passed on and no
    // connection is tried.
    if (path.empty()) {
        return why;
    }
    if (probes.wayland(path)) {
        return {};
    }
    return "no Wayland compositor answers on WAYLAND_DISPLAY "
           + quoted(environment("WAYLAND_DISPLAY").value_or("wayland-0")) + " (" + path + ")";
}

// The X connection that answered, kept until the toolkit has its own.
xcb_connection_t* answeredX11 = nullptr;

XAnswer connectX11(const std::optional<std::string>& display)
{
    // xcb_connect never returns null: a failed connection is an object too, so the error has to be
    // asked for and the object still needs xcb_disconnect.
    xcb_connection_t* connection = xcb_connect(display ? display->c_str() : nullptr, nullptr);
    const int error = xcb_connection_has_error(connection);
    if (error == 0) {
        // Drops a connection kept from an earlier probe, which would leak when the pointer is
        // overwritten.
        closeProbeConnections();
        answeredX11 = connection;
        return XAnswer::Answered;
    }
    xcb_disconnect(connection);
    return error == XCB_CONN_CLOSED_PARSE_ERR ? XAnswer::BadName : XAnswer::NoServer;
}

bool connectWayland(const std::string& path)
{
    sockaddr_un address{};
    address.sun_family = AF_UNIX;
    // The path needs room for its closing null: on Linux sun_path has 108 bytes, so 107 characters
    // fit and 108 are refused. The copy below takes size() + 1 bytes for that reason.
    if (path.size() >= sizeof address.sun_path) {
        return false;
    }
    std::memcpy(address.sun_path, path.c_str(), path.size() + 1);
    const int socket = ::socket(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0);
    if (socket < 0) {
        return false;
    }
    // Being accepted is the whole test; the socket is closed at once, unlike the X connection that
    // is kept.
    const bool answered = ::connect(socket, reinterpret_cast<const sockaddr*>(&address), sizeof address) == 0;
    ::close(socket);
    return answered;
}

}  // namespace

ParsedCommandLine parseCommandLine(const std::vector<std::string>& arguments)
{
    // The first argument decides; whatever follows it is not looked at.
    if (arguments.empty()) {
        return {};
    }
    const std::string& argument = arguments.front();
    if (argument == "-h" || argument == "--help") {
        return {CommandLineRequest::Help, {}};
    }
    if (argument == "-v" || argument == "--version") {
        return {CommandLineRequest::Version, {}};
    }
    // The size test comes first so that front() is not called on an empty argument. "-x" is an
    // unknown option, while "-" and "" end up as unexpected arguments.
    if (argument.size() > 1 && argument.front() == '-') {
        return {CommandLineRequest::Mistake, "unknown option '" + argument + "'"};
    }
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

// Looks at variables alone and opens no connection, so handleCommandLine can run it before the
// probes of unreachableDisplay.
std::string displayProblem(const EnvironmentLookup& environment)
{
    const bool x11 = isSet(environment, "DISPLAY");
    const bool wayland = isSet(environment, "WAYLAND_DISPLAY");
    const std::optional<std::string> chosen = environment("QT_QPA_PLATFORM");
    std::vector<std::string> platforms = splitList(chosen.value_or(std::string()));
    if (platforms.empty()) {
        // The toolkit's own choice: X, or Wayland in a Wayland session.
        if (x11 || wayland) {
            return {};
        }
        return "cannot open a display: neither DISPLAY nor WAYLAND_DISPLAY is set "
               "(start the game from a graphical session)";
    }
    bool needsX11 = false, needsWayland = false;
    // One entry that can work is enough, so the loop leaves at the first whose variable is set or
    // that needs none, and otherwise notes what was lacking. "wayland;xcb" with neither variable
    // set ends with both flags true and names "DISPLAY or WAYLAND_DISPLAY".
    for (const std::string& entry : platforms) {
        // Compared as written, in contrast to platformName: "XCB" falls to the last branch here
        // and is judged later by unreachableDisplay.
        const std::string name = entry.substr(0, entry.find(':'));
        if (name == "xcb") {
            if (x11) {
                return {};
            }
            needsX11 = true;
        } else if (name.rfind("wayland", 0) == 0) {
            if (wayland) {
                return {};
            }
            needsWayland = true;
        } else {
            return {};  // needs no display, or is not ours to judge
        }
    }
    // At least one flag is true here: the list is not empty, and an entry setting neither flag has
    // returned. The last choice therefore needs no test.
    const std::string needed = needsX11 && needsWayland ? "DISPLAY or WAYLAND_DISPLAY"
                               : needsX11               ? "DISPLAY"
                                                        : "WAYLAND_DISPLAY";
    // chosen has a value at this point, since an unset variable gives an empty list and returns
    // earlier.
    return "cannot open a display: QT_QPA_PLATFORM is '" + *chosen + "', which needs " + needed
           + ", and it is not set";
}

std::vector<std::string> platformsToTry(const EnvironmentLookup& environment)
{
    std::string chosen = environment("QT_QPA_PLATFORM").value_or(std::string());
    if (chosen.empty()) {
        const bool waylandSession = environment("WAYLAND_DISPLAY").has_value()
                                    || environment("XDG_SESSION_TYPE").value_or(std::string()) == "wayland";
        chosen = waylandSession ? "wayland;xcb" : "xcb";
    }
    std::vector<std::string> names;
    for (const std::string& entry : splitList(chosen)) {
        const std::string name = platformName(entry);
        if (!name.empty()) {
            names.push_back(name);
        }
    }
    return names;
}

DisplayProbes systemDisplayProbes()
{
    return {connectX11, connectWayland};
}

void closeProbeConnections()
{
    if (answeredX11 != nullptr) {
        // exchange clears the pointer as it hands it over, so a second call finds null and does
        // nothing.
        xcb_disconnect(std::exchange(answeredX11, nullptr));
    }
}

std::string unreachableDisplay(const EnvironmentLookup& environment, const DisplayProbes& probes)
{
    // A socket handed over by the compositor itself cannot be tried without taking it.
    const bool waylandHandedOver = isSet(environment, "WAYLAND_SOCKET");
    std::vector<std::string> reasons;
    // Ends at the first platform that answers or cannot be judged, so later ones are not probed.
    // With "offscreen;xcb" no X connection is opened.
    for (const std::string& name : platformsToTry(environment)) {
        std::string reason;
        if (name == "xcb") {
            reason = x11Problem(environment, probes);
        } else if (name.rfind("wayland", 0) == 0 && !waylandHandedOver) {
            reason = waylandProblem(environment, probes);
        } else {
            // A Wayland entry lands here too when WAYLAND_SOCKET is set.
            return {};  // not ours to judge: the toolkit tries it
        }
        if (reason.empty()) {
            return {};
        }
        reasons.push_back(reason);
    }
    if (reasons.empty()) {
        return {};  // no platform named at all: the toolkit says so
    }
    // Joins the reasons in the order tried: for "wayland;xcb" the Wayland one, then ", and " and
    // the X one.
    std::string problem = "cannot open a display: " + reasons.front();
    for (std::size_t i = 1; i < reasons.size(); ++i) {
        problem += ", and " + reasons[i];
    }
    return problem;
}

std::string platformStartFailure(const EnvironmentLookup& environment, const std::string& available)
{
    const std::optional<std::string> chosen = environment("QT_QPA_PLATFORM");
    std::string line = "cannot open a display: ";
    if (chosen && !chosen->empty()) {
        line += "QT_QPA_PLATFORM " + quoted(*chosen) + " names no platform that could be started";
    } else {
        // Rebuilds the default list the toolkit was left with, such as "wayland;xcb", as the
        // variable gives nothing to quote.
        std::string names;
        for (const std::string& name : platformsToTry(environment)) {
            names += (names.empty() ? "" : ";") + name;
        }
        line += "no platform of " + quoted(names) + " could be started";
    }
    if (!available.empty()) {
        line += " (available: " + available + ")";
    }
    return line;
}

EnvironmentLookup processEnvironment()
{
    return [](const char* name) -> std::optional<std::string> {
        const char* value = std::getenv(name);
        // Copies the value, as the text behind getenv may change with a later setenv. Set but
        // empty gives an empty string, not nullopt.
        return value ? std::optional<std::string>(value) : std::nullopt;
    };
}

std::optional<int> handleCommandLine(int argc, const char* const argv[], std::FILE* out, std::FILE* err,
                                     const EnvironmentLookup& environment, const DisplayProbes& probes)
{
    std::vector<std::string> arguments;
    for (int i = 1; i < argc; ++i) {
        arguments.emplace_back(argv[i]);
    }
    const ParsedCommandLine parsed = parseCommandLine(arguments);
    switch (parsed.request) {
    // Help and version leave before the display is looked at, with status 0 and their text on out;
    // a mistake gives 2 and a display problem 1, both on err.
    case CommandLineRequest::Help: std::fputs(usageText().c_str(), out); return 0;
    case CommandLineRequest::Version: std::fputs(versionText().c_str(), out); return 0;
    case CommandLineRequest::Mistake:
        std::fprintf(err, "%s: %s\n\n%s", kProgram, parsed.mistake.c_str(), usageText().c_str());
        return 2;
    case CommandLineRequest::Play: break;
    }
    std::string problem = displayProblem(environment);
    if (problem.empty()) {
        problem = unreachableDisplay(environment, probes);
    }
    if (!problem.empty()) {
        std::fprintf(err, "%s: %s\n", kProgram, problem.c_str());
        return 1;
    }
    return std::nullopt;
}

}  // namespace ui

// The program's start and end: the application set up as the game wants it,
// the splash window first, the main window built behind it while it waits and
// shown at the hand-over, and what ending the program does.
#pragma once

#include <memory>

#include <QPointer>
#include <QString>

#include "model/Random.h"
#include "play/Session.h"
#include "ui/help/QtHelpService.h"
#include "ui/services/QtServices.h"
#include "ui/settings/SettingsStore.h"

class QApplication;

namespace ui {

class EndSignals;
class HelpService;
class MainWindow;
class SplashWindow;

// Watches Qt start its window system while it lives: Qt's messages of the start are held
// back and passed on afterwards as they came; when Qt can start no platform at all, the
// program prints its own one line instead and exits with status 1, where Qt would abort.
// One at a time; build it just before the application and end it right after.
class PlatformStartWatch {
public:
    PlatformStartWatch();
    ~PlatformStartWatch();
    PlatformStartWatch(const PlatformStartWatch&) = delete;
    PlatformStartWatch& operator=(const PlatformStartWatch&) = delete;
};

// What the application needs before its first window: Qt's own texts in
// Japanese, the designed faces mapped to installed ones, the program's name,
// desktop file name and icon, and the warning when no face shows Japanese.
void prepareApplication(QApplication& app);

// The services, the session, the settings store and the help viewer behind
// the windows of one run of the game.
class GameProgram {
public:
    // What may stand in for the game's own parts; each one left out is the
    // game's own.
    struct Parts {
        maze::Clock* splashClock = nullptr;   // the splash's wait; the system clock
        HelpService* help = nullptr;          // Qt Help on the game's help folders
        maze::MessageBoxes* boxes = nullptr;  // Qt message boxes over the main window
        QString storePath = {};               // the user's TNV.ini
    };

    GameProgram();
    explicit GameProgram(const Parts& parts);
    ~GameProgram();
    GameProgram(const GameProgram&) = delete;
    GameProgram& operator=(const GameProgram&) = delete;

    // Shows the splash window, which builds the main window while it waits
    // and shows it at the hand-over.
    void start();

    // Builds the main window (which reads the settings), once; it stays
    // hidden until the hand-over. Ending the program stops every wait and
    // every box, then leaves the event loop.
    void buildMainWindow();

    // Ends the program as a close of the main window does: the settings in force are written
    // (once, and only when the main window has read them), every wait and every box ends, and
    // the event loop is left with status 0. A request to quit the application (a session
    // manager's end of the session) and the end of its event loop come here by themselves.
    void end();

    // Writes the settings in force, once the main window has read them, and the game goes
    // on. A session manager's request to keep the program's data (at a logout) comes here.
    void keepSettings();

    // From now on SIGTERM, SIGHUP and SIGINT end the program as end() does, on the event loop.
    void catchEndSignals();

    // The main window once built, else nullptr.
    MainWindow* mainWindow() const { return mainWindow_.get(); }
    maze::Session& session() { return session_; }
    QtEventPump& pump() { return pump_; }

private:
    void showMainWindow();

    QtEventPump pump_;
    QtMessageBoxes qtBoxes_{pump_};
    maze::MessageBoxes& boxes_;
    SystemClock clock_;
    maze::Clock& splashClock_;
    maze::ClockSeededRandom random_;
    SettingsStore store_;
    QtHelpService qtHelp_;
    HelpService& help_;
    maze::Session session_;
    std::unique_ptr<MainWindow> mainWindow_;
    QPointer<SplashWindow> splash_;
    // Where the application's own ends (a logout, a request to quit, the end of the event
    // loop) reach the program, cut off with it.
    std::unique_ptr<QObject> ends_;
    std::unique_ptr<EndSignals> endSignals_;
};

}  // namespace ui

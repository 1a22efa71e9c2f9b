// Form1, the main window: the view and the control panel on the left, the
// overhead map with the clock on the right, the size display and the message
// panel along the bottom, and the menus. It lays out the controls and hands
// every event to the game.
#pragma once

#include <functional>

#include <QMainWindow>
#include <QPointer>

#include "play/Session.h"
#include "ui/controls/MainWindowControls.h"
#include "ui/dialogs/SettingsDialog.h"
#include "ui/window/WindowAdapter.h"

class QCloseEvent;

namespace ui {

class HelpService;
class KeyRouter;
class MapPanel;
class PlayNarrator;
class PrintPanel;
class SettingsStore;

class MainWindow : public QMainWindow {
    Q_OBJECT
public:
    // Builds the window, attaches the session's game to it and runs the
    // window's creation steps (the settings are read into the session and the
    // colour applied); the window is shown by whoever created it.
    MainWindow(maze::Session& session, SettingsStore& store, HelpService& help, QWidget* parent = nullptr);
    ~MainWindow() override;

    maze::GameState& state() { return session_.state(); }
    maze::Maze& maze() { return session_.maze(); }
    maze::Game& game() { return game_; }
    // What the game changes on the window.
    maze::GameWindow& gameWindow() { return adapter_; }

    // What ending the program does once the settings are written and the game
    // is abandoned; by default it quits the application at once.
    void setEndProgram(std::function<void()> endProgram) { endProgram_ = std::move(endProgram); }

    // Menu commands.
    void exitCommand();      // FIN "終了"
    void settingsCommand();  // Set_Data "設定"

    // Ends the program as closing the window does; once only.
    void endProgram();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    void buildShapes();
    void buildViewArea();
    void buildControlPanel();
    void buildPanels();
    void buildMapArea();
    void buildSizeAndMessages();
    void buildMenus();
    void buildNarrator();
    void connectEvents();
    void alignViewPictures();
    void showMazeSize();

    SettingsDialog& form2();
    void takeKeyboardBack();

    maze::Session& session_;
    MainWindowControls c_;
    WindowAdapter adapter_{c_};
    SettingsStore& store_;
    HelpService& help_;
    maze::Game& game_;
    std::function<void()> endProgram_;
    bool ending_ = false;
    QPointer<SettingsDialog> form2_;
    KeyRouter* keys_ = nullptr;
    PlayNarrator* narrator_ = nullptr;
};

}  // namespace ui

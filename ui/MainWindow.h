// Form1, the main window: the view and the control panel on the left, the
// overhead map with the clock on the right, the size display and the message
// panel along the bottom, and the menus. It lays out the controls and hands
// every event to the game.
#pragma once

#include <functional>
#include <optional>

#include <QMainWindow>
#include <QPointer>

#include "model/GameState.h"
#include "model/Messages.h"
#include "model/Random.h"
#include "play/Game.h"
#include "play/GameWindow.h"
#include "play/Services.h"
#include "ui/SettingsDialog.h"

class QAction;
class QFrame;
class QKeyEvent;
class QLabel;
class QMenu;
class QMouseEvent;
class QPushButton;
class QTimer;

namespace ui {

class HelpService;
class MapPanel;
class PrintPanel;
class SettingsStore;
class Shape;

class MainWindow : public QMainWindow, public maze::GameWindow, public WindowColours {
    Q_OBJECT
public:
    // Builds the window and runs its creation steps (the settings are read and
    // the colour applied); the window is shown by whoever created it.
    MainWindow(SettingsStore& store, HelpService& help, maze::MessageBoxes& boxes,
               maze::Clock& clock, maze::EventPump& pump, maze::RandomSource& random,
               QWidget* parent = nullptr);
    ~MainWindow() override;

    maze::GameState& state() { return state_; }
    maze::Maze& maze() { return maze_; }
    maze::Game& game() { return game_; }

    // What ending the program does once the settings are written and the game
    // is abandoned; by default it quits the application at once.
    void setEndProgram(std::function<void()> endProgram) { endProgram_ = std::move(endProgram); }

    // The panels, for whoever needs more than their interfaces.
    MapPanel& picture1Panel() { return *Picture1; }
    PrintPanel& picture5Panel() { return *Picture5; }
    PrintPanel& picture2Panel() { return *Picture2; }
    PrintPanel& picture3Panel() { return *Picture3; }
    // Form2 while it exists (hidden from the creation of the window until the
    // first OK or CANCEL), else nullptr.
    SettingsDialog* settingsDialog() const { return form2_; }

    // Menu commands.
    void exitCommand();      // FIN "終了"
    void settingsCommand();  // Set_Data "設定"

    // maze::GameWindow
    bool menuEnabled(maze::Menu menu) const override;
    void setMenuEnabled(maze::Menu menu, bool enabled) override;
    void setLabel3Caption(int index, const std::string& caption) override;
    void setLabel3Visible(int index, bool visible) override;
    void setLabel4Caption(int index, const std::string& caption) override;
    void setLabel4FontSize(int index, double points) override;
    void setLabel4Visible(int index, bool visible) override;
    void setLabel6Background(int index, maze::Rgb colour) override;
    void setLabel8Caption(int index, const std::string& caption) override;
    void setImage1Visible(int index, bool visible) override;
    void raiseImage1(int index) override;
    void repaintImage1(int index) override;
    maze::PixelRect picture1Geometry() const override;
    void resizePicture1(int width, int height) override;
    void restorePicture1Size() override;
    void setPicture1Visible(bool visible) override;
    maze::Canvas& map() override;
    void setShape1Visible(bool visible) override;
    int label1Height(int index) const override;
    void moveLabel1(int index, int left, int top) override;
    void setImage2Visible(int index, bool visible) override;
    void setImage2Geometry(int index, int left, int top, int width, int height) override;
    void moveImage2(int index, int left, int top) override;
    int image2Left(int index) const override;
    void repaintImage2(int index) override;
    maze::TextPanel& picture5() override;
    maze::TextPanel& picture2() override;
    maze::TextPanel& picture3() override;
    void clearPicture4() override;
    void setTimer1Enabled(bool enabled) override;

    // WindowColours
    void setBackgroundColour(std::optional<maze::Rgb> colour) override;
    void setLabel1TextColour(int index, maze::Rgb colour) override;

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildShapes();
    void buildViewArea();
    void buildControlPanel();
    void buildPanels();
    void buildMapArea();
    void buildSizeAndMessages();
    void buildMenus();
    void connectEvents();
    void alignViewPictures();
    void showMazeSize();
    void updateViewDescription();

    SettingsDialog& form2();
    bool routeKey(QObject* watched, QKeyEvent* event);
    bool pressLabel6(QObject* watched, QMouseEvent* event);
    void endProgram();

    maze::GameState state_;
    maze::Maze maze_;
    SettingsStore& store_;
    HelpService& help_;
    maze::MessageBoxes& boxes_;
    maze::Game game_;
    std::function<void()> endProgram_;
    bool ending_ = false;
    QPointer<SettingsDialog> form2_;

    // The client area below the menu bar; the designed controls lie on it.
    QWidget* client_ = nullptr;

    // View area.
    QLabel* Label3[9] = {};
    Shape* Shape3 = nullptr;
    QLabel* Image1[8] = {};
    // Control panel.
    Shape* Shape2 = nullptr;
    QLabel* Label6[4] = {};
    QFrame* Picture4 = nullptr;
    QLabel* Label7[3] = {};
    QLabel* Label8[2] = {};
    QPushButton* Command3 = nullptr;
    // Map area.
    Shape* Shape1 = nullptr;
    MapPanel* Picture1 = nullptr;
    QLabel* Image2[4] = {};
    QLabel* Label1[2] = {};
    QLabel* Label2[4] = {};
    Shape* Shape5 = nullptr;
    QLabel* Label4[2] = {};
    // Size display and messages.
    Shape* Shape4 = nullptr;
    QLabel* Label5 = nullptr;
    Shape* Shape6 = nullptr;
    PrintPanel* Picture5 = nullptr;
    // Below the visible area.
    PrintPanel* Picture2 = nullptr;
    PrintPanel* Picture3 = nullptr;

    QTimer* Timer1 = nullptr;

    // Menus.
    QMenu* FILE = nullptr;
    QAction* ReadData = nullptr;
    QAction* SaveData = nullptr;
    QAction* FIN = nullptr;
    QMenu* gameMenu = nullptr;
    QAction* START = nullptr;
    QAction* Pause = nullptr;
    QAction* Set_Data = nullptr;
    QMenu* helpMenu = nullptr;
    QAction* Index = nullptr;
    QAction* Key_Search = nullptr;
    QAction* About_Help = nullptr;
    QAction* Info = nullptr;
};

}  // namespace ui

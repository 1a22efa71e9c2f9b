// The controls of Form1, under their layout names: what the main window builds
// and what the game's window adapter and the key routing work on.
#pragma once

class QAction;
class QFrame;
class QLabel;
class QMenu;
class QPushButton;
class QTimer;
class QWidget;

namespace ui {

class MapPanel;
class PrintPanel;
class Shape;

struct MainWindowControls {
    // The client area below the menu bar; the designed controls lie on it.
    QWidget* client = nullptr;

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

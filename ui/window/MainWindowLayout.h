// Form1's layout: the place, caption, colours and font of every control of the
// main window, in twips and in the layout's control names, so that it can be
// read against the window's design.
#pragma once

#include <optional>
#include <span>

#include <QKeyCombination>
#include <QtGlobal>

#include "ui/controls/DesignedControls.h"
#include "ui/controls/MainWindowControls.h"

namespace ui::form1 {

// The client area below the menu bar.
inline constexpr double kClientWidth = 8196;
inline constexpr double kClientHeight = 5688;
// The window's place on the screen.
inline constexpr double kWindowLeft = 84;
inline constexpr double kWindowTop = 528;

// Picture1's designed size, which the map gets back when it has shrunk too far.
inline constexpr double kMapSide = 4224;
inline constexpr TwipsBox kPicture1{3348, 252, kMapSide, kMapSide};
// The designed place of Label1(1), "EXIT".
inline constexpr double kExitLeft = 7668;
inline constexpr double kExitTop = 4320;

// clang-format off
// The labels, each array in index order.
inline constexpr LabelDesign kLabel3[9] = {
    {.name = "Label3(0)", .place = {1332, 324, 132, 240}, .background = filled(maze::colour::Yellow),
     .face = Face::Mincho, .points = 12, .align = Align::Centre, .sizing = Sizing::ToCaption},
    {.name = "Label3(1)", .place = {1368, 3132, 108, 276}, .background = filled(maze::colour::Black),
     .text = maze::colour::White, .align = Align::Centre, .sizing = Sizing::ToCaption,
     .visibility = Visibility::Hidden},
    {.name = "Label3(2)", .place = {828, 36, 1092, 276}, .caption = QT_TRANSLATE_NOOP("Layout", "通路内部"),
     .background = filled(maze::colour::Cyan), .face = Face::Mincho, .points = 12, .align = Align::Centre,
     .sizing = Sizing::ToCaption},
    {.name = "Label3(3)", .place = {396, 5400, 2172, 240}, .caption = QT_TRANSLATE_NOOP("Layout", "コントロールパネル"),
     .background = filled(maze::colour::Cyan), .face = Face::Mincho, .points = 12, .align = Align::Centre,
     .sizing = Sizing::ToCaption},
    {.name = "Label3(4)", .place = {2952, 4608, 1572, 240}, .caption = QT_TRANSLATE_NOOP("Layout", "迷路の大きさ"),
     .background = filled(maze::colour::Green), .face = Face::Mincho, .points = 12, .align = Align::Centre,
     .sizing = Sizing::ToCaption},
    {.name = "Label3(5)", .place = {2916, 4932, 1212, 240}, .caption = QT_TRANSLATE_NOOP("Layout", "X (東西) ="),
     .background = filled(maze::colour::LightGreen), .face = Face::Mincho, .points = 12, .align = Align::Centre,
     .sizing = Sizing::ToCaption},
    {.name = "Label3(6)", .place = {2916, 5220, 1212, 240}, .caption = QT_TRANSLATE_NOOP("Layout", "Y (南北) ="),
     .background = filled(maze::colour::LightGreen), .face = Face::Mincho, .points = 12, .align = Align::Centre,
     .sizing = Sizing::ToCaption},
    {.name = "Label3(7)", .place = {4104, 4932, 432, 240}, .caption = "8",
     .background = filled(maze::colour::LightCyan), .face = Face::Times, .points = 12, .align = Align::Centre},
    {.name = "Label3(8)", .place = {4104, 5220, 432, 240}, .caption = "8",
     .background = filled(maze::colour::LightCyan), .face = Face::Times, .points = 12, .align = Align::Centre},
};

// The direction labels F(8), B(2), L(4), R(6), by command index.
inline constexpr LabelDesign kLabel6[4] = {
    {.name = "Label6(0)", .place = {1008, 3420, 852, 312}, .caption = "F(8)",
     .background = filled(maze::colour::Teal), .face = Face::Times, .points = 12, .weight = Weight::Bold,
     .align = Align::Centre, .border = Border::Box},
    {.name = "Label6(1)", .place = {1008, 4608, 852, 312}, .caption = "B(2)",
     .background = filled(maze::colour::Teal), .face = Face::Times, .points = 12, .weight = Weight::Bold,
     .align = Align::Centre, .border = Border::Box},
    {.name = "Label6(2)", .place = {144, 4032, 672, 312}, .caption = "L(4)",
     .background = filled(maze::colour::Teal), .face = Face::Times, .points = 12, .weight = Weight::Bold,
     .align = Align::Centre, .border = Border::Box},
    {.name = "Label6(3)", .place = {2016, 4032, 672, 312}, .caption = "R(6)",
     .background = filled(maze::colour::Teal), .face = Face::Times, .points = 12, .weight = Weight::Bold,
     .align = Align::Centre, .border = Border::Box},
};

// Picture4, the position panel, and the labels inside it, see-through on its
// yellow.
inline constexpr TwipsBox kPicture4{828, 3780, 1152, 780};
inline constexpr maze::Rgb kPicture4Colour = maze::colour::Yellow;
inline constexpr LabelDesign kLabel7[3] = {
    {.name = "Label7(0)", .place = {108, 36, 912, 228}, .caption = QT_TRANSLATE_NOOP("Layout", "現在の位置"),
     .text = kDesignedInk, .face = Face::PMincho, .points = 9, .align = Align::Centre},
    {.name = "Label7(1)", .place = {108, 252, 336, 228}, .caption = "X=", .text = kDesignedInk, .face = Face::Times,
     .points = 9, .align = Align::Centre},
    {.name = "Label7(2)", .place = {108, 504, 336, 228}, .caption = "Y=", .text = kDesignedInk, .face = Face::Times,
     .points = 9, .align = Align::Centre},
};
// The column and the row.
inline constexpr LabelDesign kLabel8[2] = {
    {.name = "Label8(0)", .place = {540, 252, 48, 228}, .text = kDesignedInk, .face = Face::Times, .points = 10.2,
     .sizing = Sizing::ToCaption},
    {.name = "Label8(1)", .place = {540, 468, 48, 228}, .text = kDesignedInk, .face = Face::Times, .points = 10.2,
     .sizing = Sizing::ToCaption},
};

// Command3, the step button. Its English caption is wider than the Japanese
// one: in English the button is 96 twips wider about the same centre.
inline constexpr TwipsBox kCommand3{648, 4968, 1536, 372};
inline constexpr TwipsBox kEnglishCommand3{600, 4968, 1632, 372};

// "START" and "EXIT" beside the map.
inline constexpr LabelDesign kLabel1[2] = {
    {.name = "Label1(0)", .place = {2700, 288, 612, 192}, .caption = "START",
     .background = filled(maze::colour::Teal), .face = Face::Times, .points = 9, .align = Align::Centre},
    {.name = "Label1(1)", .place = {kExitLeft, kExitTop, 492, 192}, .caption = "EXIT",
     .background = filled(maze::colour::Teal), .face = Face::Times, .points = 9, .align = Align::Centre},
};

// The compass letters; N stands partly above the client area, as designed.
inline constexpr LabelDesign kLabel2[4] = {
    {.name = "Label2(0)", .place = {5256, -72, 432, 312}, .caption = "N",
     .background = filled(maze::colour::Grey), .face = Face::Times, .points = 15, .align = Align::Centre},
    {.name = "Label2(1)", .place = {5184, 4536, 432, 312}, .caption = "S",
     .background = filled(maze::colour::Grey), .face = Face::Times, .points = 15, .align = Align::Centre},
    {.name = "Label2(2)", .place = {2844, 2232, 432, 312}, .caption = "W",
     .background = filled(maze::colour::Grey), .face = Face::Times, .points = 15, .align = Align::Centre},
    {.name = "Label2(3)", .place = {7668, 2196, 432, 312}, .caption = "E",
     .background = filled(maze::colour::Grey), .face = Face::Times, .points = 15, .align = Align::Centre},
};

// The clock's title and the clock itself.
inline constexpr LabelDesign kLabel4[2] = {
    {.name = "Label4(0)", .place = {4284, 792, 2592, 672}, .caption = QT_TRANSLATE_NOOP("Layout", "経過時間"),
     .background = filled(maze::colour::LightGreen), .face = Face::Gothic, .points = 30.6},
    {.name = "Label4(1)", .place = {5400, 1620, 312, 636}, .background = filled(maze::colour::Yellow),
     .face = Face::Gothic, .points = 30.6, .align = Align::Centre, .sizing = Sizing::ToCaption,
     .visibility = Visibility::Hidden},
};

inline constexpr LabelDesign kLabel5{.name = "Label5", .place = {5940, 4572, 1452, 252},
                                     .caption = QT_TRANSLATE_NOOP("Layout", "メッセージ"), .background = filled(maze::colour::PaleGreen),
                                     .face = Face::Mincho, .points = 12, .align = Align::Centre};

// Image1(0..7), the view pictures: designed tops; every picture is lined up
// when the window is created.
inline constexpr double kImage1Top[8] = {612, 612, 576, 576, 612, 612, 612, 576};
inline constexpr double kImage1Left = 180;
inline constexpr double kImage1Side = 2400;

// Image2(0..3), the markers inside Picture1; the game places them before it shows them.
inline constexpr double kImage2Place[4][2] = {{0, 0}, {756, 576}, {756, 0}, {72, 576}};
inline constexpr double kImage2Side = 480;

// The outlines, beneath the labels, which sit on their edges as titles.
inline constexpr ShapeDesign kShape3{.name = "Shape3", .kind = Shape::Kind::Rectangle, .border = 1,
    .place = {108, 144, 2568, 2928}, .accessibleName = QT_TRANSLATE_NOOP("Layout", "通路内部の枠")};
inline constexpr ShapeDesign kShape2{.name = "Shape2", .kind = Shape::Kind::Rectangle, .border = 1,
    .place = {72, 3096, 2712, 2460}, .accessibleName = QT_TRANSLATE_NOOP("Layout", "コントロールパネルの枠")};
inline constexpr ShapeDesign kShape1{.name = "Shape1", .kind = Shape::Kind::Rectangle, .border = 1,
    .place = {3312, 216, 4308, 4308}, .accessibleName = QT_TRANSLATE_NOOP("Layout", "地図の枠")};
inline constexpr ShapeDesign kShape5{.name = "Shape5", .kind = Shape::Kind::RoundedRectangle, .border = 3,
    .place = {3816, 648, 3492, 1812}, .accessibleName = QT_TRANSLATE_NOOP("Layout", "時計の枠")};
inline constexpr ShapeDesign kShape4{.name = "Shape4", .kind = Shape::Kind::Rectangle, .border = 1,
    .place = {2844, 4716, 1824, 852}, .accessibleName = QT_TRANSLATE_NOOP("Layout", "迷路の大きさの枠")};
inline constexpr ShapeDesign kShape6{.name = "Shape6", .kind = Shape::Kind::Rectangle, .border = 1,
    .place = {4752, 4716, 3336, 876}, .accessibleName = QT_TRANSLATE_NOOP("Layout", "メッセージの枠")};

// Picture5 the message panel; Picture2 and Picture3, the dumps, lie below the
// client area and are never seen.
inline constexpr TwipsBox kPicture5{4788, 4932, 3228, 540};
inline constexpr maze::Rgb kPicture5Colour = maze::colour::Yellow;
inline constexpr TwipsBox kPicture2{720, 8100, 5295, 3855};
inline constexpr TwipsBox kPicture3{6480, 8040, 4035, 3615};

// Timer1, the clock's tick.
inline constexpr int kTimer1Milliseconds = 100;

// The menus. An entry without a place among the controls is a separator.
struct MenuEntry {
    QAction* MainWindowControls::*action = nullptr;
    const char* caption = "";
    const char* name = "";
    std::optional<QKeyCombination> shortcut = std::nullopt;
    bool enabled = true;
};
struct MenuDesign {
    QMenu* MainWindowControls::*menu = nullptr;
    const char* caption = "";
    const char* name = "";
    std::span<const MenuEntry> entries;
};

// The usual keys of the desktop, shown beside the captions; none of them is
// a key the game takes during play. Loading and saving were never made; they
// stay grey for the whole run.
inline constexpr MenuEntry kFileEntries[] = {
    {.action = &MainWindowControls::ReadData, .caption = QT_TRANSLATE_NOOP("Layout", "データの読み込み"), .name = "ReadData", .enabled = false},
    {.action = &MainWindowControls::SaveData, .caption = QT_TRANSLATE_NOOP("Layout", "データの保存"), .name = "SaveData", .enabled = false},
    {.name = "dummy"},
    {.action = &MainWindowControls::FIN, .caption = QT_TRANSLATE_NOOP("Layout", "終了"), .name = "FIN", .shortcut = Qt::CTRL | Qt::Key_Q},
};
inline constexpr MenuEntry kGameEntries[] = {
    {.action = &MainWindowControls::START, .caption = QT_TRANSLATE_NOOP("Layout", "ゲーム開始"), .name = "START", .shortcut = Qt::CTRL | Qt::Key_N},
    {.action = &MainWindowControls::Pause, .caption = QT_TRANSLATE_NOOP("Layout", "ゲーム中止"), .name = "Pause", .enabled = false},
};
inline constexpr MenuEntry kHelpEntries[] = {
    {.action = &MainWindowControls::Index, .caption = QT_TRANSLATE_NOOP("Layout", "目次"), .name = "Index", .shortcut = Qt::Key_F1},
    {.action = &MainWindowControls::Key_Search, .caption = QT_TRANSLATE_NOOP("Layout", "キーワードで検索"), .name = "Key_Search"},
    {.name = "dummy2"},
    {.action = &MainWindowControls::About_Help, .caption = QT_TRANSLATE_NOOP("Layout", "HELPについて"), .name = "About_Help"},
    {.action = &MainWindowControls::Info, .caption = QT_TRANSLATE_NOOP("Layout", "情報"), .name = "Info"},
};
inline constexpr MenuDesign kFileMenu{&MainWindowControls::FILE, QT_TRANSLATE_NOOP("Layout", "ファイル"), "FILE", kFileEntries};
inline constexpr MenuDesign kGameMenu{&MainWindowControls::gameMenu, QT_TRANSLATE_NOOP("Layout", "ゲーム"), "game", kGameEntries};
// "設定" stands on the menu bar itself, between the game and the help menus.
inline constexpr MenuEntry kSettingsEntry{.action = &MainWindowControls::Set_Data, .caption = QT_TRANSLATE_NOOP("Layout", "設定"),
                                          .name = "Set_Data"};
inline constexpr MenuDesign kHelpMenu{&MainWindowControls::helpMenu, "HELP", "help", kHelpEntries};
// clang-format on

}  // namespace ui::form1

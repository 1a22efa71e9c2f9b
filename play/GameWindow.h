// What the play code may change on the main window, in the game's words; the
// comments give the controls of the window's layout that show each of them.
// The main window implements it; tests use a fake.
#pragma once

#include <array>
#include <string>

#include "model/Canvas.h"
#include "model/GameState.h"
#include "model/Messages.h"

namespace maze {

enum class Menu { START, Pause, Set_Data };

// The eight view pictures Image1(0..7), stacked in one place.
enum class View {
    Wall = 0,           // Image1(0): a wall straight ahead
    Corridor = 1,       // Image1(1): a corridor without side openings
    Exit = 2,           // Image1(2): the open exit
    WalkingFirst = 3,   // Image1(3): the first frame of a step
    WalkingSecond = 4,  // Image1(4): the second frame of a step
    OpeningRight = 5,   // Image1(5): a corridor with an opening on the right
    OpeningLeft = 6,    // Image1(6): a corridor with an opening on the left
    OpeningsBoth = 7,   // Image1(7): a corridor with openings on both sides
};
inline constexpr std::array kViews{View::Wall,         View::Corridor,      View::Exit,
                                   View::WalkingFirst, View::WalkingSecond, View::OpeningRight,
                                   View::OpeningLeft,  View::OpeningsBoth};

// The captions the game writes.
enum class Caption {
    Ahead,    // Label3(0): "壁", "通路" or "EXIT"
    Heading,  // Label3(1): "進行方向は E "
    Clock,    // Label4(1): the elapsed time, or "迷路作成中です。" during a build
};

// The two captions of the position panel, Label8(0) and Label8(1).
enum class Coordinate { Column, Row };

// The seal markers Image2(0..3) on the map, one for each pose of the seal.
enum class Marker {
    EastProfile = 0,  // Image2(0): facing east, seen from the side
    EastFront = 1,    // Image2(1): facing east, seen from the front
    WestProfile = 2,  // Image2(2): facing west, seen from the side
    WestFront = 3,    // Image2(3): facing west, seen from the front
};
inline constexpr int kMarkerCount = 4;
inline constexpr std::array<Marker, kMarkerCount> kMarkers{Marker::EastProfile, Marker::EastFront,
                                                           Marker::WestProfile, Marker::WestFront};

// What a player who hears the game rather than sees it is told where the
// window shows nothing new.
enum class Remark {
    Status,    // a forward command: where the player stands, heard again
    Wall,      // a step refused by the wall ahead
    Stopped,   // the game stopped from its menu
    Finished,  // the game over after the goal, its last box answered
};

struct PixelRect {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
};

class GameWindow {
public:
    virtual ~GameWindow() = default;

    // Menu entries. START being disabled is the one record of a running game.
    virtual bool menuEnabled(Menu menu) const = 0;
    virtual void setMenuEnabled(Menu menu, bool enabled) = 0;

    virtual void setCaption(Caption caption, const std::string& text) = 0;
    virtual void setCaptionVisible(Caption caption, bool visible) = 0;
    // The clock's caption is written large while the clock runs, smaller
    // while a maze is being built.
    virtual void setClockFontSize(double points) = 0;
    // Label6(0..3): the four direction labels, by command index.
    virtual void setDirectionColour(int command, Rgb colour) = 0;
    virtual void setPositionCaption(Coordinate coordinate, const std::string& text) = 0;

    virtual void setViewVisible(View view, bool visible) = 0;
    virtual void raiseView(View view) = 0;
    // Draws the picture at once, inside the operation (the walking frames).
    virtual void repaintView(View view) = 0;

    // Picture1: the overhead map, in window pixels; drawing goes through map().
    virtual PixelRect mapGeometry() const = 0;
    virtual void resizeMap(int width, int height) = 0;
    // Gives the map panel back its designed size (its top-left corner stays).
    virtual void restoreMapSize() = 0;
    virtual void setMapVisible(bool visible) = 0;
    virtual Canvas& map() = 0;
    // Shape1: the frame around the hidden map.
    virtual void setMapFrameVisible(bool visible) = 0;

    // Label1(1): the EXIT label beside the map.
    virtual int exitLabelHeight() const = 0;
    virtual void moveExitLabel(int left, int top) = 0;

    // The markers, in map pixels.
    virtual void setMarkerVisible(Marker marker, bool visible) = 0;
    virtual void setMarkerGeometry(Marker marker, int left, int top, int width, int height) = 0;
    virtual void moveMarker(Marker marker, int left, int top) = 0;
    virtual int markerLeft(Marker marker) const = 0;
    virtual void repaintMarker(Marker marker) = 0;

    // Picture5 the message panel, Picture2 and Picture3 the two dumps.
    virtual TextPanel& messagePanel() = 0;
    virtual TextPanel& depthDumpPanel() = 0;
    virtual TextPanel& wallDumpPanel() = 0;
    // Picture4: the position panel.
    virtual void clearPositionPanel() = 0;

    // Timer1: the clock's tick every 100 ms.
    virtual void setClockRunning(bool running) = 0;

    // For a screen reader only; nothing changes on the screen.
    virtual void remark(Remark remark) = 0;
};

}  // namespace maze

// What the play code may change on the main window, in the words of the
// window's own controls. The main window implements it; tests use a fake.
#pragma once

#include <string>

#include "model/Canvas.h"
#include "model/GameState.h"
#include "model/Messages.h"

namespace maze {

enum class Menu { START, Pause, Set_Data };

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

    // Label3(0) what lies ahead, Label3(1) the heading.
    virtual void setLabel3Caption(int index, const std::string& caption) = 0;
    virtual void setLabel3Visible(int index, bool visible) = 0;
    // Label4(1): the clock and "迷路作成中です。".
    virtual void setLabel4Caption(int index, const std::string& caption) = 0;
    virtual void setLabel4FontSize(int index, double points) = 0;
    virtual void setLabel4Visible(int index, bool visible) = 0;
    // Label6(0..3): the four direction labels.
    virtual void setLabel6Background(int index, Rgb colour) = 0;
    // Label8(0..1): the column and row in the position panel.
    virtual void setLabel8Caption(int index, const std::string& caption) = 0;

    // Image1(0..7): the stacked view pictures.
    virtual void setImage1Visible(int index, bool visible) = 0;
    virtual void raiseImage1(int index) = 0;
    virtual void repaintImage1(int index) = 0;

    // Picture1: the overhead map, in window pixels; drawing goes through map().
    virtual PixelRect picture1Geometry() const = 0;
    virtual void resizePicture1(int width, int height) = 0;
    // Gives the map panel back its designed size (its top-left corner stays).
    virtual void restorePicture1Size() = 0;
    virtual void setPicture1Visible(bool visible) = 0;
    virtual Canvas& map() = 0;
    virtual void setShape1Visible(bool visible) = 0;

    // Label1(1): the EXIT label beside the map.
    virtual int label1Height(int index) const = 0;
    virtual void moveLabel1(int index, int left, int top) = 0;

    // Image2(0..3): the markers, in map pixels.
    virtual void setImage2Visible(int index, bool visible) = 0;
    virtual void setImage2Geometry(int index, int left, int top, int width, int height) = 0;
    virtual void moveImage2(int index, int left, int top) = 0;
    virtual int image2Left(int index) const = 0;
    virtual void repaintImage2(int index) = 0;

    // Picture5 the message panel, Picture2 and Picture3 the two dumps.
    virtual TextPanel& picture5() = 0;
    virtual TextPanel& picture2() = 0;
    virtual TextPanel& picture3() = 0;
    // Picture4: the position panel.
    virtual void clearPicture4() = 0;

    virtual void setTimer1Enabled(bool enabled) = 0;
};

}  // namespace maze

// A main window that keeps the state of every control the game can change,
// with the segments drawn on its map and the lines printed on its panels.
#pragma once

#include <array>
#include <cstddef>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "play/Game.h"
#include "play/GameWindow.h"
#include "tests/fakes/Canvases.h"
#include "tests/fakes/Panels.h"

namespace maze {

// Stands in for the game's main window by writing control changes into one plain value, c, and
// answering the game's questions from it. A test can copy that value, compare it whole or set it
// up by hand; the defaulted comparison of Controls relies on the PixelRect one defined first here.
// Events that leave no lasting state, such as repaints, size restores and remarks, go to separate
// counters and lists. Views, markers and menus become array indexes by their enum value, so the
// arrays must keep the enumerators' order.
inline bool operator==(const PixelRect& a, const PixelRect& b)
{
    return a.left == b.left && a.top == b.top && a.width == b.width && a.height == b.height;
}

}  // namespace maze

namespace maze::testing {

// The window as designed at 12 twips to the pixel.
inline constexpr PixelRect kDesignedMap{279, 21, 352, 352};
// Rig copies the left and top into the game state, so that game and window agree on the label's
// place from the start.
inline constexpr int kExitLeft = 639, kExitTop = 360, kExitHeight = 16;

// The state of every control the play code can change.
struct Controls {
    // The start values are the pattern that idle() looks for.
    std::array<bool, 3> menus{true, false, true};  // START, Pause, Set_Data
    std::array<std::string, 2> label3Caption{};
    std::array<bool, 2> label3Visible{true, false};
    std::string label4Caption;
    double label4Font = 31.5;
    bool label4Visible = false;
    std::array<Rgb, 4> label6{kLabelAtRest, kLabelAtRest, kLabelAtRest, kLabelAtRest};
    std::array<std::string, 2> label8{};
    std::array<bool, 8> image1Visible{};
    // Holds each view number once, hidden views included; visibility is kept apart in
    // image1Visible.
    std::vector<int> image1Order{0, 1, 2, 3, 4, 5, 6, 7};  // the last one is in front
    PixelRect picture1 = kDesignedMap;
    bool picture1Visible = false;
    bool shape1Visible = true;
    int label1Left = kExitLeft;
    int label1Top = kExitTop;
    std::array<bool, 4> image2Visible{};
    std::array<PixelRect, 4> image2{};
    bool timer1 = false;
    int picture4Clears = 0;
    bool operator==(const Controls&) const = default;
};

class FakeWindow : public GameWindow {
public:
    bool menuEnabled(Menu m) const override { return c.menus[index(m)]; }
    void setMenuEnabled(Menu m, bool enabled) override { c.menus[index(m)] = enabled; }
    void setCaption(Caption caption, const std::string& text) override
    {
        // The clock has a label of its own; the other captions share the label3 pair, with Ahead
        // at 0 and the rest at 1.
        if (caption == Caption::Clock) {
            c.label4Caption = text;
        } else {
            c.label3Caption.at(label3(caption)) = text;
        }
    }
    void setCaptionVisible(Caption caption, bool v) override
    {
        if (caption == Caption::Clock) {
            c.label4Visible = v;
        } else {
            c.label3Visible.at(label3(caption)) = v;
        }
    }
    void setClockFontSize(double points) override { c.label4Font = points; }
    // An index outside 0 to 3 throws std::out_of_range here.
    void setDirectionColour(int i, Rgb colour) override { c.label6.at(i) = colour; }
    void setPositionCaption(Coordinate coordinate, const std::string& text) override
    {
        c.label8.at(coordinate == Coordinate::Column ? 0 : 1) = text;
    }

    void setViewVisible(View view, bool v) override { c.image1Visible.at(number(view)) = v; }
    void raiseView(View view) override
    {
        // Taking the number out before appending it keeps it single: raising 2 in the starting
        // order gives 0, 1, 3, 4, 5, 6, 7, 2.
        const int i = static_cast<int>(number(view));
        std::erase(c.image1Order, i);
        c.image1Order.push_back(i);
    }
    void repaintView(View view) override
    {
        // The set is a copy, so hiding a view later does not change what was noted for this
        // repaint.
        repaints.push_back({static_cast<int>(number(view)), visibleViews()});
    }

    PixelRect mapGeometry() const override { return c.picture1; }
    void resizeMap(int width, int height) override
    {
        c.picture1.width = width;
        c.picture1.height = height;
    }
    void restoreMapSize() override
    {
        // Only the size goes back to 352 by 352; left and top are left alone, and the map's
        // visibility too.
        ++restores;
        c.picture1.width = kDesignedMap.width;
        c.picture1.height = kDesignedMap.height;
    }
    void setMapVisible(bool v) override { c.picture1Visible = v; }
    Canvas& map() override { return canvas; }
    void setMapFrameVisible(bool v) override { c.shape1Visible = v; }

    int exitLabelHeight() const override { return kExitHeight; }
    void moveExitLabel(int left, int top) override
    {
        c.label1Left = left;
        c.label1Top = top;
    }

    void setMarkerVisible(Marker marker, bool v) override
    {
        c.image2Visible.at(number(marker)) = v;
        // Showing a marker that is already visible is noted again; hiding one is not noted.
        if (v) {
            markersShown.push_back(static_cast<int>(number(marker)));
        }
    }
    void setMarkerGeometry(Marker marker, int left, int top, int width, int height) override
    {
        c.image2.at(number(marker)) = {left, top, width, height};
    }
    void moveMarker(Marker marker, int left, int top) override
    {
        // Width and height stay as setMarkerGeometry last set them.
        c.image2.at(number(marker)).left = left;
        c.image2.at(number(marker)).top = top;
    }
    int markerLeft(Marker marker) const override { return c.image2.at(number(marker)).left; }
    void repaintMarker(Marker) override { ++markerRepaints; }

    TextPanel& messagePanel() override { return messages; }
    TextPanel& depthDumpPanel() override { return depthDump; }
    TextPanel& wallDumpPanel() override { return wallDump; }
    void clearPositionPanel() override { ++c.picture4Clears; }
    void setClockRunning(bool running) override { c.timer1 = running; }
    void remark(Remark remark) override { remarks.push_back(remark); }

    // Which view pictures are visible, and which one is in front of those.
    std::set<int> visibleViews() const
    {
        std::set<int> shown;
        for (int k = 0; k < 8; ++k) {
            if (c.image1Visible[k]) {
                shown.insert(k);
            }
        }
        return shown;
    }
    int frontView() const
    {
        // Walks from the front backwards and stops at the first visible view, or gives -1 when all
        // are hidden. With 2 raised last but hidden and 3 and 5 visible, the answer is 5.
        for (auto it = c.image1Order.rbegin(); it != c.image1Order.rend(); ++it) {
            if (c.image1Visible[*it]) {
                return *it;
            }
        }
        return -1;
    }
    bool idle() const { return c.menus == std::array<bool, 3>{true, false, true}; }
    // Only Pause is enabled. A pattern other than this one and that of idle() makes both answers
    // false.
    bool building() const { return c.menus == std::array<bool, 3>{false, true, false}; }

    // Public so that a rig can set a starting state directly, as Rig::setRunning does with the
    // menus.
    Controls c;
    FakeCanvas canvas;
    FakePanel messages, depthDump, wallDump;
    std::vector<std::pair<int, std::set<int>>> repaints;  // picture, views visible then
    std::vector<int> markersShown;                        // every marker made visible, in order
    int markerRepaints = 0;
    int restores = 0;
    std::vector<Remark> remarks;  // in the order made

private:
    static std::size_t index(Menu m) { return static_cast<std::size_t>(m); }
    template <typename E>
    static std::size_t number(E e)
    {
        return static_cast<std::size_t>(e);
    }
    static std::size_t label3(Caption caption) { return caption == Caption::Ahead ? 0 : 1; }
};

}  // namespace maze::testing

// What the game and the settings change on the main window, carried out on
// its controls.
#pragma once

#include <optional>

#include "play/GameWindow.h"
#include "ui/controls/MainWindowControls.h"
#include "ui/controls/WindowColours.h"

namespace ui {

class PlayNarrator;

// Both interfaces end in calls on the same set of controls. The adapter keeps no copy of what is
// shown: menuEnabled, mapGeometry and markerLeft read the controls' present state.
class WindowAdapter : public maze::GameWindow, public WindowColours {
public:
    // Only a reference to controls is kept, so the object passed must outlive the adapter and must
    // not be a temporary.
    explicit WindowAdapter(const MainWindowControls& controls) : c_(controls) {}

    // Told of every change of the view, the heading and the position.
    void setNarrator(PlayNarrator* narrator) { narrator_ = narrator; }

    // maze::GameWindow
    bool menuEnabled(maze::Menu menu) const override;
    void setMenuEnabled(maze::Menu menu, bool enabled) override;
    void setCaption(maze::Caption caption, const std::string& text) override;
    void setCaptionVisible(maze::Caption caption, bool visible) override;
    void setClockFontSize(double points) override;
    void setDirectionColour(int command, maze::Rgb colour) override;
    void setPositionCaption(maze::Coordinate coordinate, const std::string& text) override;
    void setViewVisible(maze::View view, bool visible) override;
    void raiseView(maze::View view) override;
    void repaintView(maze::View view) override;
    maze::PixelRect mapGeometry() const override;
    void resizeMap(int width, int height) override;
    void restoreMapSize() override;
    void setMapVisible(bool visible) override;
    maze::Canvas& map() override;
    void setMapFrameVisible(bool visible) override;
    int exitLabelHeight() const override;
    void moveExitLabel(int left, int top) override;
    void setMarkerVisible(maze::Marker marker, bool visible) override;
    void setMarkerGeometry(maze::Marker marker, int left, int top, int width, int height) override;
    void moveMarker(maze::Marker marker, int left, int top) override;
    int markerLeft(maze::Marker marker) const override;
    void repaintMarker(maze::Marker marker) override;
    maze::TextPanel& messagePanel() override;
    maze::TextPanel& depthDumpPanel() override;
    maze::TextPanel& wallDumpPanel() override;
    void clearPositionPanel() override;
    void setClockRunning(bool running) override;
    void remark(maze::Remark remark) override;

    // WindowColours
    void setBackgroundColour(std::optional<maze::Rgb> colour) override;
    void setLabel1TextColour(int index, maze::Rgb colour) override;

private:
    // Called after the control has been changed, so that the narrator finds the new state. Changes
    // of the markers, the map and the clock do not call it.
    void shownChanged();
    // Null for a value without a control, which the setters take as nothing to do.
    QLabel* captionLabel(maze::Caption caption) const;
    QLabel* view(maze::View view) const;
    QLabel* marker(maze::Marker marker) const;

    // The pointers are constant through this reference, but the controls behind them are not, so
    // const methods can still hand out a QLabel that the setters change.
    const MainWindowControls& c_;
    // Not owned and not deleted here: whoever set it must call setNarrator(nullptr) before it goes
    // away.
    PlayNarrator* narrator_ = nullptr;
};

}  // namespace ui

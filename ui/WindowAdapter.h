// What the game and the settings change on the main window, carried out on
// its controls.
#pragma once

#include <optional>

#include "play/GameWindow.h"
#include "ui/MainWindowControls.h"
#include "ui/SettingsDialog.h"

namespace ui {

// Serves the game and the settings through two interfaces over one set of controls. It keeps no
// copy of what it sets: queries read the widgets themselves. An index outside a control array
// changes nothing, or gives 0 where a number is asked for.
class WindowAdapter : public maze::GameWindow, public WindowColours {
public:
    // Keeps a reference, so the controls must outlive the adapter and a temporary must not be
    // passed.
    explicit WindowAdapter(const MainWindowControls& controls) : c_(controls) {}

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

private:
    // To be called after a change to the visibility or stacking of an Image1 picture; it works out
    // the front one afresh from the widgets.
    void updateViewDescription();

    // const here covers the set of pointers, not the widgets behind them, which is why the setters
    // can still change those.
    const MainWindowControls& c_;
};

}  // namespace ui

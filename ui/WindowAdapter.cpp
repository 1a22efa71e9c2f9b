// The game's window interface on the main window's controls: captions,
// pictures, the map, the markers, the panels, the menus and the clock's tick.
#include "ui/WindowAdapter.h"

#include <QAction>
#include <QFrame>
#include <QLabel>
#include <QTimer>
#include <algorithm>

#include "ui/DesignedControls.h"
#include "ui/Layout.h"
#include "ui/MainWindowLayout.h"
#include "ui/MapPanel.h"
#include "ui/PrintPanel.h"

namespace ui {

namespace {

// Taking the array by reference lets N come from the control array itself, so the bound cannot
// drift from its size. With N = 8, indexes 0 to 7 give the control and -1 or 8 give nullptr, which
// the callers turn into no action or a 0.
template <typename T, std::size_t N>
T* at(T* const (&controls)[N], int index)
{
    return index >= 0 && index < static_cast<int>(N) ? controls[index] : nullptr;
}

}  // namespace

// The picture in front tells screen readers what the player sees.
void WindowAdapter::updateViewDescription()
{
    // Stays null when each picture is hidden, and the loop below then clears all eight
    // descriptions.
    const QLabel* front = nullptr;
    // Qt keeps children() in stacking order, and raise() moves a widget to its end, so the last
    // shown picture found is the one on top. There is no early exit for that reason: with
    // Image1[2] before Image1[5], both shown, 5 overwrites 2.
    for (const QObject* child : c_.client->children()) {
        for (const QLabel* picture : c_.Image1) {
            // isHidden() asks about the picture's own flag; isVisible() would also be false while
            // the window around it is not shown.
            if (child == picture && !picture->isHidden()) {
                front = picture;
            }
        }
    }
    // Writing an empty text to the others matters: a picture that was in front before would
    // otherwise keep its description.
    for (int i = 0; i < 8; ++i) {
        c_.Image1[i]->setAccessibleDescription(
            c_.Image1[i] == front ? QString::fromUtf8(form1::kViewDescriptions[i]) : QString());
    }
}

// maze::GameWindow

bool WindowAdapter::menuEnabled(maze::Menu menu) const
{
    switch (menu) {
    case maze::Menu::START: return c_.START->isEnabled();
    case maze::Menu::Pause: return c_.Pause->isEnabled();
    case maze::Menu::Set_Data: return c_.Set_Data->isEnabled();
    }
    // Reached for a value outside the three cases; such a menu counts as disabled, and
    // setMenuEnabled ignores it.
    return false;
}

void WindowAdapter::setMenuEnabled(maze::Menu menu, bool enabled)
{
    switch (menu) {
    case maze::Menu::START: c_.START->setEnabled(enabled); break;
    case maze::Menu::Pause: c_.Pause->setEnabled(enabled); break;
    case maze::Menu::Set_Data: c_.Set_Data->setEnabled(enabled); break;
    }
}

void WindowAdapter::setLabel3Caption(int index, const std::string& caption)
{
    if (QLabel* label = at(c_.Label3, index)) {
        setCaption(label, QString::fromStdString(caption));
    }
}

void WindowAdapter::setLabel3Visible(int index, bool visible)
{
    if (QLabel* label = at(c_.Label3, index)) {
        label->setVisible(visible);
    }
}

void WindowAdapter::setLabel4Caption(int index, const std::string& caption)
{
    if (QLabel* label = at(c_.Label4, index)) {
        setCaption(label, QString::fromStdString(caption));
    }
}

void WindowAdapter::setLabel4FontSize(int index, double points)
{
    if (QLabel* label = at(c_.Label4, index)) {
        setCaptionFont(label, designFont(Face::Gothic, points));
    }
}

void WindowAdapter::setLabel4Visible(int index, bool visible)
{
    if (QLabel* label = at(c_.Label4, index)) {
        label->setVisible(visible);
    }
}

void WindowAdapter::setLabel6Background(int index, maze::Rgb colour)
{
    if (QLabel* label = at(c_.Label6, index)) {
        setColour(label, QPalette::Window, colourOf(colour));
    }
}

void WindowAdapter::setLabel8Caption(int index, const std::string& caption)
{
    if (QLabel* label = at(c_.Label8, index)) {
        setCaption(label, QString::fromStdString(caption));
    }
}

void WindowAdapter::setImage1Visible(int index, bool visible)
{
    if (QLabel* picture = at(c_.Image1, index)) {
        picture->setVisible(visible);
        // Visibility and stacking order both decide which picture is in front, so this method and
        // raiseImage1 refresh the descriptions after their change, not before it.
        updateViewDescription();
    }
}

void WindowAdapter::raiseImage1(int index)
{
    if (QLabel* picture = at(c_.Image1, index)) {
        picture->raise();
        updateViewDescription();
    }
}

void WindowAdapter::repaintImage1(int index)
{
    if (QLabel* picture = at(c_.Image1, index)) {
        // repaint() draws at once, where update() would wait for the event loop, so the picture
        // can change on screen while the caller is still busy.
        picture->repaint();
    }
}

maze::PixelRect WindowAdapter::picture1Geometry() const
{
    const QRect place = c_.Picture1->geometry();
    return {place.x(), place.y(), place.width(), place.height()};
}

void WindowAdapter::resizePicture1(int width, int height)
{
    // A negative size counts as 0: -5 by 40 becomes 0 by 40. The position does not change.
    c_.Picture1->resize(std::max(0, width), std::max(0, height));
}

void WindowAdapter::restorePicture1Size()
{
    c_.Picture1->resize(twips(form1::kMapSide), twips(form1::kMapSide));
}

void WindowAdapter::setPicture1Visible(bool visible)
{
    if (visible) {
        // Raised before it is shown, so the map does not first appear beneath its siblings. The
        // order among the Image1 pictures is unaffected, so their descriptions need no update.
        c_.Picture1->raise();
    }
    c_.Picture1->setVisible(visible);
}

maze::Canvas& WindowAdapter::map() { return *c_.Picture1; }

void WindowAdapter::setShape1Visible(bool visible) { c_.Shape1->setVisible(visible); }

int WindowAdapter::label1Height(int index) const
{
    const QLabel* label = at(c_.Label1, index);
    return label != nullptr ? label->height() : 0;
}

void WindowAdapter::moveLabel1(int index, int left, int top)
{
    if (QLabel* label = at(c_.Label1, index)) {
        label->move(left, top);
    }
}

void WindowAdapter::setImage2Visible(int index, bool visible)
{
    if (QLabel* marker = at(c_.Image2, index)) {
        marker->setVisible(visible);
    }
}

void WindowAdapter::setImage2Geometry(int index, int left, int top, int width, int height)
{
    if (QLabel* marker = at(c_.Image2, index)) {
        // As in resizePicture1, negative sizes become 0, while left and top pass through and may
        // be negative.
        marker->setGeometry(left, top, std::max(0, width), std::max(0, height));
    }
}

void WindowAdapter::moveImage2(int index, int left, int top)
{
    if (QLabel* marker = at(c_.Image2, index)) {
        marker->move(left, top);
    }
}

int WindowAdapter::image2Left(int index) const
{
    const QLabel* marker = at(c_.Image2, index);
    return marker != nullptr ? marker->x() : 0;
}

void WindowAdapter::repaintImage2(int index)
{
    if (QLabel* marker = at(c_.Image2, index)) {
        marker->repaint();
    }
}

maze::TextPanel& WindowAdapter::picture5() { return *c_.Picture5; }

maze::TextPanel& WindowAdapter::picture2() { return *c_.Picture2; }

maze::TextPanel& WindowAdapter::picture3() { return *c_.Picture3; }

// Nothing is ever drawn on the position panel; its labels are controls.
void WindowAdapter::clearPicture4() { c_.Picture4->update(); }

void WindowAdapter::setTimer1Enabled(bool enabled)
{
    if (enabled) {
        // start() without an argument keeps the interval already set; on a running timer it begins
        // that interval anew.
        c_.Timer1->start();
    } else {
        c_.Timer1->stop();
    }
}

// WindowColours

void WindowAdapter::setBackgroundColour(std::optional<maze::Rgb> colour)
{
    // No colour means the system's window colour, which undoes an earlier choice.
    setColour(c_.client, QPalette::Window,
              colour ? colourOf(*colour) : systemColour(QPalette::Window));
}

void WindowAdapter::setLabel1TextColour(int index, maze::Rgb colour)
{
    if (QLabel* label = at(c_.Label1, index)) {
        setColour(label, QPalette::WindowText, colourOf(colour));
    }
}

}  // namespace ui

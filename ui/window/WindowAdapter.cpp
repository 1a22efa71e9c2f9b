// The game's window interface on the main window's controls: captions,
// pictures, the map, the markers, the panels, the menus and the clock's tick.
#include "ui/window/WindowAdapter.h"

#include <QAction>
#include <QFrame>
#include <QLabel>
#include <QTimer>

#include "model/Assert.h"
#include "ui/controls/DesignedControls.h"
#include "ui/controls/Layout.h"
#include "ui/speech/PlayNarrator.h"
#include "ui/window/MainWindowLayout.h"
#include "ui/window/MapPanel.h"
#include "ui/window/PrintPanel.h"

namespace ui {

namespace {

// The control of an array by its index; a bad index is a fault of the caller.
template <typename T, std::size_t N>
T* at(T* const (&controls)[N], int index)
{
    // N is taken from the array's own type, so the bound follows the array. The result is kept in
    // a variable because the return tests it again: an index of -1 or N gives null instead of a
    // read outside the array, and callers test for that null.
    const bool known = index >= 0 && index < static_cast<int>(N);
    DALVO_ASSERT(known);
    return known ? controls[index] : nullptr;
}

}  // namespace

// What a screen reader hears follows what the window shows.
void WindowAdapter::shownChanged()
{
    // The narrator is optional: until setNarrator has been given one, changes of the window are
    // simply not reported.
    if (narrator_ != nullptr) {
        narrator_->shownChanged();
    }
}

// The captions lie in two control arrays, so they are matched case by case and not by index as in
// view() and marker(). A value outside the three cases ends in the assertion and null.
QLabel* WindowAdapter::captionLabel(maze::Caption caption) const
{
    switch (caption) {
    case maze::Caption::Ahead: return c_.Label3[0];
    case maze::Caption::Heading: return c_.Label3[1];
    case maze::Caption::Clock: return c_.Label4[1];
    }
    // A string literal is not a null pointer, so its negation is false: the assertion fails
    // whenever it is reached, and its text says what was expected.
    DALVO_ASSERT(!"a caption the window has");
    return nullptr;
}

// The enumerator's value is the index into Image1, so the order of maze::View and the order of
// that array must change together.
QLabel* WindowAdapter::view(maze::View view) const
{
    return at(c_.Image1, static_cast<int>(view));
}

// Image2 follows the order of maze::Marker in the same way.
QLabel* WindowAdapter::marker(maze::Marker marker) const
{
    return at(c_.Image2, static_cast<int>(marker));
}

// maze::GameWindow

bool WindowAdapter::menuEnabled(maze::Menu menu) const
{
    switch (menu) {
    case maze::Menu::START: return c_.START->isEnabled();
    case maze::Menu::Pause: return c_.Pause->isEnabled();
    case maze::Menu::Set_Data: return c_.Set_Data->isEnabled();
    }
    // A menu outside the three cases counts as disabled, and setMenuEnabled ignores it.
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

void WindowAdapter::setCaption(maze::Caption caption, const std::string& text)
{
    if (QLabel* label = captionLabel(caption)) {
        // The ui:: is needed: inside the class the plain name finds the member setCaption, which
        // hides the free function.
        ui::setCaption(label, QString::fromStdString(text));
        // The clock is left out, so a new time on it does not reach the narrator.
        if (caption != maze::Caption::Clock) {
            shownChanged();
        }
    }
}

void WindowAdapter::setCaptionVisible(maze::Caption caption, bool visible)
{
    if (QLabel* label = captionLabel(caption)) {
        label->setVisible(visible);
        if (caption != maze::Caption::Clock) {
            shownChanged();
        }
    }
}

void WindowAdapter::setClockFontSize(double points)
{
    // captionLabel has a case for Clock, so its null for an unknown caption cannot arise here.
    setCaptionFont(captionLabel(maze::Caption::Clock), designFont(Face::Gothic, points));
}

void WindowAdapter::setDirectionColour(int command, maze::Rgb colour)
{
    if (QLabel* label = at(c_.Label6, command)) {
        setColour(label, QPalette::Window, colourOf(colour));
    }
}

void WindowAdapter::setPositionCaption(maze::Coordinate coordinate, const std::string& text)
{
    // Column takes the first label and any other value the second, so the index stays 0 or 1.
    QLabel* label = c_.Label8[coordinate == maze::Coordinate::Column ? 0 : 1];
    ui::setCaption(label, QString::fromStdString(text));
    shownChanged();
}

void WindowAdapter::setViewVisible(maze::View which, bool visible)
{
    if (QLabel* picture = view(which)) {
        // The step is announced before the picture appears and before shownChanged, so the
        // narrator already knows of it when it is told of the new view. Hiding WalkingFirst
        // announces no step.
        if (visible && which == maze::View::WalkingFirst && narrator_ != nullptr) {
            narrator_->stepShown();
        }
        picture->setVisible(visible);
        shownChanged();
    }
}

void WindowAdapter::raiseView(maze::View which)
{
    if (QLabel* picture = view(which)) {
        // Raising changes which picture covers the others without changing any visibility, so the
        // narrator has to be told here too.
        picture->raise();
        shownChanged();
    }
}

void WindowAdapter::repaintView(maze::View which)
{
    if (QLabel* picture = view(which)) {
        // repaint() draws before it returns, where update() would wait for the event loop, so the
        // picture can appear in the middle of a longer run.
        picture->repaint();
    }
}

maze::PixelRect WindowAdapter::mapGeometry() const
{
    // The position is relative to the control's parent, in the same pixels that resizeMap takes.
    const QRect place = c_.Picture1->geometry();
    return {place.x(), place.y(), place.width(), place.height()};
}

void WindowAdapter::resizeMap(int width, int height)
{
    DALVO_ASSERT(width >= 0 && height >= 0);
    c_.Picture1->resize(width, height);
}

void WindowAdapter::restoreMapSize()
{
    // The designed side is converted from twips, and the map is square again after any resizeMap.
    // Its position stays as it is.
    c_.Picture1->resize(twips(form1::kMapSide), twips(form1::kMapSide));
}

void WindowAdapter::setMapVisible(bool visible)
{
    // Raised before it is shown, so that it comes up already on top of its siblings. Hiding leaves
    // the stacking order alone.
    if (visible) {
        c_.Picture1->raise();
    }
    c_.Picture1->setVisible(visible);
}

maze::Canvas& WindowAdapter::map()
{
    // The control itself is the canvas, so what the game draws goes straight to it.
    return *c_.Picture1;
}

void WindowAdapter::setMapFrameVisible(bool visible)
{
    c_.Shape1->setVisible(visible);
}

int WindowAdapter::exitLabelHeight() const
{
    return c_.Label1[1]->height();
}

void WindowAdapter::moveExitLabel(int left, int top)
{
    c_.Label1[1]->move(left, top);
}

void WindowAdapter::setMarkerVisible(maze::Marker which, bool visible)
{
    if (QLabel* label = marker(which)) {
        label->setVisible(visible);
    }
}

void WindowAdapter::setMarkerGeometry(maze::Marker which, int left, int top, int width, int height)
{
    if (QLabel* label = marker(which)) {
        DALVO_ASSERT(width >= 0 && height >= 0);
        label->setGeometry(left, top, width, height);
    }
}

void WindowAdapter::moveMarker(maze::Marker which, int left, int top)
{
    if (QLabel* label = marker(which)) {
        label->move(left, top);
    }
}

int WindowAdapter::markerLeft(maze::Marker which) const
{
    const QLabel* label = marker(which);
    // An unknown marker gives 0, which is also the answer for a marker at the left edge.
    return label != nullptr ? label->x() : 0;
}

void WindowAdapter::repaintMarker(maze::Marker which)
{
    if (QLabel* label = marker(which)) {
        label->repaint();
    }
}

maze::TextPanel& WindowAdapter::messagePanel()
{
    return *c_.Picture5;
}

maze::TextPanel& WindowAdapter::depthDumpPanel()
{
    return *c_.Picture2;
}

maze::TextPanel& WindowAdapter::wallDumpPanel()
{
    return *c_.Picture3;
}

// Nothing is ever drawn on the position panel; its labels are controls.
void WindowAdapter::clearPositionPanel()
{
    c_.Picture4->update();
}

void WindowAdapter::setClockRunning(bool running)
{
    if (running) {
        c_.Timer1->start();
    } else {
        c_.Timer1->stop();
    }
}

void WindowAdapter::remark(maze::Remark remark)
{
    if (narrator_ != nullptr) {
        narrator_->remark(remark);
    }
}

// WindowColours

// The outlines drawn on the window's own ground keep to its colour: the
// system's text colour on the system's background, the designed ink on a
// chosen one.
void WindowAdapter::setBackgroundColour(std::optional<maze::Rgb> colour)
{
    // The ground is settled first because inkOn derives the text colour from it; without a chosen
    // colour both come from the system.
    const QColor ground = colour ? colourOf(*colour) : systemColour(QPalette::Window);
    setColour(c_.client, QPalette::Window, ground);
    setColour(c_.client, QPalette::WindowText, colour ? inkOn(ground) : systemColour(QPalette::WindowText));
}

void WindowAdapter::setLabel1TextColour(int index, maze::Rgb colour)
{
    if (QLabel* label = at(c_.Label1, index)) {
        setColour(label, QPalette::WindowText, colourOf(colour));
    }
}

}  // namespace ui

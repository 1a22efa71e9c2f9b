// The game's fixed-size windows when the window system makes them larger
// anyway: a compositor's maximise, a window manager's full screen.
#pragma once

class QWidget;

namespace ui {

// Keeps window at the size it is first shown with, its contents centred in
// whatever the window system gives it beyond that. On Wayland the window
// gets a minimum size in place of a fixed one: a compositor that maximises a
// window of fixed size drops the connection, which ends the program.
// Everywhere else the window keeps its fixed size and looks as before.
// Called once for each window, before it is first shown.
void keepDesignedSize(QWidget* window);

// True on a Wayland desktop, where the compositor alone decides a window's
// size and place.
bool onWayland();

}  // namespace ui

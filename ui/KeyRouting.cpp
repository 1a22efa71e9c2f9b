// A key for the main window goes to KeyCommand before the control with the
// focus sees it; a press on a direction label turns.
#include "ui/KeyRouting.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>

#include "play/Game.h"
#include "ui/KeyMap.h"

namespace ui {

KeyRouter::KeyRouter(QWidget& window, maze::Game& game, QLabel* const (&directionLabels)[4])
    : QObject(&window), window_(window), game_(game), labels_(directionLabels)
{
    qApp->installEventFilter(this);
}

bool KeyRouter::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::KeyPress: return routeKey(watched, static_cast<QKeyEvent*>(event));
    case QEvent::MouseButtonPress:
        return pressDirectionLabel(watched, static_cast<QMouseEvent*>(event));
    default: return false;
    }
}

// Keys the game acts on go no further, so that Space on the focused step
// button makes one step, not two.
bool KeyRouter::routeKey(QObject* watched, QKeyEvent* event)
{
    // Whatever the window manager says is active, a key delivered to one of
    // the window's widgets is meant for the window.
    if (!watched->isWidgetType() || static_cast<QWidget*>(watched)->window() != &window_ ||
        QApplication::activeModalWidget() != nullptr || QApplication::activePopupWidget() != nullptr) {
        return false;
    }
    // An untaken key climbs to the parents of its receiver; only its first
    // delivery counts.
    QWidget* focus = QApplication::focusWidget();
    QWidget* receiver = focus != nullptr && focus->window() == &window_ ? focus : &window_;
    if (watched != receiver) {
        return false;
    }
    const int keyCode = virtualKeyCode(*event);
    const bool taken = game_.running() && maze::Game::IsGameKey(keyCode);
    game_.KeyCommand(keyCode, shiftState(event->modifiers()));
    return taken;
}

// Any button turns. The second press of a double click arrives as a double
// click, not as a press, and turns nothing, as in the classic window system.
bool KeyRouter::pressDirectionLabel(QObject* watched, QMouseEvent* event)
{
    for (int i = 0; i < 4; ++i) {
        if (watched == labels_[i]) {
            game_.TurnCommand(i, shiftState(event->modifiers()));
            return true;
        }
    }
    return false;
}

}  // namespace ui

// A key for the main window goes to KeyCommand before the control with the
// focus sees it; a press on a direction label turns; a window of the game that
// closes leaves the keyboard with the main window.
#include "ui/window/KeyRouting.h"

#include <algorithm>
#include <cmath>

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QMenuBar>
#include <QMouseEvent>
#include <QTimer>

#include "play/Game.h"
#include "play/Services.h"
#include "ui/controls/KeyMap.h"

namespace ui {

KeyRouter::KeyRouter(QWidget& window, maze::Game& game, maze::Clock& clock,
                     QLabel* const (&directionLabels)[4], std::function<void()> takeKeyboardBack)
    : QObject(&window),
      window_(window),
      game_(game),
      clock_(clock),
      labels_(directionLabels),
      takeKeyboardBack_(std::move(takeKeyboardBack))
{
    qApp->installEventFilter(this);
}

bool KeyRouter::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::KeyPress: return routeKey(watched, static_cast<QKeyEvent*>(event));
    case QEvent::MouseButtonPress: return pressDirectionLabel(watched, static_cast<QMouseEvent*>(event));
    case QEvent::Hide: windowHidden(watched); return false;
    default: return false;
    }
}

// Keys the game acts on go no further, so that Space on the focused step
// button makes one step, not two.
bool KeyRouter::routeKey(QObject* watched, QKeyEvent* event)
{
    // Whatever the window manager says is active, a key delivered to one of
    // the window's widgets is meant for the window.
    if (!watched->isWidgetType() || static_cast<QWidget*>(watched)->window() != &window_
        || QApplication::activeModalWidget() != nullptr || QApplication::activePopupWidget() != nullptr) {
        return false;
    }
    // An untaken key climbs to the parents of its receiver; only its first
    // delivery counts. While the window is not the active one (no window
    // manager has made it so yet) its keys go to its own focus widget.
    QWidget* receiver = QApplication::focusWidget();
    if (receiver == nullptr || receiver->window() != &window_) {
        receiver = window_.focusWidget();
    }
    if (receiver == nullptr) {
        receiver = &window_;
    }
    if (watched != receiver) {
        return false;
    }
    // The menu bar has the keyboard once F10 or Alt has opened it, while one
    // of its titles is lit: the arrows are for its menus then.
    if (const auto* bar = qobject_cast<QMenuBar*>(receiver);
        bar != nullptr && bar->activeAction() != nullptr) {
        return false;
    }
    const int keyCode = virtualKeyCode(*event);
    const bool taken = game_.running() && maze::Game::IsGameKey(keyCode);
    if (taken && cameWhileBusy(*event)) {
        return true;
    }
    carryOut(*event);
    return taken;
}

// A step holds its walking frames on the screen for about an eighth of a
// second, handling no events, while a held key repeats every 25 to 40 ms: the
// repeats would queue up and walk on long after the key is let go. So the
// repeats that came while the last command was being carried out are
// dropped; a key pressed anew always counts, and so does a repeat that comes
// after the command. Turns take no time, so a held turning key still turns
// with every repeat.
bool KeyRouter::cameWhileBusy(const QKeyEvent& event) const
{
    // An event without a time stamp (0) cannot be placed, and counts; so does
    // one stamped before the command's press, from a clock that wrapped.
    const std::uint64_t at = event.timestamp();
    return event.isAutoRepeat() && at != 0 && at >= busyFrom_ && at < busyUntil_;
}

// The command's end is put on the keys' clock through the least lag seen
// lately between a press's stamp and the game's clock when it is carried
// out: a press that reached the game late (the machine busy) does not make
// its step end early on the keys' clock.
void KeyRouter::carryOut(const QKeyEvent& event)
{
    const double start = clock_.secondsSinceMidnight();
    game_.KeyCommand(virtualKeyCode(event), shiftState(event.modifiers()));
    double seconds = clock_.secondsSinceMidnight() - start;
    if (seconds < 0) {
        seconds += 86400;  // past midnight
    }
    const std::uint64_t at = event.timestamp();
    if (at == 0) {
        return;
    }
    const auto startMs = static_cast<std::int64_t>(std::llround(start * 1000));
    lags_[nextLag_] = startMs - static_cast<std::int64_t>(at);
    nextLag_ = (nextLag_ + 1) % lags_.size();
    lagsSeen_ = std::min(lagsSeen_ + 1, lags_.size());
    const std::int64_t least =
        *std::min_element(lags_.begin(), lags_.begin() + static_cast<std::ptrdiff_t>(lagsSeen_));
    const std::int64_t end = startMs + std::llround(seconds * 1000) - least;
    if (at < busyFrom_ || at >= busyUntil_) {
        busyFrom_ = at;
    }
    busyUntil_ = static_cast<std::uint64_t>(std::max(end, static_cast<std::int64_t>(at)));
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

// Without a window manager nothing gives the keyboard back when a window
// closes, and the keys would go nowhere until the player clicked the main
// window. A window that belongs to another one (a box over the settings)
// leaves the keyboard to that one; menus and tips never took it.
void KeyRouter::windowHidden(QObject* watched)
{
    if (!watched->isWidgetType() || watched == &window_) {
        return;
    }
    const auto* widget = static_cast<QWidget*>(watched);
    const Qt::WindowType type = widget->windowType();
    if (!widget->isWindow() || type == Qt::Popup || type == Qt::ToolTip) {
        return;
    }
    const QWidget* owner = widget->parentWidget() != nullptr ? widget->parentWidget()->window() : nullptr;
    if (owner != nullptr && owner != &window_) {
        return;
    }
    // Once the window is fully gone, and unless another dialog or menu of the
    // game has the keyboard by then.
    QTimer::singleShot(0, this, [this] {
        if (window_.isVisible() && QApplication::activeModalWidget() == nullptr
            && QApplication::activePopupWidget() == nullptr && takeKeyboardBack_) {
            takeKeyboardBack_();
        }
    });
}

}  // namespace ui

// Turns Qt's key and mouse events into the key codes and the shift state the
// game's commands are written for: the virtual-key codes of the classic window
// system, and 1 for Shift, 2 for Ctrl, 4 for Alt added together.
#pragma once

#include <Qt>

class QKeyEvent;

namespace ui {

// The virtual-key code of a Qt key; keys of the numeric keypad (with
// Qt::KeypadModifier) give the keypad codes while NumLock makes them digits.
// 0 for a key the game has no code for.
int virtualKeyCode(int qtKey, Qt::KeyboardModifiers modifiers);
int virtualKeyCode(const QKeyEvent& event);

// Shift 1, Ctrl 2, Alt 4; the keypad modifier is no part of it.
int shiftState(Qt::KeyboardModifiers modifiers);

// The game's code for a mouse button (left 1, right 2, middle 4); 0 for a
// button the game has none for.
int buttonCode(Qt::MouseButton button);

}  // namespace ui

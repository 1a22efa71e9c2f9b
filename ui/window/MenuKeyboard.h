// The menu bar from the keyboard: F10 opens the first menu, and the arrows,
// Return and Escape reach every command, under every style.
#pragma once

#include <QObject>
#include <QPointer>

class QMenu;
class QMenuBar;
class QWidget;

namespace ui {

class MenuKeyboard : public QObject {
public:
    // F10 becomes a key of window; first is the bar's first menu.
    MenuKeyboard(QWidget& window, QMenuBar& bar, QMenu& first);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void openFirstMenu();
    void giveKeyboardBack();

    QMenuBar& bar_;
    QMenu& first_;
    // What had the keyboard when F10 gave it to the bar.
    QPointer<QWidget> focusBefore_;
};

}  // namespace ui

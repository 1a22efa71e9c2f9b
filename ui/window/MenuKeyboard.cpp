// F10 and the menu bar's keyboard handling, which some styles leave out.
#include "ui/window/MenuKeyboard.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QMenuBar>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QTimer>

namespace ui {

namespace {

// The menu bar answers the keyboard as the classic window system's does: Alt
// or F10, then the arrows, Return and Escape. Some styles (Adwaita among
// them) leave that out, and then a command on the bar itself, such as 設定,
// cannot be chosen from the keyboard.
class KeyboardMenuBarStyle : public QProxyStyle {
public:
    using QProxyStyle::QProxyStyle;
    int styleHint(StyleHint hint, const QStyleOption* option, const QWidget* widget,
                  QStyleHintReturn* returnData) const override
    {
        if (hint == SH_MenuBar_AltKeyNavigation) {
            return 1;
        }
        return QProxyStyle::styleHint(hint, option, widget, returnData);
    }
};

}  // namespace

MenuKeyboard::MenuKeyboard(QWidget& window, QMenuBar& bar, QMenu& first)
    : QObject(&bar), bar_(bar), first_(first)
{
    // Drawn by the application's style all the same.
    auto* style = new KeyboardMenuBarStyle(QStyleFactory::create(QApplication::style()->name()));
    style->setParent(&bar);
    bar.setStyle(style);

    auto* key = new QAction(&window);
    key->setObjectName(QStringLiteral("menuKey"));
    key->setShortcut(QKeySequence(Qt::Key_F10));
    window.addAction(key);
    connect(key, &QAction::triggered, this, &MenuKeyboard::openFirstMenu);
    bar.installEventFilter(this);
}

// The bar takes the keyboard, so that it keeps it on 設定, which opens no menu.
void MenuKeyboard::openFirstMenu()
{
    if (QApplication::focusWidget() != &bar_) {
        focusBefore_ = QApplication::focusWidget();
    }
    bar_.setFocus(Qt::MenuBarFocusReason);
    bar_.setActiveAction(first_.menuAction());
}

bool MenuKeyboard::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == &bar_ && event->type() == QEvent::KeyPress
        && static_cast<QKeyEvent*>(event)->key() == Qt::Key_Escape) {
        // Once the bar has dealt with it.
        QTimer::singleShot(0, this, &MenuKeyboard::giveKeyboardBack);
    }
    return false;
}

// Once Escape has left the bar, the control that had the keyboard before F10
// has it again.
void MenuKeyboard::giveKeyboardBack()
{
    if (!bar_.hasFocus() || bar_.activeAction() != nullptr || QApplication::activePopupWidget() != nullptr) {
        return;
    }
    if (focusBefore_) {
        focusBefore_->setFocus(Qt::MenuBarFocusReason);
    } else {
        bar_.clearFocus();
    }
}

}  // namespace ui

// The settings dialog's option groups by keyboard: one Tab stop a group, on
// its selected button, and arrows that choose as radio buttons do.
#include <QAbstractButton>
#include <QButtonGroup>
#include <QKeyEvent>

#include "ui/dialogs/SettingsDialog.h"

namespace ui {

// Only the selected button of a group takes the focus from Tab (the first
// one while none is selected); the others are reached by the arrows.
void SettingsDialog::tabStopOnSelected(QButtonGroup* group)
{
    const QList<QAbstractButton*> buttons = group->buttons();
    QAbstractButton* stop = group->checkedButton() ? group->checkedButton() : buttons.front();
    for (QAbstractButton* button : buttons) {
        button->setFocusPolicy(button == stop ? Qt::StrongFocus : Qt::ClickFocus);
    }
}

// An arrow moves to the group's next or previous button, round the ends, and
// chooses it as a click does, so that the same reactions follow.
bool SettingsDialog::optionArrow(QAbstractButton* button, QKeyEvent* key)
{
    int step = 0;
    switch (key->key()) {
    case Qt::Key_Up:
    case Qt::Key_Left: step = -1; break;
    case Qt::Key_Down:
    case Qt::Key_Right: step = 1; break;
    default: return false;
    }
    if (key->modifiers() & ~Qt::KeypadModifier) {
        return false;
    }
    const QList<QAbstractButton*> buttons = button->group()->buttons();
    const qsizetype count = buttons.size();
    qsizetype index = buttons.indexOf(button);
    for (qsizetype tried = 1; tried < count; ++tried) {
        index = (index + step + count) % count;
        QAbstractButton* next = buttons[index];
        if (next->isEnabled() && next->isVisibleTo(this)) {
            next->setFocus(Qt::TabFocusReason);
            if (!next->isChecked()) {
                next->click();
            }
            break;
        }
    }
    return true;
}

}  // namespace ui

// The settings dialog over fakes of the window's colours and of the message
// boxes, with the helpers its tests share: its controls by name, typing, and
// keys sent where the keyboard focus is.
#pragma once

#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QtTest>

#include "tests/fakes/Services.h"
#include "ui/dialogs/SettingsDialog.h"

namespace maze::testing {

using Shown = Box;

class FakeColours : public ui::WindowColours {
public:
    void setBackgroundColour(std::optional<maze::Rgb> colour) override { background.push_back(colour); }
    void setLabel1TextColour(int index, maze::Rgb colour) override { text.push_back({index, colour}); }
    std::vector<std::optional<maze::Rgb>> background;
    std::vector<std::pair<int, maze::Rgb>> text;
};

inline const Shown kSizeRange{maze::BoxKind::Exclamation, "迷路の大きさはX,Y共5以上60以内です。"};
inline const Shown kSizeSetTo5{maze::BoxKind::Plain, "大きさを 5 に設定します。"};
inline const Shown kBothSetTo5{maze::BoxKind::Plain, "Xn=5 Yn=5 に設定します。"};
inline const Shown kPointRange{maze::BoxKind::Exclamation, "０から５までの範囲です。"};

template <typename T>
T* control(QWidget& dialog, const QString& name)
{
    T* found = dialog.findChild<T*>(name);
    if (!found) {
        qFatal("no control %s", qPrintable(name));
    }
    return found;
}

inline QRadioButton* sizeButton(QWidget& d, int i)
{
    return control<QRadioButton>(d, QStringLiteral("Option1_%1").arg(i));
}
inline QRadioButton* colourButton(QWidget& d, int i)
{
    return control<QRadioButton>(d, QStringLiteral("Option2_%1").arg(i));
}
inline QLineEdit* sizeField(QWidget& d, int i)
{
    return control<QLineEdit>(d, QStringLiteral("Text1_%1").arg(i));
}
inline QLineEdit* pointField(QWidget& d)
{
    return control<QLineEdit>(d, QStringLiteral("Text2"));
}
inline QPushButton* command(QWidget& d, int i)
{
    return control<QPushButton>(d, QStringLiteral("Command1_%1").arg(i));
}

// Types the text key by key; characters beyond ASCII come as they would from an input method.
inline void typeInto(QWidget* widget, const QString& text)
{
    for (QChar ch : text) {
        if (ch.unicode() < 128) {
            QTest::keyClick(widget, static_cast<char>(ch.unicode()));
        } else {
            QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(ch), Qt::NoModifier);
        }
    }
}

inline int checkedIndex(QWidget& d, QRadioButton* (*button)(QWidget&, int), int count)
{
    for (int i = 0; i < count; ++i) {
        if (button(d, i)->isChecked()) {
            return i;
        }
    }
    return -1;
}

class SettingsDialogRig {
protected:
    maze::GameState state_;
    FakeColours colours_;
    FakeBoxes boxes_;

    std::unique_ptr<ui::SettingsDialog> makeDialog()
    {
        return std::make_unique<ui::SettingsDialog>(state_, colours_, boxes_);
    }

    // Shows the dialog modelessly and waits until it has the keyboard.
    std::unique_ptr<ui::SettingsDialog> shownDialog()
    {
        auto dialog = makeDialog();
        dialog->show();
        dialog->activateWindow();
        if (!QTest::qWaitForWindowActive(dialog.get())) {
            qFatal("the dialog never became active");
        }
        return dialog;
    }

    void focusField(QLineEdit* field)
    {
        field->setFocus(Qt::OtherFocusReason);
        QTRY_VERIFY(field->hasFocus());
    }

    static QString focusName()
    {
        const QWidget* focus = QApplication::focusWidget();
        return focus != nullptr ? focus->objectName() : QStringLiteral("(none)");
    }

    // A key sent where the application routes it, to the control with the
    // focus; the name of the control that has the focus afterwards.
    static QString pressAtFocus(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        QWidget* focus = QApplication::focusWidget();
        if (focus == nullptr) {
            return QStringLiteral("(none)");
        }
        QTest::keyClick(focus, key, modifiers);
        return focusName();
    }

    // For init: a fresh game state and fakes that start afresh.
    void resetRig()
    {
        state_ = maze::GameState{};
        colours_ = FakeColours{};
        boxes_.shown.clear();
    }
};

}  // namespace maze::testing

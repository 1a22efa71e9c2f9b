// The settings dialog offscreen: its start from the current values, the size
// fields' key filter and leave check, the checkpoint field, OK and CANCEL, and
// the colour it applies.
#include <QAccessible>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QClipboard>
#include <QCloseEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QtTest>

#include "ui/Layout.h"
#include "ui/SettingsDialog.h"
#include "tests/fakes/Services.h"

namespace {

using maze::testing::FakeBoxes;
using Shown = maze::testing::Box;

// Stands in for the window whose colours the dialog sets. It keeps the calls in order instead of
// painting, so a test can compare the whole list and notice a missing, repeated or wrong call.
class FakeColours : public ui::WindowColours {
public:
    void setBackgroundColour(std::optional<maze::Rgb> colour) override
    {
        background.push_back(colour);
    }
    void setLabel1TextColour(int index, maze::Rgb colour) override
    {
        text.push_back({index, colour});
    }
    // An empty vector means that no call was made. One element holding no colour means a call that
    // asked for the system background, which is what the "system" row of applyColor expects.
    std::vector<std::optional<maze::Rgb>> background;
    // Pairs of label index and colour, in call order. applyColor expects exactly one entry, with
    // index 0.
    std::vector<std::pair<int, maze::Rgb>> text;
};

// The expected message boxes, compared by kind and text. kSizeRange is followed by kSizeSetTo5
// when a single size field is corrected on leaving it, and by kBothSetTo5 when OK rejects the pair
// of sizes. kPointRange stands alone.
const Shown kSizeRange{maze::BoxKind::Exclamation, "迷路の大きさはX,Y共5以上60以内です。"};
const Shown kSizeSetTo5{maze::BoxKind::Plain, "大きさを 5 に設定します。"};
const Shown kBothSetTo5{maze::BoxKind::Plain, "Xn=5 Yn=5 に設定します。"};
const Shown kPointRange{maze::BoxKind::Exclamation, "０から５までの範囲です。"};

// Finds a control by object name and type at any depth, so the colour buttons inside Frame1 are
// reached as well. A wrong name or type ends the whole test program through qFatal, which is why
// callers use the result without a null check.
template <typename T>
T* control(QWidget& dialog, const QString& name)
{
    T* found = dialog.findChild<T*>(name);
    if (!found)
        qFatal("no control %s", qPrintable(name));
    return found;
}

// Indices 0 to 3 select 8 x 8, 12 x 12, 20 x 20 and FREE, the same numbers that SepFlag stores.
QRadioButton* sizeButton(QWidget& d, int i)
{
    return control<QRadioButton>(d, QStringLiteral("Option1_%1").arg(i));
}
// Indices 0 to 5 match the values of ColorFlag, with 0 for the system colour.
QRadioButton* colourButton(QWidget& d, int i)
{
    return control<QRadioButton>(d, QStringLiteral("Option2_%1").arg(i));
}
// Index 0 is the X field and 1 the Y field. Both are enabled only while FREE is selected.
QLineEdit* sizeField(QWidget& d, int i)
{
    return control<QLineEdit>(d, QStringLiteral("Text1_%1").arg(i));
}
QLineEdit* pointField(QWidget& d)
{
    return control<QLineEdit>(d, QStringLiteral("Text2"));
}
// Index 0 is OK and 1 is CANCEL.
QPushButton* command(QWidget& d, int i)
{
    return control<QPushButton>(d, QStringLiteral("Command1_%1").arg(i));
}

// Types the text key by key; characters beyond ASCII come as they would from an input method.
void typeInto(QWidget* widget, const QString& text)
{
    // The char form of keyClick takes ASCII only, so anything else is sent as a key event that
    // carries its text. For "３4" the first character arrives with Key_unknown and the text "３",
    // the second as an ordinary press of 4.
    for (QChar ch : text) {
        if (ch.unicode() < 128)
            QTest::keyClick(widget, static_cast<char>(ch.unicode()));
        else
            QTest::sendKeyEvent(QTest::Click, widget, Qt::Key_unknown, QString(ch), Qt::NoModifier);
    }
}

// Takes sizeButton or colourButton as the function pointer, so one loop serves both groups. It
// gives the first checked index below count, or -1 if none is checked. count must not exceed the
// size of the group, since asking for a button that does not exist ends the program.
int checkedIndex(QWidget& d, QRadioButton* (*button)(QWidget&, int), int count)
{
    for (int i = 0; i < count; ++i) {
        if (button(d, i)->isChecked())
            return i;
    }
    return -1;
}

}  // namespace

// Qt Test runs every slot and data row on one object, so the members below carry over from one
// test to the next unless init() resets them. A test first fills state_, then makes the dialog,
// acts on it, and finally reads state_, colours_ and boxes_.
class SettingsDialogTest : public QObject {
    Q_OBJECT

private:
    // The dialog reads its starting values from here and OK writes its choices back. It is a
    // member, so it outlives the dialogs that the tests create as locals.
    maze::GameState state_;
    FakeColours colours_;
    FakeBoxes boxes_;

    // Set state_ before calling this: the dialog takes its starting values when it is made, and
    // later changes to state_ do not move its controls. The range message for a bad checkpoint
    // count also appears at this point.
    std::unique_ptr<ui::SettingsDialog> makeDialog()
    {
        return std::make_unique<ui::SettingsDialog>(state_, colours_, boxes_);
    }

    // Shows the dialog modelessly and waits until it has the keyboard.
    std::unique_ptr<ui::SettingsDialog> shownDialog()
    {
        // Tests that follow the keyboard focus need this instead of makeDialog(), because a widget
        // has the focus only while its window is the active one. Without the wait, the first
        // hasFocus() or focusName() could run too early.
        auto dialog = makeDialog();
        dialog->show();
        dialog->activateWindow();
        if (!QTest::qWaitForWindowActive(dialog.get()))
            qFatal("the dialog never became active");
        return dialog;
    }

    void focusField(QLineEdit* field)
    {
        field->setFocus(Qt::OtherFocusReason);
        // The macro polls, since the focus may arrive only after events are processed. On failure
        // it returns from this helper alone; the calling test is marked as failed but carries on.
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
        // The focus is looked up again on each call, so repeated calls walk from control to
        // control the way a user would. Sending every key to one fixed widget would not show where
        // the next Tab starts.
        QWidget* focus = QApplication::focusWidget();
        if (focus == nullptr)
            return QStringLiteral("(none)");
        QTest::keyClick(focus, key, modifiers);
        return focusName();
    }

private slots:
    void initTestCase()
    {
        ui::installFontSubstitutions();
    }

    // Runs before every test function and every data row. Without it, boxes and colours recorded
    // by one row would be counted in the next, and values written by OK would become the next
    // dialog's starting point.
    void init()
    {
        state_ = maze::GameState{};
        colours_ = FakeColours{};
        boxes_.shown.clear();
    }

    void layout()
    {
        auto dialog = makeDialog();
        QVERIFY(!dialog->isVisible());
        QCOMPARE(dialog->windowTitle(), QStringLiteral("迷路"));
        QCOMPARE(dialog->minimumSize(), QSize(ui::twips(5544), ui::twips(2976)));
        // Equal minimum and maximum sizes are what make the dialog fixed in size.
        QCOMPARE(dialog->maximumSize(), dialog->minimumSize());
        QCOMPARE(dialog->pos(), QPoint(ui::twips(888), ui::twips(1656)));
        QVERIFY(!(dialog->windowFlags() & Qt::WindowCloseButtonHint));
        QCOMPARE(sizeButton(*dialog, 1)->geometry(), ui::twipsRect(180, 1110, 1335, 315));
        QCOMPARE(sizeField(*dialog, 1)->geometry(), ui::twipsRect(2064, 1380, 792, 432));
        QCOMPARE(command(*dialog, 1)->geometry(), ui::twipsRect(4440, 660, 1035, 315));
        QCOMPARE(pointField(*dialog)->geometry(), ui::twipsRect(5076, 1476, 336, 408));
        // The colour buttons are placed inside their frame.
        QCOMPARE(colourButton(*dialog, 3)->parentWidget()->objectName(), QStringLiteral("Frame1"));
        QCOMPARE(colourButton(*dialog, 3)->geometry(), ui::twipsRect(2544, 336, 780, 264));
        // These limits cut input before any range check sees it: "123" becomes "12" in a size
        // field, and a second digit never enters the checkpoint field.
        QCOMPARE(sizeField(*dialog, 0)->maxLength(), 2);
        QCOMPARE(pointField(*dialog)->maxLength(), 1);
        // Push buttons in a QDialog are autoDefault unless told otherwise, and Enter would then
        // press one of them. enterAndEscapePressNeitherButton depends on both properties being
        // off.
        for (int i = 0; i < 2; ++i) {
            QVERIFY(!command(*dialog, i)->autoDefault());
            QVERIFY(!command(*dialog, i)->isDefault());
        }
        // Every control lies inside the dialog.
        for (QWidget* child : dialog->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
            QVERIFY2(dialog->rect().contains(child->geometry()), qPrintable(child->objectName()));
    }

    // Only OK and CANCEL end the dialog: a close from the window system is refused.
    void aCloseFromTheWindowSystemIsRefused()
    {
        auto dialog = shownDialog();
        // close() returns false when the dialog ignores the close event. The visibility check is
        // still needed, because a result of 0 is both the untouched value and QDialog::Rejected.
        QVERIFY(!dialog->close());
        QVERIFY(dialog->isVisible());
        QCOMPARE(dialog->result(), 0);
    }

    // The columns up to "points" are the stored values, the rest is what the dialog must show for
    // them. The size fields are filled only for size choice 3: "free 30 x 12" shows 30 and 12,
    // while choice 7 with the same sizes falls back to button 0 and leaves both fields empty.
    void initialisation_data()
    {
        QTest::addColumn<int>("ldisp");
        QTest::addColumn<int>("sep");
        QTest::addColumn<int>("xn");
        QTest::addColumn<int>("yn");
        QTest::addColumn<int>("colour");
        QTest::addColumn<int>("points");
        QTest::addColumn<bool>("ticked");
        QTest::addColumn<int>("sizeButton");
        QTest::addColumn<QString>("x");
        QTest::addColumn<QString>("y");
        QTest::addColumn<int>("colourButton");
        QTest::addColumn<QString>("pointText");
        QTest::addColumn<bool>("rangeMessage");

        QTest::newRow("first run") << 1 << 0 << 8 << 8 << 0 << 3
                                   << true << 0 << "" << "" << 0 << "3" << false;
        QTest::newRow("12 x 12, yellow, no position") << 0 << 1 << 12 << 12 << 5 << 0
                                   << false << 1 << "" << "" << 5 << "0" << false;
        QTest::newRow("free 30 x 12") << 1 << 3 << 30 << 12 << 2 << 5
                                   << true << 3 << "30" << "12" << 2 << "5" << false;
        QTest::newRow("size choice above range") << 1 << 7 << 30 << 12 << 1 << 3
                                   << true << 0 << "" << "" << 1 << "3" << false;
        QTest::newRow("size choice negative") << 1 << -1 << 30 << 12 << 1 << 3
                                   << true << 0 << "" << "" << 1 << "3" << false;
        QTest::newRow("colour above range") << 1 << 2 << 20 << 20 << 9 << 3
                                   << true << 2 << "" << "" << 0 << "3" << false;
        QTest::newRow("colour negative") << 1 << 2 << 20 << 20 << -1 << 3
                                   << true << 2 << "" << "" << 0 << "3" << false;
        // Only the value 1 ticks the box; any other non-zero value counts as off.
        QTest::newRow("position flag other than 1") << 2 << 0 << 8 << 8 << 0 << 3
                                   << false << 0 << "" << "" << 0 << "3" << false;
        QTest::newRow("checkpoints above range") << 1 << 0 << 8 << 8 << 0 << 7
                                   << true << 0 << "" << "" << 0 << "0" << true;
        // Cutting 12 to the field's single character would leave "1", which looks valid. The row
        // requires "0" and the message instead, so the stored number has to be judged before it is
        // shortened.
        QTest::newRow("checkpoints of two digits") << 1 << 0 << 8 << 8 << 0 << 12
                                   << true << 0 << "" << "" << 0 << "0" << true;
        QTest::newRow("checkpoints negative") << 1 << 0 << 8 << 8 << 0 << -3
                                   << true << 0 << "" << "" << 0 << "0" << true;
    }

    void initialisation()
    {
        QFETCH(int, ldisp);
        QFETCH(int, sep);
        QFETCH(int, xn);
        QFETCH(int, yn);
        QFETCH(int, colour);
        QFETCH(int, points);
        state_.LdispFlag = static_cast<std::int16_t>(ldisp);
        state_.SepFlag = static_cast<std::int16_t>(sep);
        state_.Xn = static_cast<std::int16_t>(xn);
        state_.Yn = static_cast<std::int16_t>(yn);
        state_.ColorFlag = static_cast<std::int16_t>(colour);
        state_.PointKazu = static_cast<std::int16_t>(points);
        // A copy taken before the dialog exists, to show at the end that making it wrote nothing
        // back, not even where it displays a corrected value: 7 checkpoints show as "0" but stay 7
        // in state_.
        const maze::GameState before = state_;

        auto dialog = makeDialog();
        QTEST(control<QCheckBox>(*dialog, QStringLiteral("Check1"))->isChecked(), "ticked");
        QTEST(checkedIndex(*dialog, sizeButton, 4), "sizeButton");
        QTEST(sizeField(*dialog, 0)->text(), "x");
        QTEST(sizeField(*dialog, 1)->text(), "y");
        // This declares a local int that hides the helper function sizeButton for the rest of the
        // slot. The checkedIndex call that passes the helper therefore has to stay above this
        // line.
        QFETCH(int, sizeButton);
        QCOMPARE(sizeField(*dialog, 0)->isEnabled(), sizeButton == 3);
        QCOMPARE(sizeField(*dialog, 1)->isEnabled(), sizeButton == 3);
        QTEST(checkedIndex(*dialog, colourButton, 6), "colourButton");
        QTEST(dialog->selectedColour(), "colourButton");
        QTEST(pointField(*dialog)->text(), "pointText");
        QFETCH(bool, rangeMessage);
        QCOMPARE(boxes_.shown, rangeMessage ? std::vector<Shown>{kPointRange} : std::vector<Shown>{});
        // Creating the dialog changes no value.
        QCOMPARE(state_.PointKazu, before.PointKazu);
        QCOMPARE(state_.SepFlag, before.SepFlag);
        QVERIFY(colours_.background.empty());
    }

    // The row names show the byte order of the colours: light yellow is 0x80FFFF and light cyan
    // 0xFFFF80, so red is in the lowest byte and blue in the highest. Black is the one background
    // that gets white text; the others get black.
    void applyColor_data()
    {
        QTest::addColumn<int>("colourFlag");
        QTest::addColumn<std::optional<maze::Rgb>>("background");
        QTest::addColumn<maze::Rgb>("text");
        QTest::addColumn<int>("applied");
        QTest::newRow("system") << 0 << std::optional<maze::Rgb>() << maze::Rgb(0) << 0;
        QTest::newRow("white") << 1 << std::optional<maze::Rgb>(0xFFFFFF) << maze::Rgb(0) << 1;
        QTest::newRow("black") << 2 << std::optional<maze::Rgb>(0x000000) << maze::Rgb(0xFFFFFF)
                               << 2;
        QTest::newRow("light cyan") << 3 << std::optional<maze::Rgb>(0xFFFF80) << maze::Rgb(0) << 3;
        QTest::newRow("light green") << 4 << std::optional<maze::Rgb>(0x80FF80) << maze::Rgb(0)
                                     << 4;
        QTest::newRow("light yellow") << 5 << std::optional<maze::Rgb>(0x80FFFF) << maze::Rgb(0)
                                      << 5;
        // A stored colour the dialog does not know leaves SYSTEM selected.
        QTest::newRow("unknown colour") << 9 << std::optional<maze::Rgb>() << maze::Rgb(0) << 0;
    }

    void applyColor()
    {
        QFETCH(int, colourFlag);
        state_.ColorFlag = static_cast<std::int16_t>(colourFlag);
        auto dialog = makeDialog();
        ui::ApplyColor(state_, *dialog, colours_);
        QFETCH(std::optional<maze::Rgb>, background);
        QFETCH(maze::Rgb, text);
        QCOMPARE(colours_.background, std::vector<std::optional<maze::Rgb>>{background});
        QCOMPARE(colours_.text, (std::vector<std::pair<int, maze::Rgb>>{{0, text}}));
        // ApplyColor writes the selected button back to ColorFlag. A stored 9 selects SYSTEM when
        // the dialog is made, so the flag becomes 0 here.
        QTEST(int(state_.ColorFlag), "applied");
    }

    void applyColorWithNoButtonSelectedChangesNothing()
    {
        state_.ColorFlag = 4;
        auto dialog = makeDialog();
        QButtonGroup* group = colourButton(*dialog, 4)->group();
        // An exclusive group does not let its checked button be unchecked. Switching exclusivity
        // off is the way to reach the state with no selection, in which selectedColour() gives -1
        // and ApplyColor must leave both the window and the flag alone.
        group->setExclusive(false);
        colourButton(*dialog, 4)->setChecked(false);
        QCOMPARE(dialog->selectedColour(), -1);
        ui::ApplyColor(state_, *dialog, colours_);
        QVERIFY(colours_.background.empty());
        QVERIFY(colours_.text.empty());
        QCOMPARE(state_.ColorFlag, std::int16_t(4));
    }

    void sizeFieldsAreEnabledExactlyWhileFreeIsSelected()
    {
        state_.SepFlag = 3;
        state_.Xn = 30;
        state_.Yn = 12;
        auto dialog = makeDialog();
        // The dialog starts on FREE, so this order leaves it, returns to it, and also passes
        // between two fixed sizes. Ending on 3 gives the check after the loop its expected value.
        for (int i : {1, 3, 0, 2, 3}) {
            sizeButton(*dialog, i)->click();
            QCOMPARE(sizeField(*dialog, 0)->isEnabled(), i == 3);
            QCOMPARE(sizeField(*dialog, 1)->isEnabled(), i == 3);
            // Their text stays as it was.
            QCOMPARE(sizeField(*dialog, 0)->text(), QStringLiteral("30"));
        }
        QCOMPARE(checkedIndex(*dialog, sizeButton, 4), 3);
    }

    void typingIntoASizeField_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("text");
        QTest::newRow("two digits") << "42" << "42";
        // Keys are filtered one at a time: the "a" is dropped and the digits around it stay,
        // giving "12". Pasting differs, as there a single bad character refuses the whole text.
        QTest::newRow("letters between") << "1a2" << "12";
        QTest::newRow("letters only") << "abc" << "";
        QTest::newRow("third digit") << "123" << "12";
        QTest::newRow("sign and blank") << "- 7" << "7";
        QTest::newRow("point") << "5.5" << "55";
        // Unicode also classes the full-width ３ as a digit, so a filter built on QChar::isDigit
        // would let it in. Only the ASCII digits may pass.
        QTest::newRow("full-width digit") << "３4" << "4";
    }

    void typingIntoASizeField()
    {
        QFETCH(QString, typed);
        // FREE must be the stored choice, because a disabled field ignores key presses and every
        // row would then end with empty text.
        state_.SepFlag = 3;
        state_.Xn = state_.Yn = 20;
        auto dialog = makeDialog();
        QLineEdit* field = sizeField(*dialog, 1);
        field->clear();
        typeInto(field, typed);
        QTEST(field->text(), "text");
        QVERIFY(boxes_.shown.empty());
    }

    void backspaceIsAccepted()
    {
        state_.SepFlag = 3;
        state_.Xn = state_.Yn = 20;
        auto dialog = makeDialog();
        QLineEdit* field = sizeField(*dialog, 0);
        field->clear();
        QTest::keyClicks(field, QStringLiteral("12"));
        // Backspace arrives as a key press like any other, so a filter that admits nothing but
        // digits would swallow it. Here "12" loses its 2 and the 3 then gives "13"; with Backspace
        // refused, the text would stay "12".
        QTest::keyClick(field, Qt::Key_Backspace);
        QTest::keyClicks(field, QStringLiteral("3"));
        QCOMPARE(field->text(), QStringLiteral("13"));
    }

    // A paste passes by the filter on typed characters, so the field has to check the text as a
    // whole. "4x" is refused outright and does not become "4", while "123" is only cut to the
    // two-character limit.
    void pastingKeepsTheFieldToDigits_data()
    {
        QTest::addColumn<QString>("clipboard");
        QTest::addColumn<QString>("text");
        QTest::newRow("digits") << "42" << "42";
        QTest::newRow("digits and letters") << "4x" << "";
        QTest::newRow("negative") << "-5" << "";
        QTest::newRow("too long") << "123" << "12";
    }

    void pastingKeepsTheFieldToDigits()
    {
        QFETCH(QString, clipboard);
        state_.SepFlag = 3;
        auto dialog = makeDialog();
        QApplication::clipboard()->setText(clipboard);
        // Covers both ways in: the X field is pasted into by a direct call and the Y field by
        // Ctrl+V, which must also get past the key filter.
        for (bool byKey : {false, true}) {
            QLineEdit* field = sizeField(*dialog, byKey ? 1 : 0);
            field->clear();
            if (byKey)
                QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
            else
                field->paste();
            QTEST(field->text(), "text");
        }
    }

    void enterInTheFirstSizeFieldMovesOnAndChecksIt()
    {
        state_.SepFlag = 3;
        auto dialog = shownDialog();
        QLineEdit* x = sizeField(*dialog, 0);
        QLineEdit* y = sizeField(*dialog, 1);
        focusField(x);
        x->clear();
        QTest::keyClicks(x, QStringLiteral("75"));
        // Return moves the focus to Y, and that loss of focus is what triggers the leave check on
        // X. As 75 is above 60, both messages appear and X is set to 5. The dialog stays open, so
        // Return has not acted as OK.
        QTest::keyClick(x, Qt::Key_Return);
        QTRY_VERIFY(y->hasFocus());
        QCOMPARE(x->text(), QStringLiteral("5"));
        QCOMPARE(boxes_.shown, (std::vector<Shown>{kSizeRange, kSizeSetTo5}));
        QVERIFY(dialog->isVisible());
    }

    void enterInTheSecondSizeFieldDoesNothing()
    {
        state_.SepFlag = 3;
        state_.Xn = state_.Yn = 40;
        auto dialog = shownDialog();
        QLineEdit* y = sizeField(*dialog, 1);
        focusField(y);
        // The keypad Enter and the main Return have different key codes, so each is tried. 40 is
        // in range, which means that a silent box list alone would not prove much; the focus check
        // shows that the field was not left.
        QTest::keyClick(y, Qt::Key_Enter);
        QTest::keyClick(y, Qt::Key_Return);
        QVERIFY(y->hasFocus());
        QCOMPARE(y->text(), QStringLiteral("40"));
        QVERIFY(boxes_.shown.empty());
        QVERIFY(dialog->isVisible());
        QCOMPARE(dialog->result(), 0);
    }

    // The accepted range is 5 to 60 with both ends included, so 4 and 61 are replaced by 5 while 5
    // and 60 pass. An empty field is left as it is without a message; OK deals with it later.
    void leavingASizeField_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("messages");
        QTest::newRow("zero") << "0" << "5" << true;
        QTest::newRow("too large") << "75" << "5" << true;
        QTest::newRow("just too small") << "4" << "5" << true;
        QTest::newRow("smallest") << "5" << "5" << false;
        QTest::newRow("largest") << "60" << "60" << false;
        QTest::newRow("just too large") << "61" << "5" << true;
        QTest::newRow("empty") << "" << "" << false;
    }

    void leavingASizeField()
    {
        QFETCH(QString, typed);
        QFETCH(bool, messages);
        state_.SepFlag = 3;
        auto dialog = shownDialog();
        for (int i : {0, 1}) {
            // Both fields are checked in one row, so the messages from X must be dropped before Y
            // is tried. Otherwise the second comparison would see four boxes where two are
            // expected.
            boxes_.shown.clear();
            QLineEdit* field = sizeField(*dialog, i);
            focusField(field);
            field->clear();
            QTest::keyClicks(field, typed);
            QTest::keyClick(field, Qt::Key_Tab);
            QTRY_VERIFY(!field->hasFocus());
            QTEST(field->text(), "text");
            QCOMPARE(boxes_.shown, (messages ? std::vector<Shown>{kSizeRange, kSizeSetTo5}
                                             : std::vector<Shown>{}));
        }
    }

    // The range check answers while typing: 7 turns into "0" with a message before OK is pressed.
    // Letters and signs are neither filtered nor reported; "a" stays in the field and OK stores 0
    // for it.
    void theCheckpointField_data()
    {
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("message");
        QTest::addColumn<int>("points");  // after OK
        QTest::newRow("in range") << "4" << "4" << false << 4;
        QTest::newRow("zero") << "0" << "0" << false << 0;
        QTest::newRow("too many") << "7" << "0" << true << 0;
        QTest::newRow("a letter") << "a" << "a" << false << 0;
        QTest::newRow("a sign") << "-" << "-" << false << 0;
        QTest::newRow("second digit refused") << "23" << "2" << false << 2;
        // The text column holds the state after OK. Until then the field may stay empty, which the
        // test checks separately; OK then fills in "0".
        QTest::newRow("deleted") << "" << "0" << false << 0;
    }

    void theCheckpointField()
    {
        QFETCH(QString, typed);
        QFETCH(bool, message);
        auto dialog = makeDialog();
        QLineEdit* field = pointField(*dialog);
        // The old digit has to go first, because the field holds one character and would refuse
        // anything typed after it.
        field->selectAll();
        QTest::keyClick(field, Qt::Key_Backspace);
        QTest::keyClicks(field, typed);
        if (typed.isEmpty())
            QCOMPARE(field->text(), QString());
        else
            QTEST(field->text(), "text");
        QCOMPARE(boxes_.shown, message ? std::vector<Shown>{kPointRange} : std::vector<Shown>{});

        command(*dialog, 0)->click();
        QTEST(field->text(), "text");
        QTEST(int(state_.PointKazu), "points");
        QCOMPARE(dialog->result(), int(QDialog::Accepted));
    }

    // Two separate checks are told apart here. The leave check corrects one field and OK carries
    // on: with the focus in X, "4" and "40" give 5 x 40 and 4 checkpoints. Without the focus in a
    // field, OK's own check sees the same texts, sets both sizes to 5 and does not take the new
    // checkpoint count, so 2 remains.
    void ok_data()
    {
        QTest::addColumn<int>("button");
        QTest::addColumn<QString>("x");
        QTest::addColumn<QString>("y");
        QTest::addColumn<bool>("ticked");
        QTest::addColumn<int>("colour");
        QTest::addColumn<int>("focus");     // size field holding the focus, or -1
        QTest::addColumn<QString>("press");  // "click", "action" (accessibility) or "mouse"
        QTest::addColumn<int>("sep");
        QTest::addColumn<int>("xn");
        QTest::addColumn<int>("yn");
        QTest::addColumn<int>("points");
        QTest::addColumn<bool>("leaveCheck");  // the messages of leaving a size field
        QTest::addColumn<bool>("fallback");    // the messages of OK's own check

        QTest::newRow("8 x 8") << 0 << "" << "" << true << 0 << -1 << "click" << 0 << 8 << 8 << 4
                               << false << false;
        QTest::newRow("12 x 12") << 1 << "" << "" << false << 1 << -1 << "click" << 1 << 12 << 12
                                 << 4 << false << false;
        QTest::newRow("20 x 20") << 2 << "" << "" << true << 2 << -1 << "click" << 2 << 20 << 20
                                 << 4 << false << false;
        QTest::newRow("free 30 x 12") << 3 << "30" << "12" << true << 3 << -1 << "click" << 3 << 30
                                      << 12 << 4 << false << false;
        QTest::newRow("free 60 x 5") << 3 << "60" << "5" << false << 4 << -1 << "click" << 3 << 60
                                     << 5 << 4 << false << false;
        // The fallback keeps the checkpoint count of before the dialog.
        QTest::newRow("free, one field empty") << 3 << "30" << "" << false << 5 << -1 << "click"
                                               << 3 << 5 << 5 << 2 << false << true;
        QTest::newRow("free, both empty") << 3 << "" << "" << true << 2 << -1 << "click" << 3 << 5
                                          << 5 << 2 << false << true;
        QTest::newRow("free, too small") << 3 << "4" << "40" << true << 1 << -1 << "click" << 3
                                         << 5 << 5 << 2 << false << true;
        // OK pressed while a size field keeps the focus checks that field as
        // leaving it would, the upper bound included, and then goes on.
        QTest::newRow("focus in X, too large, action") << 3 << "75" << "12" << true << 0 << 0
                                                       << "action" << 3 << 5 << 12 << 4 << true
                                                       << false;
        QTest::newRow("focus in Y, just too large, action") << 3 << "30" << "61" << true << 0 << 1
                                                            << "action" << 3 << 30 << 5 << 4
                                                            << true << false;
        QTest::newRow("focus in X, too small, action") << 3 << "4" << "40" << true << 0 << 0
                                                       << "action" << 3 << 5 << 40 << 4 << true
                                                       << false;
        QTest::newRow("focus in X, largest, action") << 3 << "60" << "60" << true << 0 << 0
                                                     << "action" << 3 << 60 << 60 << 4 << false
                                                     << false;
        // The leave check lets an empty field pass in silence, so here it is OK's own check that
        // rejects the pair, although a size field has the focus.
        QTest::newRow("focus in X, empty, action") << 3 << "" << "20" << true << 0 << 0
                                                   << "action" << 3 << 5 << 5 << 2 << false
                                                   << true;
        QTest::newRow("focus in X, too large, click") << 3 << "75" << "12" << true << 0 << 0
                                                      << "click" << 3 << 5 << 12 << 4 << true
                                                      << false;
        // The mouse takes the focus first; the check then runs once, not twice.
        QTest::newRow("focus in X, too large, mouse") << 3 << "75" << "12" << true << 0 << 0
                                                      << "mouse" << 3 << 5 << 12 << 4 << true
                                                      << false;
    }

    void ok()
    {
        QFETCH(int, button);
        QFETCH(QString, x);
        QFETCH(QString, y);
        QFETCH(bool, ticked);
        QFETCH(int, colour);
        QFETCH(int, focus);
        QFETCH(QString, press);
        QFETCH(bool, leaveCheck);
        QFETCH(bool, fallback);
        // Deliberately different from the 4 entered below, so that the stored count shows which
        // path OK took: 4 when the entries were accepted, 2 after the fallback.
        state_.PointKazu = 2;
        auto dialog = makeDialog();
        // The size button comes first because only FREE enables the size fields, and a disabled
        // field could not take the focus later on.
        sizeButton(*dialog, button)->click();
        // Set as if typed and never left: OK acts on what the fields hold.
        sizeField(*dialog, 0)->setText(x);
        sizeField(*dialog, 1)->setText(y);
        control<QCheckBox>(*dialog, QStringLiteral("Check1"))->setChecked(ticked);
        colourButton(*dialog, colour)->click();
        pointField(*dialog)->setText(QStringLiteral("4"));

        QPushButton* ok = command(*dialog, 0);
        // exec() blocks in its own event loop, so the steps must be queued beforehand and run once
        // that loop starts. A failed QVERIFY or QCOMPARE in here returns from the lambda only,
        // without ending exec().
        QTimer::singleShot(0, dialog.get(), [&] {
            if (focus >= 0) {
                QVERIFY(QTest::qWaitForWindowActive(dialog.get()));
                sizeField(*dialog, focus)->setFocus(Qt::OtherFocusReason);
                QCOMPARE(dialog->focusWidget(), sizeField(*dialog, focus));
            }
            if (press == QLatin1String("action")) {
                QAccessibleInterface* face = QAccessible::queryAccessibleInterface(ok);
                QVERIFY(face && face->actionInterface());
                // The accessibility press, like click() below, reaches the button without moving
                // the focus. The size field therefore never gets a focus-out event, and OK has to
                // run the leave check itself.
                face->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
            } else if (press == QLatin1String("mouse")) {
                // A real mouse press gives the button the focus, so the size field is left before
                // the click is handled. Had OK checked it a second time, the box list would be
                // longer than expected.
                QTest::mouseClick(ok, Qt::LeftButton);
            } else {
                ok->click();
            }
        });
        // A failed check above leaves the dialog open: end it so the row fails, not hangs.
        QTimer::singleShot(5000, dialog.get(), [&] { dialog->done(-1); });
        QCOMPARE(dialog->exec(), int(QDialog::Accepted));

        QCOMPARE(int(state_.LdispFlag), ticked ? 1 : 0);
        QTEST(int(state_.SepFlag), "sep");
        QTEST(int(state_.Xn), "xn");
        QTEST(int(state_.Yn), "yn");
        QTEST(int(state_.PointKazu), "points");
        QCOMPARE(int(state_.ColorFlag), colour);
        // The colour is applied on every path, the fallback included.
        QCOMPARE(colours_.background.size(), std::size_t(1));
        std::vector<Shown> messages;
        if (leaveCheck)
            messages.insert(messages.end(), {kSizeRange, kSizeSetTo5});
        if (fallback)
            messages.insert(messages.end(), {kSizeRange, kBothSetTo5});
        QCOMPARE(boxes_.shown, messages);
        // The correction must be visible in the field too, not only in the stored size.
        if (focus >= 0 && leaveCheck)
            QCOMPARE(sizeField(*dialog, focus)->text(), QStringLiteral("5"));
    }

    // Tab and Shift+Tab through the shown dialog, as the keyboard sends them:
    // each option group is entered on its selected button, whatever the stored
    // choice, and the stops follow the dialog's reading order.
    void tabWalksTheDialogInReadingOrder_data()
    {
        QTest::addColumn<int>("sep");
        QTest::addColumn<int>("colour");
        QTest::addColumn<QStringList>("stops");
        const QStringList tail{"Check1", "Command1_0", "Command1_1"};
        // Builds the expected stops for one row. The size fields appear only for FREE, since Tab
        // skips disabled controls: that gives eight stops for FREE and six for a fixed size. Each
        // option group counts as one stop, on its selected button.
        auto stops = [&](const QString& size, bool free, int colour) {
            QStringList all{size};
            if (free)
                all << "Text1_0" << "Text1_1";
            return all << "Text2" << QStringLiteral("Option2_%1").arg(colour) << tail;
        };
        QTest::newRow("8 X 8, SYSTEM") << 0 << 0 << stops("Option1_0", false, 0);
        QTest::newRow("12 X 12, 白") << 1 << 1 << stops("Option1_1", false, 1);
        QTest::newRow("20 X 20, 黒") << 2 << 2 << stops("Option1_2", false, 2);
        QTest::newRow("FREE, 水色") << 3 << 3 << stops("Option1_3", true, 3);
        QTest::newRow("FREE, 緑") << 3 << 4 << stops("Option1_3", true, 4);
        QTest::newRow("8 X 8, 黄") << 0 << 5 << stops("Option1_0", false, 5);
        // Stored choices outside the groups leave the designed buttons selected.
        QTest::newRow("size 7, colour 9") << 7 << 9 << stops("Option1_0", false, 0);
    }

    void tabWalksTheDialogInReadingOrder()
    {
        QFETCH(int, sep);
        QFETCH(int, colour);
        QFETCH(QStringList, stops);
        state_.SepFlag = static_cast<std::int16_t>(sep);
        state_.Xn = 30;
        state_.Yn = 12;
        state_.ColorFlag = static_cast<std::int16_t>(colour);
        auto dialog = shownDialog();
        // The dialog opens on its first stop.
        QCOMPARE(focusName(), stops.front());
        QStringList forward;
        for (int i = 0; i < stops.size(); ++i)
            forward << pressAtFocus(Qt::Key_Tab);
        // One press per stop makes a full round. The walk begins on the first stop, so the
        // recorded names start with the second and end with the first, which also proves that Tab
        // wraps.
        QCOMPARE(forward, stops.mid(1) << stops.front());
        QStringList backward;
        for (int i = 0; i < stops.size(); ++i)
            backward << pressAtFocus(Qt::Key_Backtab, Qt::ShiftModifier);
        // The first Shift+Tab from the first stop wraps to the last one, so a full round yields
        // the stops exactly reversed and ends where it began.
        QCOMPARE(backward, QStringList(stops.rbegin(), stops.rend()));
        // Walking changed nothing: FREE's valid sizes pass their leave check in silence.
        QVERIFY(boxes_.shown.empty());
        QCOMPARE(checkedIndex(*dialog, sizeButton, 4), sep == 7 ? 0 : sep);
    }

    // Arrows in an option group choose the next or previous button, round the
    // ends, with the reactions of a click: FREE enables its fields, and OK then
    // takes what the arrows chose (FREE with empty fields falls back to 5 × 5).
    // Tab leaves and re-enters the group on the new choice.
    void arrowsChooseInAnOptionGroup_data()
    {
        // The xn column shows what OK makes of the arrows' choice. FREE reached from a fixed size
        // has empty fields and ends at 5. Starting on FREE, going left and then down again finds
        // the fields still filled, so 30 is kept. The colour rows leave the size at 8 x 8.
        QTest::addColumn<int>("sep");
        QTest::addColumn<int>("colour");
        QTest::addColumn<QString>("start");
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<int>("xn");
        const int down = Qt::Key_Down, up = Qt::Key_Up, left = Qt::Key_Left, right = Qt::Key_Right;
        QTest::newRow("size down twice") << 0 << 0 << "Option1_0" << QList<int>{down, down}
                                         << "Option1_2" << 20;
        QTest::newRow("size down to FREE") << 2 << 0 << "Option1_2" << QList<int>{down}
                                           << "Option1_3" << 5;
        QTest::newRow("size up round to FREE") << 0 << 0 << "Option1_0" << QList<int>{up}
                                               << "Option1_3" << 5;
        QTest::newRow("size right round from FREE") << 3 << 0 << "Option1_3" << QList<int>{right}
                                                    << "Option1_0" << 8;
        QTest::newRow("size left back to FREE") << 3 << 0 << "Option1_3"
                                                << QList<int>{left, down} << "Option1_3" << 30;
        QTest::newRow("colour right") << 0 << 1 << "Option2_1" << QList<int>{right}
                                      << "Option2_2" << 8;
        QTest::newRow("colour left round") << 0 << 0 << "Option2_0" << QList<int>{left}
                                           << "Option2_5" << 8;
        QTest::newRow("colour right round") << 0 << 5 << "Option2_5" << QList<int>{right, right}
                                            << "Option2_1" << 8;
    }

    void arrowsChooseInAnOptionGroup()
    {
        QFETCH(int, sep);
        QFETCH(int, colour);
        QFETCH(QString, start);
        QFETCH(QList<int>, keys);
        QFETCH(QString, chosen);
        QFETCH(int, xn);
        state_.SepFlag = static_cast<std::int16_t>(sep);
        state_.Xn = 30;
        state_.Yn = 30;
        state_.ColorFlag = static_cast<std::int16_t>(colour);
        auto dialog = shownDialog();
        // The limit is above the eight stops of the longest round, so a button that Tab never
        // reaches fails the comparison below instead of looping forever.
        for (int tab = 0; tab < 12 && focusName() != start; ++tab)
            pressAtFocus(Qt::Key_Tab);
        QCOMPARE(focusName(), start);
        for (int key : keys) {
            pressAtFocus(static_cast<Qt::Key>(key));
            // The focus and the choice move together.
            auto* focus = qobject_cast<QRadioButton*>(QApplication::focusWidget());
            QVERIFY(focus != nullptr && focus->isChecked());
        }
        QCOMPARE(focusName(), chosen);
        const bool free = chosen == QLatin1String("Option1_3");
        QCOMPARE(sizeField(*dialog, 0)->isEnabled(), free);
        QCOMPARE(sizeField(*dialog, 1)->isEnabled(), free);
        // One Tab out and one Shift+Tab back must land on the new choice. If the group's stop had
        // stayed on the old button, this would return the starting name.
        pressAtFocus(Qt::Key_Tab);
        QCOMPARE(pressAtFocus(Qt::Key_Backtab, Qt::ShiftModifier), chosen);

        // The dialog is already on screen, but OK's result is read through exec(), so the click is
        // queued to run inside its loop.
        QTimer::singleShot(0, dialog.get(), [&] { command(*dialog, 0)->click(); });
        QCOMPARE(dialog->exec(), int(QDialog::Accepted));
        QCOMPARE(int(state_.Xn), xn);
        QCOMPARE(int(state_.ColorFlag), checkedIndex(*dialog, colourButton, 6));
        const std::vector<Shown> fallback{kSizeRange, kBothSetTo5};
        // An xn of 5 marks the rows in which FREE had empty fields; FREE with its stored 30 must
        // produce no message.
        QCOMPARE(boxes_.shown, free && xn == 5 ? fallback : std::vector<Shown>());
    }

    // A press on a button let go outside it chooses nothing; the group's Tab
    // stop stays on the selected button all the same.
    void aPressWithoutAClickLeavesTheTabStop()
    {
        state_.ColorFlag = 2;
        auto dialog = shownDialog();
        QRadioButton* other = colourButton(*dialog, 4);
        QTest::mousePress(other, Qt::LeftButton);
        // The release point lies up and to the left of the button, so the press never becomes a
        // click. The press alone has already moved the focus to button 4, while button 2 stays
        // checked.
        QTest::mouseRelease(other, Qt::LeftButton, {}, QPoint(-20, -20));
        QCOMPARE(focusName(), QStringLiteral("Option2_4"));
        QCOMPARE(checkedIndex(*dialog, colourButton, 6), 2);
        pressAtFocus(Qt::Key_Tab);
        // Re-entering the group goes to the checked button 2, not to button 4, which had the focus
        // last.
        QCOMPARE(pressAtFocus(Qt::Key_Backtab, Qt::ShiftModifier), QStringLiteral("Option2_2"));
    }

    void everyFieldHasAnAccessibleName_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("name");
        QTest::newRow("X") << "Text1_0" << "迷路の大きさ X";
        QTest::newRow("Y") << "Text1_1" << "迷路の大きさ Y";
        QTest::newRow("checkpoints") << "Text2" << "チェックポイント数";
    }

    void everyFieldHasAnAccessibleName()
    {
        QFETCH(QString, field);
        auto dialog = makeDialog();
        // Asks through the accessibility interface, which is where a screen reader gets the name
        // and role. The fields have no text of their own to identify them.
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(control<QLineEdit>(*dialog, field));
        QVERIFY(face);
        QCOMPARE(face->role(), QAccessible::EditableText);
        QTEST(face->text(QAccessible::Name), "name");
    }

    // CANCEL, and the close button that a window manager may draw although
    // the dialog asks for none (its close reaches the window, not the program).
    void cancelChangesNothing_data()
    {
        QTest::addColumn<bool>("byWindowManager");
        QTest::newRow("CANCEL") << false;
        QTest::newRow("window manager's close") << true;
    }

    void cancelChangesNothing()
    {
        QFETCH(bool, byWindowManager);
        state_.SepFlag = 1;
        state_.Xn = state_.Yn = 12;
        const maze::GameState before = state_;
        auto dialog = makeDialog();
        // Every control is moved away from its stored value, and Y even gets the out-of-range 2.
        // Had either way of closing run a size check or stored anything, a message or a changed
        // value would show it.
        sizeButton(*dialog, 3)->click();
        sizeField(*dialog, 0)->setText(QStringLiteral("40"));
        sizeField(*dialog, 1)->setText(QStringLiteral("2"));
        colourButton(*dialog, 3)->click();
        control<QCheckBox>(*dialog, QStringLiteral("Check1"))->setChecked(false);
        pointField(*dialog)->setText(QStringLiteral("5"));

        // Starts as true so that the CANCEL row passes the check below; only the window manager
        // row sets it from what really happened.
        bool closed = true;
        QTimer::singleShot(0, dialog.get(), [&] {
            if (byWindowManager) {
                QCloseEvent close;
                // The event goes to the window handle and not to the dialog widget. This close
                // must end the dialog as a rejection, while QWidget::close() is refused in
                // aCloseFromTheWindowSystemIsRefused.
                QCoreApplication::sendEvent(dialog->windowHandle(), &close);
                closed = !dialog->isVisible();
            }
            // If the close above was ignored, CANCEL still ends exec(), and the row then fails on
            // the closed flag instead of hanging.
            if (dialog->isVisible())
                command(*dialog, 1)->click();
        });
        QCOMPARE(dialog->exec(), int(QDialog::Rejected));
        QVERIFY(closed);
        QVERIFY(colours_.background.empty());
        QVERIFY(colours_.text.empty());
        QVERIFY(boxes_.shown.empty());
        QCOMPARE(state_.Xn, before.Xn);
        QCOMPARE(state_.Yn, before.Yn);
        QCOMPARE(state_.SepFlag, before.SepFlag);
        QCOMPARE(state_.ColorFlag, before.ColorFlag);
        QCOMPARE(state_.LdispFlag, before.LdispFlag);
        QCOMPARE(state_.PointKazu, before.PointKazu);
    }

    void enterAndEscapePressNeitherButton()
    {
        auto dialog = makeDialog();
        bool stillOpen = false;
        QTimer::singleShot(0, dialog.get(), [&] {
            // A plain QDialog rejects on Escape and presses its default button on Enter. The keys
            // are sent to the dialog, both buttons and the checkpoint field, because a key that a
            // child does not handle travels up to the dialog.
            for (QWidget* target : {static_cast<QWidget*>(dialog.get()),
                                    static_cast<QWidget*>(command(*dialog, 0)),
                                    static_cast<QWidget*>(command(*dialog, 1)),
                                    static_cast<QWidget*>(pointField(*dialog))}) {
                QTest::keyClick(target, Qt::Key_Escape);
                QTest::keyClick(target, Qt::Key_Return);
                QTest::keyClick(target, Qt::Key_Enter);
            }
            stillOpen = dialog->isVisible();
            // 42 is neither Accepted (1) nor Rejected (0), so getting it back from exec() shows
            // that no key had ended the dialog earlier.
            dialog->done(42);
        });
        QCOMPARE(dialog->exec(), 42);
        QVERIFY(stillOpen);
        QVERIFY(colours_.background.empty());
    }

    void theHiddenDialogIsShownWithoutStartingAgain()
    {
        state_.PointKazu = 7;  // its field check speaks once, when the dialog is made
        auto dialog = makeDialog();
        QCOMPARE(boxes_.shown, std::vector<Shown>{kPointRange});
        sizeButton(*dialog, 2)->click();
        // Changed after the dialog was made, and different from the button just clicked. If
        // showing the dialog read state_ again, button 1 would be selected instead of 2 and the
        // checkpoint message would appear a second time.
        state_.SepFlag = 1;
        QTimer::singleShot(0, dialog.get(), [&] {
            QCOMPARE(checkedIndex(*dialog, sizeButton, 4), 2);
            command(*dialog, 1)->click();
        });
        QCOMPARE(dialog->exec(), int(QDialog::Rejected));
        QCOMPARE(boxes_.shown, std::vector<Shown>{kPointRange});
    }
};

// Supplies main() with a QApplication, which the widgets need. The moc file is included after it
// because the Q_OBJECT class is declared in a source file and not in a header.
QTEST_MAIN(SettingsDialogTest)
#include "test_settings_dialog.moc"

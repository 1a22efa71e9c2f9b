// The settings dialog's fields offscreen: the size fields' key filter, what
// pasting leaves in them, Enter in them and their check on leaving, and the
// checkpoint field's check.
#include <QApplication>
#include <QClipboard>
#include <QLineEdit>
#include <QRadioButton>
#include <QtTest>

#include "tests/ui/dialogs/SettingsDialogRig.h"
#include "ui/controls/Layout.h"
#include "ui/dialogs/SettingsDialog.h"

using namespace maze::testing;

// Sends key, paste and focus events to the settings dialog's size and checkpoint fields, then
// compares the text left in them, the message boxes and what OK stored. Each test fills state_
// first, since the dialog takes its opening values from it, and then gets the dialog from the rig,
// shown where focus has to move. Message boxes collect in boxes_.shown in the order they appear.
// Tests with a _data() slot run once per row, with init() resetting the rig before each.
class SettingsFieldsTest : public QObject, public SettingsDialogRig {
    Q_OBJECT

private slots:
    void initTestCase() { ui::installFontSubstitutions(); }

    void init() { resetRig(); }

    void typingIntoASizeField_data()
    {
        // clang-format off
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("text");
        QTest::newRow("two digits") << "42" << "42";
        QTest::newRow("letters between") << "1a2" << "12";
        QTest::newRow("letters only") << "abc" << "";
        QTest::newRow("third digit") << "123" << "12";
        QTest::newRow("sign and blank") << "- 7" << "7";
        QTest::newRow("point") << "5.5" << "55";
        // Only ASCII digits pass: a full-width 3 is a digit to Unicode but is refused here.
        QTest::newRow("full-width digit") << "３4" << "4";
        // clang-format on
    }

    void typingIntoASizeField()
    {
        QFETCH(QString, typed);
        // Size choice 3 is FREE, the one that enables the size fields; a disabled field would take
        // no keys.
        state_.SepFlag = 3;
        state_.Xn = state_.Yn = 20;
        auto dialog = makeDialog();
        QLineEdit* field = sizeField(*dialog, 1);
        // The field opens on the stored 20 and holds two digits at most, so without this nothing
        // typed would fit.
        field->clear();
        typeInto(field, typed);
        QTEST(field->text(), "text");
        QVERIFY(boxes_.shown.empty());
    }

    // The key filter has to let editing keys through: 12 becomes 1, then 13. Were Backspace
    // swallowed, the 3 would be refused as a third digit and 12 would stay.
    void backspaceIsAccepted()
    {
        state_.SepFlag = 3;
        state_.Xn = state_.Yn = 20;
        auto dialog = makeDialog();
        QLineEdit* field = sizeField(*dialog, 0);
        field->clear();
        QTest::keyClicks(field, QStringLiteral("12"));
        QTest::keyClick(field, Qt::Key_Backspace);
        QTest::keyClicks(field, QStringLiteral("3"));
        QCOMPARE(field->text(), QStringLiteral("13"));
    }

    void pastingKeepsTheFieldToDigits_data()
    {
        // clang-format off
        QTest::addColumn<QString>("clipboard");
        QTest::addColumn<QString>("text");
        QTest::newRow("digits") << "42" << "42";
        // A paste with anything but digits is refused whole, unlike typing, where the x alone
        // would be dropped and the 4 kept.
        QTest::newRow("digits and letters") << "4x" << "";
        QTest::newRow("negative") << "-5" << "";
        QTest::newRow("too long") << "123" << "12";
        // clang-format on
    }

    void pastingKeepsTheFieldToDigits()
    {
        QFETCH(QString, clipboard);
        state_.SepFlag = 3;
        auto dialog = makeDialog();
        QApplication::clipboard()->setText(clipboard);
        // The same clipboard text goes in by both routes: paste() on the first field, Ctrl+V on
        // the second, where the key filter must let the shortcut past.
        for (bool byKey : {false, true}) {
            QLineEdit* field = sizeField(*dialog, byKey ? 1 : 0);
            field->clear();
            if (byKey) {
                QTest::keyClick(field, Qt::Key_V, Qt::ControlModifier);
            } else {
                field->paste();
            }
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
        QTest::keyClick(x, Qt::Key_Return);
        // The range check runs as the focus leaves, so wait for the move before reading the text:
        // 75 is above 60 and has become 5.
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
        QTest::keyClick(y, Qt::Key_Enter);
        QTest::keyClick(y, Qt::Key_Return);
        QVERIFY(y->hasFocus());
        QCOMPARE(y->text(), QStringLiteral("40"));
        QVERIFY(boxes_.shown.empty());
        QVERIFY(dialog->isVisible());
        // A QDialog's result is 0 both before it ends and after a rejection, so it is the
        // visibility check above that shows the dialog is still open.
        QCOMPARE(dialog->result(), 0);
    }

    // Valid sizes run from 5 to 60 inclusive; a number outside them is replaced with 5 after two
    // messages. An empty field stays empty and brings none.
    void leavingASizeField_data()
    {
        // clang-format off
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
        // clang-format on
    }

    void leavingASizeField()
    {
        QFETCH(QString, typed);
        QFETCH(bool, messages);
        state_.SepFlag = 3;
        auto dialog = shownDialog();
        for (int i : {0, 1}) {
            boxes_.shown.clear();
            QLineEdit* field = sizeField(*dialog, i);
            focusField(field);
            field->clear();
            QTest::keyClicks(field, typed);
            QTest::keyClick(field, Qt::Key_Tab);
            QTRY_VERIFY(!field->hasFocus());
            QTEST(field->text(), "text");
            QCOMPARE(boxes_.shown,
                     (messages ? std::vector<Shown>{kSizeRange, kSizeSetTo5} : std::vector<Shown>{}));
        }
    }

    void theCheckpointField_data()
    {
        // clang-format off
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("text");
        QTest::addColumn<bool>("message");
        QTest::addColumn<int>("points");  // after OK
        QTest::newRow("in range") << "4" << "4" << false << 4;
        QTest::newRow("zero") << "0" << "0" << false << 0;
        QTest::newRow("too many") << "7" << "0" << true << 0;
        // Unlike the size fields, this one lets a letter in and keeps it after OK; the stored
        // count is then 0.
        QTest::newRow("a letter") << "a" << "a" << false << 0;
        QTest::newRow("a sign") << "-" << "-" << false << 0;
        QTest::newRow("second digit refused") << "23" << "2" << false << 2;
        QTest::newRow("deleted") << "" << "0" << false << 0;
        // clang-format on
    }

    void theCheckpointField()
    {
        QFETCH(QString, typed);
        QFETCH(bool, message);
        auto dialog = makeDialog();
        QLineEdit* field = pointField(*dialog);
        field->selectAll();
        QTest::keyClick(field, Qt::Key_Backspace);
        QTest::keyClicks(field, typed);
        // The text column holds what stands after OK. The deleted row is empty until then and
        // turns to 0 only afterwards, so it cannot be compared with the column yet.
        if (typed.isEmpty()) {
            QCOMPARE(field->text(), QString());
        } else {
            QTEST(field->text(), "text");
        }
        // Compared before OK is pressed: 7 brings its message, and turns to 0, while it is being
        // typed.
        QCOMPARE(boxes_.shown, message ? std::vector<Shown>{kPointRange} : std::vector<Shown>{});

        command(*dialog, 0)->click();
        QTEST(field->text(), "text");
        QTEST(int(state_.PointKazu), "points");
        QCOMPARE(dialog->result(), int(QDialog::Accepted));
    }
};

QTEST_MAIN(SettingsFieldsTest)
#include "test_settings_fields.moc"

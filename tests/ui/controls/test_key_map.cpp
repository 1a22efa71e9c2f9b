// Qt's keys and modifiers as the game's virtual-key codes and shift states.
#include <QTest>

#include "ui/controls/KeyMap.h"

// Checks two pure lookups against tables of expected numbers: a key together with its modifiers
// gives one code, and the modifiers alone give one bit sum. Each _data slot fills the rows, and
// QTest runs the slot of the same name once per row, so a new case needs only a new row.
class KeyMapTest : public QObject {
    Q_OBJECT

private slots:
    void virtualKeys_data()
    {
        QTest::addColumn<int>("key");
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<int>("code");
        // Held as an int because the column is one: QTest requires each streamed value to have
        // exactly its column's type.
        const int keypad = Qt::KeypadModifier;
        QTest::newRow("Space") << int(Qt::Key_Space) << 0 << 32;
        QTest::newRow("Shift Space") << int(Qt::Key_Space) << int(Qt::ShiftModifier) << 32;
        QTest::newRow("Up") << int(Qt::Key_Up) << 0 << 38;
        QTest::newRow("Left") << int(Qt::Key_Left) << 0 << 37;
        // Keypad digits count from 96, so 8 gives 96 + 8 = 104; Shift leaves them alone.
        QTest::newRow("keypad 8") << int(Qt::Key_8) << keypad << 104;
        QTest::newRow("keypad 2") << int(Qt::Key_2) << keypad << 98;
        QTest::newRow("keypad 4") << int(Qt::Key_4) << keypad << 100;
        QTest::newRow("keypad 6 with Shift") << int(Qt::Key_6) << (keypad | int(Qt::ShiftModifier)) << 102;
        QTest::newRow("keypad 5") << int(Qt::Key_5) << keypad << 101;
        // Without NumLock the key itself differs, and the keypad flag must not change the arrow's
        // code.
        QTest::newRow("keypad Up without NumLock") << int(Qt::Key_Up) << keypad << 38;
        QTest::newRow("keypad 5 without NumLock") << int(Qt::Key_Clear) << keypad << 12;
        QTest::newRow("keypad Enter") << int(Qt::Key_Enter) << keypad << 13;
        // The same Qt key as keypad 8; only the missing keypad flag makes it 48 + 8 = 56.
        QTest::newRow("digit 8 of the main keys") << int(Qt::Key_8) << 0 << 56;
        QTest::newRow("F") << int(Qt::Key_F) << 0 << 70;
        QTest::newRow("Shift B") << int(Qt::Key_B) << int(Qt::ShiftModifier) << 66;
        QTest::newRow("Ctrl Alt L") << int(Qt::Key_L) << int(Qt::ControlModifier | Qt::AltModifier) << 76;
        QTest::newRow("Return") << int(Qt::Key_Return) << 0 << 13;
        QTest::newRow("F1") << int(Qt::Key_F1) << 0 << 112;
        QTest::newRow("a key without a code") << int(Qt::Key_Eacute) << 0 << 0;
    }

    void virtualKeys()
    {
        QFETCH(int, key);
        QFETCH(int, modifiers);
        QFETCH(int, code);
        const auto mods = Qt::KeyboardModifiers::fromInt(modifiers);
        QCOMPARE(ui::virtualKeyCode(key, mods), code);
    }

    void shiftStates_data()
    {
        QTest::addColumn<int>("modifiers");
        QTest::addColumn<int>("shift");
        // Shift adds 1, Ctrl and Alt together 6, hence 7 for all three.
        QTest::newRow("none") << 0 << 0;
        QTest::newRow("Shift") << int(Qt::ShiftModifier) << 1;
        QTest::newRow("Ctrl Alt") << int(Qt::ControlModifier | Qt::AltModifier) << 6;
        QTest::newRow("all three") << int(Qt::ShiftModifier | Qt::ControlModifier | Qt::AltModifier) << 7;
        QTest::newRow("the keypad is no modifier") << int(Qt::KeypadModifier | Qt::ShiftModifier) << 1;
    }

    void shiftStates()
    {
        QFETCH(int, modifiers);
        QFETCH(int, shift);
        QCOMPARE(ui::shiftState(Qt::KeyboardModifiers::fromInt(modifiers)), shift);
    }
};

QTEST_MAIN(KeyMapTest)
#include "test_key_map.moc"

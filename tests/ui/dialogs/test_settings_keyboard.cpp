// The settings dialog by keyboard and for a screen reader: Tab's stops in the
// dialog's reading order, the arrows in the option groups, Enter and Escape,
// and the names the fields are read with.
#include <QAccessible>
#include <QApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QtTest>

#include "tests/ui/dialogs/SettingsDialogRig.h"
#include "ui/controls/Layout.h"
#include "ui/dialogs/SettingsDialog.h"

using namespace maze::testing;

class SettingsKeyboardTest : public QObject, public SettingsDialogRig {
    Q_OBJECT

private slots:
    void initTestCase() { ui::installFontSubstitutions(); }

    void init() { resetRig(); }

    // Tab and Shift+Tab through the shown dialog, as the keyboard sends them:
    // each option group is entered on its selected button, whatever the stored
    // choice, and the stops follow the dialog's reading order.
    void tabWalksTheDialogInReadingOrder_data()
    {
        QTest::addColumn<int>("sep");
        QTest::addColumn<int>("colour");
        QTest::addColumn<QStringList>("stops");
        const QStringList tail{"Check1", "Command1_0", "Command1_1"};
        auto stops = [&](const QString& size, bool free, int colour) {
            QStringList all{size};
            if (free) {
                all << "Text1_0"
                    << "Text1_1";
            }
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
        for (int i = 0; i < stops.size(); ++i) {
            forward << pressAtFocus(Qt::Key_Tab);
        }
        QCOMPARE(forward, stops.mid(1) << stops.front());
        QStringList backward;
        for (int i = 0; i < stops.size(); ++i) {
            backward << pressAtFocus(Qt::Key_Backtab, Qt::ShiftModifier);
        }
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
        QTest::addColumn<int>("sep");
        QTest::addColumn<int>("colour");
        QTest::addColumn<QString>("start");
        QTest::addColumn<QList<int>>("keys");
        QTest::addColumn<QString>("chosen");
        QTest::addColumn<int>("xn");
        const int down = Qt::Key_Down, up = Qt::Key_Up, left = Qt::Key_Left, right = Qt::Key_Right;
        QTest::newRow("size down twice")
            << 0 << 0 << "Option1_0" << QList<int>{down, down} << "Option1_2" << 20;
        QTest::newRow("size down to FREE") << 2 << 0 << "Option1_2" << QList<int>{down} << "Option1_3" << 5;
        QTest::newRow("size up round to FREE") << 0 << 0 << "Option1_0" << QList<int>{up} << "Option1_3" << 5;
        QTest::newRow("size right round from FREE")
            << 3 << 0 << "Option1_3" << QList<int>{right} << "Option1_0" << 8;
        QTest::newRow("size left back to FREE")
            << 3 << 0 << "Option1_3" << QList<int>{left, down} << "Option1_3" << 30;
        QTest::newRow("colour right") << 0 << 1 << "Option2_1" << QList<int>{right} << "Option2_2" << 8;
        QTest::newRow("colour left round") << 0 << 0 << "Option2_0" << QList<int>{left} << "Option2_5" << 8;
        QTest::newRow("colour right round")
            << 0 << 5 << "Option2_5" << QList<int>{right, right} << "Option2_1" << 8;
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
        for (int tab = 0; tab < 12 && focusName() != start; ++tab) {
            pressAtFocus(Qt::Key_Tab);
        }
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
        pressAtFocus(Qt::Key_Tab);
        QCOMPARE(pressAtFocus(Qt::Key_Backtab, Qt::ShiftModifier), chosen);

        QTimer::singleShot(0, dialog.get(), [&] { command(*dialog, 0)->click(); });
        QCOMPARE(dialog->exec(), int(QDialog::Accepted));
        QCOMPARE(int(state_.Xn), xn);
        QCOMPARE(int(state_.ColorFlag), checkedIndex(*dialog, colourButton, 6));
        const std::vector<Shown> fallback{kSizeRange, kBothSetTo5};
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
        QTest::mouseRelease(other, Qt::LeftButton, {}, QPoint(-20, -20));
        QCOMPARE(focusName(), QStringLiteral("Option2_4"));
        QCOMPARE(checkedIndex(*dialog, colourButton, 6), 2);
        pressAtFocus(Qt::Key_Tab);
        QCOMPARE(pressAtFocus(Qt::Key_Backtab, Qt::ShiftModifier), QStringLiteral("Option2_2"));
    }

    void everyFieldHasAnAccessibleName_data()
    {
        QTest::addColumn<QString>("field");
        QTest::addColumn<QString>("name");
        QTest::newRow("X") << "Text1_0"
                           << "迷路の大きさ X";
        QTest::newRow("Y") << "Text1_1"
                           << "迷路の大きさ Y";
        QTest::newRow("checkpoints") << "Text2"
                                     << "チェックポイント数";
    }

    void everyFieldHasAnAccessibleName()
    {
        QFETCH(QString, field);
        auto dialog = makeDialog();
        QAccessibleInterface* face =
            QAccessible::queryAccessibleInterface(control<QLineEdit>(*dialog, field));
        QVERIFY(face);
        QCOMPARE(face->role(), QAccessible::EditableText);
        QTEST(face->text(QAccessible::Name), "name");
    }

    void enterAndEscapePressNeitherButton()
    {
        auto dialog = makeDialog();
        bool stillOpen = false;
        QTimer::singleShot(0, dialog.get(), [&] {
            for (QWidget* target :
                 {static_cast<QWidget*>(dialog.get()), static_cast<QWidget*>(command(*dialog, 0)),
                  static_cast<QWidget*>(command(*dialog, 1)), static_cast<QWidget*>(pointField(*dialog))}) {
                QTest::keyClick(target, Qt::Key_Escape);
                QTest::keyClick(target, Qt::Key_Return);
                QTest::keyClick(target, Qt::Key_Enter);
            }
            stillOpen = dialog->isVisible();
            dialog->done(42);
        });
        QCOMPARE(dialog->exec(), 42);
        QVERIFY(stillOpen);
        QVERIFY(colours_.background.empty());
    }
};

QTEST_MAIN(SettingsKeyboardTest)
#include "test_settings_keyboard.moc"

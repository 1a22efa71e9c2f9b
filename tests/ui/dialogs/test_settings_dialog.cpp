// The settings dialog offscreen: its layout, its start from the current values,
// the colour it applies, OK and CANCEL.
#include <QAccessible>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QCloseEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTimer>
#include <QtTest>

#include "tests/ui/dialogs/SettingsDialogRig.h"
#include "ui/controls/Layout.h"
#include "ui/dialogs/SettingsDialog.h"

using namespace maze::testing;

class SettingsDialogTest : public QObject, public SettingsDialogRig {
    Q_OBJECT

private slots:
    void initTestCase() { ui::installFontSubstitutions(); }

    void init() { resetRig(); }

    void layout()
    {
        auto dialog = makeDialog();
        QVERIFY(!dialog->isVisible());
        QCOMPARE(dialog->windowTitle(), QStringLiteral("迷路"));
        QCOMPARE(dialog->minimumSize(), QSize(ui::twips(5544), ui::twips(2976)));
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
        QCOMPARE(sizeField(*dialog, 0)->maxLength(), 2);
        QCOMPARE(pointField(*dialog)->maxLength(), 1);
        for (int i = 0; i < 2; ++i) {
            QVERIFY(!command(*dialog, i)->autoDefault());
            QVERIFY(!command(*dialog, i)->isDefault());
        }
        // Every control lies inside the dialog.
        for (QWidget* child : dialog->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
            QVERIFY2(dialog->rect().contains(child->geometry()), qPrintable(child->objectName()));
        }
    }

    // Only OK and CANCEL end the dialog: a close from the window system is refused.
    void aCloseFromTheWindowSystemIsRefused()
    {
        auto dialog = shownDialog();
        QVERIFY(!dialog->close());
        QVERIFY(dialog->isVisible());
        QCOMPARE(dialog->result(), 0);
    }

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

        // clang-format off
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
        QTest::newRow("position flag other than 1") << 2 << 0 << 8 << 8 << 0 << 3
                                   << false << 0 << "" << "" << 0 << "3" << false;
        QTest::newRow("checkpoints above range") << 1 << 0 << 8 << 8 << 0 << 7
                                   << true << 0 << "" << "" << 0 << "0" << true;
        QTest::newRow("checkpoints of two digits") << 1 << 0 << 8 << 8 << 0 << 12
                                   << true << 0 << "" << "" << 0 << "0" << true;
        QTest::newRow("checkpoints negative") << 1 << 0 << 8 << 8 << 0 << -3
                                   << true << 0 << "" << "" << 0 << "0" << true;
        // clang-format on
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
        const maze::GameState before = state_;

        auto dialog = makeDialog();
        QTEST(control<QCheckBox>(*dialog, QStringLiteral("Check1"))->isChecked(), "ticked");
        QTEST(checkedIndex(*dialog, sizeButton, 4), "sizeButton");
        QTEST(sizeField(*dialog, 0)->text(), "x");
        QTEST(sizeField(*dialog, 1)->text(), "y");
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

    void applyColor_data()
    {
        QTest::addColumn<int>("colourFlag");
        QTest::addColumn<std::optional<maze::Rgb>>("background");
        QTest::addColumn<maze::Rgb>("text");
        QTest::addColumn<int>("applied");
        QTest::newRow("system") << 0 << std::optional<maze::Rgb>() << maze::Rgb(0) << 0;
        QTest::newRow("white") << 1 << std::optional<maze::Rgb>(0xFFFFFF) << maze::Rgb(0) << 1;
        QTest::newRow("black") << 2 << std::optional<maze::Rgb>(0x000000) << maze::Rgb(0xFFFFFF) << 2;
        QTest::newRow("light cyan") << 3 << std::optional<maze::Rgb>(0xFFFF80) << maze::Rgb(0) << 3;
        QTest::newRow("light green") << 4 << std::optional<maze::Rgb>(0x80FF80) << maze::Rgb(0) << 4;
        QTest::newRow("light yellow") << 5 << std::optional<maze::Rgb>(0x80FFFF) << maze::Rgb(0) << 5;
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
        QTEST(int(state_.ColorFlag), "applied");
    }

    void applyColorWithNoButtonSelectedChangesNothing()
    {
        state_.ColorFlag = 4;
        auto dialog = makeDialog();
        QButtonGroup* group = colourButton(*dialog, 4)->group();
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
        for (int i : {1, 3, 0, 2, 3}) {
            sizeButton(*dialog, i)->click();
            QCOMPARE(sizeField(*dialog, 0)->isEnabled(), i == 3);
            QCOMPARE(sizeField(*dialog, 1)->isEnabled(), i == 3);
            // Their text stays as it was.
            QCOMPARE(sizeField(*dialog, 0)->text(), QStringLiteral("30"));
        }
        QCOMPARE(checkedIndex(*dialog, sizeButton, 4), 3);
    }

    void ok_data()
    {
        QTest::addColumn<int>("button");
        QTest::addColumn<QString>("x");
        QTest::addColumn<QString>("y");
        QTest::addColumn<bool>("ticked");
        QTest::addColumn<int>("colour");
        QTest::addColumn<int>("focus");      // size field holding the focus, or -1
        QTest::addColumn<QString>("press");  // "click", "action" (accessibility) or "mouse"
        QTest::addColumn<int>("sep");
        QTest::addColumn<int>("xn");
        QTest::addColumn<int>("yn");
        QTest::addColumn<int>("points");
        QTest::addColumn<bool>("leaveCheck");  // the messages of leaving a size field
        QTest::addColumn<bool>("fallback");    // the messages of OK's own check

        // clang-format off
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
        // clang-format on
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
        state_.PointKazu = 2;
        auto dialog = makeDialog();
        sizeButton(*dialog, button)->click();
        // Set as if typed and never left: OK acts on what the fields hold.
        sizeField(*dialog, 0)->setText(x);
        sizeField(*dialog, 1)->setText(y);
        control<QCheckBox>(*dialog, QStringLiteral("Check1"))->setChecked(ticked);
        colourButton(*dialog, colour)->click();
        pointField(*dialog)->setText(QStringLiteral("4"));

        QPushButton* ok = command(*dialog, 0);
        QTimer::singleShot(0, dialog.get(), [&] {
            if (focus >= 0) {
                QVERIFY(QTest::qWaitForWindowActive(dialog.get()));
                sizeField(*dialog, focus)->setFocus(Qt::OtherFocusReason);
                QCOMPARE(dialog->focusWidget(), sizeField(*dialog, focus));
            }
            if (press == QLatin1String("action")) {
                QAccessibleInterface* face = QAccessible::queryAccessibleInterface(ok);
                QVERIFY(face && face->actionInterface());
                face->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
            } else if (press == QLatin1String("mouse")) {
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
        if (leaveCheck) {
            messages.insert(messages.end(), {kSizeRange, kSizeSetTo5});
        }
        if (fallback) {
            messages.insert(messages.end(), {kSizeRange, kBothSetTo5});
        }
        QCOMPARE(boxes_.shown, messages);
        if (focus >= 0 && leaveCheck) {
            QCOMPARE(sizeField(*dialog, focus)->text(), QStringLiteral("5"));
        }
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
        sizeButton(*dialog, 3)->click();
        sizeField(*dialog, 0)->setText(QStringLiteral("40"));
        sizeField(*dialog, 1)->setText(QStringLiteral("2"));
        colourButton(*dialog, 3)->click();
        control<QCheckBox>(*dialog, QStringLiteral("Check1"))->setChecked(false);
        pointField(*dialog)->setText(QStringLiteral("5"));

        bool closed = true;
        QTimer::singleShot(0, dialog.get(), [&] {
            if (byWindowManager) {
                QCloseEvent close;
                QCoreApplication::sendEvent(dialog->windowHandle(), &close);
                closed = !dialog->isVisible();
            }
            if (dialog->isVisible()) {
                command(*dialog, 1)->click();
            }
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

    void theHiddenDialogIsShownWithoutStartingAgain()
    {
        state_.PointKazu = 7;  // its field check speaks once, when the dialog is made
        auto dialog = makeDialog();
        QCOMPARE(boxes_.shown, std::vector<Shown>{kPointRange});
        sizeButton(*dialog, 2)->click();
        state_.SepFlag = 1;
        QTimer::singleShot(0, dialog.get(), [&] {
            QCOMPARE(checkedIndex(*dialog, sizeButton, 4), 2);
            command(*dialog, 1)->click();
        });
        QCOMPARE(dialog->exec(), int(QDialog::Rejected));
        QCOMPARE(boxes_.shown, std::vector<Shown>{kPointRange});
    }
};

QTEST_MAIN(SettingsDialogTest)
#include "test_settings_dialog.moc"

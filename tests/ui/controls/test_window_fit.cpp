// The fixed windows made larger by the window system, offscreen: full screen
// shows the designed contents centred at their size, and the normal state
// gives back the designed window, fixed and unchanged.
#include <memory>

#include <QLabel>
#include <QLayout>
#include <QMainWindow>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>
#include <QtTest>

#include "tests/fakes/Services.h"
#include "ui/controls/Layout.h"
#include "ui/controls/WindowFit.h"
#include "ui/dialogs/AboutBox.h"
#include "ui/dialogs/SettingsDialog.h"

namespace {

// Takes the colours the settings dialog may send to a main window and drops them, so the dialog
// can be built without one.
class NoColours : public ui::WindowColours {
public:
    void setBackgroundColour(std::optional<maze::Rgb>) override {}
    void setLabel1TextColour(int, maze::Rgb) override {}
};

// A window built as the main window is: a menu bar over a client of fixed
// size, the layout fixing the window's size around them.
std::unique_ptr<QWidget> mainLikeWindow()
{
    auto window = std::make_unique<QMainWindow>();
    window->menuBar()->addMenu(QStringLiteral("ゲーム"));
    auto* client = new QLabel(QStringLiteral("client"), window.get());
    // The test looks the label up by this name.
    client->setObjectName(QStringLiteral("client"));
    client->setFixedSize(400, 300);
    window->setCentralWidget(client);
    // Makes the layout hold the window at its size hint, the very limit that full screen has to
    // get past. It is in place before keepDesignedSize is called, as the window must be complete
    // by then.
    window->layout()->setSizeConstraint(QLayout::SetFixedSize);
    ui::keepDesignedSize(window.get());
    return window;
}

}  // namespace

// Each row builds one kind of window, notes its size and the place of one control, then goes to
// full screen and back. The control stands for the contents as a whole: it has to move by half of
// the added space and return exactly.
class WindowFitTest : public QObject {
    Q_OBJECT

private:
    // The settings dialog is built on these three. They belong to the test object, so they outlive
    // the windows, which are gone when a row ends.
    maze::GameState state_;
    NoColours colours_;
    maze::testing::FakeBoxes boxes_;

    // Builds the window for a row without showing it. Any kind other than the three tested for
    // gives the About box.
    std::unique_ptr<QWidget> make(const QString& kind)
    {
        if (kind == QLatin1String("main")) {
            return mainLikeWindow();
        }
        if (kind == QLatin1String("box")) {
            auto box = std::make_unique<QMessageBox>(QMessageBox::Information, QStringLiteral("迷路"),
                                                     QStringLiteral("迷路を終了します。"),
                                                     QMessageBox::Ok | QMessageBox::Cancel);
            ui::keepDesignedSize(box.get());
            return box;
        }
        if (kind == QLatin1String("settings")) {
            return std::make_unique<ui::SettingsDialog>(state_, colours_, boxes_);
        }
        return std::make_unique<ui::AboutBox>(ui::AboutBox::MapToggle{});
    }

    static QRect placeIn(QWidget* window, const QString& name)
    {
        // A control that isn't found gives an empty rectangle, which the test rejects through
        // isValid before it compares places.
        auto* control = window->findChild<QWidget*>(name);
        return control ? QRect(control->mapTo(window, QPoint(0, 0)), control->size()) : QRect();
    }

private slots:
    // Comes before any window is made, since the size of texts, and with it that of a laid out
    // window, depends on the font.
    void initTestCase() { ui::installFontSubstitutions(); }

    void fullScreenCentresTheDesignedWindow_data()
    {
        QTest::addColumn<QString>("kind");
        QTest::addColumn<QString>("control");
        QTest::newRow("laid out, as the main window") << "main"
                                                      << "client";
        QTest::newRow("placed controls, settings dialog") << "settings"
                                                          << "Command1_1";
        QTest::newRow("placed controls, About box") << "about"
                                                    << "Command1";
        // Qt's box fixes its own size each time its layout changes.
        QTest::newRow("Qt's message box") << "box"
                                          << "qt_msgbox_buttonbox";
    }

    void fullScreenCentresTheDesignedWindow()
    {
        QFETCH(QString, kind);
        QFETCH(QString, control);
        std::unique_ptr<QWidget> window = make(kind);
        window->show();
        QVERIFY(QTest::qWaitForWindowExposed(window.get()));
        // Measured once the window is on the screen, when its layout has settled.
        const QSize designed = window->size();
        const QRect before = placeIn(window.get(), control);
        QVERIFY(before.isValid());

        window->showFullScreen();
        const QSize screen = window->screen()->geometry().size();
        // The window system may apply a change of state later, so the comparison is repeated until
        // it holds or time runs out.
        QTRY_COMPARE(window->size(), screen);
        // Half of the space gained on each axis: a window 400 wide on a screen 800 wide moves its
        // contents by 200. An odd pixel is dropped by the whole number division.
        const QPoint half((screen.width() - designed.width()) / 2, (screen.height() - designed.height()) / 2);
        QTRY_COMPARE(placeIn(window.get(), control), before.translated(half));

        window->showNormal();
        QTRY_COMPARE(window->size(), designed);
        QTRY_COMPARE(placeIn(window.get(), control), before);
        // Equal limits mean that the window is fixed again; the right size alone would not show
        // that.
        QCOMPARE(window->minimumSize(), designed);
        QCOMPARE(window->maximumSize(), designed);
    }
};

QTEST_MAIN(WindowFitTest)
#include "test_window_fit.moc"

// The program's own start in the desktop's language: the splash picture with
// its title in that language, and the help menu opening the help in it. Run
// once for each language, named by DALVO_EXPECTED_LANGUAGE ("en" or "ja").
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QHelpEngine>
#include <QPointer>
#include <QtTest>

#include "tests/fakes/Services.h"
#include "ui/app/GameProgram.h"
#include "ui/dialogs/SplashWindow.h"
#include "ui/help/HelpWindow.h"
#include "ui/window/MainWindow.h"

namespace {

bool english()
{
    return qEnvironmentVariable("DALVO_EXPECTED_LANGUAGE") == QLatin1String("en");
}

template <typename Window>
Window* shownWindow()
{
    for (QWidget* widget : QApplication::topLevelWidgets()) {
        if (auto* window = qobject_cast<Window*>(widget); window && window->isVisible()) {
            return window;
        }
    }
    return nullptr;
}

}  // namespace

class ProgramLanguageTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY2(qEnvironmentVariableIsSet("DALVO_EXPECTED_LANGUAGE"), "run by the test command");
        ui::prepareApplication(*qApp);
    }

    void theSplashAndTheHelpAreInTheDesktopsLanguage()
    {
        maze::testing::FakeBoxes boxes;
        // A second a reading: the splash's wait ends after a few of its polls.
        maze::testing::SteppingClock splashClock(36000, 1);
        ui::GameProgram program({.splashClock = &splashClock, .boxes = &boxes});
        program.start();
        const QPointer<ui::SplashWindow> splash = shownWindow<ui::SplashWindow>();
        QVERIFY(splash);
        const QImage shown = splash->grab().toImage().convertToFormat(QImage::Format_RGB32);
        const QImage picture = QImage(english() ? QStringLiteral(":/assets/splash-en.png")
                                                : QStringLiteral(":/assets/splash.png"))
                                   .convertToFormat(QImage::Format_RGB32);
        // Across the title.
        for (int x = 20; x < 180; x += 3) {
            QCOMPARE(shown.pixel(x, 60), picture.pixel(x, 60));
        }

        program.buildMainWindow();
        auto* contents = program.mainWindow()->findChild<QAction*>(QStringLiteral("Index"));
        QVERIFY(contents);
        contents->trigger();
        auto* help = shownWindow<ui::HelpWindow>();
        QVERIFY(help);
        const QString expected =
            QDir(qEnvironmentVariable("DALVO_HELP_DIR"))
                .filePath(english() ? QStringLiteral("en/Dalvo.qhc") : QStringLiteral("Dalvo.qhc"));
        QVERIFY(help->engine());
        QCOMPARE(QFileInfo(help->engine()->collectionFile()).canonicalFilePath(),
                 QFileInfo(expected).canonicalFilePath());
        QTRY_COMPARE(help->browser()->documentTitle(),
                     english() ? QStringLiteral("Maze Help") : QStringLiteral("迷路 ヘルプ"));
        QVERIFY(boxes.shown.empty());
        help->close();
    }
};

QTEST_MAIN(ProgramLanguageTest)
#include "test_program_language.moc"

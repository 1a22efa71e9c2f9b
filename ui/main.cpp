// The maze game: the splash window first, then the main window.
#include <QApplication>
#include <memory>

#include "model/Random.h"
#include "play/Session.h"
#include "ui/CommandLine.h"
#include "ui/DesignedControls.h"
#include "ui/FontWarning.h"
#include "ui/Layout.h"
#include "ui/MainWindow.h"
#include "ui/QtHelpService.h"
#include "ui/QtServices.h"
#include "ui/QtTranslation.h"
#include "ui/SettingsStore.h"
#include "ui/SplashWindow.h"

int main(int argc, char* argv[])
{
    // --help and --version, a mistaken option, or no display: answered without a window.
    if (const std::optional<int> status = ui::handleCommandLine(argc, argv))
        return *status;

    // Qt gets only the program's name, so that no option can change how the
    // windows look or behave.
    int qtArgc = 1;
    char* qtArgv[] = {argv[0], nullptr};
    QApplication app(qtArgc, qtArgv);
    ui::installQtTranslation(app);
    // The designed faces must be mapped before the first window resolves them.
    ui::installFontSubstitutions();
    ui::warnIfNoJapaneseFont();
    QApplication::setApplicationName(QStringLiteral("dalvo"));
    QGuiApplication::setDesktopFileName(QStringLiteral(DALVO_APP_ID));
    QApplication::setWindowIcon(ui::gameIcon());

    ui::QtEventPump pump;
    ui::QtMessageBoxes boxes(pump);
    ui::SystemClock clock;
    maze::ClockSeededRandom random;
    ui::SettingsStore store;
    ui::QtHelpService help(ui::helpFolders());
    maze::Session session({boxes, clock, pump, random});

    std::unique_ptr<ui::MainWindow> mainWindow;
    auto buildMain = [&] {
        if (!mainWindow) {
            mainWindow = std::make_unique<ui::MainWindow>(session, store, help);
            // The end of the program first stops every wait and every box.
            mainWindow->setEndProgram([&pump, window = mainWindow.get()] {
                pump.setEnding();
                window->hide();
                QCoreApplication::exit(0);
            });
            boxes.setParent(mainWindow.get());
        }
    };
    // The splash window may ask twice (a click, then the end of its wait).
    auto showMain = [&] {
        buildMain();
        mainWindow->show();
    };
    // The splash is destroyed as soon as it has handed over to the main window.
    auto* splash = new ui::SplashWindow(clock, pump, showMain);
    splash->setAttribute(Qt::WA_DeleteOnClose);
    // Built behind the splash while it waits, the main window comes up at once.
    splash->setPrepareMain(buildMain);
    splash->show();
    return app.exec();
}

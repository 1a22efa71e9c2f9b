// The program's start: the application, the splash, the main window behind it.
#include "ui/GameProgram.h"

#include <QApplication>

#include "ui/DesignedControls.h"
#include "ui/FontWarning.h"
#include "ui/Language.h"
#include "ui/Layout.h"
#include "ui/MainWindow.h"
#include "ui/Language.h"
#include "ui/SplashWindow.h"

namespace ui {

void prepareApplication(QApplication& app)
{
    installLanguage(app, systemLanguage());
    // The designed faces must be mapped before the first window resolves them.
    installFontSubstitutions();
    // In English no text of the game needs a Japanese face.
    if (languageInForce() == Language::Japanese)
        warnIfNoJapaneseFont();
    QApplication::setApplicationName(QStringLiteral("dalvo"));
    QGuiApplication::setDesktopFileName(QStringLiteral(DALVO_APP_ID));
    QApplication::setWindowIcon(gameIcon());
}

GameProgram::GameProgram() : GameProgram(Parts{}) {}

GameProgram::GameProgram(const Parts& parts)
    : boxes_(parts.boxes != nullptr ? *parts.boxes : qtBoxes_),
      splashClock_(parts.splashClock != nullptr ? *parts.splashClock : clock_),
      store_(parts.storePath.isEmpty() ? SettingsStore() : SettingsStore(parts.storePath)),
      // Its box for a missing help file knows when the program is ending.
      // The help in the language the game speaks.
      qtHelp_(helpFolders(languageInForce()), &boxes_),
      help_(parts.help != nullptr ? *parts.help : qtHelp_),
      session_({boxes_, clock_, pump_, random_})
{
}

GameProgram::~GameProgram()
{
    // A splash still waiting must not outlive what it waits with.
    delete splash_.data();
}

void GameProgram::start()
{
    // The splash may ask twice (a click, then the end of its wait); it is
    // destroyed as soon as it has handed over to the main window.
    auto* splash = new SplashWindow(splashClock_, pump_, [this] { showMainWindow(); });
    splash->setAttribute(Qt::WA_DeleteOnClose);
    splash->setLanguage(languageInForce());
    // Built behind the splash while it waits, the main window comes up at once.
    splash->setPrepareMain([this] { buildMainWindow(); });
    splash_ = splash;
    splash->show();
}

void GameProgram::buildMainWindow()
{
    if (mainWindow_)
        return;
    mainWindow_ = std::make_unique<MainWindow>(session_, store_, help_);
    // The end of the program first stops every wait and every box; the window
    // has hidden itself and saved the settings by then.
    mainWindow_->setEndProgram([this] {
        pump_.setEnding();
        QCoreApplication::exit(0);
    });
    qtBoxes_.setParent(mainWindow_.get());
}

void GameProgram::showMainWindow()
{
    buildMainWindow();
    mainWindow_->show();
}

}  // namespace ui

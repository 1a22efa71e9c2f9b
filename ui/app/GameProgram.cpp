// The program's start: the application, the splash, the main window behind it.
#include "ui/app/GameProgram.h"

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <utility>

#include <QApplication>
#include <QList>
#include <QMutex>
#include <QRegularExpression>
#include <QSessionManager>

#include "ui/app/CommandLine.h"
#include "ui/app/EndSignals.h"
#include "ui/app/FontWarning.h"
#include "ui/controls/DesignedControls.h"
#include "ui/controls/Layout.h"
#include "ui/dialogs/SplashWindow.h"
#include "ui/language/Language.h"
#include "ui/window/MainWindow.h"

namespace ui {

namespace {

// One message of Qt's, kept with what its context points to.
struct HeldMessage {
    QtMsgType type;
    QByteArray file, function, category;
    int line;
    QString text;
};

// The message handler has no context of its own, so the watch's state is the file's.
QMutex heldLock;
QList<HeldMessage> held;
QtMessageHandler handlerBefore = nullptr;

// Qt's list of the platforms it has, from the text of its abort.
std::string availablePlatforms(const QString& text)
{
    static const QRegularExpression list(QStringLiteral("Available platform plugins are: ([^\n]*)\\."));
    return list.match(text).captured(1).toStdString();
}

// What the context pointed to, or nothing where Qt left it out.
const char* partOf(const QByteArray& part)
{
    return part.isNull() ? nullptr : part.constData();
}

// Gives the held messages, in their order, to the handler that was there before the watch.
void passOnHeld()
{
    qInstallMessageHandler(handlerBefore);
    QList<HeldMessage> messages;
    {
        const QMutexLocker lock(&heldLock);
        messages.swap(held);
    }
    for (const HeldMessage& m : messages) {
        const QMessageLogContext context(partOf(m.file), m.line, partOf(m.function), partOf(m.category));
        qt_message_output(m.type, context, m.text);
    }
}

void holdMessage(QtMsgType type, const QMessageLogContext& context, const QString& text)
{
    const QLatin1String noPlatform("no Qt platform plugin could be initialized");
    if (type == QtFatalMsg && text.contains(noPlatform)) {
        const std::string available = availablePlatforms(text);
        const std::string line = platformStartFailure(processEnvironment(), available);
        std::fprintf(stderr, "dalvo: %s\n", line.c_str());
        std::fflush(stderr);
        // Nothing is built yet that an orderly exit would have to take down.
        std::_Exit(1);
    }
    if (type == QtFatalMsg) {
        // Another end of Qt's: everything it said before, then its own way out.
        passOnHeld();
        qt_message_output(type, context, text);
        return;
    }
    const QMutexLocker lock(&heldLock);
    held.append({type, context.file, context.function, context.category, context.line, text});
}

// The application's own ends and the session manager's requests, for the program. Asked to
// keep its data (at a logout, but also when the user saves the session), the game writes its
// settings and goes on: the session may go on too, and a logout may still be cancelled. The
// session manager's end is a request to quit; the event loop may end in some other way.
class ApplicationEnds : public QObject {
public:
    ApplicationEnds(std::function<void()> keep, std::function<void()> end)
        : keep_(std::move(keep)), end_(std::move(end))
    {
        connect(qGuiApp, &QGuiApplication::commitDataRequest, this, [this](QSessionManager&) { keep_(); });
        connect(qApp, &QCoreApplication::aboutToQuit, this, [this] { end_(); });
        qApp->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        // Qt would refuse a quit while a dialog is open; the game ends all the same, and Qt
        // then goes on as it would.
        if (watched == qApp && event->type() == QEvent::Quit) {
            end_();
        }
        return false;
    }

private:
    std::function<void()> keep_;
    std::function<void()> end_;
};

}  // namespace

PlatformStartWatch::PlatformStartWatch()
{
    handlerBefore = qInstallMessageHandler(holdMessage);
}

PlatformStartWatch::~PlatformStartWatch()
{
    passOnHeld();
}

void prepareApplication(QApplication& app)
{
    installLanguage(app, systemLanguage());
    // The designed faces must be mapped before the first window resolves them.
    installFontSubstitutions();
    // In English no text of the game needs a Japanese face.
    if (languageInForce() == Language::Japanese) {
        warnIfNoJapaneseFont();
    }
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
    ends_ = std::make_unique<ApplicationEnds>([this] { keepSettings(); }, [this] { end(); });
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
    if (mainWindow_) {
        return;
    }
    mainWindow_ = std::make_unique<MainWindow>(session_, store_, help_);
    // The end of the program first stops every wait and every box; the window
    // has hidden itself and saved the settings by then.
    mainWindow_->setEndProgram([this] {
        pump_.setEnding();
        QCoreApplication::exit(0);
    });
    qtBoxes_.setParent(mainWindow_.get());
}

void GameProgram::end()
{
    if (mainWindow_) {
        mainWindow_->endProgram();
        return;
    }
    // Nothing read yet, so nothing to write.
    pump_.setEnding();
    QCoreApplication::exit(0);
}

void GameProgram::keepSettings()
{
    // Before the main window has read them, the file holds the settings in force.
    if (mainWindow_) {
        WriteSettings(session_.state(), store_);
    }
}

void GameProgram::catchEndSignals()
{
    if (!endSignals_) {
        endSignals_ = std::make_unique<EndSignals>([this] { end(); });
    }
}

void GameProgram::showMainWindow()
{
    buildMainWindow();
    mainWindow_->show();
}

}  // namespace ui

// The game on a Wayland desktop: a headless weston of its own, the game in a
// child process that Qt puts on Wayland by itself, and a maximise asked of
// the main window, the settings dialog, the About box and the exit box. The
// game must live through each, keep its designed windows inside, and end
// with exit status 0 and its settings written.
#include <cstdio>
#include <functional>
#include <memory>
#include <vector>

#include <sys/stat.h>

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QLibraryInfo>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QWindow>

#include "ui/app/GameProgram.h"
#include "ui/controls/WindowFit.h"
#include "ui/dialogs/AboutBox.h"
#include "ui/dialogs/SettingsDialog.h"
#include "ui/window/MainWindow.h"

namespace {

constexpr int kWaitMs = 15000;

// ---- The game's side: the child process on Wayland. ----

// Steps carried out one after the other, each when its condition holds; a
// step that waits too long ends the game with status 2 and says why.
class Script : public QObject {
public:
    struct Step {
        const char* what;
        std::function<bool()> ready;
        std::function<void()> act;
    };

    explicit Script(std::vector<Step> steps) : steps_(std::move(steps))
    {
        connect(&tick_, &QTimer::timeout, this, [this] { advance(); });
        tick_.start(50);
        clock_.start();
    }

private:
    void advance()
    {
        if (next_ >= steps_.size()) {
            return;
        }
        Step& step = steps_[next_];
        if (step.ready()) {
            ++next_;
            clock_.restart();
            step.act();
        } else if (clock_.elapsed() > kWaitMs) {
            std::fprintf(stderr, "gave up waiting: %s, after %d steps\n", step.what, int(next_));
            for (QWidget* top : QApplication::topLevelWidgets()) {
                if (top->isVisible()) {
                    std::fprintf(stderr, "  %s %s: %dx%d, states %d\n", top->metaObject()->className(),
                                 qPrintable(top->objectName()), top->width(), top->height(),
                                 top->windowHandle() ? int(top->windowHandle()->windowStates()) : -1);
                }
            }
            QCoreApplication::exit(2);
        }
    }

    std::vector<Step> steps_;
    std::size_t next_ = 0;
    QTimer tick_;
    QElapsedTimer clock_;
};

bool exposed(QWidget* window)
{
    return window != nullptr && window->isVisible() && window->windowHandle() != nullptr
           && window->windowHandle()->isExposed();
}

// The compositor has answered the maximise: the window took the room it gave.
bool maximised(QWidget* window, QSize designed)
{
    return window != nullptr && window->windowHandle() != nullptr
           && (window->windowHandle()->windowStates() & Qt::WindowMaximized)
           && window->width() > designed.width() && window->height() > designed.height();
}

// Where a control lies in its window.
QPoint placeOf(QWidget* window, const char* name)
{
    auto* control = window->findChild<QWidget*>(QString::fromLatin1(name));
    return control != nullptr ? control->mapTo(window, QPoint(0, 0)) : QPoint(-1, -1);
}

// The control keeps its designed size and has moved by half the room the
// window gained: the designed window lies centred in the larger one.
bool centred(QWidget* window, const char* name, QSize size, QPoint before, QSize designed)
{
    auto* control = window->findChild<QWidget*>(QString::fromLatin1(name));
    if (control == nullptr || control->size() != size) {
        return false;
    }
    const QPoint moved = placeOf(window, name) - before;
    const QPoint half((window->width() - designed.width()) / 2, (window->height() - designed.height()) / 2);
    return (moved - half).manhattanLength() <= 2;
}

void fail(const char* why)
{
    std::fprintf(stderr, "%s\n", why);
    QCoreApplication::exit(2);
}

// Maximises a window of the game and checks it once the compositor has
// answered; then `then` goes on.
void maximiseSteps(std::vector<Script::Step>& steps, const char* what, std::function<QWidget*()> window,
                   const char* control, std::function<void(QWidget*)> then)
{
    auto designed = std::make_shared<QSize>();
    auto controlSize = std::make_shared<QSize>();
    auto before = std::make_shared<QPoint>();
    steps.push_back({what, [window] { return exposed(window()); },
                     [window, designed, controlSize, before, control] {
                         QWidget* w = window();
                         *designed = w->size();
                         *before = placeOf(w, control);
                         if (auto* c = w->findChild<QWidget*>(QString::fromLatin1(control))) {
                             *controlSize = c->size();
                         }
                         w->windowHandle()->showMaximized();
                     }});
    // The window is drawn again meanwhile, as the pointer over its title bar
    // would make it: the compositor checks the size of each new frame.
    steps.push_back({"maximised",
                     [window, designed] {
                         if (QWidget* w = window()) {
                             w->update();
                         }
                         return maximised(window(), *designed);
                     },
                     [window, designed, controlSize, before, control, then, what] {
                         QWidget* w = window();
                         if (!centred(w, control, *controlSize, *before, *designed)) {
                             std::fprintf(stderr, "%s: %s not kept in the middle\n", what, control);
                             QCoreApplication::exit(2);
                             return;
                         }
                         std::printf("%s: %dx%d, %s kept at its size\n", what, w->width(), w->height(),
                                     control);
                         std::fflush(stdout);
                         // Let the compositor see a few frames of the new size first.
                         QTimer::singleShot(500, w, [w, then] { then(w); });
                     }});
}

template <typename T>
QWidget* modal()
{
    return qobject_cast<T*>(QApplication::activeModalWidget());
}

int runGame(int argc, char** argv)
{
    QApplication app(argc, argv);
    if (!ui::onWayland()) {
        std::fprintf(stderr, "Qt chose %s, not wayland\n", qPrintable(QGuiApplication::platformName()));
        return 3;
    }
    ui::prepareApplication(app);
    ui::GameProgram program;
    program.start();
    auto main = [&program]() -> QWidget* { return program.mainWindow(); };
    auto trigger = [&program](const char* entry) {
        auto* action = program.mainWindow()->findChild<QAction*>(QString::fromLatin1(entry));
        if (action == nullptr) {
            return fail("no such menu entry");
        }
        // Menu entries that open a modal window are triggered from a fresh pass.
        QTimer::singleShot(0, action, &QAction::trigger);
    };
    auto click = [](QWidget* window, const char* name) {
        if (auto* button = window->findChild<QPushButton*>(QString::fromLatin1(name))) {
            button->click();
        } else {
            fail("no such button");
        }
    };
    std::vector<Script::Step> steps;
    maximiseSteps(steps, "main window", main, "client", [&](QWidget*) { trigger("Set_Data"); });
    maximiseSteps(steps, "settings dialog", modal<ui::SettingsDialog>, "Command1_0",
                  [&](QWidget* dialog) { click(dialog, "Command1_1"); });
    steps.push_back({"settings dialog closed", [] { return QApplication::activeModalWidget() == nullptr; },
                     [&] { trigger("Info"); }});
    maximiseSteps(steps, "About box", modal<ui::AboutBox>, "Command1",
                  [&](QWidget* about) { click(about, "Command1"); });
    steps.push_back({"About box closed", [] { return QApplication::activeModalWidget() == nullptr; },
                     [&] { trigger("FIN"); }});
    maximiseSteps(steps, "exit box", modal<QMessageBox>, "qt_msgbox_buttonbox", [](QWidget* box) {
        if (QAbstractButton* ok = static_cast<QMessageBox*>(box)->button(QMessageBox::Ok)) {
            ok->click();
        } else {
            fail("the exit box has no OK");
        }
    });
    Script script(std::move(steps));
    return app.exec();
}

// ---- The test's side: weston and the child. ----

QString onPath(const QString& program)
{
    return QStandardPaths::findExecutable(program);
}

}  // namespace

class WaylandTest : public QObject {
    Q_OBJECT

private slots:
    void theGameLivesThroughMaximiseRequests()
    {
        const QString weston = onPath(QStringLiteral("weston"));
        if (weston.isEmpty()) {
            QFAIL("weston is not installed (apt-get install weston)");
        }
        const QString plugin = QLibraryInfo::path(QLibraryInfo::PluginsPath)
                               + QStringLiteral("/platforms/libqwayland-generic.so");
        if (!QFile::exists(plugin)) {
            QFAIL("Qt's Wayland platform is not installed (apt-get install qt6-wayland)");
        }

        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString runtime = dir.filePath(QStringLiteral("runtime"));
        const QString config = dir.filePath(QStringLiteral("config"));
        QVERIFY(QDir().mkpath(runtime) && QDir().mkpath(config));
        QVERIFY(::chmod(QFile::encodeName(runtime).constData(), 0700) == 0);
        const QString socket = QStringLiteral("dalvo-test-%1").arg(QCoreApplication::applicationPid());

        QProcess compositor;
        QProcessEnvironment base = QProcessEnvironment::systemEnvironment();
        for (const char* name : {"DISPLAY", "WAYLAND_DISPLAY", "QT_QPA_PLATFORM", "XDG_SESSION_TYPE",
                                 "XDG_CURRENT_DESKTOP", "XDG_SESSION_DESKTOP"}) {
            base.remove(QString::fromLatin1(name));
        }
        base.insert(QStringLiteral("XDG_RUNTIME_DIR"), runtime);
        compositor.setProcessEnvironment(base);
        compositor.setProcessChannelMode(QProcess::MergedChannels);
        compositor.start(weston, {QStringLiteral("--backend=headless-backend.so"),
                                  QStringLiteral("--socket=") + socket, QStringLiteral("--no-config"),
                                  QStringLiteral("--idle-time=0")});
        QVERIFY2(compositor.waitForStarted(kWaitMs), "weston did not start");
        const QString socketPath = runtime + QLatin1Char('/') + socket;
        QTRY_VERIFY2_WITH_TIMEOUT(QFile::exists(socketPath), "weston opened no socket", kWaitMs);

        QProcess game;
        QProcessEnvironment environment = base;
        environment.insert(QStringLiteral("WAYLAND_DISPLAY"), socket);
        // As on a Wayland desktop: Qt picks its platform from the session's type.
        environment.insert(QStringLiteral("XDG_SESSION_TYPE"), QStringLiteral("wayland"));
        environment.insert(QStringLiteral("XDG_CONFIG_HOME"), config);
        // Under the leak checker: the platform's GL driver is unloaded before
        // the check at exit and leaves an allocation no suppression can name;
        // the game's own code is checked for leaks offscreen.
        if (environment.contains(QStringLiteral("LSAN_OPTIONS"))) {
            environment.insert(QStringLiteral("LSAN_OPTIONS"),
                               environment.value(QStringLiteral("LSAN_OPTIONS"))
                                   + QStringLiteral(":leak_check_at_exit=0"));
        }
        game.setProcessEnvironment(environment);
        game.start(QCoreApplication::applicationFilePath(), {QStringLiteral("--game")});
        QVERIFY2(game.waitForStarted(kWaitMs), "the game did not start");
        const bool ended = game.waitForFinished(120000);
        const QByteArray said = game.readAllStandardOutput() + game.readAllStandardError();
        if (!ended) {
            game.kill();
        }
        compositor.kill();
        compositor.waitForFinished(kWaitMs);
        QVERIFY2(ended, said.constData());
        QVERIFY2(game.exitStatus() == QProcess::NormalExit && game.exitCode() == 0, said.constData());
        for (const char* answered : {"main window", "settings dialog", "About box", "exit box"}) {
            QVERIFY2(said.contains(answered), said.constData());
        }

        QFile settings(config + QStringLiteral("/TNV.ini"));
        QVERIFY2(settings.open(QIODevice::ReadOnly), "TNV.ini was not written");
        const QByteArray stored = settings.readAll();
        for (const char* key : {"Xn=", "Yn=", "SepFlag=", "ColorFlag=", "LdispFlag=", "PointKazu="}) {
            QVERIFY2(stored.contains(key), stored.constData());
        }
    }
};

int main(int argc, char** argv)
{
    if (argc > 1 && qstrcmp(argv[1], "--game") == 0) {
        int gameArgc = 1;
        return runGame(gameArgc, argv);
    }
    QCoreApplication app(argc, argv);
    WaylandTest test;
    return QTest::qExec(&test, argc, argv);
}

#include "test_wayland.moc"

// What the benchmarks of the windows share: the game's main window as the
// program builds it, over a settings file of its own, with message boxes that
// answer at once and a help viewer that only notes its calls; and the main()
// of a benchmark program.
#pragma once

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QString>
#include <QTemporaryDir>

#include "tests/fakes/FakeHelp.h"
#include "tests/fakes/Services.h"
#include "ui/app/GameProgram.h"
#include "ui/window/MainWindow.h"

namespace bench {

class WindowHarness {
public:
    // The settings file in a scratch folder; it is read when the window is built.
    QString storePath() const { return storePath_; }

    // The main window, built (and the settings read) at the first call; the
    // rest of the game's parts are its own.
    ui::MainWindow& window()
    {
        program_.buildMainWindow();
        return *program_.mainWindow();
    }

    maze::testing::FakeBoxes boxes;
    maze::testing::FakeHelp help;

private:
    QTemporaryDir folder_;
    QString storePath_ = folder_.filePath(QStringLiteral("TNV.ini"));
    ui::GameProgram program_{{.help = &help, .boxes = &boxes, .storePath = storePath_}};
};

// Where a benchmark's windows are shown.
enum class Screen {
    Offscreen,     // offscreen, unless QT_QPA_PLATFORM names another platform
    DisplayIfAny,  // the X display DISPLAY names, else offscreen
    X,             // an X server, always
};

inline void chooseScreen(Screen screen)
{
    if (screen == Screen::X) {
        qputenv("QT_QPA_PLATFORM", "xcb");
    } else if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")
               && (screen == Screen::Offscreen || qEnvironmentVariableIsEmpty("DISPLAY"))) {
        qputenv("QT_QPA_PLATFORM", "offscreen");
    }
}

// Runs the benchmarks the command line names.
inline int runBenchmarks(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

// The application set up as the game sets it, on the chosen screen, then the benchmarks.
inline int benchmarkMain(int argc, char** argv, Screen screen)
{
    chooseScreen(screen);
    QApplication app(argc, argv);
    ui::prepareApplication(app);
    return runBenchmarks(argc, argv);
}

}  // namespace bench

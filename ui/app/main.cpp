// The maze game: the splash window first, then the main window.
#include <memory>

#include <QApplication>

#include "ui/app/CommandLine.h"
#include "ui/app/GameProgram.h"

int main(int argc, char* argv[])
{
    // --help and --version, a mistaken option, or no display: answered without a window.
    if (const std::optional<int> status = ui::handleCommandLine(argc, argv)) {
        return *status;
    }

    // Qt gets only the program's name, so that no option can change how the
    // windows look or behave.
    int qtArgc = 1;
    char* qtArgv[] = {argv[0], nullptr};
    // A display that answered a moment ago may still fail Qt's start: its own line, not an abort.
    auto watch = std::make_unique<ui::PlatformStartWatch>();
    QApplication app(qtArgc, qtArgv);
    watch.reset();
    ui::closeProbeConnections();
    ui::prepareApplication(app);
    ui::GameProgram program;
    program.catchEndSignals();
    program.start();
    return app.exec();
}

// How soon the main window shows its first frame once the splash window hands
// over to it. Every run is a fresh process that opens the windows as the game
// does, on a clock that makes the splash's wait short; it measures from the
// hand-over to the window's first exposure and to the end of its first frame.
#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>

#include <unistd.h>

#include <QTimer>
#include <QWindow>

#include "bench/WindowHarness.h"

namespace {

using Stopwatch = std::chrono::steady_clock;
constexpr const char* kOneStart = "--one-start";

double millisecondsSince(Stopwatch::time_point from)
{
    return std::chrono::duration<double, std::milli>(Stopwatch::now() - from).count();
}

// Notes the main window's first exposure and the end of its first painting,
// counted from the hand-over, then ends the run.
class FrameWatch : public QObject {
public:
    explicit FrameWatch(const ui::GameProgram& program) : program_(program) {}

    // The splash's last reading of its clock, which the hand-over follows at once.
    Stopwatch::time_point lastReading;
    double exposed = -1;
    double framed = -1;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        const QWidget* window = program_.mainWindow();
        if (window == nullptr) {
            return false;
        }
        if (event->type() == QEvent::Show && watched == window && !handedOver_) {
            handedOver_ = true;
            handOver_ = lastReading;
        } else if (!handedOver_) {
            return false;
        }
        if (event->type() == QEvent::Expose && exposed < 0 && watched == window->windowHandle()) {
            exposed = millisecondsSince(handOver_);
        } else if (event->type() == QEvent::Paint && framed < 0 && watched->isWidgetType()
                   && static_cast<QWidget*>(watched)->window() == window) {
            framed = 0;
            // The frame reaches the screen when the painting that began here
            // has been flushed, before the event loop runs the next timer.
            QTimer::singleShot(0, [this] {
                framed = millisecondsSince(handOver_);
                QCoreApplication::quit();
            });
        }
        return false;
    }

private:
    const ui::GameProgram& program_;
    bool handedOver_ = false;
    Stopwatch::time_point handOver_;
};

// One start of the windows, as the game's own start-up makes it, over a
// settings file of its own; prints the two figures in milliseconds.
int oneStart(int argc, char* argv[])
{
    QApplication app(argc, argv);
    ui::prepareApplication(app);
    QTemporaryDir folder;
    // A second a reading: the splash's wait ends after a few of its polls
    // instead of three to four seconds.
    maze::testing::SteppingClock splashClock(36000, 1);
    ui::GameProgram program(
        {.splashClock = &splashClock, .storePath = folder.filePath(QStringLiteral("TNV.ini"))});
    FrameWatch watch(program);
    splashClock.onReading = [&watch](int) { watch.lastReading = Stopwatch::now(); };
    app.installEventFilter(&watch);
    program.start();
    QTimer::singleShot(30000, [] { QCoreApplication::exit(1); });
    const int result = app.exec();
    std::printf("%.3f %.3f\n", watch.exposed, watch.framed);
    return result;
}

// This program's own file, for starting it again.
std::string thisProgram()
{
    char path[4096] = {};
    const ssize_t length = readlink("/proc/self/exe", path, sizeof path - 1);
    return length > 0 ? std::string(path, static_cast<std::size_t>(length)) : std::string();
}

struct Figures {
    bool ok = false;
    double exposed = 0;
    double framed = 0;
};

Figures runOneStart(const std::string& program)
{
    const std::string command = "'" + program + "' " + kOneStart;
    Figures figures;
    FILE* child = popen(command.c_str(), "r");
    if (child == nullptr) {
        return figures;
    }
    figures.ok = std::fscanf(child, "%lf %lf", &figures.exposed, &figures.framed) == 2;
    figures.ok = pclose(child) == 0 && figures.ok && figures.framed >= 0;
    return figures;
}

void BM_MainWindowFirstFrameAfterHandOver(benchmark::State& run)
{
    for (auto _ : run) {
        const Figures figures = runOneStart(thisProgram());
        if (!figures.ok) {
            run.SkipWithError("the start of the windows failed");
            return;
        }
        run.SetIterationTime(figures.framed / 1000.0);
        run.counters["exposed_ms"] = figures.exposed;
    }
}
BENCHMARK(BM_MainWindowFirstFrameAfterHandOver)
    ->Iterations(1)
    ->Repetitions(15)
    ->ReportAggregatesOnly(true)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    bench::chooseScreen(bench::Screen::DisplayIfAny);
    if (argc > 1 && std::strcmp(argv[1], kOneStart) == 0) {
        int qtArgc = 1;
        return oneStart(qtArgc, argv);
    }
    return bench::runBenchmarks(argc, argv);
}

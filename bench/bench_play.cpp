// How long the game takes from "ゲーム開始" to the "GAME START !" box in the real
// main window, and how much processor time the replay's one-second pauses use.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>
#include <chrono>
#include <ctime>

#include "model/Random.h"
#include "play/Session.h"
#include "ui/HelpService.h"
#include "ui/MainWindow.h"
#include "ui/QtServices.h"
#include "ui/SettingsStore.h"
#include "tests/fakes/FakeHelp.h"
#include "tests/fakes/Services.h"

namespace {

using Stopwatch = std::chrono::steady_clock;

// Every box is answered at once; the harness notes when "GAME START !" came up.
struct Harness {
    Harness()
    {
        boxes.onShow = [this](const maze::testing::Box& box) {
            if (box.text == "GAME START !") {
                gameStartShown = Stopwatch::now();
            }
        };
    }
    QTemporaryDir folder;
    ui::SettingsStore store{folder.filePath("TNV.ini")};
    maze::testing::FakeHelp help;
    maze::testing::FakeBoxes boxes;
    Stopwatch::time_point gameStartShown;
    ui::SystemClock clock;
    ui::QtEventPump pump;
    maze::ClockSeededRandom random;
    maze::Session session{{boxes, clock, pump, random}};
    ui::MainWindow window{session, store, help};
};

void BM_StartToGameStartBox(benchmark::State& run)
{
    Harness h;
    h.window.show();
    h.window.state().Xn = static_cast<std::int16_t>(run.range(0));
    h.window.state().Yn = static_cast<std::int16_t>(run.range(0));
    h.window.state().PointKazu = 3;
    for (auto _ : run) {
        // Each start shrinks the map; give it back its designed size so every
        // round builds the same kind of game.
        h.window.gameWindow().restoreMapSize();
        const auto start = Stopwatch::now();
        h.window.game().StartGame();
        const std::chrono::duration<double> took = h.gameStartShown - start;
        run.SetIterationTime(took.count());
        h.window.game().StopGame();
    }
}
BENCHMARK(BM_StartToGameStartBox)->Arg(8)->Arg(60)->UseManualTime()->Unit(benchmark::kMillisecond);

// A replay of ten entries on the real clock: about ten seconds of pauses.
void BM_ReplayProcessorShare(benchmark::State& run)
{
    Harness h;
    h.window.show();
    h.window.state().Xn = 12;
    h.window.state().Yn = 12;
    for (auto _ : run) {
        h.window.game().StartGame();
        h.window.maze().resetTrack(1, 1);
        for (std::int16_t x = 2; x <= 10; ++x) {
            h.window.maze().addToTrack(x, 1);
        }
        h.window.gameWindow().setMapVisible(true);
        const std::clock_t cpuStart = std::clock();
        const auto wallStart = Stopwatch::now();
        h.window.game().ReplayTrack();
        const double cpu = double(std::clock() - cpuStart) / CLOCKS_PER_SEC;
        const std::chrono::duration<double> wall = Stopwatch::now() - wallStart;
        run.SetIterationTime(wall.count());
        run.counters["cpu_percent"] = 100.0 * cpu / wall.count();
        h.window.game().StopGame();
    }
}
BENCHMARK(BM_ReplayProcessorShare)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

}  // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", qgetenv("QT_QPA_PLATFORM").isEmpty() ? "offscreen" : qgetenv("QT_QPA_PLATFORM"));
    QApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}

// How long the game takes from "ゲーム開始" to the "GAME START !" box in the real
// main window, and how much processor time the replay's one-second pauses use.
#include <chrono>
#include <ctime>

#include "bench/WindowHarness.h"

namespace {

using Stopwatch = std::chrono::steady_clock;

// Every box is answered at once; the harness notes when "GAME START !" came up.
struct Harness : bench::WindowHarness {
    Harness()
    {
        boxes.onShow = [this](const maze::testing::Box& box) {
            if (box.text == "GAME START !") {
                gameStartShown = Stopwatch::now();
            }
        };
    }
    Stopwatch::time_point gameStartShown;
};

void BM_StartToGameStartBox(benchmark::State& run)
{
    Harness h;
    ui::MainWindow& window = h.window();
    window.show();
    window.state().Xn = static_cast<std::int16_t>(run.range(0));
    window.state().Yn = static_cast<std::int16_t>(run.range(0));
    window.state().PointKazu = 3;
    for (auto _ : run) {
        // Each start shrinks the map; give it back its designed size so every
        // round builds the same kind of game.
        window.gameWindow().restoreMapSize();
        const auto start = Stopwatch::now();
        window.game().StartGame();
        const std::chrono::duration<double> took = h.gameStartShown - start;
        run.SetIterationTime(took.count());
        window.game().StopGame();
    }
}
BENCHMARK(BM_StartToGameStartBox)->Arg(8)->Arg(60)->UseManualTime()->Unit(benchmark::kMillisecond);

// A replay of ten entries on the real clock: about ten seconds of pauses.
void BM_ReplayProcessorShare(benchmark::State& run)
{
    Harness h;
    ui::MainWindow& window = h.window();
    window.show();
    window.state().Xn = 12;
    window.state().Yn = 12;
    for (auto _ : run) {
        window.game().StartGame();
        window.maze().resetTrack(1, 1);
        for (std::int16_t x = 2; x <= 10; ++x) {
            window.maze().addToTrack(x, 1);
        }
        window.gameWindow().setMapVisible(true);
        const std::clock_t cpuStart = std::clock();
        const auto wallStart = Stopwatch::now();
        window.game().ReplayTrack();
        const double cpu = double(std::clock() - cpuStart) / CLOCKS_PER_SEC;
        const std::chrono::duration<double> wall = Stopwatch::now() - wallStart;
        run.SetIterationTime(wall.count());
        run.counters["cpu_percent"] = 100.0 * cpu / wall.count();
        window.game().StopGame();
    }
}
BENCHMARK(BM_ReplayProcessorShare)->Iterations(1)->UseManualTime()->Unit(benchmark::kSecond);

}  // namespace

int main(int argc, char** argv)
{
    return bench::benchmarkMain(argc, argv, bench::Screen::Offscreen);
}

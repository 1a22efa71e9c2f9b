// The walk as a display sees it: how many of a step's four walking frames
// reach the X server far enough apart to be shown (each one at least one
// refresh at 60 Hz before the next), and how long the step takes.
//
// Needs a real X server with the DAMAGE extension, for instance:
//   xvfb-run -a -s "-screen 0 1280x1024x24" build/bench/bench_walk
// The main window runs on the xcb platform; a second connection of its own
// watches the damage done to the window while a step runs.
#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <vector>

#include <xcb/damage.h>
#include <xcb/xcb.h>

#include "bench/WindowHarness.h"

namespace {

using Stopwatch = std::chrono::steady_clock;

// One refresh of a 60 Hz display, in the server's milliseconds.
constexpr std::uint32_t kRefreshMs = 16;

// The server time of every piece of damage done to one window.
class DamageWatch {
public:
    explicit DamageWatch(xcb_window_t window)
    {
        connection_ = xcb_connect(nullptr, nullptr);
        if (xcb_connection_has_error(connection_) != 0) {
            return;
        }
        const xcb_query_extension_reply_t* extension = xcb_get_extension_data(connection_, &xcb_damage_id);
        if (extension == nullptr || extension->present == 0) {
            return;
        }
        firstEvent_ = extension->first_event;
        std::free(
            xcb_damage_query_version_reply(connection_,
                                           xcb_damage_query_version(connection_, XCB_DAMAGE_MAJOR_VERSION,
                                                                    XCB_DAMAGE_MINOR_VERSION),
                                           nullptr));
        damage_ = xcb_generate_id(connection_);
        xcb_damage_create(connection_, damage_, window, XCB_DAMAGE_REPORT_LEVEL_RAW_RECTANGLES);
        roundTrip(connection_);
        ready_ = true;
    }
    ~DamageWatch()
    {
        if (connection_ != nullptr) {
            xcb_disconnect(connection_);
        }
    }
    DamageWatch(const DamageWatch&) = delete;
    DamageWatch& operator=(const DamageWatch&) = delete;

    bool ready() const { return ready_; }

    // Waits until the server has handled this connection's requests.
    static void roundTrip(xcb_connection_t* connection)
    {
        std::free(xcb_get_input_focus_reply(connection, xcb_get_input_focus(connection), nullptr));
    }

    // The times of the damage reported since the last call.
    std::vector<std::uint32_t> take()
    {
        roundTrip(connection_);
        std::vector<std::uint32_t> times;
        while (xcb_generic_event_t* event = xcb_poll_for_event(connection_)) {
            if ((event->response_type & 0x7f) == firstEvent_ + XCB_DAMAGE_NOTIFY) {
                times.push_back(reinterpret_cast<xcb_damage_notify_event_t*>(event)->timestamp);
            }
            std::free(event);
        }
        return times;
    }

private:
    xcb_connection_t* connection_ = nullptr;
    xcb_damage_damage_t damage_ = 0;
    std::uint8_t firstEvent_ = 0;
    bool ready_ = false;
};

// Damage that arrives within one refresh of the damage before it joins that
// frame: a display shows only the frames that stand for a refresh or longer.
int framesSeen(const std::vector<std::uint32_t>& times)
{
    int frames = 0;
    for (std::size_t i = 0; i < times.size(); ++i) {
        if (i == 0 || times[i] - times[i - 1] >= kRefreshMs) {
            ++frames;
        }
    }
    return frames;
}

// Lets every pending paint of the window reach the server.
void settle()
{
    for (int i = 0; i < 5; ++i) {
        QApplication::processEvents();
    }
}

void BM_WalkingFramesPerStep(benchmark::State& run)
{
    auto* x11 = qApp->nativeInterface<QNativeInterface::QX11Application>();
    if (x11 == nullptr) {
        run.SkipWithError("needs the xcb platform on an X server");
        return;
    }
    bench::WindowHarness h;
    ui::MainWindow& window = h.window();
    window.show();
    settle();
    DamageWatch watch(static_cast<xcb_window_t>(window.winId()));
    if (!watch.ready()) {
        run.SkipWithError("the X server has no DAMAGE extension");
        return;
    }
    window.state().Xn = 20;
    window.state().Yn = 20;
    window.state().PointKazu = 0;
    window.game().StartGame();
    int steps = 0;
    int seen = 0;
    int fewest = 4;
    std::size_t damage = 0;
    for (auto _ : run) {
        // Face an open side; after a turn the player can always go back.
        for (int turn = 0; turn < 4 && window.maze().WallFlag != 0; ++turn) {
            window.game().TurnCommand(maze::kRight, 0);
        }
        if (window.maze().WallFlag != 0) {
            window.game().TurnCommand(maze::kBack, 0);
        }
        settle();
        watch.take();
        const auto start = Stopwatch::now();
        window.game().StepForward();
        const std::chrono::duration<double> took = Stopwatch::now() - start;
        // What the step sent is in the server once its connection has caught up.
        DamageWatch::roundTrip(x11->connection());
        const std::vector<std::uint32_t> times = watch.take();
        run.SetIterationTime(took.count());
        const int frames = framesSeen(times);
        ++steps;
        seen += frames;
        fewest = std::min(fewest, frames);
        damage += times.size();
    }
    run.counters["frames_seen_per_step"] = benchmark::Counter(seen, benchmark::Counter::kAvgIterations);
    run.counters["fewest_frames_seen"] = fewest;
    run.counters["damage_per_step"] =
        benchmark::Counter(static_cast<double>(damage), benchmark::Counter::kAvgIterations);
    window.game().StopGame();
}
BENCHMARK(BM_WalkingFramesPerStep)->Iterations(40)->UseManualTime()->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    return bench::benchmarkMain(argc, argv, bench::Screen::X);
}

// The end of the program with a large settings file: how long after the close
// the main window is gone from the screen, and how long until the settings are
// saved and the program may end. The file holds the game's group beside a
// foreign group of about 50 MB, as another program of the same author may keep.
#include <chrono>
#include <optional>

#include <QEvent>
#include <QFile>

#include "bench/WindowHarness.h"

namespace {

using Stopwatch = std::chrono::steady_clock;

// Notes the moment the watched window is hidden.
class HideWatch : public QObject {
public:
    bool eventFilter(QObject*, QEvent* event) override
    {
        if (event->type() == QEvent::Hide && !hidden) {
            hidden = Stopwatch::now();
        }
        return false;
    }
    std::optional<Stopwatch::time_point> hidden;
};

void writeLargeStore(const QString& path, qint64 foreignBytes)
{
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        qFatal("cannot write %s", qPrintable(path));
    }
    file.write("[DALVO]\nXn=20\nYn=20\nSepFlag=2\nColorFlag=3\nLdispFlag=1\nPointKazu=4\n\n"
               "[Foreign]\n");
    const QByteArray value(88, 'v');
    qint64 written = 0;
    for (int key = 0; written < foreignBytes; ++key) {
        const QByteArray line = "key" + QByteArray::number(key).rightJustified(7, '0') + '=' + value + '\n';
        file.write(line);
        written += line.size();
    }
}

void BM_ExitWithLargeForeignGroup(benchmark::State& run)
{
    const qint64 foreignBytes = run.range(0) * 1000 * 1000;
    double hiddenTotal = 0;
    for (auto _ : run) {
        // Each round is a program of its own, which ends as the game does:
        // with no event loop running, leaving it changes nothing.
        bench::WindowHarness h;
        writeLargeStore(h.storePath(), foreignBytes);
        ui::MainWindow& window = h.window();
        HideWatch watch;
        window.installEventFilter(&watch);
        window.show();
        QCoreApplication::processEvents();

        const auto start = Stopwatch::now();
        window.close();
        const auto end = Stopwatch::now();
        run.SetIterationTime(std::chrono::duration<double>(end - start).count());
        if (watch.hidden) {
            hiddenTotal += std::chrono::duration<double, std::milli>(*watch.hidden - start).count();
        }
        window.removeEventFilter(&watch);
    }
    run.counters["hidden_after_ms"] = benchmark::Counter(hiddenTotal, benchmark::Counter::kAvgIterations);
}
BENCHMARK(BM_ExitWithLargeForeignGroup)
    ->Arg(50)
    ->Iterations(2)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv)
{
    return bench::benchmarkMain(argc, argv, bench::Screen::Offscreen);
}

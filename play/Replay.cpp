// The replay of the walk after the goal: a seal waddles along the track on
// the uncovered map at one cell a second, leaving a dotted line behind.
#include <algorithm>
#include <cstdint>

#include "model/Assert.h"
#include "model/ElapsedTime.h"
#include "model/Rounding.h"
#include "play/Game.h"

namespace maze {

namespace {

// A marker stands this many pixels inside each side of its cell.
constexpr int kMarkerInset = 2;

enum class Move { East, West, Vertical };

// The replay's counters; only their parity matters.
struct SealState {
    std::int32_t EastCount = 1;
    std::int32_t WestCount = 1;
    std::int32_t VertCount = 1;
    std::int16_t PairFlag = 0;
};

constexpr int kKeep = -1;
enum class Counter { East, West, Vert };

// One row of the transition table: the marker shown, the values set (kKeep
// leaves one alone), and the counter that is then counted up.
struct Transition {
    Marker marker;
    int vert;
    int east;
    int west;
    int pair;
    Counter bump;
};

// Rows 0-1 east (EastCount even, odd), 2-3 west (WestCount even, odd), 4-7
// north or south (PairFlag 0 with VertCount even, odd; PairFlag 1 even, odd).
// The mouth opens and shuts on every move; east and west moves face their
// way, north and south moves flip the head.
constexpr Transition kTransitions[8] = {
    {Marker::EastProfile, 1, kKeep, 1, 0, Counter::East},
    {Marker::EastFront, 1, kKeep, 0, 1, Counter::East},
    {Marker::WestProfile, 2, 1, kKeep, 1, Counter::West},
    {Marker::WestFront, 2, 0, kKeep, 0, Counter::West},
    {Marker::EastProfile, kKeep, 1, 1, kKeep, Counter::Vert},
    {Marker::WestFront, kKeep, 0, 0, kKeep, Counter::Vert},
    {Marker::EastFront, kKeep, 0, 0, kKeep, Counter::Vert},
    {Marker::WestProfile, kKeep, 1, 1, kKeep, Counter::Vert},
};

int odd(std::int32_t count)
{
    return (count % 2 != 0) ? 1 : 0;
}

const Transition& transitionFor(Move move, const SealState& seal)
{
    switch (move) {
    case Move::East: return kTransitions[odd(seal.EastCount)];
    case Move::West: return kTransitions[2 + odd(seal.WestCount)];
    default:
        DALVO_ASSERT(seal.PairFlag == 0 || seal.PairFlag == 1);
        return kTransitions[4 + 2 * seal.PairFlag + odd(seal.VertCount)];
    }
}

void apply(const Transition& row, SealState& seal)
{
    auto set = [](std::int32_t& target, int value) {
        if (value != kKeep) {
            target = value;
        }
    };
    set(seal.VertCount, row.vert);
    set(seal.EastCount, row.east);
    set(seal.WestCount, row.west);
    if (row.pair != kKeep) {
        seal.PairFlag = static_cast<std::int16_t>(row.pair);
    }
    switch (row.bump) {
    case Counter::East: ++seal.EastCount; break;
    case Counter::West: ++seal.WestCount; break;
    case Counter::Vert: ++seal.VertCount; break;
    }
}

}  // namespace

void Game::ShowMarker(Marker shown)
{
    for (Marker marker : kMarkers) {
        window_.setMarkerVisible(marker, false);
    }
    window_.setMarkerVisible(shown, true);
}

int Game::cellMarkerLeft(int x) const
{
    return (x - 1) * state_.CellW + kMarkerInset;
}

int Game::cellMarkerTop(int y) const
{
    return (y - 1) * state_.CellH + kMarkerInset;
}

int Game::markerWidth() const
{
    return std::max(0, state_.CellW - 2 * kMarkerInset);
}

int Game::markerHeight() const
{
    return std::max(0, state_.CellH - 2 * kMarkerInset);
}

void Game::moveMarkers(int left, int top)
{
    for (Marker marker : kMarkers) {
        window_.moveMarker(marker, left, top);
    }
}

// Centres may fall on half pixels when a cell has an odd size.
void Game::lineBetweenCentres(int from, int to)
{
    const double w = state_.CellW;
    const double h = state_.CellH;
    window_.map().drawLine(maze_.TrackX[from] * w - w / 2, maze_.TrackY[from] * h - h / 2,
                           maze_.TrackX[to] * w - w / 2, maze_.TrackY[to] * h - h / 2, Ink::Pen);
}

// About a second in the event loop. The mark is the clock rounded to a whole
// second, so a pause lasts half a second to a second and a half. Returns false
// as soon as the game has been replaced (a new start, or the program ending).
bool Game::pause(std::uint64_t game)
{
    const double mark = roundHalfEven(clock_.secondsSinceMidnight());
    for (;;) {
        double elapsed = clock_.secondsSinceMidnight() - mark;
        // Just below midnight the mark can round up to 86400 itself: the clock
        // then reads up to half a second less than the mark, and that second
        // has not begun yet. Anything further below is a day later.
        if (elapsed < -0.5) {
            elapsed += kSecondsPerDay;
        }
        if (elapsed >= 1) {
            return true;
        }
        pump_.sleep(1 - elapsed);
        if (!current(game)) {
            return false;
        }
    }
}

ReplayEnd Game::ReplayTrack()
{
    const std::uint64_t game = gameId_;
    Canvas& map = window_.map();
    map.setLineStyle(LineStyle::Dotted);
    for (Marker marker : kMarkers) {
        window_.setMarkerGeometry(marker, cellMarkerLeft(1), cellMarkerTop(1), markerWidth(), markerHeight());
    }
    window_.setMarkerVisible(Marker::EastProfile, true);
    const double w = state_.CellW;
    const double h = state_.CellH;
    map.drawLine(0, h / 2, w / 2, h / 2, Ink::Pen);

    SealState seal;
    const int last = maze_.TrackCount();
    for (int i = 2; i <= last; ++i) {
        if (!running()) {
            return ReplayEnd::Stopped;
        }
        if (!pause(game)) {
            return ReplayEnd::Replaced;
        }
        const int from = window_.markerLeft(Marker::EastProfile);
        const int to = cellMarkerLeft(maze_.TrackX[i]);
        const Move move = to > from ? Move::East : to < from ? Move::West : Move::Vertical;
        const Transition& row = transitionFor(move, seal);
        ShowMarker(row.marker);
        apply(row, seal);
        moveMarkers(to, cellMarkerTop(maze_.TrackY[i]));
        lineBetweenCentres(i - 1, i);
    }

    const int end = maze_.TrackCount();
    map.drawLine(maze_.TrackX[end] * w - w / 2, maze_.TrackY[end] * h - h / 2, state_.Xn * w,
                 state_.Yn * h - h / 2, Ink::Pen);
    moveMarkers(cellMarkerLeft(state_.Xn), cellMarkerTop(state_.Yn));
    if (!pause(game)) {
        return ReplayEnd::Replaced;
    }
    moveMarkers(cellMarkerLeft(state_.Xn + 1), cellMarkerTop(state_.Yn));
    return ReplayEnd::Finished;
}

}  // namespace maze

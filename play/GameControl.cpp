// Starting and stopping a game, and the running clock.
#include <cstdint>
#include <string>

#include "model/Assert.h"
#include "model/Checkpoints.h"
#include "model/Dumps.h"
#include "model/ElapsedTime.h"
#include "model/MazeGenerator.h"
#include "model/Rounding.h"
#include "model/Texts.h"
#include "model/WallLayout.h"
#include "play/Game.h"

namespace maze {

namespace {

// Below this a marker (a cell less 2 pixels on each side) would have no size.
constexpr int kMinCellPixels = 4;

constexpr double kBuildingFontSize = 16;
constexpr double kClockFontSize = 31.5;

}  // namespace

Game::Game(GameState& state, Maze& maze, GameWindow& window, MessageBoxes& boxes, Clock& clock,
           EventPump& pump, RandomSource& random)
    : state_(state), maze_(maze), window_(window), boxes_(boxes), clock_(clock), pump_(pump), random_(random)
{
}

bool Game::running() const
{
    return !window_.menuEnabled(Menu::START);
}

void Game::abandon()
{
    ++gameId_;
}

// Each game shrinks the map to a whole number of cells, so after a few large
// mazes the panel can get too small for a marker; it then gets its designed
// size back before the cells are measured again.
void Game::sizeCells()
{
    auto measure = [this] {
        const PixelRect map = window_.mapGeometry();
        state_.CellW = static_cast<std::int16_t>(map.width / state_.Xn);
        state_.CellH = static_cast<std::int16_t>(map.height / state_.Yn);
    };
    measure();
    if (state_.CellW < kMinCellPixels || state_.CellH < kMinCellPixels) {
        window_.restoreMapSize();
        measure();
    }
}

// Steps up to the build: the menus of a running game, the map hidden and
// put back in its place, the board and the grids reset.
void Game::prepareBuild()
{
    sizeCells();
    window_.resizeMap(state_.CellW * state_.Xn, state_.CellH * state_.Yn);
    window_.setMenuEnabled(Menu::Pause, true);
    window_.setMenuEnabled(Menu::START, false);
    window_.setMenuEnabled(Menu::Set_Data, false);
    state_.MapFlag = 0;
    for (Marker marker : kMarkers) {
        window_.setMarkerVisible(marker, false);
    }
    window_.messagePanel().clear();
    ClearBoard(state_, maze_);
    window_.setMapVisible(false);
    window_.moveExitLabel(state_.ExitLeft, state_.ExitTop);
    window_.setMapFrameVisible(true);
    window_.setViewVisible(View::Exit, false);
    ResetCells(state_, maze_);
    window_.setCaption(Caption::Clock, gameText("Game", "迷路作成中です。"));
    window_.setClockFontSize(kBuildingFontSize);
    window_.setCaptionVisible(Caption::Clock, true);
    maze_.Cell[1][1] = 1;
}

// The exit depth of the new maze, or 0 when there is none to play: the build
// failed, or the game was stopped or replaced while it was being built.
std::int16_t Game::buildMaze(std::uint64_t game)
{
    const EventStep step = [this, game] {
        pump_.processEvents();
        return stillOn(game);
    };
    const BuildResult result = GenerateMaze(state_, maze_, random_, step);
    if (result.outcome == BuildOutcome::Abandoned || !stillOn(game)) {
        return 0;
    }
    if (result.outcome == BuildOutcome::Failed) {
        window_.setCaption(Caption::Clock, "");
        boxes_.show(BoxKind::Exclamation, gameText("Game", kBuildFailedMessage));
        return 0;
    }
    return result.exitDepth;
}

// The checkpoints and the walls on a freshly cleared map, with both dumps.
void Game::drawMaze()
{
    DumpDepths(state_, maze_, window_.depthDumpPanel());
    state_.PosX = 1;
    state_.PosY = 1;

    Canvas& map = window_.map();
    map.clear();
    ShufflePoints(state_, random_);
    map.setLineStyle(LineStyle::Solid);
    DrawPoints(state_, map);
    DrawSouthWalls(state_.Xn, state_.Yn, state_, maze_, map);
    DrawEastWalls(state_.Xn, state_.Yn, state_, maze_, map);
    OpenRandomWalls(state_.Xn, state_.Yn, state_, maze_, map, random_);
    CloseCentreWalls(state_.Xn, state_.Yn, state_, maze_, map);
    DumpWalls(state_, maze_, window_.wallDumpPanel());
}

// The first view and the announcements; false when the game went away while
// a message box was up (a box runs its own event loop).
bool Game::beginPlay(std::uint64_t game)
{
    readyGame_ = game;
    showPosition();
    maze_.resetTrack(1, 1);
    maze_.Heading = 'E';
    TurnCommand(kForward, 0);
    CheckPoint(state_.Xn, state_.Yn, 1, state_, maze_, boxes_, window_.messagePanel());
    if (!stillOn(game)) {
        return false;
    }
    boxes_.show(BoxKind::Plain, "GAME START !");
    return stillOn(game);
}

void Game::StartGame()
{
    const std::uint64_t game = ++gameId_;
    // The stored settings are brought into range when they are read and the
    // dialog makes no others: the sizes divide the map and index the grids.
    DALVO_ASSERT(settingsInRange(state_));

    prepareBuild();
    const std::int16_t exitDepth = buildMaze(game);
    if (exitDepth == 0) {
        return;
    }
    PlacePoints(exitDepth, state_, maze_);
    drawMaze();
    if (!beginPlay(game)) {
        return;
    }
    maze_.StartTime = static_cast<std::int32_t>(roundHalfEven(clock_.secondsSinceMidnight()));
    window_.setClockRunning(true);
    window_.setCaptionVisible(Caption::Clock, false);
    window_.setClockFontSize(kClockFontSize);
    window_.setCaptionVisible(Caption::Heading, true);
}

void Game::StopGame()
{
    const bool stopped = running();
    stopPlay();
    if (stopped) {
        window_.remark(Remark::Stopped);
    }
}

// Leaves the maze, the map, the track and the rest of the view as they are.
void Game::stopPlay()
{
    window_.setMenuEnabled(Menu::Pause, false);
    window_.setMenuEnabled(Menu::START, true);
    window_.setCaptionVisible(Caption::Clock, false);
    for (View view : {View::Wall, View::Corridor, View::Exit}) {
        window_.setViewVisible(view, false);
    }
    window_.setClockRunning(false);
    window_.setCaptionVisible(Caption::Heading, false);
    window_.setMenuEnabled(Menu::Set_Data, true);
}

void Game::ClockTick()
{
    const std::int32_t elapsed = elapsedSeconds(clock_.secondsSinceMidnight(), maze_.StartTime);
    window_.setCaption(Caption::Clock, formatClock(elapsed));
    window_.setCaptionVisible(Caption::Clock, true);
}

}  // namespace maze

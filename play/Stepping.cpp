// Stepping forward, the keyboard, and the goal at the exit.
#include <cstdint>
#include <string>

#include "model/Assert.h"
#include "model/Checkpoints.h"
#include "model/ElapsedTime.h"
#include "model/Texts.h"
#include "play/Game.h"

namespace maze {

namespace {

struct DirectionKey {
    int keyCode;
    int command;
};

// Three keys lead to each command, and the letter keys match in this table whatever modifiers are
// held. A key code must stay unique here, because KeyIndex takes the first match.
constexpr DirectionKey kDirectionKeys[] = {
    {vk::Up, kForward},  {vk::Numpad8, kForward}, {vk::F, kForward},  //
    {vk::Down, kBack},   {vk::Numpad2, kBack},    {vk::B, kBack},     //
    {vk::Left, kLeft},   {vk::Numpad4, kLeft},    {vk::L, kLeft},     //
    {vk::Right, kRight}, {vk::Numpad6, kRight},   {vk::R, kRight},
};

struct Offset {
    int dx;
    int dy;
};

// Rows count downwards, so north lowers y: from column 3, row 2, a step with heading 'N' leads to
// column 3, row 1.
Offset offsetOf(char heading)
{
    switch (heading) {
    case 'N': return {0, -1};
    case 'S': return {0, 1};
    case 'W': return {-1, 0};
    default: DALVO_ASSERT(heading == 'E'); return {1, 0};
    }
}

// All but the two walking frames.
constexpr View kStillViews[] = {View::Corridor,     View::Wall,        View::Exit,
                                View::OpeningRight, View::OpeningLeft, View::OpeningsBoth};

// How long each walking frame stays on the screen: two refreshes at 60 Hz.
constexpr double kFrameSeconds = 0.03;

}  // namespace

void Game::StepForward()
{
    if (!playable()) {
        return;
    }
    // WallFlag was set by the last TurnCommand for the present cell and heading. Whatever changes
    // either must go through TurnCommand before the next step, or this test answers for the wrong
    // wall.
    if (maze_.WallFlag != 0) {
        window_.remark(Remark::Wall);
        return;
    }
    // TurnCommand clears WallFlag at the open exit, so the step out must be caught here; otherwise
    // PosX would become Xn + 1, outside the maze.
    const bool goal =
        state_.PosX == state_.Xn && state_.PosY == state_.Yn && maze_.Heading == 'E' && state_.exitOpen();
    if (goal) {
        // A step out while this game's replay pauses would start the goal
        // over inside itself.
        if (goalGame_ != gameId_) {
            runGoal();
        }
        return;
    }
    walkingAnimation();
    const Offset move = offsetOf(maze_.Heading);
    state_.PosX = static_cast<std::int16_t>(state_.PosX + move.dx);
    state_.PosY = static_cast<std::int16_t>(state_.PosY + move.dy);
    // Forward keeps the heading but works out the view and WallFlag for the new cell. The shift of
    // 0 keeps TurnCommand from calling StepForward again.
    TurnCommand(kForward, 0);
    // The animation leaves its second frame showing. The wall and exit views do not hide it, so it
    // goes only once the new view is in place.
    window_.setViewVisible(View::WalkingSecond, false);
    showPosition();
    if (state_.MapFlag == 1) {
        moveMarkers(cellMarkerLeft(state_.PosX), cellMarkerTop(state_.PosY));
    }
    maze_.addToTrack(state_.PosX, state_.PosY);
    // This comes last because a message box handles events: by then position, view and track
    // already agree.
    CheckPoint(state_.PosX, state_.PosY, 0, state_, maze_, boxes_, window_.messagePanel());
}

// Two passes of two frames, each painted at once and held on the screen for a
// moment; no events are handled in between.
void Game::walkingAnimation()
{
    for (int pass = 1; pass <= 2; ++pass) {
        for (View still : kStillViews) {
            window_.setViewVisible(still, false);
        }
        window_.setViewVisible(View::WalkingFirst, true);
        window_.repaintView(View::WalkingFirst);
        pump_.holdFrame(kFrameSeconds);
        window_.setViewVisible(View::WalkingSecond, true);
        window_.setViewVisible(View::WalkingFirst, false);
        window_.repaintView(View::WalkingSecond);
        pump_.holdFrame(kFrameSeconds);
        // The first pass ends on the corridor, the second on the walking frame, which covers the
        // gap until the next view is chosen.
        window_.setViewVisible(View::Corridor, pass == 1);
        window_.setViewVisible(View::WalkingSecond, pass != 1);
    }
}

void Game::showPosition()
{
    window_.clearPositionPanel();
    const bool shown = state_.LdispFlag == 1;
    window_.setPositionCaption(Coordinate::Column, shown ? std::to_string(state_.PosX) : "?");
    window_.setPositionCaption(Coordinate::Row, shown ? std::to_string(state_.PosY) : "?");
}

int Game::KeyIndex(int keyCode)
{
    for (const DirectionKey& key : kDirectionKeys) {
        if (key.keyCode == keyCode) {
            return key.command;
        }
    }
    return -1;
}

void Game::KeyCommand(int keyCode, int shift)
{
    if (!running()) {
        return;
    }
    if (keyCode == vk::Space) {
        StepForward();
        return;
    }
    const int command = KeyIndex(keyCode);
    if (command < 0) {
        return;
    }
    // Turning first refreshes WallFlag for the new heading before the step tests it. Shift must be
    // the only modifier for the step to follow.
    TurnCommand(command, 0);
    if (shift == kShift) {
        StepForward();
    }
}

void Game::showMapBesideExit()
{
    const PixelRect map = window_.mapGeometry();
    // The label's bottom lines up with the map's: top 20, height 300 and a label 15 high give 305.
    window_.moveExitLabel(map.left + map.width, map.top + map.height - window_.exitLabelHeight());
}

// The time, the uncovered map, the replay of the walk, and the stop.
void Game::runGoal()
{
    const std::uint64_t game = gameId_;
    // Events handled during the replay can start another game, whose own goal may run inside this
    // call. Each call therefore puts back the mark it found.
    const std::uint64_t outerGoal = goalGame_;
    goalGame_ = game;

    const std::int32_t elapsed = elapsedSeconds(clock_.secondsSinceMidnight(), maze_.StartTime);
    boxes_.show(BoxKind::Exclamation,
                fillText(gameText("Game", "GOAL !\r\n時間は\r\n%1"), {formatClock(elapsed)}));
    bool goOn = current(game);
    if (goOn) {
        window_.messagePanel().clear();
        window_.messagePanel().print(gameText("Game", "脱出成功です。\r\n今、軌跡を描いています。"));
        window_.setMapVisible(true);
        showMapBesideExit();
        window_.setMapFrameVisible(false);
        window_.setCaption(Caption::Heading, fillText(gameText("Game", "進行方向は %1 "), {"E"}));
        // A stopped replay still leads to the closing box; only a replaced game skips the rest,
        // since stopPlay would then shut down its successor.
        goOn = ReplayTrack() != ReplayEnd::Replaced;
    }
    if (goOn) {
        boxes_.show(BoxKind::Information,
                    gameText("Game", "もう一度ゲームをするときは\r\n「ゲーム開始」を押して下さい"));
        goOn = current(game);
    }
    if (goOn) {
        stopPlay();
        window_.messagePanel().clear();
        resetLabelColours();
        window_.remark(Remark::Finished);
    }
    goalGame_ = outerGoal;
}

}  // namespace maze

// Stepping forward, the keyboard, and the goal at the exit.
#include <cstdint>
#include <string>

#include "model/Checkpoints.h"
#include "model/Rounding.h"
#include "play/Game.h"

namespace maze {

namespace {

struct DirectionKey {
    int keyCode;
    int command;  // 0 forward, 1 back, 2 left, 3 right
};

constexpr DirectionKey kDirectionKeys[] = {
    {vk::Up, 0},    {vk::Numpad8, 0}, {vk::F, 0},       //
    {vk::Down, 1},  {vk::Numpad2, 1}, {vk::B, 1},       //
    {vk::Left, 2},  {vk::Numpad4, 2}, {vk::L, 2},       //
    {vk::Right, 3}, {vk::Numpad6, 3}, {vk::R, 3},
};

struct Offset {
    int dx;
    int dy;
};

Offset offsetOf(char heading)
{
    switch (heading) {
    case 'N': return {0, -1};
    case 'S': return {0, 1};
    case 'W': return {-1, 0};
    default: return {1, 0};
    }
}

// All but the two walking frames.
constexpr int kStillPictures[] = {1, 0, 2, 5, 6, 7};

// How long each walking frame stays on the screen: two refreshes at 60 Hz.
constexpr double kFrameSeconds = 0.03;

}  // namespace

void Game::StepForward()
{
    if (!playable() || maze_.WallFlag != 0) {
        return;
    }
    const bool goal = state_.PosX == state_.Xn && state_.PosY == state_.Yn &&
                      maze_.Heading == 'E' && state_.exitOpen();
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
    TurnCommand(0, 0);
    window_.setImage1Visible(4, false);
    showPosition();
    if (state_.MapFlag == 1) {
        moveMarkers(markerLeft(state_.PosX), markerTop(state_.PosY));
    }
    maze_.addToTrack(state_.PosX, state_.PosY);
    CheckPoint(state_.PosX, state_.PosY, 0, state_, maze_, boxes_, window_.picture5());
}

// Two passes of two frames, each painted at once and held on the screen for a
// moment; no events are handled in between.
void Game::walkingAnimation()
{
    for (int pass = 1; pass <= 2; ++pass) {
        for (int k : kStillPictures) {
            window_.setImage1Visible(k, false);
        }
        window_.setImage1Visible(3, true);
        window_.repaintImage1(3);
        pump_.holdFrame(kFrameSeconds);
        window_.setImage1Visible(4, true);
        window_.setImage1Visible(3, false);
        window_.repaintImage1(4);
        pump_.holdFrame(kFrameSeconds);
        window_.setImage1Visible(1, pass == 1);
        window_.setImage1Visible(4, pass != 1);
    }
}

void Game::showPosition()
{
    window_.clearPicture4();
    const bool shown = state_.LdispFlag == 1;
    window_.setLabel8Caption(0, shown ? std::to_string(state_.PosX) : "?");
    window_.setLabel8Caption(1, shown ? std::to_string(state_.PosY) : "?");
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
    TurnCommand(command, 0);
    if (shift == kShift) {
        StepForward();
    }
}

void Game::showMapBesideExit()
{
    const PixelRect map = window_.picture1Geometry();
    window_.moveLabel1(1, map.left + map.width, map.top + map.height - window_.label1Height(1));
}

// The time, the uncovered map, the replay of the walk, and the stop.
void Game::runGoal()
{
    const std::uint64_t game = gameId_;
    const std::uint64_t outerGoal = goalGame_;
    goalGame_ = game;

    const std::int32_t elapsed = elapsedSeconds(clock_.secondsSinceMidnight(), maze_.StartTime);
    boxes_.show(BoxKind::Exclamation, "GOAL !\r\n時間は\r\n" + formatClock(elapsed));
    bool goOn = current(game);
    if (goOn) {
        window_.picture5().clear();
        window_.picture5().print("脱出成功です。\r\n今、軌跡を描いています。");
        window_.setPicture1Visible(true);
        showMapBesideExit();
        window_.setShape1Visible(false);
        window_.setLabel3Caption(1, "進行方向は E ");
        goOn = ReplayTrack() != ReplayEnd::Replaced;
    }
    if (goOn) {
        boxes_.show(BoxKind::Information, "もう一度ゲームをするときは\r\n「ゲーム開始」を押して下さい");
        goOn = current(game);
    }
    if (goOn) {
        StopGame();
        window_.picture5().clear();
        resetLabelColours();
    }
    goalGame_ = outerGoal;
}

}  // namespace maze

// Turning the player and showing what lies straight ahead.
#include <array>
#include <string>

#include "model/Assert.h"
#include "model/Texts.h"
#include "play/Game.h"

namespace maze {

namespace {

constexpr int kNorth = 0, kSouth = 1, kWest = 2, kEast = 3;
constexpr int kHeadingCount = 4;
constexpr std::array<char, kHeadingCount> kHeadingLetters{'N', 'S', 'W', 'E'};

// New heading code for [current heading code][command index].
constexpr int kTurns[kHeadingCount][kCommandCount] = {
    {kNorth, kSouth, kWest, kEast},  // facing north: forward, back, left, right
    {kSouth, kNorth, kEast, kWest},  // facing south
    {kWest, kEast, kSouth, kNorth},  // facing west
    {kEast, kWest, kNorth, kSouth},  // facing east
};

// The corridor's picture for each opening mask (1 left, 2 right).
constexpr std::array<View, 4> kCorridorViews{View::Corridor, View::OpeningLeft, View::OpeningRight,
                                             View::OpeningsBoth};

int headingCode(char heading)
{
    for (int code = 0; code < kHeadingCount; ++code) {
        if (kHeadingLetters[code] == heading) {
            return code;
        }
    }
    return -1;
}

}  // namespace

int Game::TurnHeading(char heading, int index)
{
    // A heading text other than N, S, W or E gives north, whatever the command.
    const int code = headingCode(heading);
    DALVO_ASSERT(index >= 0 && index < kCommandCount);
    if (code < 0 || index < 0 || index >= kCommandCount) {
        return kNorth;
    }
    return kTurns[code][index];
}

bool Game::wallAhead(int code) const
{
    const int x = state_.PosX;
    const int y = state_.PosY;
    const auto& wall = maze_.Wall;
    switch (code) {
    case kNorth: return y == 1 || (wall[y - 1][x] & kSouthWall) != 0;
    case kSouth: return y == state_.Yn || (wall[y][x] & kSouthWall) != 0;
    case kWest: return x == 1 || (wall[y][x - 1] & kEastWall) != 0;
    default: DALVO_ASSERT(code == kEast); return x == state_.Xn || (wall[y][x] & kEastWall) != 0;
    }
}

void Game::resetLabelColours()
{
    for (int command = 0; command < kCommandCount; ++command) {
        window_.setDirectionColour(command, kLabelAtRest);
    }
}

void Game::TurnCommand(int index, int shift)
{
    DALVO_ASSERT(index >= 0 && index < kCommandCount);
    if (!playable() || index < 0 || index >= kCommandCount) {
        return;
    }
    resetLabelColours();
    window_.setDirectionColour(index, kLabelPressed);

    const int code = TurnHeading(maze_.Heading, index);
    maze_.Heading = kHeadingLetters[code];
    const std::string heading(1, maze_.Heading);
    window_.setCaption(Caption::Heading, fillText(gameText("Game", "進行方向は %1 "), {heading}));

    const bool atOpenExit =
        code == kEast && state_.PosX == state_.Xn && state_.PosY == state_.Yn && state_.exitOpen();
    if (atOpenExit) {
        showExitView();
    } else if (wallAhead(code)) {
        window_.setCaption(Caption::Ahead, gameText("Game", "壁"));
        maze_.WallFlag = 1;
        showWallView();
    } else {
        window_.setCaption(Caption::Ahead, gameText("Game", "通路"));
        maze_.WallFlag = 0;
        ShowCorridorView();
    }
    // Forward changes nothing on the screen; who listens hears it all again.
    if (index == kForward) {
        window_.remark(Remark::Status);
    }
    if (shift == kShift) {
        StepForward();
    }
}

// The open doorway goes in front of whatever was shown; the rest stays as it was.
void Game::showExitView()
{
    window_.setCaption(Caption::Ahead, "EXIT");
    maze_.WallFlag = 0;
    window_.raiseView(View::Exit);
    window_.setViewVisible(View::Exit, true);
}

// The exit and walking pictures keep their state and simply lie behind the wall.
void Game::showWallView()
{
    window_.setViewVisible(View::Wall, true);
    for (View corridor : kCorridorViews) {
        window_.setViewVisible(corridor, false);
    }
    window_.raiseView(View::Wall);
}

void Game::ShowCorridorView()
{
    const int x = state_.PosX;
    const int y = state_.PosY;
    const auto& wall = maze_.Wall;
    const bool westOpen = x > 1 && (wall[y][x - 1] & kEastWall) == 0;
    const bool eastOpen = x < state_.Xn && (wall[y][x] & kEastWall) == 0;
    const bool northOpen = y > 1 && (wall[y - 1][x] & kSouthWall) == 0;
    const bool southOpen = y < state_.Yn && (wall[y][x] & kSouthWall) == 0;

    bool left = false;
    bool right = false;
    switch (maze_.Heading) {
    // clang-format off
    case 'N': left = westOpen; right = eastOpen; break;
    case 'S': left = eastOpen; right = westOpen; break;
    case 'E': left = northOpen; right = southOpen; break;
    // clang-format on
    default:
        DALVO_ASSERT(maze_.Heading == 'W');
        left = southOpen;
        right = northOpen;
        break;
    }
    const int mask = (left ? 1 : 0) + (right ? 2 : 0);
    const View front = kCorridorViews[mask];

    for (View view : kViews) {
        if (view != front) {
            window_.setViewVisible(view, false);
        }
    }
    window_.setViewVisible(front, true);
    window_.raiseView(front);
}

}  // namespace maze

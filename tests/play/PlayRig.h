// The shared set-ups and box texts of the play tests, on the game rig of the
// fakes, and a walker that plays a seeded game along its route.
#pragma once

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <string>

#include "model/GameState.h"
#include "play/Game.h"
#include "tests/fakes/GameRig.h"

namespace maze::testing {

// A running game on an open 5 x 5 field, the player in the middle cell (3, 3)
// and no checkpoints.
class MiddleOfField : public ::testing::Test {
protected:
    void SetUp() override
    {
        rig.state.Xn = 5;
        rig.state.Yn = 5;
        rig.state.PosX = 3;
        rig.state.PosY = 3;
        rig.state.PointKazu = 0;
        rig.setRunning();
    }
    Rig rig;
};

// The box that announces checkpoint n of the game.
inline std::string announcement(int n, const GameState& s)
{
    const char* headings[] = {"",
                              "第１のチェックポイントは",
                              "第２のチェックポイントは",
                              "第３のチェックポイントは",
                              "第４のチェックポイントは",
                              "第５のチェックポイントは"};
    return std::string(headings[n]) + "\r\nX=  " + std::to_string(s.PointX[n])
           + ": Y=  " + std::to_string(s.PointY[n]) + "です";
}

inline const std::string kClosing = "もう一度ゲームをするときは\r\n「ゲーム開始」を押して下さい";

inline const char kHeadingLetters[] = "NSWE";  // by heading code

// Plays a started game along the route read from Cell, rotating through every
// way of giving a command, and checks each step.
class Walker {
public:
    explicit Walker(Rig& rig) : rig_(rig) {}

    // Walks along the route, forwards or backwards, to the cell of this depth.
    // Standing on it already, it steps off and back, since only a step counts.
    void walkToDepth(int depth)
    {
        if (depthHere() == depth) {
            const int away = depthHere() + 1;
            stepTo(neighbourWithDepth(away));
        }
        while (depthHere() != depth && !::testing::Test::HasFatalFailure()) {
            const int next = depthHere() + (depth > depthHere() ? 1 : -1);
            stepTo(neighbourWithDepth(next));
        }
    }

    // Visits the checkpoints in their order, walks to the exit cell and faces east.
    void walkToExitFacingEast()
    {
        for (int k = 1; k <= rig_.state.PointKazu && !::testing::Test::HasFatalFailure(); ++k) {
            walkToDepth(rig_.state.PointDepth[k]);
        }
        walkToDepth(rig_.maze.Cell[rig_.state.Yn][rig_.state.Xn]);
        rig_.game.KeyCommand(arrowFor(commandFor(3)), 0);
        ASSERT_EQ(rig_.maze.Heading, 'E');
    }

    int steps = 0;

private:
    int depthHere() const { return rig_.maze.Cell[rig_.state.PosY][rig_.state.PosX]; }

    // Heading code of the neighbour (0 north, 1 south, 2 west, 3 east).
    int neighbourWithDepth(int depth) const
    {
        const int x = rig_.state.PosX;
        const int y = rig_.state.PosY;
        const auto& cell = rig_.maze.Cell;
        if (cell[y - 1][x] == depth) {
            return 0;
        }
        if (cell[y + 1][x] == depth) {
            return 1;
        }
        if (cell[y][x - 1] == depth) {
            return 2;
        }
        if (cell[y][x + 1] == depth) {
            return 3;
        }
        ADD_FAILURE() << "no neighbour of depth " << depth << " at " << x << "," << y;
        return 3;
    }

    int commandFor(int code) const
    {
        for (int index = 0; index < 4; ++index) {
            if (Game::TurnHeading(rig_.maze.Heading, index) == code) {
                return index;
            }
        }
        return 0;
    }

    static int arrowFor(int index) { return std::array{vk::Up, vk::Down, vk::Left, vk::Right}[index]; }
    static int keypadFor(int index)
    {
        return std::array{vk::Numpad8, vk::Numpad2, vk::Numpad4, vk::Numpad6}[index];
    }
    static int letterFor(int index) { return std::array{vk::F, vk::B, vk::L, vk::R}[index]; }

    void stepTo(int code)
    {
        const int x = rig_.state.PosX + (code == 3) - (code == 2);
        const int y = rig_.state.PosY + (code == 1) - (code == 0);
        const int count = rig_.maze.TrackCount();
        const int index = commandFor(code);
        Game& game = rig_.game;
        // clang-format off
        switch (steps % 7) {
        case 0: game.KeyCommand(arrowFor(index), 0); game.StepForward(); break;
        case 1: game.KeyCommand(keypadFor(index), 0); game.KeyCommand(vk::Space, 0); break;
        case 2: game.KeyCommand(letterFor(index), 0); game.KeyCommand(vk::Space, kShift); break;
        case 3: game.KeyCommand(letterFor(index), kShift); break;  // a capital letter
        case 4: game.KeyCommand(arrowFor(index), kShift); break;
        case 5: game.TurnCommand(index, kShift); break;
        default: game.KeyCommand(keypadFor(index), kShift); break;
        }
        // clang-format on
        ++steps;
        ASSERT_EQ(rig_.maze.Heading, kHeadingLetters[code]);
        ASSERT_EQ(rig_.state.PosX, x) << "step " << steps;
        ASSERT_EQ(rig_.state.PosY, y) << "step " << steps;
        ASSERT_EQ(rig_.maze.TrackCount(), count + 1);
        ASSERT_EQ(rig_.maze.TrackX.back(), x);
        ASSERT_EQ(rig_.maze.TrackY.back(), y);
        ASSERT_EQ(rig_.window.c.label6[0], kLabelPressed);
        const bool shown = rig_.state.LdispFlag == 1;
        ASSERT_EQ(rig_.window.c.label8[0], shown ? std::to_string(x) : "?");
        ASSERT_EQ(rig_.window.c.label8[1], shown ? std::to_string(y) : "?");
    }

    Rig& rig_;
};

}  // namespace maze::testing

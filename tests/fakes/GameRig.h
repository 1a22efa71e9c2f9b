// A game on a session with fake services and a fake window.
#pragma once

#include <cstdint>

#include "model/GameState.h"
#include "model/Random.h"
#include "play/Game.h"
#include "play/Session.h"
#include "tests/fakes/FakeWindow.h"
#include "tests/fakes/Services.h"

namespace maze::testing {

// A game with its fakes; the window starts as the program shows it.
struct Rig {
    explicit Rig(std::uint64_t seed = 1) : random(seed)
    {
        state.ExitLeft = kExitLeft;
        state.ExitTop = kExitTop;
    }
    Rig(const Rig&) = delete;
    Rig& operator=(const Rig&) = delete;
    // The menus as they are during a game.
    void setRunning() { window.c.menus = {false, true, false}; }

    FakeWindow window;
    FakeBoxes boxes;
    FakeClock clock;
    FakePump pump{clock};
    SeededRandom random;
    Session session{{boxes, clock, pump, random}};
    GameState& state = session.state();
    Maze& maze = session.maze();
    Game& game = session.attach(window);
};

}  // namespace maze::testing

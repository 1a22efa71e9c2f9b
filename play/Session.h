// The one owner of a game: the game state, the maze, and the game itself on
// the window it is played on. The services the game asks for belong to the
// program; the session only refers to them.
#pragma once

#include <optional>

#include "model/GameState.h"
#include "model/Messages.h"
#include "model/Random.h"
#include "play/Game.h"
#include "play/GameWindow.h"
#include "play/Services.h"

namespace maze {

// What a game needs besides its window; the program owns them.
struct GameServices {
    MessageBoxes& boxes;
    Clock& clock;
    EventPump& pump;
    RandomSource& random;
};

class Session {
public:
    explicit Session(GameServices services) : services_(services) {}
    Session(const Session&) = delete;
    Session& operator=(const Session&) = delete;

    GameState& state() { return state_; }
    const GameState& state() const { return state_; }
    Maze& maze() { return maze_; }
    const Maze& maze() const { return maze_; }
    const GameServices& services() const { return services_; }

    // From now on the game is played on this window; the state and the maze
    // stay as they are.
    Game& attach(GameWindow& window);
    // The window is going away: there is no game until the next attach.
    void detach();

private:
    GameState state_;
    Maze maze_;
    GameServices services_;
    std::optional<Game> game_;
};

}  // namespace maze

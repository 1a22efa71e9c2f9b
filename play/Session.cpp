// Attaching the game of a session to the window it is played on.
#include "play/Session.h"

#include "model/Assert.h"

namespace maze {

Game& Session::attach(GameWindow& window)
{
    return game_.emplace(state_, maze_, window, services_.boxes, services_.clock, services_.pump,
                         services_.random);
}

void Session::detach() { game_.reset(); }

Game& Session::game()
{
    DALVO_ASSERT(game_.has_value());
    return *game_;
}

}  // namespace maze

// Attaching the game of a session to the window it is played on.
#include "play/Session.h"

namespace maze {

Game& Session::attach(GameWindow& window)
{
    return game_.emplace(state_, maze_, window, services_.boxes, services_.clock, services_.pump,
                         services_.random);
}

void Session::detach()
{
    game_.reset();
}

}  // namespace maze

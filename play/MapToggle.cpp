// The hidden map toggle: a right click with Ctrl and Alt on the About box's
// author line shows or hides the overhead map during a game.
#include <algorithm>

#include "play/Game.h"

namespace maze {

void Game::ToggleMap(int button, int shift)
{
    if (button != kRightButton || shift != (kCtrl | kAlt) || !running()) {
        return;
    }
    if (state_.MapFlag == 0) {
        window_.setPicture1Visible(true);
        showMapBesideExit();
        state_.MapFlag = 1;
        // On the smallest cells the inset leaves nothing to show.
        const int width = std::max(0, state_.CellW - 4);
        const int height = std::max(0, state_.CellH - 4);
        for (int i = 0; i < 4; ++i) {
            window_.setImage2Visible(0, true);
            window_.setImage2Geometry(i, markerLeft(state_.PosX), markerTop(state_.PosY), width,
                                      height);
            window_.repaintImage2(i);
        }
    } else {
        window_.setPicture1Visible(false);
        window_.moveLabel1(1, state_.ExitLeft, state_.ExitTop);
        state_.MapFlag = 0;
        for (int i = 0; i < 4; ++i) {
            window_.setImage2Visible(i, false);
        }
    }
}

}  // namespace maze

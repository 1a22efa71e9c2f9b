// The hidden map toggle: a right click with Ctrl and Alt on the About box's
// author line shows or hides the overhead map during a game.
#include "play/Game.h"

namespace maze {

void Game::ToggleMap(int button, int shift)
{
    if (button != kRightButton || shift != (kCtrl | kAlt) || !running()) {
        return;
    }
    if (state_.MapFlag == 0) {
        window_.setMapVisible(true);
        showMapBesideExit();
        state_.MapFlag = 1;
        // Each marker is placed; the first pose is the one shown.
        for (Marker marker : kMarkers) {
            window_.setMarkerVisible(Marker::EastProfile, true);
            window_.setMarkerGeometry(marker, cellMarkerLeft(state_.PosX), cellMarkerTop(state_.PosY),
                                      markerWidth(), markerHeight());
            window_.repaintMarker(marker);
        }
    } else {
        window_.setMapVisible(false);
        window_.moveExitLabel(state_.ExitLeft, state_.ExitTop);
        state_.MapFlag = 0;
        for (Marker marker : kMarkers) {
            window_.setMarkerVisible(marker, false);
        }
    }
}

}  // namespace maze

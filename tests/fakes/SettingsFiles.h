// The settings the tests of the settings file save, and the lines they give
// in the game's section.
#pragma once

#include <QByteArray>

#include "model/GameState.h"
#include "tests/fakes/Files.h"

namespace maze::testing {

// Each value differs from its default.
inline maze::GameState newSettings()
{
    maze::GameState state;
    state.Xn = 60;
    state.Yn = 5;
    state.SepFlag = 3;
    state.ColorFlag = 4;
    state.LdispFlag = 0;
    state.PointKazu = 1;
    return state;
}

// The six lines of newSettings(), in the order of a new section.
inline const QByteArray kNewSettingsLines = "Xn=60\nYn=5\nSepFlag=3\nColorFlag=4\nLdispFlag=0\nPointKazu=1\n";

}  // namespace maze::testing

// The help viewer's own page on how to use it, built into the viewer.
#pragma once

#include <QString>

namespace ui {

// The page as HTML, in the language the game runs in.
QString helpUsagePage();

}  // namespace ui

// What ApplyColor changes on the main window: its background and the text
// colour of its START label.
#pragma once

#include <optional>

#include "model/GameState.h"

namespace ui {

class WindowColours {
public:
    virtual ~WindowColours() = default;
    // std::nullopt stands for the system's window-background colour.
    virtual void setBackgroundColour(std::optional<maze::Rgb> colour) = 0;
    // The text colour of Label1(index).
    virtual void setLabel1TextColour(int index, maze::Rgb colour) = 0;
};

}  // namespace ui

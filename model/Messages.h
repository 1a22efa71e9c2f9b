// How the model and the play code talk to the player: modal message boxes and
// the printed text panels of the main window.
#pragma once

#include <string>

namespace maze {

// The four forms of message box; all carry the caption "迷路".
enum class BoxKind {
    Plain,                // text with OK
    Exclamation,          // exclamation icon with OK
    Information,          // information icon with OK
    InformationOkCancel,  // information icon with OK and Cancel
};

class MessageBoxes {
public:
    virtual ~MessageBoxes() = default;
    // Shows a modal box; lines are joined by "\r\n". Returns true for OK.
    virtual bool show(BoxKind kind, const std::string& text) = 0;
};

// A panel that is printed on line by line (the message panel and the dumps).
class TextPanel {
public:
    virtual ~TextPanel() = default;
    // Erases the panel and puts the print position at its top-left corner.
    virtual void clear() = 0;
    // Writes the text at the print position, then starts a new line unless
    // stayOnLine is set. "\r\n" inside the text also starts a new line.
    virtual void print(const std::string& text, bool stayOnLine = false) = 0;
};

}  // namespace maze

// The help service behind the help menu: the game's own stand-in for the
// classic help call, which opens the named help file at its contents, its
// keyword index or the viewer's own instructions.
#pragma once

#include <QString>

class QWidget;

namespace ui {

enum class HelpCommand : unsigned {
    Contents = 3,        // HELP_CONTENTS
    HelpOnHelp = 4,      // HELP_HELPONHELP
    PartialKey = 0x105,  // HELP_PARTIALKEY
};

class HelpService {
public:
    virtual ~HelpService() = default;
    // One call of the viewer; the result is of no interest to the game.
    virtual void winHelp(QWidget* owner, const QString& file, HelpCommand command,
                         const QString& keyword) = 0;
};

}  // namespace ui

// The status the announcer spoke last, which it keeps so as not to speak the
// same status twice; the game itself never reads it back.
#pragma once

#include <QString>

#include "ui/speech/Announcer.h"

namespace ui {

struct AnnouncerProbe {
    static QString status(const Announcer& announcer) { return announcer.status_; }
};

}  // namespace ui

namespace maze::testing {

inline QString spokenStatus(const ui::Announcer& announcer)
{
    return ui::AnnouncerProbe::status(announcer);
}

}  // namespace maze::testing

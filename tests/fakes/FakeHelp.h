// A help viewer that only notes its calls.
#pragma once

#include <vector>

#include <QString>

#include "ui/help/HelpService.h"

// Appends each winHelp request to a public list, oldest first, so that a test can read back what
// was asked.
class QWidget;

namespace maze::testing {

struct HelpCall {
    // A bare pointer, kept for comparison and not owned.
    QWidget* owner;
    QString file;
    ui::HelpCommand command;
    QString keyword;
};

class FakeHelp : public ui::HelpService {
public:
    void winHelp(QWidget* owner, const QString& file, ui::HelpCommand command,
                 const QString& keyword) override
    {
        calls.push_back({owner, file, command, keyword});
    }
    std::vector<HelpCall> calls;
};

}  // namespace maze::testing

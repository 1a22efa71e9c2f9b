// What the help viewer's tests share: a viewer over fake boxes, the folders the
// game looks in for its help, and the check that this build's help is there.
#pragma once

#include <memory>

#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <QUrl>

#include "tests/fakes/Services.h"
#include "ui/help/QtHelpService.h"

namespace maze::testing {

// The page an address shows, without its folder.
inline QString pageOf(const QUrl& url)
{
    return url.fileName();
}

class HelpRig {
protected:
    QTemporaryDir scratch_;
    FakeBoxes boxes_;

    std::unique_ptr<ui::QtHelpService> viewer(const QStringList& folders)
    {
        return std::make_unique<ui::QtHelpService>(folders, &boxes_);
    }

    static QStringList gameFolders() { return ui::helpFolders(); }

    // Run by hand without the build's environment, the help is not where the
    // tests look: say so, rather than fail on a window that never opened.
    static void expectTheGamesHelp()
    {
        const QStringList folders = gameFolders();
        if (ui::findHelpCollection(QStringLiteral("Dalvo.hlp"), folders).isEmpty()) {
            const QString missing =
                QStringLiteral(
                    "the game's help (Dalvo.hlp) is in none of the folders looked in (%1); "
                    "set DALVO_HELP_DIR to the built help folder (build/share/dalvo/help), as ctest does")
                    .arg(folders.join(QStringLiteral(", ")));
            QFAIL(qPrintable(missing));
        }
    }
};

}  // namespace maze::testing

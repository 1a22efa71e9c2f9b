// Copied next to an installed game, prints the help collection the game's lookup finds from
// that folder (empty when none), so a test can tell where an installed game gets its help.
#include <QCoreApplication>

#include <cstdio>

#include "ui/QtHelpService.h"

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const QString found =
        ui::findHelpCollection(QStringLiteral("Dalvo.hlp"), ui::helpFolders());
    std::printf("%s\n", qPrintable(found));
    return found.isEmpty() ? 1 : 0;
}

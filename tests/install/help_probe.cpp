// Copied next to an installed game, prints the help collection the game's lookup finds from
// that folder (empty when none), so a test can tell where an installed game gets its help.
// With the argument "en" it looks for the help in English.
#include <cstdio>

#include <QByteArray>
#include <QCoreApplication>

#include "ui/help/QtHelpService.h"

int main(int argc, char* argv[])
{
    QCoreApplication app(argc, argv);
    const bool english = argc > 1 && QByteArray(argv[1]) == "en";
    const QString found =
        ui::findHelpCollection(QStringLiteral("Dalvo.hlp"),
                               ui::helpFolders(english ? ui::Language::English : ui::Language::Japanese));
    std::printf("%s\n", qPrintable(found));
    return found.isEmpty() ? 1 : 0;
}

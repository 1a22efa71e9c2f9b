// The game still runs without a Japanese face; the line on standard error says which packages
// bring one, for the Gothic texts and for the Mincho of the titles.
#include "ui/app/FontWarning.h"

#include <QFontDatabase>

namespace ui {

std::string missingJapaneseFontWarning(const QStringList& japaneseFamilies)
{
    if (!japaneseFamilies.isEmpty()) {
        return {};
    }
    return "dalvo: warning: no installed font covers Japanese, so the game's texts will show as "
           "boxes; install fonts-ipafont-gothic and fonts-ipafont-mincho (or fonts-noto-cjk)";
}

void warnIfNoJapaneseFont(std::FILE* err)
{
    const std::string warning = missingJapaneseFontWarning(QFontDatabase::families(QFontDatabase::Japanese));
    if (!warning.empty()) {
        std::fprintf(err, "%s\n", warning.c_str());
    }
}

}  // namespace ui

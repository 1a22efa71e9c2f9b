// The checks that a help collection and its page files can be read.
#include "ui/help/HelpFiles.h"

#include <QFileInfo>
#include <QHelpEngineCore>
#include <QUrl>

namespace ui {

// Proves a help collection by reading it through: each registered help must be a readable regular
// file and give data for every HTML page it lists, and the first failure ends the check.
bool isPlainFile(const QString& path)
{
    const QFileInfo info(path);
    return info.isFile() && info.isReadable();
}

bool helpIsReadable(QHelpEngineCore& engine)
{
    const QStringList names = engine.registeredDocumentations();
    if (names.isEmpty()) {
        return false;
    }
    for (const QString& name : names) {
        if (!isPlainFile(engine.documentationFileName(name))) {
            return false;
        }
        const QList<QUrl> pages = engine.files(name, QString(), QStringLiteral("html"));
        if (pages.isEmpty()) {
            return false;
        }
        for (const QUrl& page : pages) {
            // A missing page also comes back as empty data, so this one test covers both cases.
            if (engine.fileData(page).isEmpty()) {
                return false;
            }
        }
    }
    return true;
}

}  // namespace ui

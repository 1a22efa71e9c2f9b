// The help service on Qt Help: finding the help file and carrying out the
// three requests of the game's help menu in one reused window.
#include "ui/help/QtHelpService.h"

#include <algorithm>

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QScreen>

#include "ui/services/QtServices.h"

namespace ui {

namespace {

// Centred over the game's window, and kept on its screen.
void placeOver(QWidget& window, const QWidget& owner)
{
    QRect place(QPoint(), window.size());
    place.moveCenter(owner.frameGeometry().center());
    if (const QScreen* screen = owner.screen()) {
        const QRect room = screen->availableGeometry();
        place.moveRight(std::min(place.right(), room.right()));
        place.moveBottom(std::min(place.bottom(), room.bottom()));
        place.moveLeft(std::max(place.left(), room.left()));
        place.moveTop(std::max(place.top(), room.top()));
    }
    window.move(place.topLeft());
}

}  // namespace

QStringList helpFolders(Language language)
{
    QStringList folders;
    const QString named = qEnvironmentVariable("DALVO_HELP_DIR");
    if (!named.isEmpty() && QDir::isAbsolutePath(named)) {
        folders << QDir::cleanPath(named);
    }
    // Only places found from the program itself: a folder of the machine the
    // game was built on means nothing, or something planted, where it runs.
    const QString programFolder = QCoreApplication::applicationDirPath();
    folders << QDir::cleanPath(programFolder)
            << QDir::cleanPath(programFolder + QStringLiteral("/../share/dalvo/help"));
    folders.removeDuplicates();
    const QString code = languageCode(language);
    if (code.isEmpty()) {
        return folders;
    }
    QStringList ownLanguage;
    for (const QString& folder : folders) {
        ownLanguage << folder + QLatin1Char('/') + code;
    }
    return ownLanguage + folders;
}

QString languageCode(Language language)
{
    return language == Language::English ? QStringLiteral("en") : QString();
}

QString findHelpCollection(const QString& helpFile, const QStringList& folders)
{
    const QString base = QFileInfo(helpFile).completeBaseName();
    if (base.isEmpty()) {
        return {};
    }
    for (const QString& folder : folders) {
        const QDir dir(folder);
        if (folder.isEmpty() || !dir.exists()) {
            continue;
        }
        // Without QDir::CaseSensitive the pattern matches ".QHC" as well.
        const QStringList names =
            dir.entryList({QStringLiteral("*.qhc")}, QDir::Files | QDir::Readable, QDir::Name);
        for (const QString& name : names) {
            if (QFileInfo(name).completeBaseName().compare(base, Qt::CaseInsensitive) == 0) {
                return dir.filePath(name);
            }
        }
    }
    return {};
}

QtHelpService::QtHelpService(QStringList folders, maze::MessageBoxes* boxes)
    : folders_(std::move(folders)), boxes_(boxes)
{
}

QtHelpService::~QtHelpService()
{
    // Without an application left, its windows have gone with it.
    if (window_ && QCoreApplication::instance()) {
        delete window_.data();
    }
}

HelpWindow& QtHelpService::ensureWindow(QWidget* owner)
{
    if (!window_) {
        window_ = new HelpWindow;
        if (owner) {
            placeOver(*window_, *owner->window());
        }
        // Closed with the program, while the engine's threads can still finish.
        QObject::connect(qApp, &QCoreApplication::aboutToQuit, window_.data(), &QObject::deleteLater);
    }
    return *window_;
}

void QtHelpService::present(HelpWindow& window)
{
    if (window.isMinimized()) {
        window.showNormal();
    } else {
        window.show();
    }
    window.raise();
    window.activateWindow();
}

void QtHelpService::tell(QWidget* owner, const std::string& text)
{
    if (boxes_) {
        boxes_->show(maze::BoxKind::Exclamation, text);
        return;
    }
    QtMessageBoxes boxes(owner);
    boxes.show(maze::BoxKind::Exclamation, text);
}

void QtHelpService::winHelp(QWidget* owner, const QString& file, HelpCommand command, const QString& keyword)
{
    const QString name = QFileInfo(file).fileName();
    const QString collection = findHelpCollection(file, folders_);
    if (command == HelpCommand::HelpOnHelp) {
        // The viewer's own instructions need no help file; one found is opened too.
        HelpWindow& window = ensureWindow(owner);
        if (!collection.isEmpty()) {
            window.open(collection);
        }
        present(window);
        window.showViewerHelp();
        return;
    }
    if (collection.isEmpty()) {
        tell(owner, QCoreApplication::translate("HelpService", "ヘルプファイル %1 が見つかりません。")
                        .arg(name)
                        .toStdString());
        return;
    }
    HelpWindow& window = ensureWindow(owner);
    if (!window.open(collection)) {
        tell(owner, QCoreApplication::translate("HelpService", "ヘルプファイル %1 を開けません。")
                        .arg(name)
                        .toStdString());
        return;
    }
    present(window);
    if (command == HelpCommand::PartialKey) {
        window.showIndex(keyword);
    } else {
        window.showContents();
    }
}

}  // namespace ui

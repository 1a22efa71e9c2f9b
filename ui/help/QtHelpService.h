// The help service on Qt Help: the viewer behind the game's help menu
// entries, and how it finds a help file by its name.
#pragma once

#include <string>

#include <QPointer>
#include <QStringList>

#include "model/Messages.h"
#include "ui/help/HelpService.h"
#include "ui/help/HelpWindow.h"
#include "ui/language/Language.h"

namespace ui {

// Where the viewer looks for help files, in this order: the folder named by
// the environment variable DALVO_HELP_DIR when it is an absolute path (a run
// from the build names the build's help so), beside the program, and in
// ../share/dalvo/help from the program's folder, where it is installed.
// The help in another language than Japanese is in a folder named by the
// language's code ("en") inside each of these; they come first, and the
// Japanese folders after them stand in when that help is missing.
QStringList helpFolders(Language language = Language::Japanese);

// The code of the language, as its help folder is named; empty for Japanese,
// whose help is in the folders themselves.
QString languageCode(Language language);

// The collection file for a help file name: the same base name with the
// extension .qhc, letter case aside, from the first folder that has one;
// empty when none has.
QString findHelpCollection(const QString& helpFile, const QStringList& folders);

// The viewer behind the help menu entries: one window, reused by every call.
class QtHelpService : public HelpService {
public:
    // Messages go to boxes when given, else to message boxes over the owner.
    explicit QtHelpService(QStringList folders, maze::MessageBoxes* boxes = nullptr);
    ~QtHelpService() override;

    void winHelp(QWidget* owner, const QString& file, HelpCommand command, const QString& keyword) override;

    // The viewer's window once a call has opened it.
    HelpWindow* window() const { return window_; }

private:
    HelpWindow& ensureWindow(QWidget* owner);
    void present(HelpWindow& window);
    void tell(QWidget* owner, const std::string& text);

    QStringList folders_;
    maze::MessageBoxes* boxes_;
    QPointer<HelpWindow> window_;
};

}  // namespace ui

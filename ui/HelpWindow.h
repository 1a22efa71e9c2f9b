// The help viewer's window on Qt Help: the contents, the keyword index, the
// pages, and the viewer's own instructions.
#pragma once

#include <QMainWindow>
#include <QPointer>
#include <QTextBrowser>


class QAction;
class QHelpEngine;
class QHelpEngineCore;
class QLabel;
class QLineEdit;
class QTabWidget;
class QUrl;
class QVBoxLayout;

namespace ui {

class Announcer;

// Whether Qt may open the file without waiting on it for good: a regular
// file, also through a link, that can be read; not a pipe, a device or a folder.
bool isPlainFile(const QString& path);

// Whether every registered help of the engine reads: its page file a plain
// file, and each of its pages there with something in it.
bool helpIsReadable(QHelpEngineCore& engine);

// Shows the pages of the open help file and the viewer's own instructions,
// and nothing else: a link out of the help is not followed. A web link opens
// in the desktop's browser; a local file or any other kind of address does
// nothing.
class HelpBrowser : public QTextBrowser {
    Q_OBJECT
public:
    explicit HelpBrowser(QWidget* parent = nullptr);
    void setEngine(QHelpEngine* engine);
    QVariant loadResource(int type, const QUrl& name) override;

    // The page with the viewer's instructions, built into the viewer.
    static QUrl viewerHelpUrl();

signals:
    // Tab or Shift+Tab has moved the page's focus to the link with that text.
    void linkReached(const QString& text);
    // Another page is shown, with the caret at its start or at the place named.
    void newPage();

protected:
    bool focusNextPrevChild(bool next) override;
    void doSetSource(const QUrl& name, QTextDocument::ResourceType type) override;
    void changeEvent(QEvent* event) override;

private:
    void pageShown(const QUrl& url);
    // Where the anchor of that name lies in the page; its start when none has it.
    int placeOf(const QString& anchor) const;
    // The address as a link on the page shown now leads to it.
    QUrl resolved(const QUrl& name) const;
    // Whether the address is a page or a picture of the open help, or the
    // viewer's instructions.
    bool isOwnPage(const QUrl& url) const;

    QPointer<QHelpEngine> engine_;
    QString shownText_;  // the page's text as a screen reader last heard of it
    bool restyling_ = false;  // the page is read again for a new palette
};

class HelpWindow : public QMainWindow {
    Q_OBJECT
public:
    static constexpr int kContentsTab = 0;
    static constexpr int kIndexTab = 1;

    explicit HelpWindow(QWidget* parent = nullptr);
    ~HelpWindow() override;

    // Opens the collection unless it is the open one; false when it cannot be read.
    bool open(const QString& collectionFile);
    QString collectionFile() const { return collection_; }

    // The contents with the first page.
    void showContents();
    // The keyword index, filtered by the keyword, with the typing place ready.
    void showIndex(const QString& keyword);
    void showViewerHelp();

    QTabWidget* tabs() const { return tabs_; }
    QLineEdit* indexFilter() const { return filter_; }
    HelpBrowser* browser() const { return browser_; }
    QHelpEngine* engine() const { return engine_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void buildWindow();
    void closeEngine();
    void openFirstPage();
    void showDocument(const QUrl& url);
    void filterIndex(const QString& text);
    void readNewPage();
    void sayLink(const QString& text);

    QHelpEngine* engine_ = nullptr;
    QString collection_;
    bool contentsReady_ = false;
    bool firstPagePending_ = false;

    QTabWidget* tabs_ = nullptr;
    QVBoxLayout* contentsLayout_ = nullptr;
    QVBoxLayout* indexLayout_ = nullptr;
    QLabel* noContents_ = nullptr;
    QLabel* noIndex_ = nullptr;
    QLineEdit* filter_ = nullptr;
    HelpBrowser* browser_ = nullptr;
    QAction* firstPage_ = nullptr;
    Announcer* announcer_ = nullptr;
};

}  // namespace ui

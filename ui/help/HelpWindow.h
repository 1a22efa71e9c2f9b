// The help viewer's window on Qt Help: the contents, the keyword index, the
// pages, and the viewer's own instructions.
#pragma once

#include <QMainWindow>

#include "ui/help/HelpBrowser.h"

class QAction;
class QHelpEngine;
class QLabel;
class QLineEdit;
class QTabWidget;
class QUrl;
class QVBoxLayout;

namespace ui {

class Announcer;

class HelpWindow : public QMainWindow {
    Q_OBJECT
public:
    static constexpr int kContentsTab = 0;
    static constexpr int kIndexTab = 1;

    explicit HelpWindow(QWidget* parent = nullptr);
    ~HelpWindow() override;

    // Opens the collection unless it is the open one; false when it cannot be read.
    bool open(const QString& collectionFile);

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
    // The toolbar's buttons that act on the pages once the browser is there.
    struct Navigation {
        QAction* back;
        QAction* forward;
        QAction* usage;
    };

    void buildWindow();
    Navigation buildToolBar();
    QWidget* buildContentsTab();
    QWidget* buildIndexTab();
    void connectReading();
    void connectNavigation(const Navigation& navigation);
    void connectIndexFilter();

    QHelpEngine* startEngine(const QString& file);
    void followModels(QHelpEngine& engine);
    void placeContents(QHelpEngine& engine);
    void placeIndex(QHelpEngine& engine);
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

// The help viewer's window: the contents and index tabs beside the page browser.
#include "ui/help/HelpWindow.h"

#include <QAction>
#include <QCoreApplication>
#include <QFileInfo>
#include <QHelpContentModel>
#include <QHelpContentWidget>
#include <QHelpEngine>
#include <QHelpIndexModel>
#include <QHelpIndexWidget>
#include <QHelpLink>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QSplitter>
#include <QTabWidget>
#include <QToolBar>
#include <QVBoxLayout>

#include "ui/help/HelpFiles.h"
#include "ui/speech/Announcer.h"

namespace ui {

HelpWindow::HelpWindow(QWidget* parent) : QMainWindow(parent)
{
    setObjectName(QStringLiteral("helpViewer"));
    setWindowTitle(tr("迷路 ヘルプ"));
    // Left open, the viewer does not keep the program running after the game's window closes.
    setAttribute(Qt::WA_QuitOnClose, false);
    resize(760, 520);
    buildWindow();
}

HelpWindow::~HelpWindow()
{
    closeEngine();
}

void HelpWindow::buildWindow()
{
    // Built in the order that Tab goes through the window's controls.
    const Navigation navigation = buildToolBar();
    auto* splitter = new QSplitter(this);
    tabs_ = new QTabWidget(splitter);
    tabs_->setObjectName(QStringLiteral("helpTabs"));
    tabs_->insertTab(kContentsTab, buildContentsTab(), tr("目次"));
    tabs_->insertTab(kIndexTab, buildIndexTab(), tr("キーワード"));

    browser_ = new HelpBrowser(splitter);
    browser_->setAccessibleName(tr("ヘルプのページ"));
    splitter->addWidget(tabs_);
    splitter->addWidget(browser_);
    splitter->setStretchFactor(1, 3);
    setCentralWidget(splitter);

    announcer_ = new Announcer(this);
    connectReading();
    connectNavigation(navigation);
    connectIndexFilter();
}

HelpWindow::Navigation HelpWindow::buildToolBar()
{
    auto* bar = addToolBar(tr("ナビゲーション"));
    bar->setObjectName(QStringLiteral("helpToolBar"));
    bar->setMovable(false);
    QAction* back = bar->addAction(tr("戻る"));
    back->setShortcut(QKeySequence::Back);
    back->setEnabled(false);
    QAction* forward = bar->addAction(tr("進む"));
    forward->setShortcut(QKeySequence::Forward);
    forward->setEnabled(false);
    firstPage_ = bar->addAction(tr("最初のページ"));
    firstPage_->setEnabled(false);
    QAction* usage = bar->addAction(tr("使い方"));
    // Closed from the keyboard too, also where no window manager gives it a
    // title bar to close it with.
    QAction* closing = bar->addAction(tr("閉じる"));
    closing->setObjectName(QStringLiteral("helpClose"));
    closing->setShortcuts({QKeySequence(Qt::Key_Escape), QKeySequence(QKeySequence::Close)});
    connect(closing, &QAction::triggered, this, &QWidget::close);
    return {back, forward, usage};
}

QWidget* HelpWindow::buildContentsTab()
{
    // The note stands until a help file's contents view takes its place.
    auto* page = new QWidget;
    contentsLayout_ = new QVBoxLayout(page);
    noContents_ = new QLabel(tr("ヘルプファイルが開かれていません。"), page);
    noContents_->setWordWrap(true);
    contentsLayout_->addWidget(noContents_);
    contentsLayout_->addStretch();
    return page;
}

QWidget* HelpWindow::buildIndexTab()
{
    // The note stands until a help file's keyword list takes its place.
    auto* page = new QWidget;
    indexLayout_ = new QVBoxLayout(page);
    indexLayout_->addWidget(new QLabel(tr("調べたい言葉を入力してください:"), page));
    filter_ = new QLineEdit(page);
    filter_->setObjectName(QStringLiteral("indexFilter"));
    filter_->setAccessibleName(tr("調べたい言葉"));
    filter_->setClearButtonEnabled(true);
    filter_->installEventFilter(this);
    indexLayout_->addWidget(filter_);
    noIndex_ = new QLabel(tr("ヘルプファイルが開かれていません。"), page);
    noIndex_->setWordWrap(true);
    indexLayout_->addWidget(noIndex_);
    indexLayout_->addStretch();
    return page;
}

void HelpWindow::connectReading()
{
    connect(browser_, &HelpBrowser::newPage, this, &HelpWindow::readNewPage);
    connect(browser_, &HelpBrowser::linkReached, this, &HelpWindow::sayLink);
}

void HelpWindow::connectNavigation(const Navigation& navigation)
{
    connect(navigation.back, &QAction::triggered, browser_, &QTextBrowser::backward);
    connect(navigation.forward, &QAction::triggered, browser_, &QTextBrowser::forward);
    connect(browser_, &QTextBrowser::backwardAvailable, navigation.back, &QAction::setEnabled);
    connect(browser_, &QTextBrowser::forwardAvailable, navigation.forward, &QAction::setEnabled);
    connect(firstPage_, &QAction::triggered, this, [this] { showContents(); });
    connect(navigation.usage, &QAction::triggered, this, &HelpWindow::showViewerHelp);
}

void HelpWindow::connectIndexFilter()
{
    connect(filter_, &QLineEdit::textChanged, this, &HelpWindow::filterIndex);
    connect(filter_, &QLineEdit::returnPressed, this, [this] {
        if (engine_) {
            engine_->indexWidget()->activateCurrentItem();
        }
    });
}

void HelpWindow::readNewPage()
{
    // A screen reader keeps quiet when the page it reads is replaced under
    // it (a followed link, back, forward): the new page is read out to it.
    if (browser_->hasFocus()) {
        announcer_->say(browser_->document()->toPlainText());
    }
}

void HelpWindow::sayLink(const QString& text)
{
    announcer_->say(tr("リンク %1").arg(text));
}

bool HelpWindow::open(const QString& collectionFile)
{
    const QString file = QFileInfo(collectionFile).absoluteFilePath();
    if (engine_ && file == collection_) {
        if (helpIsReadable(*engine_)) {
            return true;
        }
        closeEngine();
        return false;
    }
    closeEngine();
    QHelpEngine* engine = startEngine(file);
    if (!engine) {
        return false;
    }
    engine_ = engine;
    collection_ = file;
    contentsReady_ = false;
    browser_->setEngine(engine);
    followModels(*engine);
    placeContents(*engine);
    placeIndex(*engine);
    firstPage_->setEnabled(true);
    return true;
}

QHelpEngine* HelpWindow::startEngine(const QString& file)
{
    if (!isPlainFile(file)) {
        return nullptr;
    }
    auto* engine = new QHelpEngine(file, this);
    engine->setReadOnly(true);
    // A collection that opens may still name page files that are missing,
    // broken or no files at all; the viewer would show nothing but its contents.
    if (!engine->setupData() || !helpIsReadable(*engine)) {
        delete engine;
        return nullptr;
    }
    return engine;
}

void HelpWindow::followModels(QHelpEngine& engine)
{
    // The models fill in on a worker thread after the set-up.
    connect(engine.contentModel(), &QHelpContentModel::contentsCreationStarted, this,
            [this] { contentsReady_ = false; });
    connect(engine.contentModel(), &QHelpContentModel::contentsCreated, this, [this] {
        contentsReady_ = true;
        if (firstPagePending_) {
            openFirstPage();
        }
    });
    connect(engine.indexModel(), &QHelpIndexModel::indexCreated, this,
            [this] { filterIndex(filter_->text()); });
}

void HelpWindow::placeContents(QHelpEngine& engine)
{
    QHelpContentWidget* contents = engine.contentWidget();
    contents->setObjectName(QStringLiteral("helpContents"));
    contents->setHeaderHidden(true);
    contents->setAccessibleName(tr("目次"));
    noContents_->hide();
    contentsLayout_->insertWidget(0, contents, 1);
    connect(contents, &QHelpContentWidget::linkActivated, this, &HelpWindow::showDocument);
    // One click shows the entry, as the viewer's instructions say; the
    // keyboard moves through the entries and opens one with Return.
    connect(contents, &QAbstractItemView::clicked, this, [this](const QModelIndex& index) {
        if (const QHelpContentItem* item = engine_->contentModel()->contentItemAt(index)) {
            showDocument(item->url());
        }
    });
}

void HelpWindow::placeIndex(QHelpEngine& engine)
{
    QHelpIndexWidget* index = engine.indexWidget();
    index->setObjectName(QStringLiteral("helpIndex"));
    index->setAccessibleName(tr("キーワードの一覧"));
    noIndex_->hide();
    indexLayout_->insertWidget(indexLayout_->indexOf(noIndex_), index, 1);
    connect(index, &QHelpIndexWidget::documentActivated, this,
            [this](const QHelpLink& link, const QString&) { showDocument(link.url); });
    connect(index, &QHelpIndexWidget::documentsActivated, this,
            [this](const QList<QHelpLink>& links, const QString&) {
                if (!links.isEmpty()) {
                    showDocument(links.front().url);
                }
            });
}

void HelpWindow::closeEngine()
{
    if (!engine_) {
        return;
    }
    browser_->setEngine(nullptr);
    // The views go before the engine that owns their models.
    delete engine_->contentWidget();
    delete engine_->indexWidget();
    delete engine_;
    engine_ = nullptr;
    collection_.clear();
    contentsReady_ = false;
    firstPagePending_ = false;
    noContents_->show();
    noIndex_->show();
    firstPage_->setEnabled(false);
}

void HelpWindow::showContents()
{
    tabs_->setCurrentIndex(kContentsTab);
    if (!engine_) {
        return;
    }
    engine_->contentWidget()->setFocus();
    if (contentsReady_) {
        openFirstPage();
    } else {
        firstPagePending_ = true;
    }
}

void HelpWindow::openFirstPage()
{
    firstPagePending_ = false;
    QHelpContentModel* model = engine_->contentModel();
    const QModelIndex first = model->index(0, 0);
    const QHelpContentItem* item = model->contentItemAt(first);
    if (!item) {
        return;
    }
    QHelpContentWidget* contents = engine_->contentWidget();
    contents->expand(first);
    contents->setCurrentIndex(first);
    showDocument(item->url());
}

void HelpWindow::showIndex(const QString& keyword)
{
    tabs_->setCurrentIndex(kIndexTab);
    filter_->setText(keyword);
    filterIndex(keyword);
    filter_->selectAll();
    filter_->setFocus(Qt::OtherFocusReason);
}

void HelpWindow::filterIndex(const QString& text)
{
    if (engine_) {
        engine_->indexWidget()->filterIndices(text);
    }
}

void HelpWindow::showViewerHelp()
{
    browser_->setSource(HelpBrowser::viewerHelpUrl(), QTextDocument::HtmlResource);
}

void HelpWindow::showDocument(const QUrl& url)
{
    browser_->setSource(url, QTextDocument::HtmlResource);
}

bool HelpWindow::eventFilter(QObject* watched, QEvent* event)
{
    // Up and down in the typing place move through the keyword list.
    if (watched == filter_ && event->type() == QEvent::KeyPress && engine_) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_PageUp || key == Qt::Key_PageDown) {
            QCoreApplication::sendEvent(engine_->indexWidget(), event);
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

}  // namespace ui

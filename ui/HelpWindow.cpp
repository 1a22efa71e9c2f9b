// The help viewer's window and its page browser.
#include "ui/HelpWindow.h"

#include <QAction>
#include <QCoreApplication>
#include <QDesktopServices>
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

namespace ui {

namespace {

const char* const kViewerHelp =
    QT_TRANSLATE_NOOP("ui::HelpWindow",
    "<html><head><title>ヘルプの使い方</title>"
    "<style>body { font-size: 11pt; line-height: 140%; }"
    " h1 { font-size: 16pt; color: #004080; } h2 { font-size: 13pt; color: #004080; }</style>"
    "</head><body>"
    "<h1>ヘルプの使い方</h1>"
    "<p>このウィンドウでは「迷路」のヘルプを読むことができます。"
    "左側で読みたい項目を選ぶと、右側にその内容が表示されます。"
    "</p>"
    "<h2>目次</h2>"
    "<p>「目次」タブには、ヘルプの項目が並んでいます。"
    "項目をクリックすると、その内容が表示されます。"
    "▸ の付いた項目はクリックすると開き、中の項目が現れます。"
    "</p>"
    "<h2>キーワード</h2>"
    "<p>「キーワード」タブの入力欄に、調べたい言葉を入力してください。"
    "その言葉を含むキーワードだけが下の一覧に残ります。"
    "<b>Enter</b> キーを押すと一覧で選ばれているキーワードの説明が表示されます。"
    "一覧のキーワードをダブルクリックしても表示されます。"
    "入力欄で <b>↑</b>・<b>↓</b> キーを押すと、一覧の中で選ぶキーワードが変わります。"
    "</p>"
    "<h2>ページの中のリンク</h2>"
    "<p>ページの中の下線の付いた文字をクリックすると、その項目のページへ移ります。"
    "</p>"
    "<h2>ツールバー</h2>"
    "<ul>"
    "<li><b>戻る</b> (<b>Alt</b>+<b>←</b>): 前に見ていたページへ戻ります。"
    "</li>"
    "<li><b>進む</b> (<b>Alt</b>+<b>→</b>): 戻る前のページへ進みます。"
    "</li>"
    "<li><b>最初のページ</b>: ヘルプの最初のページを表示します。"
    "</li>"
    "<li><b>使い方</b>: このページを表示します。"
    "</li>"
    "</ul>"
    "<h2>ウィンドウを閉じる</h2>"
    "<p>読み終わったら、このウィンドウを閉じてください。"
    "ヘルプを開いたままでもゲームは続けられます。"
    "ゲームのメニュー「HELP」の「目次」「キーワードで検索」「HELPについて」で、いつでも開き直せます。"
    "</p>"
    "</body></html>");

}  // namespace

HelpBrowser::HelpBrowser(QWidget* parent) : QTextBrowser(parent)
{
    setObjectName(QStringLiteral("helpBrowser"));
}

void HelpBrowser::setEngine(QHelpEngine* engine)
{
    engine_ = engine;
}

QUrl HelpBrowser::viewerHelpUrl()
{
    return QUrl(QStringLiteral("dalvo-viewer:/usage.html"));
}

QUrl HelpBrowser::resolved(const QUrl& name) const
{
    return source().isValid() ? source().resolved(name) : name;
}

bool HelpBrowser::isOwnPage(const QUrl& url) const
{
    if (url.scheme() == viewerHelpUrl().scheme())
        return url.adjusted(QUrl::RemoveFragment) == viewerHelpUrl();
    // A help address names its documentation by its host.
    return url.scheme() == QLatin1String("qthelp") && engine_
           && engine_->registeredDocumentations().contains(url.host());
}

QVariant HelpBrowser::loadResource(int, const QUrl& name)
{
    // The text browser cannot read the compressed help itself; and it reads
    // nothing else, so a page cannot pull in a local file either.
    const QUrl url = resolved(name);
    if (!isOwnPage(url))
        return QVariant();
    if (url.scheme() == QLatin1String("qthelp"))
        return engine_->fileData(url);
    return QCoreApplication::translate("ui::HelpWindow", kViewerHelp);
}

void HelpBrowser::doSetSource(const QUrl& name, QTextDocument::ResourceType type)
{
    // Every way to a page comes here: a click on a link, the contents, the
    // index, back and forward.
    const QUrl url = resolved(name);
    if (name.isEmpty() || isOwnPage(url)) {
        QTextBrowser::doSetSource(name, type);
        return;
    }
    if (url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https"))
        QDesktopServices::openUrl(url);
}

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

    auto* splitter = new QSplitter(this);
    tabs_ = new QTabWidget(splitter);
    tabs_->setObjectName(QStringLiteral("helpTabs"));

    auto* contentsPage = new QWidget;
    contentsLayout_ = new QVBoxLayout(contentsPage);
    noContents_ = new QLabel(tr("ヘルプファイルが開かれていません。"), contentsPage);
    noContents_->setWordWrap(true);
    contentsLayout_->addWidget(noContents_);
    contentsLayout_->addStretch();
    tabs_->insertTab(kContentsTab, contentsPage, tr("目次"));

    auto* indexPage = new QWidget;
    indexLayout_ = new QVBoxLayout(indexPage);
    indexLayout_->addWidget(new QLabel(tr("調べたい言葉を入力してください:"), indexPage));
    filter_ = new QLineEdit(indexPage);
    filter_->setObjectName(QStringLiteral("indexFilter"));
    filter_->setAccessibleName(tr("調べたい言葉"));
    filter_->setClearButtonEnabled(true);
    filter_->installEventFilter(this);
    indexLayout_->addWidget(filter_);
    noIndex_ = new QLabel(tr("ヘルプファイルが開かれていません。"), indexPage);
    noIndex_->setWordWrap(true);
    indexLayout_->addWidget(noIndex_);
    indexLayout_->addStretch();
    tabs_->insertTab(kIndexTab, indexPage, tr("キーワード"));

    browser_ = new HelpBrowser(splitter);
    browser_->setAccessibleName(tr("ヘルプのページ"));
    splitter->addWidget(tabs_);
    splitter->addWidget(browser_);
    splitter->setStretchFactor(1, 3);
    setCentralWidget(splitter);

    connect(back, &QAction::triggered, browser_, &QTextBrowser::backward);
    connect(forward, &QAction::triggered, browser_, &QTextBrowser::forward);
    connect(browser_, &QTextBrowser::backwardAvailable, back, &QAction::setEnabled);
    connect(browser_, &QTextBrowser::forwardAvailable, forward, &QAction::setEnabled);
    connect(firstPage_, &QAction::triggered, this, [this] { showContents(); });
    connect(usage, &QAction::triggered, this, &HelpWindow::showViewerHelp);
    connect(filter_, &QLineEdit::textChanged, this, &HelpWindow::filterIndex);
    connect(filter_, &QLineEdit::returnPressed, this, [this] {
        if (engine_)
            engine_->indexWidget()->activateCurrentItem();
    });
}

bool HelpWindow::open(const QString& collectionFile)
{
    const QString file = QFileInfo(collectionFile).absoluteFilePath();
    if (engine_ && file == collection_)
        return true;
    closeEngine();

    auto* engine = new QHelpEngine(file, this);
    engine->setReadOnly(true);
    if (!engine->setupData() || engine->registeredDocumentations().isEmpty()) {
        delete engine;
        return false;
    }
    engine_ = engine;
    collection_ = file;
    contentsReady_ = false;
    browser_->setEngine(engine);

    // The models fill in on a worker thread after the set-up.
    connect(engine->contentModel(), &QHelpContentModel::contentsCreationStarted, this,
            [this] { contentsReady_ = false; });
    connect(engine->contentModel(), &QHelpContentModel::contentsCreated, this, [this] {
        contentsReady_ = true;
        if (firstPagePending_)
            openFirstPage();
    });
    connect(engine->indexModel(), &QHelpIndexModel::indexCreated, this,
            [this] { filterIndex(filter_->text()); });

    QHelpContentWidget* contents = engine->contentWidget();
    contents->setObjectName(QStringLiteral("helpContents"));
    contents->setHeaderHidden(true);
    contents->setAccessibleName(tr("目次"));
    noContents_->hide();
    contentsLayout_->insertWidget(0, contents, 1);
    connect(contents, &QHelpContentWidget::linkActivated, this, &HelpWindow::showDocument);

    QHelpIndexWidget* index = engine->indexWidget();
    index->setObjectName(QStringLiteral("helpIndex"));
    index->setAccessibleName(tr("キーワードの一覧"));
    noIndex_->hide();
    indexLayout_->insertWidget(indexLayout_->indexOf(noIndex_), index, 1);
    connect(index, &QHelpIndexWidget::documentActivated, this,
            [this](const QHelpLink& link, const QString&) { showDocument(link.url); });
    connect(index, &QHelpIndexWidget::documentsActivated, this,
            [this](const QList<QHelpLink>& links, const QString&) {
                if (!links.isEmpty())
                    showDocument(links.front().url);
            });
    firstPage_->setEnabled(true);
    return true;
}

void HelpWindow::closeEngine()
{
    if (!engine_)
        return;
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
    if (!engine_)
        return;
    engine_->contentWidget()->setFocus();
    if (contentsReady_)
        openFirstPage();
    else
        firstPagePending_ = true;
}

void HelpWindow::openFirstPage()
{
    firstPagePending_ = false;
    QHelpContentModel* model = engine_->contentModel();
    const QModelIndex first = model->index(0, 0);
    const QHelpContentItem* item = model->contentItemAt(first);
    if (!item)
        return;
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
    if (engine_)
        engine_->indexWidget()->filterIndices(text);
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
        if (key == Qt::Key_Up || key == Qt::Key_Down || key == Qt::Key_PageUp
            || key == Qt::Key_PageDown) {
            QCoreApplication::sendEvent(engine_->indexWidget(), event);
            return true;
        }
    }
    return QMainWindow::eventFilter(watched, event);
}

}  // namespace ui

// The help viewer's window and its page browser.
#include "ui/HelpWindow.h"

#include <QAccessible>
#include <QAction>
#include <QBuffer>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QFileInfo>
#include <QHelpContentModel>
#include <QHelpContentWidget>
#include <QHelpEngine>
#include <QHelpIndexModel>
#include <QHelpIndexWidget>
#include <QHelpLink>
#include <QImage>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QSplitter>
#include <QTabWidget>
#include <QTextBlock>
#include <QTextCursor>
#include <QToolBar>
#include <QVBoxLayout>

#include <algorithm>

#include "ui/Announcer.h"
#include "ui/HelpPageAccessible.h"

namespace ui {

namespace {

const char* const kViewerHelp =
    QT_TRANSLATE_NOOP("ui::HelpWindow",
    "<html><head><title>ヘルプの使い方</title>"
    "<style>body { font-size: 11pt; line-height: 140%; }"
    " h1 { font-size: 16pt; color: palette(text); } h2 { font-size: 13pt; color: palette(text); }"
    " a { color: palette(text); text-decoration: underline; }</style>"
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
    "キーボードでは、ページの欄で <b>Tab</b> キーを押すと次のリンクへ移り、"
    "<b>Enter</b> キーでそのページへ移ります。"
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

// A picture that shows nothing, as a PNG file's bytes.
QByteArray emptyPicture()
{
    QImage blank(1, 1, QImage::Format_ARGB32);
    blank.fill(Qt::transparent);
    QByteArray bytes;
    QBuffer buffer(&bytes);
    buffer.open(QIODevice::WriteOnly);
    blank.save(&buffer, "PNG");
    return bytes;
}

// The page's document asks the browser for every picture and style sheet,
// and takes nothing else: a document left without an answer reads the
// address from the disk itself (a file: address, an absolute or a relative
// path), and so does the drawing of a picture that does not decode. What the
// browser refuses, or a picture of the help that is not one, is answered
// with nothing, or with a picture of nothing.
class HelpDocument : public QTextDocument {
public:
    explicit HelpDocument(HelpBrowser& browser) : QTextDocument(&browser), browser_(browser) {}

protected:
    QVariant loadResource(int type, const QUrl& name) override
    {
        const QVariant answer = browser_.loadResource(type, name);
        if (type != QTextDocument::ImageResource)
            return answer.isValid() ? answer : QVariant(QByteArray());
        if (answer.userType() == QMetaType::QByteArray && !QImage::fromData(answer.toByteArray()).isNull())
            return answer;
        static const QByteArray nothing = emptyPicture();
        return nothing;
    }

private:
    HelpBrowser& browser_;
};

}  // namespace

bool isPlainFile(const QString& path)
{
    const QFileInfo info(path);
    return info.isFile() && info.isReadable();
}

bool helpIsReadable(QHelpEngineCore& engine)
{
    const QStringList names = engine.registeredDocumentations();
    if (names.isEmpty())
        return false;
    for (const QString& name : names) {
        if (!isPlainFile(engine.documentationFileName(name)))
            return false;
        const QList<QUrl> pages = engine.files(name, QString(), QStringLiteral("html"));
        if (pages.isEmpty())
            return false;
        for (const QUrl& page : pages) {
            if (engine.fileData(page).isEmpty())
                return false;
        }
    }
    return true;
}

HelpBrowser::HelpBrowser(QWidget* parent) : QTextBrowser(parent)
{
    // Before anything tells a screen reader of the page, which fixes what
    // the reader finds in it.
    HelpPageAccessible::install();
    setObjectName(QStringLiteral("helpBrowser"));
    setDocument(new HelpDocument(*this));
    // A caret that the keyboard moves, read by a screen reader line by line
    // or to the end; Tab goes from link to link, Return follows one.
    setTextInteractionFlags(Qt::TextBrowserInteraction | Qt::TextSelectableByKeyboard);
    setFocusPolicy(Qt::StrongFocus);
    connect(this, &QTextBrowser::sourceChanged, this, &HelpBrowser::pageShown);
}

bool HelpBrowser::focusNextPrevChild(bool next)
{
    // Tab and Shift+Tab go from link to link on the page, then on to the
    // next control; a screen reader hears nothing of a link reached so.
    const QTextCursor before = textCursor();
    const bool moved = QTextBrowser::focusNextPrevChild(next);
    if (moved && hasFocus() && textCursor().hasSelection() && textCursor() != before)
        emit linkReached(textCursor().selectedText());
    return moved;
}

int HelpBrowser::placeOf(const QString& anchor) const
{
    for (QTextBlock block = document()->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            if (it.fragment().charFormat().anchorNames().contains(anchor))
                return it.fragment().position();
        }
    }
    return 0;
}

void HelpBrowser::pageShown(const QUrl& url)
{
    // The same page in new colours keeps the reader's place and says nothing.
    if (restyling_)
        return;
    // A new page is read from its start, or from the place its address
    // names; a reader hears of the new text and of the caret at its place.
    QTextCursor caret(document());
    caret.setPosition(url.hasFragment() ? placeOf(url.fragment()) : 0);
    setTextCursor(caret);
    const QString text = document()->toPlainText();
    if (QAccessible::isActive()) {
        QAccessibleTextUpdateEvent update(this, 0, shownText_, text);
        QAccessible::updateAccessibility(&update);
        QAccessibleTextCursorEvent moved(this, caret.position());
        QAccessible::updateAccessibility(&moved);
    }
    shownText_ = text;
    emit newPage();
}

void HelpBrowser::changeEvent(QEvent* event)
{
    // The pages take their colours from the palette when they are read: a
    // new palette (the desktop's style changed) reads the page again.
    QTextBrowser::changeEvent(event);
    if (event->type() != QEvent::PaletteChange || !source().isValid() || restyling_)
        return;
    const int place = textCursor().position();
    restyling_ = true;
    reload();
    restyling_ = false;
    QTextCursor caret(document());
    caret.setPosition(std::min(place, document()->characterCount() - 1));
    setTextCursor(caret);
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
    if (url.scheme() != QLatin1String("qthelp"))
        return QCoreApplication::translate("ui::HelpWindow", kViewerHelp);
    // A page file swapped for a pipe since the help was opened would hold
    // the game in its opening for good.
    if (!isPlainFile(engine_->documentationFileName(url.host())))
        return QVariant();
    return engine_->fileData(url);
}

void HelpBrowser::doSetSource(const QUrl& name, QTextDocument::ResourceType type)
{
    // Every way to a page comes here but back and forward, which return to
    // pages shown before: a click on a link, the contents, the index. The
    // history keeps whole addresses, so that what a page asks for is always
    // resolved against the page itself.
    const QUrl url = resolved(name);
    if (name.isEmpty() || isOwnPage(url)) {
        QTextBrowser::doSetSource(name.isEmpty() ? name : url, type);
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

    announcer_ = new Announcer(this);
    connect(browser_, &HelpBrowser::newPage, this, &HelpWindow::readNewPage);
    connect(browser_, &HelpBrowser::linkReached, this, &HelpWindow::sayLink);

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

void HelpWindow::readNewPage()
{
    // A screen reader keeps quiet when the page it reads is replaced under
    // it (a followed link, back, forward): the new page is read out to it.
    if (browser_->hasFocus())
        announcer_->say(browser_->document()->toPlainText());
}

void HelpWindow::sayLink(const QString& text)
{
    announcer_->say(tr("リンク %1").arg(text));
}

bool HelpWindow::open(const QString& collectionFile)
{
    const QString file = QFileInfo(collectionFile).absoluteFilePath();
    if (engine_ && file == collection_) {
        if (helpIsReadable(*engine_))
            return true;
        closeEngine();
        return false;
    }
    closeEngine();
    if (!isPlainFile(file))
        return false;

    auto* engine = new QHelpEngine(file, this);
    engine->setReadOnly(true);
    // A collection that opens may still name page files that are missing,
    // broken or no files at all; the viewer would show nothing but its contents.
    if (!engine->setupData() || !helpIsReadable(*engine)) {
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
    // One click shows the entry, as the viewer's instructions say; the
    // keyboard moves through the entries and opens one with Return.
    connect(contents, &QAbstractItemView::clicked, this, [this](const QModelIndex& index) {
        if (const QHelpContentItem* item = engine_->contentModel()->contentItemAt(index))
            showDocument(item->url());
    });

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

// The help viewer's page browser and the document it shows the pages in.
#include "ui/help/HelpBrowser.h"

#include <algorithm>

#include <QAccessible>
#include <QBuffer>
#include <QDesktopServices>
#include <QHelpEngine>
#include <QImage>
#include <QTextBlock>
#include <QTextCursor>

#include "ui/help/HelpFiles.h"
#include "ui/help/HelpPageAccessible.h"
#include "ui/help/HelpUsagePage.h"

namespace ui {

namespace {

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
        if (type != QTextDocument::ImageResource) {
            return answer.isValid() ? answer : QVariant(QByteArray());
        }
        if (answer.userType() == QMetaType::QByteArray && !QImage::fromData(answer.toByteArray()).isNull()) {
            return answer;
        }
        static const QByteArray nothing = emptyPicture();
        return nothing;
    }

private:
    HelpBrowser& browser_;
};

}  // namespace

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
    if (moved && hasFocus() && textCursor().hasSelection() && textCursor() != before) {
        emit linkReached(textCursor().selectedText());
    }
    return moved;
}

int HelpBrowser::placeOf(const QString& anchor) const
{
    for (QTextBlock block = document()->begin(); block.isValid(); block = block.next()) {
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            if (it.fragment().charFormat().anchorNames().contains(anchor)) {
                return it.fragment().position();
            }
        }
    }
    return 0;
}

void HelpBrowser::pageShown(const QUrl& url)
{
    // The same page in new colours keeps the reader's place and says nothing.
    if (restyling_) {
        return;
    }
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
    if (event->type() != QEvent::PaletteChange || !source().isValid() || restyling_) {
        return;
    }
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
    if (url.scheme() == viewerHelpUrl().scheme()) {
        return url.adjusted(QUrl::RemoveFragment) == viewerHelpUrl();
    }
    // A help address names its documentation by its host.
    return url.scheme() == QLatin1String("qthelp") && engine_
           && engine_->registeredDocumentations().contains(url.host());
}

QVariant HelpBrowser::loadResource(int, const QUrl& name)
{
    // The text browser cannot read the compressed help itself; and it reads
    // nothing else, so a page cannot pull in a local file either.
    const QUrl url = resolved(name);
    if (!isOwnPage(url)) {
        return QVariant();
    }
    if (url.scheme() != QLatin1String("qthelp")) {
        return helpUsagePage();
    }
    // A page file swapped for a pipe since the help was opened would hold
    // the game in its opening for good.
    if (!isPlainFile(engine_->documentationFileName(url.host()))) {
        return QVariant();
    }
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
    if (url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https")) {
        QDesktopServices::openUrl(url);
    }
}

}  // namespace ui

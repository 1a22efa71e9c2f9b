// The help page for screen readers: its text, caret and lines from the page's
// document, so that a reader can read the page from its start to its end.
#include "ui/help/HelpPageAccessible.h"

#include <algorithm>

#include <QTextBlock>
#include <QTextBrowser>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextLayout>

namespace ui {

namespace {

// Gives screen readers the help page as one read-only text whose places are numbered from 0. Once
// install() has run, Qt asks the factory for an interface, and the help browser gets this one.
// Reading calls take text from the document and lines from its layout; caret and selection calls
// change a copy of the page's cursor and set it back. Offsets count places in the same plain text
// throughout, so a result of one call fits the next, and they are clamped before they reach the
// document.
QAccessibleInterface* helpPageFactory(const QString& className, QObject* object)
{
    // Qt passes the class name as its meta-object spells it, namespace included, so renaming or
    // moving the class must change this string too; the compiler will not notice. A null result
    // leaves the object to Qt's other factories.
    if (className == QLatin1String("ui::HelpBrowser") && object && object->isWidgetType()) {
        return new HelpPageAccessible(static_cast<QTextBrowser*>(object));
    }
    return nullptr;
}

}  // namespace

HelpPageAccessible::HelpPageAccessible(QTextBrowser* page) : QAccessibleWidget(page, QAccessible::Document) {}

void HelpPageAccessible::install()
{
    // The static's initialiser runs once, so repeated calls register the factory a single time.
    static const bool installed = [] {
        QAccessible::installFactory(helpPageFactory);
        return true;
    }();
    (void)installed;
}

QTextBrowser* HelpPageAccessible::page() const
{
    return static_cast<QTextBrowser*>(widget());
}

QAccessible::Role HelpPageAccessible::role() const
{
    return QAccessible::Document;
}

QAccessible::State HelpPageAccessible::state() const
{
    QAccessible::State state = QAccessibleWidget::state();
    state.readOnly = true;
    state.multiLine = true;
    state.selectableText = true;
    state.focusable = true;
    return state;
}

void* HelpPageAccessible::interface_cast(QAccessible::InterfaceType type)
{
    if (type == QAccessible::TextInterface) {
        // With two base classes the text part may lie at another address than this object, and a
        // void pointer carries no type to correct it later, so the cast comes first.
        return static_cast<QAccessibleTextInterface*>(this);
    }
    return QAccessibleWidget::interface_cast(type);
}

void HelpPageAccessible::selection(int selectionIndex, int* startOffset, int* endOffset) const
{
    const QTextCursor cursor = page()->textCursor();
    const bool has = selectionIndex == 0 && cursor.hasSelection();
    *startOffset = has ? cursor.selectionStart() : 0;
    *endOffset = has ? cursor.selectionEnd() : 0;
}

int HelpPageAccessible::selectionCount() const
{
    return page()->textCursor().hasSelection() ? 1 : 0;
}

void HelpPageAccessible::addSelection(int startOffset, int endOffset)
{
    // The page holds one selection, so adding one replaces what was selected.
    setSelection(0, startOffset, endOffset);
}

void HelpPageAccessible::removeSelection(int selectionIndex)
{
    if (selectionIndex != 0) {
        return;
    }
    QTextCursor cursor = page()->textCursor();
    cursor.clearSelection();
    page()->setTextCursor(cursor);
}

void HelpPageAccessible::setSelection(int selectionIndex, int startOffset, int endOffset)
{
    if (selectionIndex != 0) {
        return;
    }
    const int last = characterCount();
    QTextCursor cursor = page()->textCursor();
    // The first call sets the anchor, the second moves the caret alone. A start past the end thus
    // selects backwards: 8 to 3 leaves the caret at 3.
    cursor.setPosition(std::clamp(startOffset, 0, last));
    cursor.setPosition(std::clamp(endOffset, 0, last), QTextCursor::KeepAnchor);
    page()->setTextCursor(cursor);
}

int HelpPageAccessible::cursorPosition() const
{
    return page()->textCursor().position();
}

void HelpPageAccessible::setCursorPosition(int position)
{
    QTextCursor cursor = page()->textCursor();
    cursor.setPosition(std::clamp(position, 0, characterCount()));
    page()->setTextCursor(cursor);
}

QString HelpPageAccessible::text(int startOffset, int endOffset) const
{
    // One character a place of the document: block ends and tables' edges
    // come as line ends, as in the plain text.
    const QString whole = page()->document()->toPlainText();
    const int start = std::clamp(startOffset, 0, int(whole.size()));
    // A negative end means the end of the text. The lower bound is the start, so a reversed range
    // such as 4 to 2 gives an empty string.
    const int end = endOffset < 0 ? int(whole.size()) : std::clamp(endOffset, start, int(whole.size()));
    return whole.mid(start, end - start);
}

int HelpPageAccessible::characterCount() const
{
    // The plain text leaves out the document's closing paragraph end, so its length is also the
    // last place a cursor can take: "abc" has places 0 to 3.
    return int(page()->document()->toPlainText().size());
}

QString HelpPageAccessible::lineAt(int offset, int* startOffset, int* endOffset) const
{
    const int count = characterCount();
    // The place after the last character belongs to the last line, so it steps back by one; an
    // empty page stays at 0.
    const int at = std::clamp(offset, 0, std::max(0, count - 1));
    const QTextBlock block = page()->document()->findBlock(at);
    const QTextLayout* layout = block.isValid() ? block.layout() : nullptr;
    // A layout counts from its own block: place 17 in a block starting at 10 is asked for as 7.
    const QTextLine line = layout ? layout->lineForTextPosition(at - block.position()) : QTextLine();
    if (!line.isValid()) {
        // A table's edge, or a page not laid out yet: the place on its own.
        *startOffset = at;
        *endOffset = std::min(at + 1, count);
        return text(*startOffset, *endOffset);
    }
    *startOffset = block.position() + line.textStart();
    // The last line of a paragraph takes the paragraph's end with it, as a
    // reader expects from a line.
    const bool last = line.lineNumber() == layout->lineCount() - 1;
    *endOffset = std::min(last ? block.position() + block.length() : *startOffset + line.textLength(), count);
    return text(*startOffset, *endOffset);
}

QString HelpPageAccessible::textAtOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                         int* startOffset, int* endOffset) const
{
    // Where lines wrap is known to the layout alone, so lines are found here; the other boundaries
    // can be worked out from the text by the base class.
    if (boundaryType == QAccessible::LineBoundary) {
        return lineAt(offset, startOffset, endOffset);
    }
    return QAccessibleTextInterface::textAtOffset(offset, boundaryType, startOffset, endOffset);
}

QString HelpPageAccessible::textBeforeOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                             int* startOffset, int* endOffset) const
{
    if (boundaryType != QAccessible::LineBoundary) {
        return QAccessibleTextInterface::textBeforeOffset(offset, boundaryType, startOffset, endOffset);
    }
    int start = 0, end = 0;
    lineAt(offset, &start, &end);
    if (start == 0) {
        *startOffset = *endOffset = 0;
        return QString();
    }
    // The place just before this line's start lies in the line above.
    return lineAt(start - 1, startOffset, endOffset);
}

QString HelpPageAccessible::textAfterOffset(int offset, QAccessible::TextBoundaryType boundaryType,
                                            int* startOffset, int* endOffset) const
{
    if (boundaryType != QAccessible::LineBoundary) {
        return QAccessibleTextInterface::textAfterOffset(offset, boundaryType, startOffset, endOffset);
    }
    int start = 0, end = 0;
    lineAt(offset, &start, &end);
    if (end >= characterCount()) {
        *startOffset = *endOffset = characterCount();
        return QString();
    }
    // A line's end is exclusive, so it is already the first place of the next line.
    return lineAt(end, startOffset, endOffset);
}

QRect HelpPageAccessible::characterRect(int offset) const
{
    QTextCursor cursor(page()->document());
    cursor.setPosition(std::clamp(offset, 0, characterCount()));
    QRect place = page()->cursorRect(cursor);
    cursor.movePosition(QTextCursor::NextCharacter);
    const QRect next = page()->cursorRect(cursor);
    // The width is the gap to the next caret: left edges 40 and 47 on one line give 7. After a
    // wrap or at the end of the text there is no such gap, and the average character width stands
    // in.
    place.setWidth(next.top() == place.top() && next.left() > place.left()
                       ? next.left() - place.left()
                       : page()->fontMetrics().averageCharWidth());
    return QRect(page()->viewport()->mapToGlobal(place.topLeft()), place.size());
}

int HelpPageAccessible::offsetAtPoint(const QPoint& point) const
{
    const QPoint inside = page()->viewport()->mapFromGlobal(point);
    // Without this test a point outside the page would still get the nearest character.
    if (!page()->viewport()->rect().contains(inside)) {
        return -1;
    }
    return page()->cursorForPosition(inside).position();
}

void HelpPageAccessible::scrollToSubstring(int startIndex, int endIndex)
{
    QTextCursor cursor(page()->document());
    // The end is brought into view first and the start last, so the start wins when both do not
    // fit. The caret stays at the start, and an earlier selection is gone.
    cursor.setPosition(std::clamp(endIndex, 0, characterCount()));
    page()->setTextCursor(cursor);
    page()->ensureCursorVisible();
    cursor.setPosition(std::clamp(startIndex, 0, characterCount()));
    page()->setTextCursor(cursor);
    page()->ensureCursorVisible();
}

QString HelpPageAccessible::attributes(int offset, int* startOffset, int* endOffset) const
{
    // No attributes are told; the whole page is one run.
    (void)offset;
    *startOffset = 0;
    *endOffset = characterCount();
    return QString();
}

}  // namespace ui

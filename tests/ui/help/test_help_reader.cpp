// The help page as a screen reader finds it: a read-only document whose text
// interface holds the whole page and gives it line by line to its end (what
// Say All and the arrows read), a link reached with Tab said aloud, and a
// followed link's page read from its start with the caret there. The help
// and the viewer are those of the language the desktop's settings choose, as
// the game opens them; the program runs in Japanese and in English.
#include <algorithm>

#include <QAccessible>
#include <QDir>
#include <QFileInfo>
#include <QHelpEngine>
#include <QRegularExpression>
#include <QTextCursor>
#include <QtTest>

#include "tests/fakes/AccessibilityEvents.h"
#include "tests/fakes/Services.h"
#include "ui/help/HelpWindow.h"
#include "ui/help/QtHelpService.h"
#include "ui/language/Language.h"
#include "ui/speech/Announcer.h"

using maze::testing::AccessibilityEvents;
using maze::testing::Heard;

namespace {

// What the reader meets on the pages of the help in one language.
struct PageWords {
    QString name;        // the page's accessible name
    QString firstLine;   // the first line of the first page
    QString firstWord;   // the first word of that line
    QString lastWords;   // how the first page ends
    QStringList links;   // the first two links of the first page
    QString pointsLine;  // the line at settings.html#points
};

PageWords wordsOf(ui::Language language)
{
    if (language == ui::Language::English) {
        return {"Help page",
                "Maze Help\n",
                "Maze",
                "choose How to Use Help from the HELP menu.",
                {"The Game in Brief", "The Screen"},
                "Checkpoints\n"};
    }
    return {"ヘルプのページ",
            "迷路 ヘルプ\n",
            "迷路",
            "を選ぶと表示されます。",
            {"ゲームのあらまし", "画面の見かた"},
            "チェックポイント数\n"};
}

// Hiragana, katakana, the ideographs and the full-width forms.
bool hasJapanese(const QString& text)
{
    static const QRegularExpression japanese(
        QStringLiteral("[\\x{3000}-\\x{30ff}\\x{3400}-\\x{9fff}\\x{ff00}-\\x{ffef}]"));
    return text.contains(japanese);
}

}  // namespace

class HelpReaderTest : public QObject {
    Q_OBJECT

private:
    maze::testing::FakeBoxes boxes_;
    std::unique_ptr<ui::QtHelpService> help_;
    AccessibilityEvents heard_;
    ui::Language language_ = ui::Language::Japanese;
    PageWords words_;

    // The viewer at its first page, the page holding the keyboard.
    ui::HelpBrowser* openPage()
    {
        help_ = std::make_unique<ui::QtHelpService>(ui::helpFolders(language_), &boxes_);
        help_->winHelp(nullptr, QStringLiteral("Dalvo.hlp"), ui::HelpCommand::Contents, QString());
        ui::HelpWindow* window = help_->window();
        if (!QTest::qWaitForWindowActive(window) || window->engine() == nullptr) {
            return nullptr;
        }
        // The language's own help, not the Japanese one standing in for it.
        if ((QFileInfo(window->engine()->collectionFile()).dir().dirName() == QLatin1String("en"))
            != (language_ == ui::Language::English)) {
            qWarning("the viewer opened %s, not the help of the language in force",
                     qPrintable(window->engine()->collectionFile()));
            return nullptr;
        }
        ui::HelpBrowser* page = window->browser();
        if (!QTest::qWaitFor([page] { return page->source().fileName() == QLatin1String("index.html"); })) {
            return nullptr;
        }
        page->setFocus(Qt::TabFocusReason);
        heard_.listenToWindow(*window);
        return page;
    }

    // What the viewer's announcer has said since the recorder was last cleared.
    QStringList said() const
    {
        QStringList texts;
        for (const Heard& heard : heard_.events()) {
            if (heard.type == QAccessible::ObjectShow && heard.object->inherits("ui::Announcer")) {
                texts << heard.name;
            }
        }
        return texts;
    }

    bool heardOfThePage(const ui::HelpBrowser& page, QAccessible::Event type)
    {
        return std::any_of(heard_.events().begin(), heard_.events().end(),
                           [&](const Heard& heard) { return heard.type == type && heard.object == &page; });
    }

private slots:
    void initTestCase()
    {
        // The game's start puts the desktop's language in place so.
        QVERIFY(ui::installLanguage(*qApp, ui::systemLanguage()));
        language_ = ui::languageInForce();
        words_ = wordsOf(language_);
        QVERIFY(AccessibilityEvents::activate());
    }
    void cleanupTestCase() { AccessibilityEvents::deactivate(); }
    void cleanup()
    {
        heard_.stop();
        help_.reset();
    }

    // Named as before, but a document whose text is the page, not a label.
    void thePageIsADocumentWithItsWholeText()
    {
        ui::HelpBrowser* page = openPage();
        QVERIFY(page);
        QAccessibleInterface* face = QAccessible::queryAccessibleInterface(page);
        QVERIFY(face);
        QCOMPARE(face->role(), QAccessible::Document);
        QCOMPARE(face->text(QAccessible::Name), words_.name);
        QVERIFY(face->state().readOnly && face->state().focusable && face->state().focused);
        QAccessibleTextInterface* text = face->textInterface();
        QVERIFY(text);
        const QString whole = page->document()->toPlainText();
        QCOMPARE(text->characterCount(), int(whole.size()));
        QCOMPARE(text->text(0, text->characterCount()), whole);
        QVERIFY(whole.startsWith(words_.firstLine));
        QVERIFY(whole.trimmed().endsWith(words_.lastWords));
        QCOMPARE(text->cursorPosition(), 0);
    }

    // Line after line from the start, as a reader reads to the end: every
    // line as the page shows it, all of them together the whole page.
    void thePageReadsLineByLineToItsEnd()
    {
        ui::HelpBrowser* page = openPage();
        QVERIFY(page);
        page->window()->resize(500, 500);
        QAccessibleTextInterface* text = QAccessible::queryAccessibleInterface(page)->textInterface();
        int start = 0, end = 0;
        QString line = text->textAtOffset(0, QAccessible::LineBoundary, &start, &end);
        QCOMPARE(line, words_.firstLine);
        QString read = line;
        int lines = 1;
        while (end < text->characterCount() && lines < 1000) {
            const int last = end;
            line = text->textAfterOffset(start, QAccessible::LineBoundary, &start, &end);
            QCOMPARE(start, last);
            QVERIFY(!line.isEmpty());
            read += line;
            ++lines;
        }
        QCOMPARE(read, page->document()->toPlainText());
        // A long paragraph comes in the lines the page wraps it into.
        QVERIFY(lines > page->document()->blockCount());
        line = text->textBeforeOffset(start, QAccessible::LineBoundary, &start, &end);
        QVERIFY(!line.isEmpty() && end <= text->characterCount());
    }

    // The caret is the reader's place: moved by the reader, it moves on the page.
    void theReaderMovesTheCaret()
    {
        ui::HelpBrowser* page = openPage();
        QVERIFY(page);
        QAccessibleTextInterface* text = QAccessible::queryAccessibleInterface(page)->textInterface();
        text->setCursorPosition(5);
        QCOMPARE(page->textCursor().position(), 5);
        QTest::keyClick(page, Qt::Key_Right);
        QCOMPARE(text->cursorPosition(), 6);
        const int length = int(words_.firstWord.size());
        text->setSelection(0, 0, length);
        QCOMPARE(page->textCursor().selectedText(), words_.firstWord);
        int start = -1, end = -1;
        text->selection(0, &start, &end);
        QCOMPARE(std::pair(start, end), std::pair(0, length));
    }

    // Tab goes from link to link, each said; Return follows the link, whose
    // page is read out and has the caret at its start; back returns to the
    // first page, read out the same way, at the link followed.
    void aFollowedLinkIsReadFromItsStart()
    {
        ui::HelpBrowser* page = openPage();
        QVERIFY(page);
        for (const QString& link : words_.links) {
            heard_.clear();
            QTest::keyClick(page, Qt::Key_Tab);
            QTRY_COMPARE(said().size(), qsizetype(1));
            const QString words = said().constFirst();
            QCOMPARE(page->textCursor().selectedText(), link);
            // The link's words, told as a link in the page's language.
            if (language_ == ui::Language::Japanese) {
                QCOMPARE(words, QStringLiteral("リンク ") + link);
                continue;
            }
            QVERIFY2(words.endsWith(u' ' + link), qPrintable(words));
            QVERIFY2(!hasJapanese(words), qPrintable(words));
        }
        heard_.clear();
        QTest::keyClick(page, Qt::Key_Return);
        QCOMPARE(page->source().fileName(), QStringLiteral("screen.html"));
        QCOMPARE(page->textCursor().position(), 0);
        QVERIFY(!page->textCursor().hasSelection());
        QVERIFY(heardOfThePage(*page, QAccessible::TextUpdated));
        QVERIFY(heardOfThePage(*page, QAccessible::TextCaretMoved));
        QTRY_COMPARE(said(), QStringList{page->document()->toPlainText()});

        heard_.clear();
        QTest::keyClick(page, Qt::Key_Left, Qt::AltModifier);
        QCOMPARE(page->source().fileName(), QStringLiteral("index.html"));
        // Back at the link it left by, as web browsers come back.
        QCOMPARE(page->textCursor().selectedText(), words_.links.constLast());
        QTRY_COMPARE(said(), QStringList{page->document()->toPlainText()});
    }

    // The desktop's style changing under the reader repaints the page in its
    // new colours and leaves the reader where it was, without a word.
    void aNewPaletteKeepsTheReadersPlace()
    {
        ui::HelpBrowser* page = openPage();
        QVERIFY(page);
        QAccessibleTextInterface* text = QAccessible::queryAccessibleInterface(page)->textInterface();
        text->setCursorPosition(40);
        const QPalette saved = QApplication::palette();
        QPalette dark = saved;
        dark.setColor(QPalette::Base, QColor(0x2d, 0x2d, 0x2d));
        dark.setColor(QPalette::Text, QColor(0xee, 0xee, 0xec));
        QApplication::setPalette(dark);
        QCoreApplication::processEvents();
        const int place = text->cursorPosition();
        QApplication::setPalette(saved);
        QCOMPARE(place, 40);
        QCOMPARE(page->source().fileName(), QStringLiteral("index.html"));
        QTest::qWait(50);
        QCOMPARE(said(), QStringList());
    }

    // An address with a place in its page puts the caret at that place.
    void anAddressWithAPlaceHasTheCaretThere()
    {
        ui::HelpBrowser* page = openPage();
        QVERIFY(page);
        page->setSource(page->source().resolved(QUrl(QStringLiteral("settings.html#points"))));
        QAccessibleTextInterface* text = QAccessible::queryAccessibleInterface(page)->textInterface();
        int start = 0, end = 0;
        QCOMPARE(text->textAtOffset(text->cursorPosition(), QAccessible::LineBoundary, &start, &end),
                 words_.pointsLine);
    }
};

QTEST_MAIN(HelpReaderTest)
#include "test_help_reader.moc"

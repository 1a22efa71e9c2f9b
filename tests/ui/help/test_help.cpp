// The help viewer: finding the help file, the three requests of the help menu
// (contents, keyword index, the viewer's own instructions), one reused window,
// and the message when the help is missing or unreadable.
#include <QAbstractItemModel>
#include <QAbstractItemView>
#include <QAccessible>
#include <QCoreApplication>
#include <QDir>
#include <QHelpContentWidget>
#include <QHelpEngine>
#include <QHelpIndexWidget>
#include <QLineEdit>
#include <QTabWidget>
#include <QTextEdit>
#include <QtTest>

#include "tests/fakes/Files.h"
#include "tests/fakes/Services.h"
#include "tests/ui/help/HelpRig.h"
#include "ui/help/HelpService.h"
#include "ui/help/HelpWindow.h"
#include "ui/help/QtHelpService.h"

namespace {

using Shown = maze::testing::Box;
using maze::testing::pageOf;
using maze::testing::writeFile;

}  // namespace

// Sends requests to the help service through winHelp and checks the outcome in its window, page
// browser, two lists and recorded message boxes. A slot ending in _data supplies the rows for the
// slot named without that ending. One object serves the whole run, so init empties the boxes
// before each row, while files written to the scratch folder stay, and tests keep apart by using
// different folder names. Each viewer belongs to the test that made it and goes when that test
// returns. Qt Help fills the contents and the index in the background, hence the QTRY checks that
// wait.
class HelpTest : public QObject, public maze::testing::HelpRig {
    Q_OBJECT

private slots:
    // A failure here makes Qt Test skip every test function, so a missing help file gives one
    // clear message instead of a row of puzzling failures.
    void initTestCase() { expectTheGamesHelp(); }
    void init() { boxes_.shown.clear(); }

    void theFoldersTheViewerLooksIn_data()
    {
        // QByteArray() is null and QByteArray("") is empty but not null; the rows need both, since
        // an unset variable and an empty one are separate cases.
        QTest::addColumn<QByteArray>("named");  // DALVO_HELP_DIR; null when not set
        QTest::addColumn<QString>("first");     // the folder looked in first, if any
        QTest::newRow("none named") << QByteArray() << QString();
        // The doubled slash and the one at the end must both be gone from the result, so
        // "/opt/maze//help/" is expected back as "/opt/maze/help".
        QTest::newRow("an absolute folder named") << QByteArray("/opt/maze//help/") << "/opt/maze/help";
        // A relative name adds no folder: the empty second column means the list starts with the
        // program's own folder.
        QTest::newRow("a relative folder named") << QByteArray("build/help") << QString();
        QTest::newRow("an empty name") << QByteArray("") << QString();
    }

    // Only folders found from the program, and one named at run time; none
    // from the machine the game was built on.
    void theFoldersTheViewerLooksIn()
    {
        QFETCH(QByteArray, named);
        QFETCH(QString, first);
        // The value alone cannot tell an unset variable from an empty one, so whether it was set
        // is kept as well.
        const QByteArray saved = qgetenv("DALVO_HELP_DIR");
        const bool wasSet = qEnvironmentVariableIsSet("DALVO_HELP_DIR");
        if (named.isNull()) {
            qunsetenv("DALVO_HELP_DIR");
        } else {
            qputenv("DALVO_HELP_DIR", named);
        }
        const QStringList folders = ui::helpFolders();
        // Put back before the comparison, because a failing QCOMPARE returns at once and would
        // leave the changed variable to the later tests, whose help is found through it.
        if (wasSet) {
            qputenv("DALVO_HELP_DIR", saved);
        } else {
            qunsetenv("DALVO_HELP_DIR");
        }

        const QString program = QCoreApplication::applicationDirPath();
        QStringList expected;
        if (!first.isEmpty()) {
            expected << first;
        }
        // The whole list is compared, so order counts: the named folder, the program's folder,
        // then the shared one. A program in /a/bin gives /a/bin and /a/share/dalvo/help.
        expected << QDir::cleanPath(program) << QDir::cleanPath(program + "/../share/dalvo/help");
        QCOMPARE(folders, expected);
    }

    void findingTheHelpFile_data()
    {
        QTest::addColumn<QString>("asked");
        QTest::addColumn<QString>("found");  // relative to the scratch folder, "" for none
        // clang-format off
        QTest::newRow("the game's name") << "Dalvo.hlp" << "first/dalvo.QHC";
        // The asked name and the file differ in case in both base name and extension, and the
        // answer keeps the spelling on the disk.
        QTest::newRow("upper case") << "DALVO.HLP" << "first/dalvo.QHC";
        QTest::newRow("no extension") << "dalvo" << "first/dalvo.QHC";
        // The folder in the request is dropped and only the file's name is looked for, so a full
        // path in Windows style still finds the game's file.
        QTest::newRow("with a folder") << "C:/WINDOWS/HELP/Dalvo.hlp" << "first/dalvo.QHC";
        QTest::newRow("only in the second folder") << "Other.hlp" << "second/Other.qhc";
        // Only Notes.qch exists, and the extension .qch does not count as a collection, which is
        // .qhc.
        QTest::newRow("not a collection") << "Notes.hlp" << "";
        QTest::newRow("missing") << "Missing.hlp" << "";
        QTest::newRow("empty name") << "" << "";
        // clang-format on
    }

    void findingTheHelpFile()
    {
        QFETCH(QString, asked);
        QFETCH(QString, found);
        QDir dir(scratch_.path());
        dir.mkpath("first");
        dir.mkpath("second");
        writeFile(dir.filePath("first/dalvo.QHC"));
        writeFile(dir.filePath("first/Notes.qch"));
        writeFile(dir.filePath("second/Dalvo.qhc"));
        writeFile(dir.filePath("second/Other.qhc"));
        // The first folder does not exist and must simply be passed over. Dalvo is in both of the
        // others, so the rows that expect first/dalvo.QHC also prove that the earlier folder wins.
        const QStringList folders{dir.filePath("missing"), dir.filePath("first"), dir.filePath("second")};
        // The empty case is kept apart because filePath("") would give the scratch folder itself,
        // not an empty path.
        QCOMPARE(ui::findHelpCollection(asked, folders), found.isEmpty() ? QString() : dir.filePath(found));
    }

    void theGamesHelpIsFound()
    {
        QVERIFY2(!ui::findHelpCollection(QStringLiteral("Dalvo.hlp"), gameFolders()).isEmpty(),
                 "DALVO_HELP_DIR names the build's help for these tests");
    }

    void contentsOpensAtTheFirstPage()
    {
        auto help = viewer(gameFolders());
        help->winHelp(nullptr, QStringLiteral("Dalvo.hlp"), ui::HelpCommand::Contents, QString());
        ui::HelpWindow* window = help->window();
        QVERIFY(window);
        QVERIFY(window->isVisible());
        QCOMPARE(window->tabs()->currentIndex(), ui::HelpWindow::kContentsTab);
        // Waits, as the first page is shown only once the contents are ready; the checks below
        // rely on it.
        QTRY_COMPARE(pageOf(window->browser()->source()), QStringLiteral("index.html"));
        QCOMPARE(window->browser()->documentTitle(), QStringLiteral("迷路 ヘルプ"));
        QVERIFY(window->browser()->toPlainText().contains(QStringLiteral("目次")));
        // The first entry of the contents is the one selected.
        QHelpContentWidget* contents = window->engine()->contentWidget();
        QCOMPARE(contents->currentIndex().row(), 0);
        // Row 0 alone would also fit the first child of some entry; having no parent makes it the
        // top one.
        QVERIFY(!contents->currentIndex().parent().isValid());
        QVERIFY(boxes_.shown.empty());
    }

    // A screen reader names every list and text of the viewer by what it holds.
    void everyListAndTextHasAName()
    {
        auto help = viewer(gameFolders());
        help->winHelp(nullptr, QStringLiteral("Dalvo.hlp"), ui::HelpCommand::Contents, QString());
        ui::HelpWindow* window = help->window();
        QVERIFY(window->engine());
        // The search goes through all levels of the window, so a list or text added later is
        // checked too and changes the count expected at the end.
        const QList<QWidget*> fields = window->findChildren<QWidget*>();
        int named = 0;
        for (QWidget* field : fields) {
            if (qobject_cast<QAbstractItemView*>(field) == nullptr
                && qobject_cast<QLineEdit*>(field) == nullptr && qobject_cast<QTextEdit*>(field) == nullptr) {
                continue;
            }
            // The contents' header is never shown.
            if (field->isHidden()) {
                // isHidden looks at the widget's own flag, so the keyword list and its typing
                // place still count while their tab is behind the contents.
                continue;
            }
            QAccessibleInterface* face = QAccessible::queryAccessibleInterface(field);
            QVERIFY(face);
            QVERIFY2(!face->text(QAccessible::Name).isEmpty(), field->metaObject()->className());
            ++named;
        }
        // The contents, the keyword list, its typing place and the page.
        QCOMPARE(named, 4);
    }

    void everyContentsEntryOpensAPage()
    {
        auto help = viewer(gameFolders());
        help->winHelp(nullptr, QStringLiteral("Dalvo.hlp"), ui::HelpCommand::Contents, QString());
        ui::HelpWindow* window = help->window();
        // The model is empty until Qt has built it, and index(0, 0) would be invalid before then.
        QTRY_VERIFY(window->engine()->contentModel()->rowCount() > 0);
        QAbstractItemModel* model = window->engine()->contentModel();
        const QModelIndex top = model->index(0, 0);
        QVERIFY(model->rowCount(top) >= 7);
        for (int row = 0; row < model->rowCount(top); ++row) {
            const QHelpContentItem* item =
                window->engine()->contentModel()->contentItemAt(model->index(row, 0, top));
            // Read straight from the collection, without the browser. An entry that points to no
            // page gives empty data and fails on the missing heading.
            const QByteArray page = window->engine()->fileData(item->url());
            QVERIFY2(page.contains("<h1>"), qPrintable(item->url().toString()));
            QVERIFY2(QString::fromUtf8(page).contains(item->title()), qPrintable(item->title()));
        }
    }

    void keywordSearchOpensTheIndexReadyForTyping()
    {
        auto help = viewer(gameFolders());
        help->winHelp(nullptr, QStringLiteral("Dalvo.hlp"), ui::HelpCommand::PartialKey, QString());
        ui::HelpWindow* window = help->window();
        QVERIFY(window->isVisible());
        QCOMPARE(window->tabs()->currentIndex(), ui::HelpWindow::kIndexTab);
        QCOMPARE(window->indexFilter()->text(), QString());
        // focusWidget gives the child that would have the keyboard even if the window is not the
        // active one, so the check does not depend on the desktop.
        QCOMPARE(window->focusWidget(), window->indexFilter());
        QHelpIndexWidget* index = window->engine()->indexWidget();
        // The index must be filled before typing starts; more than 40 keywords also shows that an
        // empty filter hides none.
        QTRY_VERIFY(index->model()->rowCount() > 40);

        // Typing narrows the list to the keywords holding the word; Enter shows the page.
        QTest::keyClicks(window->indexFilter(), QStringLiteral("FREE"));
        // One keyword is left, so Return has a single page to open: settings.html at the place
        // "size".
        QTRY_COMPARE(index->model()->rowCount(), 1);
        QTest::keyClick(window->indexFilter(), Qt::Key_Return);
        QTRY_COMPARE(pageOf(window->browser()->source()), QStringLiteral("settings.html"));
        QCOMPARE(window->browser()->source().fragment(), QStringLiteral("size"));
        QVERIFY(boxes_.shown.empty());
    }

    void keywordSearchTakesTheKeywordItIsGiven()
    {
        auto help = viewer(gameFolders());
        help->winHelp(nullptr, QStringLiteral("Dalvo.hlp"), ui::HelpCommand::PartialKey,
                      QStringLiteral("チェックポイント"));
        ui::HelpWindow* window = help->window();
        QCOMPARE(window->indexFilter()->text(), QStringLiteral("チェックポイント"));
        QHelpIndexWidget* index = window->engine()->indexWidget();
        // The keyword given with the request filters the list as typing would, here down to four
        // entries, each of which must hold it.
        QTRY_COMPARE(index->model()->rowCount(), 4);
        for (int row = 0; row < index->model()->rowCount(); ++row) {
            QVERIFY(index->model()->index(row, 0).data().toString().contains("チェックポイント"));
        }
    }

    void helpOnHelpShowsTheViewersOwnInstructions()
    {
        auto help = viewer(gameFolders());
        help->winHelp(nullptr, QStringLiteral("Dalvo.hlp"), ui::HelpCommand::HelpOnHelp, QString());
        ui::HelpWindow* window = help->window();
        QVERIFY(window->isVisible());
        QCOMPARE(window->browser()->source(), ui::HelpBrowser::viewerHelpUrl());
        QCOMPARE(window->browser()->documentTitle(), QStringLiteral("ヘルプの使い方"));
        const QString text = window->browser()->toPlainText();
        for (const char* part : {"目次", "キーワード", "戻る", "進む"}) {
            QVERIFY2(text.contains(QString::fromUtf8(part)), part);
        }
        // The help file is open beside it, for the contents and the index.
        QVERIFY(window->engine());
        QVERIFY(boxes_.shown.empty());
    }

    void helpOnHelpNeedsNoHelpFile()
    {
        auto help = viewer({scratch_.filePath("nothing-here")});
        help->winHelp(nullptr, QStringLiteral("Dalvo.hlp"), ui::HelpCommand::HelpOnHelp, QString());
        QVERIFY(help->window()->isVisible());
        QCOMPARE(help->window()->browser()->source(), ui::HelpBrowser::viewerHelpUrl());
        // No engine and no message box: this request succeeds where the same empty folder makes
        // the other two report a missing file.
        QVERIFY(!help->window()->engine());
        QVERIFY(boxes_.shown.empty());
    }

    void oneWindowServesEveryCall()
    {
        auto help = viewer(gameFolders());
        help->winHelp(nullptr, QStringLiteral("Dalvo.hlp"), ui::HelpCommand::Contents, QString());
        // A QPointer turns null if the window is destroyed, so a new window that happened to get
        // the same address could not pass for the old one.
        QPointer<ui::HelpWindow> first = help->window();
        QTRY_COMPARE(pageOf(first->browser()->source()), QStringLiteral("index.html"));
        // Leaves the first page on purpose; otherwise finding index.html at the end would not show
        // that the contents request went back to it.
        first->browser()->setSource(
            QUrl(first->browser()->source().resolved(QUrl(QStringLiteral("controls.html")))));
        QCOMPARE(pageOf(first->browser()->source()), QStringLiteral("controls.html"));

        help->winHelp(nullptr, QStringLiteral("Dalvo.hlp"), ui::HelpCommand::PartialKey, QString());
        QCOMPARE(help->window(), first.data());
        QCOMPARE(first->tabs()->currentIndex(), ui::HelpWindow::kIndexTab);

        // Closed by the player, it comes back on the next call, at the contents again.
        first->close();
        QVERIFY(!first->isVisible());
        help->winHelp(nullptr, QStringLiteral("Dalvo.hlp"), ui::HelpCommand::Contents, QString());
        QCOMPARE(help->window(), first.data());
        QVERIFY(first->isVisible());
        QCOMPARE(first->tabs()->currentIndex(), ui::HelpWindow::kContentsTab);
        QCOMPARE(pageOf(first->browser()->source()), QStringLiteral("index.html"));
        // Closing the help must not count as closing the last window, which would end the game.
        QVERIFY(!first->testAttribute(Qt::WA_QuitOnClose));
    }

    void backAndForwardFollowTheVisitedPages()
    {
        auto help = viewer(gameFolders());
        help->winHelp(nullptr, QStringLiteral("Dalvo.hlp"), ui::HelpCommand::Contents, QString());
        ui::HelpBrowser* browser = help->window()->browser();
        QTRY_COMPARE(pageOf(browser->source()), QStringLiteral("index.html"));
        browser->setSource(browser->source().resolved(QUrl(QStringLiteral("goal.html"))));
        // Checks the text as well as the address, so a page that failed to load does not pass.
        QVERIFY(browser->toPlainText().contains(QStringLiteral("軌跡")));
        browser->backward();
        QCOMPARE(pageOf(browser->source()), QStringLiteral("index.html"));
        browser->forward();
        QCOMPARE(pageOf(browser->source()), QStringLiteral("goal.html"));
    }

    void aMissingHelpFileIsReported_data()
    {
        QTest::addColumn<ui::HelpCommand>("command");
        // The request for the viewer's own instructions has no row, as it needs no help file.
        QTest::newRow("contents") << ui::HelpCommand::Contents;
        QTest::newRow("keyword search") << ui::HelpCommand::PartialKey;
    }

    void aMissingHelpFileIsReported()
    {
        QFETCH(ui::HelpCommand, command);
        auto help = viewer({scratch_.filePath("nothing-here")});
        help->winHelp(nullptr, QStringLiteral("Dalvo.hlp"), command, QString());
        // Comparing the whole list also proves that there was exactly one box. The extra
        // parentheses keep the commas inside the braces from splitting the macro's arguments.
        QCOMPARE(boxes_.shown, (std::vector<Shown>{{maze::BoxKind::Exclamation,
                                                    "ヘルプファイル Dalvo.hlp が見つかりません。"}}));
        // Either no window was made or it was left hidden; both are accepted.
        QVERIFY(!help->window() || !help->window()->isVisible());
    }

    void anUnreadableHelpFileIsReported()
    {
        QDir dir(scratch_.path());
        dir.mkpath("broken");
        // The name is right but the content is no SQLite database, which a Qt collection must be,
        // so the file is found and opening it fails. The message therefore differs from the one
        // for a missing file.
        QByteArray garbage(4096, '\x5a');
        writeFile(dir.filePath("broken/Dalvo.qhc"), garbage);
        auto help = viewer({dir.filePath("broken")});
        help->winHelp(nullptr, QStringLiteral("Dalvo.hlp"), ui::HelpCommand::Contents, QString());
        QCOMPARE(boxes_.shown, (std::vector<Shown>{
                                   {maze::BoxKind::Exclamation, "ヘルプファイル Dalvo.hlp を開けません。"}}));
        QVERIFY(!help->window() || !help->window()->isVisible());
    }

    void aClickOnAContentsEntryShowsItsPage_data()
    {
        QTest::addColumn<QString>("title");
        QTest::addColumn<QString>("page");
        QTest::newRow("a topic") << "操作のしかた"
                                 << "controls.html";
        QTest::newRow("another topic") << "設定ダイアログ"
                                       << "settings.html";
        QTest::newRow("the first page") << "迷路 ヘルプ"
                                        << "index.html";
    }

    // A single click with the mouse; the keyboard keeps its ways: an arrow
    // moves to the next entry without opening it, Return opens it.
    void aClickOnAContentsEntryShowsItsPage()
    {
        QFETCH(QString, title);
        QFETCH(QString, page);
        auto help = viewer(gameFolders());
        help->winHelp(nullptr, QStringLiteral("Dalvo.hlp"), ui::HelpCommand::Contents, QString());
        ui::HelpWindow* window = help->window();
        // The click needs a window that is really laid out, since the entry's place is taken from
        // the screen geometry.
        QVERIFY(QTest::qWaitForWindowExposed(window));
        ui::HelpBrowser* browser = window->browser();
        QTRY_COMPARE(pageOf(browser->source()), QStringLiteral("index.html"));
        // Starts from a page that no row expects; otherwise the row for the first page would pass
        // without the click doing anything.
        browser->setSource(browser->source().resolved(QUrl(QStringLiteral("goal.html"))));

        QHelpContentWidget* contents = window->engine()->contentWidget();
        // The search stops at the first hit, so a size of 1 means the title was found, not that it
        // is unique.
        const QModelIndexList found =
            contents->model()->match(contents->model()->index(0, 0), Qt::DisplayRole, title, 1,
                                     Qt::MatchExactly | Qt::MatchRecursive);
        QCOMPARE(found.size(), 1);
        const QRect place = contents->visualRect(found.front());
        // The place is empty if the entry lies under a folded parent, and a click there would hit
        // nothing.
        QVERIFY(!place.isEmpty());
        // Sent to the viewport, because visualRect is in the viewport's coordinates.
        QTest::mouseClick(contents->viewport(), Qt::LeftButton, {}, place.center());
        QCOMPARE(pageOf(browser->source()), page);
        QCOMPARE(contents->currentIndex(), found.front());

        QTest::keyClick(contents, Qt::Key_Down);
        QVERIFY(contents->currentIndex() != found.front());
        // The selection has moved on but the page must still be the clicked one; only Return below
        // opens the new entry.
        QCOMPARE(pageOf(browser->source()), page);
        const QHelpContentItem* next =
            window->engine()->contentModel()->contentItemAt(contents->currentIndex());
        QVERIFY(next);
        QTest::keyClick(contents, Qt::Key_Return);
        QCOMPARE(pageOf(browser->source()), next->url().fileName());
    }
};

// Supplies the main function with a QApplication. The moc file is included after it because a
// class with Q_OBJECT that is defined in a .cpp file needs its generated code in the same file.
QTEST_MAIN(HelpTest)
#include "test_help.moc"

// The help viewer: finding the help file, the three requests of the help menu
// (contents, keyword index, the viewer's own instructions), one reused window,
// and the message when the help is missing or unreadable.
#include <sys/inotify.h>
#include <unistd.h>

#include <QAbstractItemModel>
#include <QAbstractItemView>
#include <QAbstractTextDocumentLayout>
#include <QAccessible>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QHelpContentWidget>
#include <QHelpEngine>
#include <QHelpIndexWidget>
#include <QImage>
#include <QLineEdit>
#include <QProcess>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextEdit>
#include <QtTest>

#include "tests/fakes/Files.h"
#include "tests/fakes/Services.h"
#include "ui/help/HelpService.h"
#include "ui/help/HelpWindow.h"
#include "ui/help/QtHelpService.h"

namespace {

using maze::testing::FakeBoxes;
using Shown = maze::testing::Box;
using maze::testing::writeFile;

QString pageOf(const QUrl& url)
{
    return url.fileName();
}

// A help collection Dalvo.qhc with its pages (name, text), the first one
// its first page, compiled into the folder as the game's build compiles its
// help; empty when it cannot be built.
QString buildCollection(const QDir& folder, const QList<std::pair<QString, QByteArray>>& pages)
{
    folder.mkpath(QStringLiteral("pages"));
    QByteArray toc, files;
    for (const auto& [name, text] : pages) {
        maze::testing::writeFile(folder.filePath("pages/" + name), text);
        toc += "<section title=\"" + name.toUtf8() + "\" ref=\"pages/" + name.toUtf8() + "\"/>";
        files += "<file>pages/" + name.toUtf8() + "</file>";
    }
    maze::testing::writeFile(
        folder.filePath("probe.qhp"),
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?><QtHelpProject version=\"1.0\">"
        "<namespace>dalvo.test.probe</namespace><virtualFolder>doc</virtualFolder><filterSection>"
        "<toc>"
            + toc + "</toc><keywords/><files>" + files + "</files></filterSection></QtHelpProject>");
    maze::testing::writeFile(
        folder.filePath("Dalvo.qhcp"),
        "<?xml version=\"1.0\" encoding=\"UTF-8\"?><QHelpCollectionProject version=\"1.0\"><docFiles>"
        "<generate><file><input>probe.qhp</input><output>Dalvo.qch</output></file></generate>"
        "<register><file>Dalvo.qch</file></register></docFiles></QHelpCollectionProject>");
    QProcess generator;
    generator.setWorkingDirectory(folder.path());
    generator.start(QStringLiteral(DALVO_QHELPGENERATOR), {"Dalvo.qhcp", "-o", "Dalvo.qhc"});
    if (!generator.waitForFinished(60000) || generator.exitCode() != 0) {
        return {};
    }
    return folder.filePath(QStringLiteral("Dalvo.qhc"));
}

// Watches folders for the opening of any file in them.
class OpenWatch {
public:
    OpenWatch() : fd_(inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {}
    ~OpenWatch() { ::close(fd_); }
    OpenWatch(const OpenWatch&) = delete;
    OpenWatch& operator=(const OpenWatch&) = delete;

    bool watch(const QString& folder)
    {
        return fd_ >= 0
               && inotify_add_watch(fd_, QFile::encodeName(folder).constData(), IN_OPEN | IN_ACCESS) >= 0;
    }
    // The names of the files opened or read since the last call.
    QStringList opened()
    {
        QStringList names;
        alignas(inotify_event) char buffer[4096];
        for (ssize_t size; (size = ::read(fd_, buffer, sizeof buffer)) > 0;) {
            for (ssize_t at = 0; at < size;) {
                const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
                names << (event->len > 0 ? QFile::decodeName(event->name) : QStringLiteral("(the folder)"));
                at += ssize_t(sizeof(inotify_event) + event->len);
            }
        }
        names.removeDuplicates();
        return names;
    }

private:
    int fd_;
};

// Lays out and paints the page as the screen would, which loads its pictures.
void render(QTextBrowser& browser)
{
    browser.document()->documentLayout()->documentSize();
    browser.grab();
}

// Stands in for the desktop's web browser.
class DesktopBrowser : public QObject {
    Q_OBJECT
public:
    QList<QUrl> opened;
public slots:
    void open(const QUrl& url) { opened << url; }
};

}  // namespace

class HelpTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir scratch_;
    FakeBoxes boxes_;

    std::unique_ptr<ui::QtHelpService> viewer(const QStringList& folders)
    {
        return std::make_unique<ui::QtHelpService>(folders, &boxes_);
    }

    static QStringList gameFolders() { return ui::helpFolders(); }

private slots:
    void init() { boxes_.shown.clear(); }

    void theFoldersTheViewerLooksIn_data()
    {
        QTest::addColumn<QByteArray>("named");  // DALVO_HELP_DIR; null when not set
        QTest::addColumn<QString>("first");     // the folder looked in first, if any
        QTest::newRow("none named") << QByteArray() << QString();
        QTest::newRow("an absolute folder named") << QByteArray("/opt/maze//help/") << "/opt/maze/help";
        QTest::newRow("a relative folder named") << QByteArray("build/help") << QString();
        QTest::newRow("an empty name") << QByteArray("") << QString();
    }

    // Only folders found from the program, and one named at run time; none
    // from the machine the game was built on.
    void theFoldersTheViewerLooksIn()
    {
        QFETCH(QByteArray, named);
        QFETCH(QString, first);
        const QByteArray saved = qgetenv("DALVO_HELP_DIR");
        const bool wasSet = qEnvironmentVariableIsSet("DALVO_HELP_DIR");
        if (named.isNull()) {
            qunsetenv("DALVO_HELP_DIR");
        } else {
            qputenv("DALVO_HELP_DIR", named);
        }
        const QStringList folders = ui::helpFolders();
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
        expected << QDir::cleanPath(program) << QDir::cleanPath(program + "/../share/dalvo/help");
        QCOMPARE(folders, expected);
    }

    void findingTheHelpFile_data()
    {
        QTest::addColumn<QString>("asked");
        QTest::addColumn<QString>("found");  // relative to the scratch folder, "" for none
        // clang-format off
        QTest::newRow("the game's name") << "Dalvo.hlp" << "first/dalvo.QHC";
        QTest::newRow("upper case") << "DALVO.HLP" << "first/dalvo.QHC";
        QTest::newRow("no extension") << "dalvo" << "first/dalvo.QHC";
        QTest::newRow("with a folder") << "C:/WINDOWS/HELP/Dalvo.hlp" << "first/dalvo.QHC";
        QTest::newRow("only in the second folder") << "Other.hlp" << "second/Other.qhc";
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
        const QStringList folders{dir.filePath("missing"), dir.filePath("first"), dir.filePath("second")};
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
        QTRY_COMPARE(pageOf(window->browser()->source()), QStringLiteral("index.html"));
        QCOMPARE(window->browser()->documentTitle(), QStringLiteral("迷路 ヘルプ"));
        QVERIFY(window->browser()->toPlainText().contains(QStringLiteral("目次")));
        // The first entry of the contents is the one selected.
        QHelpContentWidget* contents = window->engine()->contentWidget();
        QCOMPARE(contents->currentIndex().row(), 0);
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
        const QList<QWidget*> fields = window->findChildren<QWidget*>();
        int named = 0;
        for (QWidget* field : fields) {
            if (qobject_cast<QAbstractItemView*>(field) == nullptr
                && qobject_cast<QLineEdit*>(field) == nullptr && qobject_cast<QTextEdit*>(field) == nullptr) {
                continue;
            }
            // The contents' header is never shown.
            if (field->isHidden()) {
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
        QTRY_VERIFY(window->engine()->contentModel()->rowCount() > 0);
        QAbstractItemModel* model = window->engine()->contentModel();
        const QModelIndex top = model->index(0, 0);
        QVERIFY(model->rowCount(top) >= 7);
        for (int row = 0; row < model->rowCount(top); ++row) {
            const QHelpContentItem* item =
                window->engine()->contentModel()->contentItemAt(model->index(row, 0, top));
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
        QCOMPARE(window->focusWidget(), window->indexFilter());
        QHelpIndexWidget* index = window->engine()->indexWidget();
        QTRY_VERIFY(index->model()->rowCount() > 40);

        // Typing narrows the list to the keywords holding the word; Enter shows the page.
        QTest::keyClicks(window->indexFilter(), QStringLiteral("FREE"));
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
        QVERIFY(!help->window()->engine());
        QVERIFY(boxes_.shown.empty());
    }

    void oneWindowServesEveryCall()
    {
        auto help = viewer(gameFolders());
        help->winHelp(nullptr, QStringLiteral("Dalvo.hlp"), ui::HelpCommand::Contents, QString());
        QPointer<ui::HelpWindow> first = help->window();
        QTRY_COMPARE(pageOf(first->browser()->source()), QStringLiteral("index.html"));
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
        QVERIFY(!first->testAttribute(Qt::WA_QuitOnClose));
    }

    void backAndForwardFollowTheVisitedPages()
    {
        auto help = viewer(gameFolders());
        help->winHelp(nullptr, QStringLiteral("Dalvo.hlp"), ui::HelpCommand::Contents, QString());
        ui::HelpBrowser* browser = help->window()->browser();
        QTRY_COMPARE(pageOf(browser->source()), QStringLiteral("index.html"));
        browser->setSource(browser->source().resolved(QUrl(QStringLiteral("goal.html"))));
        QVERIFY(browser->toPlainText().contains(QStringLiteral("軌跡")));
        browser->backward();
        QCOMPARE(pageOf(browser->source()), QStringLiteral("index.html"));
        browser->forward();
        QCOMPARE(pageOf(browser->source()), QStringLiteral("goal.html"));
    }

    void aMissingHelpFileIsReported_data()
    {
        QTest::addColumn<ui::HelpCommand>("command");
        QTest::newRow("contents") << ui::HelpCommand::Contents;
        QTest::newRow("keyword search") << ui::HelpCommand::PartialKey;
    }

    void aMissingHelpFileIsReported()
    {
        QFETCH(ui::HelpCommand, command);
        auto help = viewer({scratch_.filePath("nothing-here")});
        help->winHelp(nullptr, QStringLiteral("Dalvo.hlp"), command, QString());
        QCOMPARE(boxes_.shown, (std::vector<Shown>{{maze::BoxKind::Exclamation,
                                                    "ヘルプファイル Dalvo.hlp が見つかりません。"}}));
        QVERIFY(!help->window() || !help->window()->isVisible());
    }

    void anUnreadableHelpFileIsReported()
    {
        QDir dir(scratch_.path());
        dir.mkpath("broken");
        QByteArray garbage(4096, '\x5a');
        writeFile(dir.filePath("broken/Dalvo.qhc"), garbage);
        auto help = viewer({dir.filePath("broken")});
        help->winHelp(nullptr, QStringLiteral("Dalvo.hlp"), ui::HelpCommand::Contents, QString());
        QCOMPARE(boxes_.shown, (std::vector<Shown>{
                                   {maze::BoxKind::Exclamation, "ヘルプファイル Dalvo.hlp を開けません。"}}));
        QVERIFY(!help->window() || !help->window()->isVisible());
    }

    void theBrowserStaysInItsHelp_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("toDesktop");  // handed to the desktop's browser
        QTest::newRow("a local file") << "file:///etc/hostname" << false;
        QTest::newRow("a local folder") << "file:///etc/" << false;
        QTest::newRow("an unknown scheme") << "maze-game:/start" << false;
        QTest::newRow("a mail address") << "mailto:player@example.org" << false;
        QTest::newRow("the program's resources") << "qrc:/assets/splash.png" << false;
        QTest::newRow("another help") << "qthelp://org.qt-project.qtcore/qtcore/index.html" << false;
        QTest::newRow("a web page") << "https://example.org/maze.html" << true;
        QTest::newRow("a plain web page") << "http://example.org/" << true;
    }

    void theBrowserStaysInItsHelp()
    {
        QFETCH(QString, address);
        QFETCH(bool, toDesktop);
        auto help = viewer(gameFolders());
        help->winHelp(nullptr, QStringLiteral("Dalvo.hlp"), ui::HelpCommand::Contents, QString());
        ui::HelpBrowser* browser = help->window()->browser();
        QTRY_COMPARE(pageOf(browser->source()), QStringLiteral("index.html"));
        const QUrl home = browser->source();
        const QString shown = browser->toPlainText();

        DesktopBrowser desktop;
        QDesktopServices::setUrlHandler(QStringLiteral("http"), &desktop, "open");
        QDesktopServices::setUrlHandler(QStringLiteral("https"), &desktop, "open");
        browser->setSource(QUrl(address));
        QDesktopServices::unsetUrlHandler(QStringLiteral("http"));
        QDesktopServices::unsetUrlHandler(QStringLiteral("https"));

        QCOMPARE(browser->source(), home);
        QCOMPARE(browser->toPlainText(), shown);
        QCOMPARE(browser->isBackwardAvailable(), false);
        QCOMPARE(desktop.opened, toDesktop ? QList<QUrl>{QUrl(address)} : QList<QUrl>{});
        // Nor can a page pull it in as a picture or a style sheet.
        QVERIFY(!browser->loadResource(QTextDocument::ImageResource, QUrl(address)).isValid());
        QVERIFY(!browser->loadResource(QTextDocument::StyleSheetResource, QUrl(address)).isValid());

        // The help's own links still lead on, relative or whole.
        browser->setSource(QUrl(QStringLiteral("goal.html")));
        QCOMPARE(pageOf(browser->source()), QStringLiteral("goal.html"));
        QVERIFY(browser->toPlainText().contains(QStringLiteral("軌跡")));
        browser->setSource(home.resolved(QUrl(QStringLiteral("controls.html#keys"))));
        QCOMPARE(pageOf(browser->source()), QStringLiteral("controls.html"));
        QVERIFY(browser->loadResource(QTextDocument::StyleSheetResource, QUrl("style.css")).isValid());
        browser->setSource(ui::HelpBrowser::viewerHelpUrl());
        QCOMPARE(browser->documentTitle(), QStringLiteral("ヘルプの使い方"));
    }

    // Pictures and style sheets named by a file: address, an absolute path, a
    // path climbing out of the help (from the working folder it would reach
    // the files) and a bare name of a file in the working folder: the page
    // shows, and none of those files is opened, on the first page, on a
    // followed link and back.
    void aPageReadsNothingBesideItsHelp()
    {
        const QDir root(scratch_.filePath("probes"));
        QVERIFY(root.mkpath("outside") && root.mkpath("work/deep") && root.mkpath("help"));
        const QString outside = root.filePath("outside");
        const QString work = root.filePath("work/deep");
        QVERIFY(QImage(4, 4, QImage::Format_RGB32).save(outside + "/picture.png"));
        QVERIFY(QImage(4, 4, QImage::Format_RGB32).save(work + "/here.png"));
        writeFile(outside + "/sheet.css", "h1 { color: #ff0000; }");
        const QByteArray o = QFile::encodeName(outside);
        const QByteArray refs = "<link rel=\"stylesheet\" href=\"file://" + o
                                + "/sheet.css\">"
                                  "<link rel=\"stylesheet\" href=\""
                                + o
                                + "/sheet.css\">"
                                  "<link rel=\"stylesheet\" href=\"../../outside/sheet.css\">"
                                  "<style>@import url(file://"
                                + o
                                + "/sheet.css);</style></head><body>"
                                  "<img src=\"file://"
                                + o + "/picture.png\"><img src=\"" + o
                                + "/picture.png\">"
                                  "<img src=\"../../outside/picture.png\"><img src=\"here.png\">"
                                  "<table background=\"file://"
                                + o + "/picture.png\"><tr><td>表</td></tr></table>";
        const QString collection = buildCollection(
            QDir(root.filePath("help")),
            {{"probe.html", "<html><head><title>のぞき</title>" + refs
                                + "<h1>のぞき</h1><p><a href=\"second.html\">次へ</a></p></body></html>"},
             {"second.html", "<html><head><title>次</title>" + refs + "<h1>次のページ</h1></body></html>"}});
        QVERIFY2(!collection.isEmpty(), "the help collection of the test could not be built");

        OpenWatch watch;
        QVERIFY(watch.watch(outside) && watch.watch(work));
        const QString before = QDir::currentPath();
        QVERIFY(QDir::setCurrent(work));
        auto help = viewer({root.filePath("help")});
        help->winHelp(nullptr, QStringLiteral("Dalvo.hlp"), ui::HelpCommand::Contents, QString());
        ui::HelpBrowser* browser = help->window()->browser();
        QTRY_COMPARE(pageOf(browser->source()), QStringLiteral("probe.html"));
        render(*browser);
        browser->setSource(QUrl(QStringLiteral("second.html")));
        QCOMPARE(pageOf(browser->source()), QStringLiteral("second.html"));
        render(*browser);
        browser->backward();
        render(*browser);
        QDir::setCurrent(before);

        QVERIFY(browser->toPlainText().contains(QStringLiteral("のぞき")));
        const QStringList opened = watch.opened();
        QVERIFY2(opened.isEmpty(), qPrintable("opened: " + opened.join(u' ')));
        // The watch sees what it is there to see.
        QFile probe(outside + "/picture.png");
        QVERIFY(probe.open(QIODevice::ReadOnly));
        QCOMPARE(watch.opened(), QStringList{"picture.png"});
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
        QVERIFY(QTest::qWaitForWindowExposed(window));
        ui::HelpBrowser* browser = window->browser();
        QTRY_COMPARE(pageOf(browser->source()), QStringLiteral("index.html"));
        browser->setSource(browser->source().resolved(QUrl(QStringLiteral("goal.html"))));

        QHelpContentWidget* contents = window->engine()->contentWidget();
        const QModelIndexList found =
            contents->model()->match(contents->model()->index(0, 0), Qt::DisplayRole, title, 1,
                                     Qt::MatchExactly | Qt::MatchRecursive);
        QCOMPARE(found.size(), 1);
        const QRect place = contents->visualRect(found.front());
        QVERIFY(!place.isEmpty());
        QTest::mouseClick(contents->viewport(), Qt::LeftButton, {}, place.center());
        QCOMPARE(pageOf(browser->source()), page);
        QCOMPARE(contents->currentIndex(), found.front());

        QTest::keyClick(contents, Qt::Key_Down);
        QVERIFY(contents->currentIndex() != found.front());
        QCOMPARE(pageOf(browser->source()), page);
        const QHelpContentItem* next =
            window->engine()->contentModel()->contentItemAt(contents->currentIndex());
        QVERIFY(next);
        QTest::keyClick(contents, Qt::Key_Return);
        QCOMPARE(pageOf(browser->source()), next->url().fileName());
    }

    // Run by hand without the build's environment, the help is not where the
    // tests look: say so, rather than fail on a window that never opened.
    void initTestCase()
    {
        const QStringList folders = gameFolders();
        if (ui::findHelpCollection(QStringLiteral("Dalvo.hlp"), folders).isEmpty()) {
            const QString missing =
                QStringLiteral(
                    "the game's help (Dalvo.hlp) is in none of the folders looked in (%1); "
                    "set DALVO_HELP_DIR to the built help folder (build/share/dalvo/help), as ctest does")
                    .arg(folders.join(QStringLiteral(", ")));
            QFAIL(qPrintable(missing));
        }
    }

    void theDesktopIsHandedWebPagesOnly_data()
    {
        QTest::addColumn<QString>("address");
        QTest::addColumn<bool>("toDesktop");
        QTest::newRow("a local file") << "file:///etc/hostname" << false;
        QTest::newRow("a mail address") << "mailto:player@example.org" << false;
        QTest::newRow("an unknown scheme") << "maze-game:/start" << false;
        QTest::newRow("the program's resources") << "qrc:/assets/splash.png" << false;
        QTest::newRow("another help") << "qthelp://org.qt-project.qtcore/qtcore/index.html" << false;
        QTest::newRow("a file server") << "ftp://example.org/maze.zip" << false;
        QTest::newRow("a web page") << "https://example.org/maze.html" << true;
        QTest::newRow("a plain web page") << "http://example.org/" << true;
    }

    // Whatever a link's scheme, the desktop has a handler for it here, so a
    // link that should stay in the help and reaches the desktop shows.
    void theDesktopIsHandedWebPagesOnly()
    {
        QFETCH(QString, address);
        QFETCH(bool, toDesktop);
        auto help = viewer(gameFolders());
        help->winHelp(nullptr, QStringLiteral("Dalvo.hlp"), ui::HelpCommand::Contents, QString());
        ui::HelpBrowser* browser = help->window()->browser();
        QTRY_COMPARE(pageOf(browser->source()), QStringLiteral("index.html"));

        const QUrl url(address);
        DesktopBrowser desktop;
        QDesktopServices::setUrlHandler(url.scheme(), &desktop, "open");
        browser->setSource(url);
        QDesktopServices::unsetUrlHandler(url.scheme());
        QCOMPARE(desktop.opened, toDesktop ? QList<QUrl>{url} : QList<QUrl>{});
    }
};

QTEST_MAIN(HelpTest)
#include "test_help.moc"

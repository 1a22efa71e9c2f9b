// The help viewer's pages stay in their help: a link leaves it only for a web
// page, handed to the desktop's browser, and a page reads no file beside its help.
#include <sys/inotify.h>
#include <unistd.h>

#include <QAbstractTextDocumentLayout>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QtTest>

#include "tests/fakes/Files.h"
#include "tests/ui/help/HelpRig.h"
#include "ui/help/HelpWindow.h"

namespace {

using maze::testing::pageOf;
using maze::testing::writeFile;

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

class HelpLinksTest : public QObject, public maze::testing::HelpRig {
    Q_OBJECT

private slots:
    void initTestCase() { expectTheGamesHelp(); }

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

QTEST_MAIN(HelpLinksTest)
#include "test_help_links.moc"

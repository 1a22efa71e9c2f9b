// The help in English: its own collection found by the language, opened at the
// contents, the keyword search and the viewer's own instructions; pages whose
// links all lead somewhere; and every caption a page quotes being one the
// program shows in English.
#include <QDir>
#include <QFile>
#include <QHelpContentModel>
#include <QHelpEngine>
#include <QHelpIndexWidget>
#include <QLineEdit>
#include <QRegularExpression>
#include <QSet>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTextDocumentFragment>
#include <QTranslator>
#include <QXmlStreamReader>
#include <QtTest>

#include "tests/fakes/Files.h"
#include "tests/fakes/Services.h"
#include "ui/help/HelpWindow.h"
#include "ui/help/QtHelpService.h"

namespace {

using maze::testing::FakeBoxes;
using maze::testing::writeFile;
using ui::Language;

const QString kHelpFile = QStringLiteral("Dalvo.hlp");

// Hiragana, katakana, the ideographs, and the full-width forms and
// punctuation of Japanese text.
bool hasJapanese(const QString& text)
{
    static const QRegularExpression japanese(
        QStringLiteral("[\\x{3000}-\\x{30ff}\\x{3400}-\\x{9fff}\\x{ff00}-\\x{ffef}]"));
    return text.contains(japanese);
}

// What the player reads of a piece of a page: entities decoded, every run of
// blanks and line breaks one blank.
QString readable(const QString& html)
{
    return QTextDocumentFragment::fromHtml(html).toPlainText().simplified();
}

QStringList captures(const QString& html, const QString& pattern)
{
    QStringList found;
    const QRegularExpression expression(pattern, QRegularExpression::DotMatchesEverythingOption);
    for (auto it = expression.globalMatch(html); it.hasNext();) {
        found << it.next().captured(1);
    }
    return found;
}

// A text as a pattern matching it as shown: its arguments %1 to %9 stand for
// anything.
QRegularExpression shownAs(const QString& text)
{
    QStringList pieces = text.split(QRegularExpression(QStringLiteral("%[1-9]")));
    for (QString& piece : pieces) {
        piece = QRegularExpression::escape(piece);
    }
    return QRegularExpression(QRegularExpression::anchoredPattern(pieces.join(QStringLiteral(".+"))));
}

// The English texts of the translation file, and each line of those of
// several lines, which the message panel shows line by line; their mnemonic
// ampersands are left out.
QList<QRegularExpression> englishTexts(const QString& file)
{
    QList<QRegularExpression> texts;
    QFile ts(file);
    if (!ts.open(QIODevice::ReadOnly)) {
        return texts;
    }
    QXmlStreamReader xml(&ts);
    while (xml.readNextStartElement() || !xml.atEnd()) {
        if (!xml.isStartElement() || xml.name() != QLatin1String("translation")) {
            continue;
        }
        const auto kind = xml.attributes().value(QLatin1String("type"));
        if (kind == QLatin1String("obsolete") || kind == QLatin1String("vanished")) {
            continue;
        }
        QString text = xml.readElementText(QXmlStreamReader::IncludeChildElements);
        text.replace(QRegularExpression(QStringLiteral("&(?!&)")), QString());
        QStringList lines = text.split(QLatin1Char('\n'));
        if (lines.size() > 1) {
            lines << text;
        }
        // A text of arguments alone would match anything.
        static const QRegularExpression words(QStringLiteral("\\p{L}"));
        for (const QString& line : lines) {
            if (QString(line).remove(QRegularExpression(QStringLiteral("%[1-9]"))).contains(words)) {
                texts << shownAs(line.simplified());
            }
        }
    }
    return texts;
}

bool isOneOf(const QString& shown, const QList<QRegularExpression>& texts)
{
    return std::any_of(texts.begin(), texts.end(),
                       [&](const QRegularExpression& text) { return text.match(shown).hasMatch(); });
}

// The help's pages, by name, as the engine of the collection holds them.
QMap<QString, QString> pagesOf(QHelpEngineCore& engine)
{
    QMap<QString, QString> pages;
    const QString name = engine.registeredDocumentations().value(0);
    for (const QUrl& url : engine.files(name, QString(), QStringLiteral("html"))) {
        pages.insert(url.fileName(), QString::fromUtf8(engine.fileData(url)));
    }
    return pages;
}

// The game's English translation, installed for as long as it lives.
class EnglishTexts {
public:
    EnglishTexts()
    {
        loaded_ = translator_.load(QStringLiteral(":/i18n/dalvo_en.qm"))
                  && QCoreApplication::installTranslator(&translator_);
    }
    ~EnglishTexts()
    {
        if (loaded_) {
            QCoreApplication::removeTranslator(&translator_);
        }
    }
    bool loaded() const { return loaded_; }

private:
    QTranslator translator_;
    bool loaded_ = false;
};

// The viewer's own instructions as the viewer shows them.
QString viewerHelp()
{
    ui::HelpBrowser browser;
    return browser.loadResource(QTextDocument::HtmlResource, ui::HelpBrowser::viewerHelpUrl()).toString();
}

QString collection(const QString& folder)
{
    return QDir(qEnvironmentVariable("DALVO_HELP_DIR")).filePath(folder + QStringLiteral("Dalvo.qhc"));
}

}  // namespace

class EnglishHelpTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir scratch_;
    FakeBoxes boxes_;

    std::unique_ptr<ui::QtHelpService> englishViewer()
    {
        return std::make_unique<ui::QtHelpService>(ui::helpFolders(Language::English), &boxes_);
    }

private slots:
    void init() { boxes_.shown.clear(); }

    void theCollectionFollowsTheLanguage_data()
    {
        // clang-format off
        QTest::addColumn<QStringList>("present");  // collections in the scratch folder
        QTest::addColumn<Language>("language");
        QTest::addColumn<QString>("found");
        const QStringList both{"help/Dalvo.qhc", "help/en/Dalvo.qhc"};
        QTest::newRow("Japanese") << both << Language::Japanese << "help/Dalvo.qhc";
        QTest::newRow("English") << both << Language::English << "help/en/Dalvo.qhc";
        QTest::newRow("English missing") << QStringList{"help/Dalvo.qhc"} << Language::English
                                         << "help/Dalvo.qhc";
        QTest::newRow("only English, for a Japanese player")
            << QStringList{"help/en/Dalvo.qhc"} << Language::Japanese << "";
        // clang-format on
    }

    void theCollectionFollowsTheLanguage()
    {
        QFETCH(QStringList, present);
        QFETCH(Language, language);
        QFETCH(QString, found);
        QTemporaryDir place;
        QDir dir(place.path());
        for (const QString& file : present) {
            dir.mkpath(QFileInfo(file).path());
            writeFile(dir.filePath(file));
        }
        const QByteArray saved = qgetenv("DALVO_HELP_DIR");
        qputenv("DALVO_HELP_DIR", dir.filePath(QStringLiteral("help")).toUtf8());
        // Only the scratch folder's places: the build's own help lies beside
        // the test programs as it lies beside the game.
        QStringList folders;
        for (const QString& folder : ui::helpFolders(language)) {
            if (folder.startsWith(dir.path())) {
                folders << folder;
            }
        }
        qputenv("DALVO_HELP_DIR", saved);
        QCOMPARE(ui::findHelpCollection(kHelpFile, folders),
                 found.isEmpty() ? QString() : dir.filePath(found));
    }

    void theContentsListThePagesInEnglish()
    {
        auto help = englishViewer();
        help->winHelp(nullptr, kHelpFile, ui::HelpCommand::Contents, QString());
        ui::HelpWindow* window = help->window();
        QVERIFY(window && window->isVisible());
        QVERIFY(window->engine());
        QCOMPARE(QFileInfo(window->engine()->collectionFile()).canonicalFilePath(),
                 QFileInfo(collection(QStringLiteral("en/"))).canonicalFilePath());
        QTRY_COMPARE(window->browser()->source().fileName(), QStringLiteral("index.html"));
        QCOMPARE(window->browser()->documentTitle(), QStringLiteral("Maze Help"));

        QHelpContentModel* model = window->engine()->contentModel();
        const QModelIndex top = model->index(0, 0);
        QStringList titles{model->contentItemAt(top)->title()};
        for (int row = 0; row < model->rowCount(top); ++row) {
            const QHelpContentItem* item = model->contentItemAt(model->index(row, 0, top));
            titles << item->title();
            // Each entry opens its own page, headed by the entry's title.
            const QString page = QString::fromUtf8(window->engine()->fileData(item->url()));
            QVERIFY2(page.contains(QStringLiteral("<h1>%1</h1>").arg(item->title())),
                     qPrintable(item->title()));
        }
        QCOMPARE(titles, (QStringList{"Maze Help", "The Game in Brief", "The Screen", "Controls",
                                      "Checkpoints", "The Goal and the Replay", "The Settings Dialog",
                                      "Menus", "Reading the Help"}));
        QVERIFY(boxes_.shown.empty());
    }

    void theKeywordSearchFindsTheEnglishWords_data()
    {
        // clang-format off
        QTest::addColumn<QString>("typed");
        QTest::addColumn<QString>("page");
        QTest::addColumn<QString>("part");
        QTest::newRow("quit") << "quit" << "menus.html" << "file";
        QTest::newRow("seal") << "seal" << "goal.html" << "replay";
        QTest::newRow("arrow keys") << "arrow" << "controls.html" << "keys";
        QTest::newRow("background, in either spelling") << "backgr" << "settings.html" << "colour";
        QTest::newRow("language") << "language" << "index.html" << "language";
        QTest::newRow("a caption of the game") << "Start Game" << "menus.html" << "game";
        QTest::newRow("small letters") << "free" << "settings.html" << "size";
        // clang-format on
    }

    // Typing narrows the list to the keywords that hold the word; Enter opens
    // the page of the one chosen.
    void theKeywordSearchFindsTheEnglishWords()
    {
        QFETCH(QString, typed);
        QFETCH(QString, page);
        QFETCH(QString, part);
        auto help = englishViewer();
        help->winHelp(nullptr, kHelpFile, ui::HelpCommand::PartialKey, QString());
        ui::HelpWindow* window = help->window();
        QCOMPARE(window->tabs()->currentIndex(), ui::HelpWindow::kIndexTab);
        QCOMPARE(window->focusWidget(), window->indexFilter());
        QHelpIndexWidget* index = window->engine()->indexWidget();
        QTRY_VERIFY(index->model()->rowCount() > 60);

        QTest::keyClicks(window->indexFilter(), typed);
        QTRY_VERIFY(index->model()->rowCount() < 5);
        QVERIFY(index->model()->rowCount() > 0);
        for (int row = 0; row < index->model()->rowCount(); ++row) {
            const QString keyword = index->model()->index(row, 0).data().toString();
            QVERIFY2(keyword.contains(typed, Qt::CaseInsensitive), qPrintable(keyword));
        }
        QTest::keyClick(window->indexFilter(), Qt::Key_Return);
        QTRY_COMPARE(window->browser()->source().fileName(), page);
        QCOMPARE(window->browser()->source().fragment(), part);
    }

    void helpOnHelpIsInEnglish_data()
    {
        // clang-format off
        QTest::addColumn<bool>("withHelpFile");
        QTest::newRow("beside the English help") << true;
        QTest::newRow("without a help file") << false;
        // clang-format on
    }

    // The viewer's own instructions come in the game's language, with or
    // without a help file to open beside them.
    void helpOnHelpIsInEnglish()
    {
        QFETCH(bool, withHelpFile);
        const EnglishTexts english;
        QVERIFY2(english.loaded(), "the game's English translation is built into it");
        const QStringList folders = withHelpFile ? ui::helpFolders(Language::English)
                                                 : QStringList{scratch_.filePath("nothing-here")};
        ui::QtHelpService help(folders, &boxes_);
        help.winHelp(nullptr, kHelpFile, ui::HelpCommand::HelpOnHelp, QString());
        ui::HelpWindow* window = help.window();
        QVERIFY(window->isVisible());
        QCOMPARE(window->browser()->source(), ui::HelpBrowser::viewerHelpUrl());
        const QString title = window->browser()->documentTitle();
        QVERIFY(!title.isEmpty() && !hasJapanese(title));
        const QString text = window->browser()->toPlainText();
        QVERIFY2(!hasJapanese(text), qPrintable(text));
        for (const char* part : {"Contents", "Keywords", "Back", "Forward"}) {
            QVERIFY2(text.contains(QLatin1String(part)), part);
        }
        QCOMPARE(window->engine() != nullptr, withHelpFile);
        if (withHelpFile) {
            QCOMPARE(QFileInfo(window->engine()->collectionFile()).canonicalFilePath(),
                     QFileInfo(collection(QStringLiteral("en/"))).canonicalFilePath());
        }
        QVERIFY(boxes_.shown.empty());
    }

    void everyPageOfTheEnglishHelpIsInEnglish()
    {
        QHelpEngineCore engine(collection(QStringLiteral("en/")));
        engine.setReadOnly(true);
        QVERIFY(engine.setupData());
        const QMap<QString, QString> pages = pagesOf(engine);
        QCOMPARE(pages.size(), 9);
        for (auto page = pages.begin(); page != pages.end(); ++page) {
            QVERIFY2(page->contains(QStringLiteral("<html lang=\"en\">")), qPrintable(page.key()));
            const QString text = readable(*page);
            QVERIFY2(!hasJapanese(text), qPrintable(page.key() + ": " + text));
        }
    }

    void everyLinkLeadsToAPlaceOfItsHelp_data()
    {
        // clang-format off
        QTest::addColumn<QString>("folder");
        QTest::newRow("Japanese") << QString();
        QTest::newRow("English") << "en/";
        // clang-format on
    }

    // Every link between the pages, and every keyword, names a page of the
    // same help and a place marked on it.
    void everyLinkLeadsToAPlaceOfItsHelp()
    {
        QFETCH(QString, folder);
        QHelpEngineCore engine(collection(folder));
        engine.setReadOnly(true);
        QVERIFY(engine.setupData());
        const QMap<QString, QString> pages = pagesOf(engine);
        QVERIFY(pages.size() >= 8);
        auto places = [&](const QString& page) {
            const QStringList names = captures(pages.value(page), QStringLiteral("<a name=\"([^\"]+)\""));
            return QSet<QString>(names.begin(), names.end()) << QString();
        };
        QStringList links;
        for (auto page = pages.begin(); page != pages.end(); ++page) {
            for (const QString& link : captures(*page, QStringLiteral("<a href=\"([^\"]+)\""))) {
                links << page.key() + QStringLiteral(" → ") + link;
            }
        }
        // The contents and the keywords, as the project file names them.
        QFile project(QDir(qEnvironmentVariable("DALVO_HELP_DIR")).filePath(folder + "dalvo.qhp"));
        QVERIFY(project.open(QIODevice::ReadOnly));
        const QString entries = QString::fromUtf8(project.readAll());
        for (const QString& ref : captures(entries, QStringLiteral("ref=\"pages/([^\"]+)\""))) {
            links << QStringLiteral("dalvo.qhp → ") + ref;
        }
        QVERIFY(links.size() > 60);
        for (const QString& link : links) {
            const QUrl target(link.section(QStringLiteral(" → "), 1));
            QVERIFY2(pages.contains(target.fileName()), qPrintable(link));
            QVERIFY2(places(target.fileName()).contains(target.fragment()), qPrintable(link));
        }
    }

    // What a page quotes of the program (a caption in bold, a message in
    // quotation marks or in a box) is word for word what the program shows.
    void everyQuotedCaptionIsOneTheProgramShows()
    {
        QList<QRegularExpression> texts = englishTexts(QStringLiteral(DALVO_ENGLISH_TS));
        QVERIFY2(!texts.isEmpty(), "the English translation file holds the game's texts: " DALVO_ENGLISH_TS);
        // A checkpoint's place, which the game writes the same in either language.
        texts << QRegularExpression(QStringLiteral("^X= +\\d+: Y= +\\d+\\.$"));
        QHelpEngineCore engine(collection(QStringLiteral("en/")));
        engine.setReadOnly(true);
        QVERIFY(engine.setupData());
        QMap<QString, QString> pages = pagesOf(engine);
        const EnglishTexts english;
        if (english.loaded()) {
            pages.insert(QStringLiteral("the viewer's instructions"), viewerHelp());
        }
        // Shown as they are written in either language, Qt's own button, and
        // the keys the viewer's instructions name in bold.
        const QSet<QString> fixed{"F(8)",         "B(2)",    "L(4)",    "R(6)",   "OK",    "CANCEL", "Cancel",
                                  "GAME START !", "EXIT",    "START",   "?",      "HELP",  "FREE",   "SYSTEM",
                                  "8 X 8",        "12 X 12", "20 X 20", "X =",    "Y =",   "Enter",  "Tab",
                                  "Alt",          "\u2190",  "\u2191",  "\u2192", "\u2193"};
        int quoted = 0;
        for (auto page = pages.begin(); page != pages.end(); ++page) {
            const QString text = readable(*page);
            QStringList shown = captures(*page, QStringLiteral("<b>(.*?)</b>"))
                                + captures(text, QStringLiteral("\u201c(.*?)\u201d"))
                                + captures(text, QStringLiteral("\"(.*?)\""));
            for (const QString& box : captures(*page, QStringLiteral("<p class=\"box\">(.*?)</p>"))) {
                if (!isOneOf(readable(box), texts)) {
                    shown << box.split(QStringLiteral("<br>"));
                }
            }
            for (const QString& caption : shown) {
                const QString words = readable(caption);
                ++quoted;
                QVERIFY2(fixed.contains(words) || isOneOf(words, texts),
                         qPrintable(page.key() + ": " + words));
            }
        }
        QVERIFY(quoted > 50);
    }
};

QTEST_MAIN(EnglishHelpTest)
#include "test_help_english.moc"

// The tree that `cmake --install` leaves in a prefix of its own: the program, its help, the
// menu entry, the software-centre record, every size of the icon, the manual page and the
// licence, each where the desktop looks for it and consistent with the others.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHelpEngineCore>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

#include "../fakes/Files.h"

namespace {

using maze::testing::fileContents;

// Checks an install prefix, fixed at compile time by DALVO_PREFIX, by reading its files back and
// by running programs inside it. The slots turn relative paths into full ones with installed(),
// and two small parsers flatten the desktop entry and the XML files into maps that can be asked
// for a key. The application id ties the pieces together: it is the file name of the menu entry,
// the metainfo and the icons, and also a value inside the first two. The slots share no data, but
// the help slot puts a probe program into the prefix's bin folder for a while.
const QString kPrefix = QStringLiteral(DALVO_PREFIX);
const QString kId = QStringLiteral(DALVO_APP_ID);

QString installed(const QString& path)
{
    return QDir(kPrefix).filePath(path);
}

// The [Desktop Entry] group as key/value pairs; keys with a locale keep it ("Name[ja]").
QMap<QString, QString> desktopEntry(const QString& path)
{
    QMap<QString, QString> entry;
    // Lines before the first header belong to no group and are skipped. Another header, such as
    // one for an action, switches reading off again, so its Name cannot replace the main one.
    bool inGroup = false;
    for (const QByteArray& raw : fileContents(path).split('\n')) {
        const QString line = QString::fromUtf8(raw).trimmed();
        if (line.startsWith(QLatin1Char('['))) {
            inGroup = line == QLatin1String("[Desktop Entry]");
            continue;
        }
        const auto equals = line.indexOf(QLatin1Char('='));
        // A position above 0 rejects both a line without "=" (-1) and one with an empty key (0).
        // Only the first "=" splits, so a value may hold more of them.
        if (inGroup && equals > 0 && !line.startsWith(QLatin1Char('#'))) {
            entry.insert(line.left(equals).trimmed(), line.mid(equals + 1).trimmed());
        }
    }
    return entry;
}

// The text of every element without child elements, by its name, in document order, with
// xml:lang when given ("summary[ja]"); attributes as "element@attribute".
QMultiMap<QString, QString> xmlValues(const QString& path)
{
    // Names such as p or rect repeat, so a plain map would lose entries. count() gives their
    // number, while value() answers with the one inserted last.
    QMultiMap<QString, QString> values;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        // Failures come back as an "error" entry because QVERIFY cannot be used in a function that
        // returns a value. Callers look for this key before they trust the rest.
        values.insert(QStringLiteral("error"), QStringLiteral("cannot open ") + path);
        return values;
    }
    // An element whose end tag has not been read yet; the list of them is a stack with the
    // innermost element last.
    struct Open {
        QString name;
        QString text;
        bool leaf = true;
    };
    QList<Open> open;
    QXmlStreamReader xml(&file);
    while (!xml.atEnd()) {
        switch (xml.readNext()) {
        case QXmlStreamReader::StartElement: {
            // Marking the direct parent is enough, since the elements further out were marked when
            // their own child began.
            if (!open.isEmpty()) {
                open.last().leaf = false;
            }
            QString name = xml.name().toString();
            const auto attributes = xml.attributes();
            for (const auto& attribute : attributes) {
                if (attribute.qualifiedName() != QLatin1String("xml:lang")) {
                    // The name has no language suffix yet, so attributes are filed under the plain
                    // name: a release element with version="1.2" gives "release@version" = "1.2",
                    // whether or not it has children.
                    values.insert(name + QLatin1Char('@') + attribute.qualifiedName().toString(),
                                  attribute.value().toString());
                }
            }
            if (attributes.hasAttribute(QStringLiteral("xml:lang"))) {
                name += QStringLiteral("[%1]").arg(attributes.value(QStringLiteral("xml:lang")));
            }
            open.append({name, {}, true});
            break;
        }
        case QXmlStreamReader::Characters:
            if (!open.isEmpty()) {
                // The reader may deliver one text in several pieces, for instance around a
                // comment, so they are joined. Text outside the root element has nowhere to go and
                // is dropped.
                open.last().text += xml.text();
            }
            break;
        case QXmlStreamReader::EndElement: {
            const Open element = open.takeLast();
            // An element closed in its own tag also arrives here, as a leaf with empty text; that
            // is how shapes in a drawing get counted.
            if (element.leaf) {
                values.insert(element.name, element.text.simplified());
            }
            break;
        }
        default: break;
        }
    }
    // Malformed XML ends the loop early, so the values read up to that point stay in the map
    // beside the error.
    if (xml.hasError()) {
        values.insert(QStringLiteral("error"), xml.errorString());
    }
    return values;
}

}  // namespace

// A slot ending in _data fills the table for the slot of the same name, which then runs once per
// row.
class InstalledTreeTest : public QObject {
    Q_OBJECT
private slots:
    void programRunsFromThePrefix();
    void programFindsItsHelpInThePrefix_data();
    void programFindsItsHelpInThePrefix();
    void desktopEntryIsNamedAndFilledForTheMenu();
    void metainfoDescribesTheSameApplication();
    void iconInEverySize_data();
    void iconInEverySize();
    void scalableIconIsADrawing();
    void manualPageAndLicence();
};

void InstalledTreeTest::programRunsFromThePrefix()
{
    const QString program = installed(QStringLiteral("bin/dalvo"));
    QVERIFY2(QFileInfo(program).isExecutable(), qPrintable(program));
    QProcess process;
    process.start(program, {QStringLiteral("--version")});
    // False as well when the program could not be started; the exit code means something only
    // after this has passed.
    QVERIFY(process.waitForFinished(30000));
    QCOMPARE(process.exitCode(), 0);
    QCOMPARE(QString::fromUtf8(process.readAllStandardOutput()), QStringLiteral("dalvo " DALVO_VERSION "\n"));
}

void InstalledTreeTest::programFindsItsHelpInThePrefix_data()
{
    QTest::addColumn<QString>("language");  // the probe's argument
    QTest::addColumn<QString>("folder");    // the collection's folder in the prefix
    QTest::addColumn<QString>("name");      // the documentation's namespace
    // Japanese is the default: no argument for the probe and no language folder in the path.
    QTest::newRow("Japanese") << QString() << "share/dalvo/help/"
                              << "dalvo.game.help";
    QTest::newRow("English") << "en"
                             << "share/dalvo/help/en/"
                             << "dalvo.game.help.en";
}

// The game's own lookup, run from the installed program's folder, must pick the collection in
// the prefix (../share/dalvo/help) over any other, and that collection must open from there.
void InstalledTreeTest::programFindsItsHelpInThePrefix()
{
    QFETCH(QString, language);
    QFETCH(QString, folder);
    QFETCH(QString, name);
    const QString probe = installed(QStringLiteral("bin/help-probe"));
    // QFile::copy never overwrites, so a probe left by an interrupted run has to go first. Usually
    // there is none, hence the ignored result.
    QFile::remove(probe);
    QVERIFY(QFile::copy(QStringLiteral(DALVO_HELP_PROBE), probe));
    QProcess process;
    process.start(probe, language.isEmpty() ? QStringList() : QStringList{language});
    QVERIFY(process.waitForFinished(30000));
    const QString found = QString::fromUtf8(process.readAllStandardOutput()).trimmed();
    // Removed before the comparisons, because a failing one leaves the function at once and the
    // probe would stay in the prefix.
    QFile::remove(probe);
    const QString expected = installed(folder + QStringLiteral("Dalvo.qhc"));
    // Canonical paths make "bin/../share" equal to "share". A missing file gives an empty path,
    // and the copying below fails if the installed collection is absent.
    QCOMPARE(QFileInfo(found).canonicalFilePath(), QFileInfo(expected).canonicalFilePath());

    // Opened read-only from a copy of the help folder elsewhere: the collection names its
    // compressed help relative to itself, as an installed tree needs.
    QTemporaryDir moved;
    QVERIFY(moved.isValid());
    for (const QString& file : {QStringLiteral("Dalvo.qhc"), QStringLiteral("Dalvo.qch")}) {
        QVERIFY(QFile::copy(installed(folder + file), moved.filePath(file)));
    }
    QHelpEngineCore engine(moved.filePath(QStringLiteral("Dalvo.qhc")));
    engine.setReadOnly(true);
    QVERIFY(engine.setupData());
    QCOMPARE(engine.registeredDocumentations(), QStringList{name});
    const QByteArray page =
        engine.fileData(QUrl(QStringLiteral("qthelp://%1/doc/pages/index.html").arg(name)));
    QVERIFY(page.contains("<html") || page.contains("<HTML"));
}

void InstalledTreeTest::desktopEntryIsNamedAndFilledForTheMenu()
{
    const auto entry = desktopEntry(installed(QStringLiteral("share/applications/%1.desktop").arg(kId)));
    QCOMPARE(entry.value(QStringLiteral("Type")), QStringLiteral("Application"));
    QCOMPARE(entry.value(QStringLiteral("Exec")), QStringLiteral("dalvo"));
    // A bare name without folder or extension, looked up in the icon theme, so it has to match the
    // file names tested in iconInEverySize.
    QCOMPARE(entry.value(QStringLiteral("Icon")), kId);
    QCOMPARE(entry.value(QStringLiteral("Name[ja]")), QStringLiteral("迷路"));
    QVERIFY(!entry.value(QStringLiteral("Comment")).isEmpty());
    QVERIFY(!entry.value(QStringLiteral("Comment[ja]")).isEmpty());
    // Split into whole items, so that "BoardGame" alone would not pass for "Game".
    QVERIFY(
        entry.value(QStringLiteral("Categories")).split(QLatin1Char(';')).contains(QStringLiteral("Game")));
}

void InstalledTreeTest::metainfoDescribesTheSameApplication()
{
    const auto info = xmlValues(installed(QStringLiteral("share/metainfo/%1.metainfo.xml").arg(kId)));
    QVERIFY2(!info.contains(QStringLiteral("error")), qPrintable(info.value(QStringLiteral("error"))));
    QCOMPARE(info.value(QStringLiteral("id")), kId);
    QCOMPARE(info.value(QStringLiteral("launchable")), kId + QStringLiteral(".desktop"));
    QCOMPARE(info.value(QStringLiteral("binary")), QStringLiteral("dalvo"));
    QCOMPARE(info.value(QStringLiteral("project_license")), QStringLiteral("MIT"));
    QCOMPARE(info.value(QStringLiteral("metadata_license")), QStringLiteral("CC0-1.0"));
    QCOMPARE(info.value(QStringLiteral("release@version")), QStringLiteral(DALVO_VERSION));
    QCOMPARE(info.value(QStringLiteral("content_rating@type")), QStringLiteral("oars-1.1"));
    for (const char* name : {"summary", "summary[ja]", "p", "p[ja]", "developer_name"}) {
        QVERIFY2(!info.value(QString::fromLatin1(name)).isEmpty(), name);
    }
    // Only the end of the address is compared, leaving the host open.
    QVERIFY(info.value(QStringLiteral("image")).endsWith(QStringLiteral("/docs/screenshot.png")));
}

void InstalledTreeTest::iconInEverySize_data()
{
    QTest::addColumn<int>("size");
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
        QTest::addRow("%dx%d", size, size) << size;
    }
}

void InstalledTreeTest::iconInEverySize()
{
    QFETCH(int, size);
    // One arg() fills both places of %1: size 48 gives the folder 48x48.
    const QString path =
        installed(QStringLiteral("share/icons/hicolor/%1x%1/apps/%2.png").arg(size).arg(kId));
    const QImage icon(path);
    QVERIFY2(!icon.isNull(), qPrintable(path));
    QCOMPARE(icon.size(), QSize(size, size));
    // A picture on a transparent ground, not a filled square.
    QCOMPARE(qAlpha(icon.pixel(0, 0)), 0);
    QCOMPARE(qAlpha(icon.pixel(size / 2, size / 2)), 255);
}

void InstalledTreeTest::scalableIconIsADrawing()
{
    const auto svg =
        xmlValues(installed(QStringLiteral("share/icons/hicolor/scalable/apps/%1.svg").arg(kId)));
    QVERIFY2(!svg.contains(QStringLiteral("error")), qPrintable(svg.value(QStringLiteral("error"))));
    QCOMPARE(svg.value(QStringLiteral("svg@viewBox")), QStringLiteral("0 0 256 256"));
    // A bitmap merely wrapped in SVG would not have this many shapes.
    QVERIFY(svg.count(QStringLiteral("rect")) > 10);
}

void InstalledTreeTest::manualPageAndLicence()
{
    const QByteArray manual = fileContents(installed(QStringLiteral("share/man/man6/dalvo.6.gz")));
    QVERIFY(manual.startsWith("\x1f\x8b"));  // compressed, as man expects
    const QByteArray licence = fileContents(installed(QStringLiteral("share/doc/dalvo/copyright")));
    // Without this, two empty results would compare as equal below.
    QVERIFY(!licence.isEmpty());
    QCOMPARE(licence, fileContents(QStringLiteral(DALVO_LICENSE)));
}

QTEST_GUILESS_MAIN(InstalledTreeTest)
#include "test_installed_tree.moc"

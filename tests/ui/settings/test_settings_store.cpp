// The settings store: where it lives, the defaults, the round trip, and what
// the game makes of whatever a stored file holds.
#include <iterator>
#include <random>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSettings>
#include <QTemporaryDir>
#include <QtTest>

#include "tests/fakes/SettingsFiles.h"
#include "ui/settings/SettingsIni.h"
#include "ui/settings/SettingsStore.h"

namespace {

using maze::testing::fileContents;
using maze::testing::kNewSettingsLines;
using maze::testing::newSettings;
using maze::testing::writeFile;

// The order matches the array valuesOf() returns, so a key's index here is also the index of its
// value there. Reordering one without the other makes the tests compare the wrong fields.
const QStringList kKeys = {"Xn", "Yn", "SepFlag", "ColorFlag", "LdispFlag", "PointKazu"};

// The fields come in the order of kKeys. Gathering them in one array lets a single QCOMPARE check
// all six at once.
std::array<std::int16_t, 6> valuesOf(const maze::GameState& s)
{
    return {s.Xn, s.Yn, s.SepFlag, s.ColorFlag, s.LdispFlag, s.PointKazu};
}

// Every key and value QSettings reads from the bytes. Each reading is of a
// file of its own: QSettings keeps what it read of a path and may give that
// again for a file of the same size and time.
QMap<QString, QVariant> readByQSettings(const QByteArray& bytes)
{
    // Static, so one folder serves all readings and is removed when the program ends. The counter
    // beside it gives each reading a path never used before: read-1.ini, read-2.ini and so on.
    static QTemporaryDir copies;
    static int copy = 0;
    const QString path = copies.filePath(QStringLiteral("read-%1.ini").arg(++copy));
    writeFile(path, bytes);
    QSettings settings(path, QSettings::IniFormat);
    QMap<QString, QVariant> values;
    // allKeys() gives names with their section, such as "DALVO/Xn". A key that stands before any
    // section header comes without a prefix.
    for (const QString& key : settings.allKeys()) {
        values.insert(key, settings.value(key));
    }
    return values;
}

// What QSettings reads under the key in the game's section of the file.
QString storedValue(const QString& path, const QString& key)
{
    // A key that is not there gives an invalid QVariant and so an empty string. Callers can
    // therefore tell a missing value by its emptiness.
    return readByQSettings(fileContents(path)).value(QStringLiteral("DALVO/") + key).toString();
}

// Of what QSettings reads, the keys other than the game's six. (QSettings
// takes a backslash in a key for a '/', so that "\\Xn" in the game's section
// stands for its "Xn" as well.)
QMap<QString, QVariant> foreignKeys(QMap<QString, QVariant> values)
{
    // erase() already returns the iterator after the removed entry, so the loop header does not
    // advance. Advancing there as well would skip an entry after each removal, or run past the
    // end.
    for (auto key = values.begin(); key != values.end();) {
        // Dropping the empty parts brings "DALVO//Xn", which is how a backslash before the key
        // comes out, to "DALVO/Xn".
        const QString path = key.key().split(u'/', Qt::SkipEmptyParts).join(u'/');
        // The prefix "DALVO/" is six characters long, hence mid(6). The comparison minds case, so
        // "dalvo/Xn" counts as foreign, and so does a key such as "DALVO/Other" that is not one of
        // the six.
        const bool game = path.startsWith(QLatin1String("DALVO/")) && kKeys.contains(path.mid(6));
        key = game ? values.erase(key) : std::next(key);
    }
    return values;
}

}  // namespace

// QtTest runs each private slot as a test, and a slot named x_data supplies the rows for the slot
// x. One object serves them all, so dir_ is shared and only init() separates one test from the
// next. The tests mostly place exact bytes at iniPath(), let the store read or write them, and
// then judge the result both through ReadSettings() and through QSettings as an independent
// reader.
class SettingsStoreTest : public QObject {
    Q_OBJECT

private:
    QTemporaryDir dir_;
    QString iniPath() const { return dir_.filePath(QStringLiteral("TNV.ini")); }

private slots:
    // QtTest calls this before every test and before every data row, so each begins with no file
    // at iniPath(). If a symbolic link stands there, the link goes and its target stays. Files
    // elsewhere under dir_ are not touched.
    void init() { QFile::remove(iniPath()); }

    void theUserStoreIsTnvIniInTheConfigFolder()
    {
        // The variable belongs to the whole process, so the old value is kept and put back at the
        // end, after the three cases: an absolute folder, no value, and a relative one.
        const QByteArray saved = qgetenv("XDG_CONFIG_HOME");
        qputenv("XDG_CONFIG_HOME", dir_.path().toLocal8Bit());
        QCOMPARE(ui::SettingsStore().path(), iniPath());
        qunsetenv("XDG_CONFIG_HOME");
        QCOMPARE(ui::SettingsStore().path(), QDir::homePath() + QStringLiteral("/.config/TNV.ini"));
        // A relative folder counts as no setting at all, so the path falls back to .config in the
        // home folder rather than depending on the current directory.
        qputenv("XDG_CONFIG_HOME", "relative/folder");
        QCOMPARE(ui::SettingsStore().path(), QDir::homePath() + QStringLiteral("/.config/TNV.ini"));
        qputenv("XDG_CONFIG_HOME", saved);
    }

    void anEmptyStoreGivesTheDefaults()
    {
        ui::SettingsStore store(iniPath());
        maze::GameState state;
        // All six fields start with values other than the defaults. A field that ReadSettings()
        // left alone would therefore show up in the comparison, as LdispFlag would by staying 0
        // instead of becoming 1.
        state.Xn = state.Yn = 30;
        state.SepFlag = 3;
        state.ColorFlag = 4;
        state.LdispFlag = 0;
        state.PointKazu = 5;
        ui::ReadSettings(state, store);
        QCOMPARE(valuesOf(state), (std::array<std::int16_t, 6>{8, 8, 0, 0, 1, 3}));
        QVERIFY2(!QFile::exists(iniPath()), "reading must not create the file");
    }

    void writtenValuesComeBackAndReadAsDecimalText()
    {
        ui::SettingsStore store(iniPath());
        maze::GameState written;
        // Xn and Yn sit at the two ends of the board range, 60 and 5, and PointKazu at its lower
        // end, 0. SepFlag is negative to show that it is stored with its sign and not forced into
        // a range.
        written.Xn = 60;
        written.Yn = 5;
        written.SepFlag = -7;
        written.ColorFlag = 5;
        written.LdispFlag = 0;
        written.PointKazu = 0;
        ui::WriteSettings(written, store);

        maze::GameState read;
        // A second store object on the same path makes the values come from the file and not from
        // anything the first object might hold.
        ui::ReadSettings(read, ui::SettingsStore(iniPath()));
        QCOMPARE(valuesOf(read), valuesOf(written));

        const QString text = QString::fromUtf8(fileContents(iniPath()));
        QVERIFY2(text.startsWith(QStringLiteral("[DALVO]")), qPrintable(text));
        for (const QString line :
             {"Xn=60", "Yn=5", "SepFlag=-7", "ColorFlag=5", "LdispFlag=0", "PointKazu=0"}) {
            // The line end is part of the search, so "Xn=60" cannot be satisfied by a longer
            // number such as "Xn=600".
            QVERIFY2(text.contains(line + QLatin1Char('\n')), qPrintable(line));
        }
        // The file is replaced whole; nothing of the write is left lying beside it.
        QCOMPARE(QDir(dir_.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"TNV.ini"});
    }

    void aMissingFolderIsCreatedOnWrite()
    {
        // Neither "new" nor "folder" exists yet, so the write has to create two levels before it
        // can place the file.
        const QString path = dir_.filePath(QStringLiteral("new/folder/TNV.ini"));
        ui::SettingsStore store(path);
        ui::WriteSettings(maze::GameState{}, store);
        QCOMPARE(storedValue(path, QStringLiteral("PointKazu")), QStringLiteral("3"));
    }

    void oneMissingKeyTakesItsDefault()
    {
        writeFile(iniPath(), "[DALVO]\nXn=20\nYn=12\nSepFlag=3\nColorFlag=2\nLdispFlag=0\n");
        maze::GameState state;
        // The field holds 5 beforehand, so the expected 3 can only be the default for a missing
        // key and not the old value left standing.
        state.PointKazu = 5;
        ui::ReadSettings(state, ui::SettingsStore(iniPath()));
        QCOMPARE(valuesOf(state), (std::array<std::int16_t, 6>{20, 12, 3, 2, 0, 3}));
    }

    // Each row is a file with a single key. A value passes through three steps: the leading number
    // is taken from the text, it is rounded and held to 16 bits, and then sizes are limited to 5
    // to 60 and checkpoints to 0 to 5. The other three settings have no limits of their own.
    void storedValues_data()
    {
        QTest::addColumn<QString>("key");
        QTest::addColumn<QByteArray>("line");  // as it stands in the file
        QTest::addColumn<int>("value");        // what the game plays with
        QTest::addColumn<QString>("written");  // what goes back at exit

        QTest::newRow("size in range") << "Xn" << QByteArray("Xn=37") << 37 << "37";
        QTest::newRow("size too large") << "Xn" << QByteArray("Xn=75") << 60 << "60";
        QTest::newRow("size too small") << "Yn" << QByteArray("Yn=4") << 5 << "5";
        QTest::newRow("size negative") << "Yn" << QByteArray("Yn=-3") << 5 << "5";
        // Text without a number counts as 0, which the limit raises to 5. The default of 8 is only
        // for a key that is absent, not for one with an unusable value.
        QTest::newRow("size not a number") << "Xn" << QByteArray("Xn=abc") << 5 << "5";
        // A key with nothing after the '=' is still present, so it too gives 0 and then 5 instead
        // of the default.
        QTest::newRow("size empty") << "Xn" << QByteArray("Xn=") << 5 << "5";
        // The number must saturate before the limits apply. Held at 32767 it ends as 60, but cut
        // to 16 bits it would wrap to -31073 and end as 5.
        QTest::newRow("size beyond 16 bits") << "Yn" << QByteArray("Yn=99999") << 60 << "60";
        QTest::newRow("size with letters after") << "Xn" << QByteArray("Xn=12abc") << 12 << "12";
        QTest::newRow("size with blanks before") << "Xn" << QByteArray("Xn=\"  24\"") << 24 << "24";
        QTest::newRow("half up to even") << "Xn" << QByteArray("Xn=7.5") << 8 << "8";
        QTest::newRow("half down to even") << "Yn" << QByteArray("Yn=6.5") << 6 << "6";
        // Only the first number of a list counts; the 40 is gone after the next save.
        QTest::newRow("size as a list") << "Xn" << QByteArray("Xn=30,40") << 30 << "30";
        // Stored texts stay texts: no value of another kind is built from them.
        QTest::newRow("size as bytes") << "Yn" << QByteArray("Yn=@ByteArray(25)") << 5 << "5";
        QTest::newRow("size as a stored variant")
            << "Xn" << QByteArray("Xn=@Variant(\\0\\0\\0\\x2\\0\\0\\0\\x2a)") << 5 << "5";
        // The text begins with '@', so no number is found at its start. It counts as 0 and becomes
        // 5, although a 30 stands inside the brackets.
        QTest::newRow("size as a rectangle") << "Xn" << QByteArray("Xn=@Rect(30 1 2 3)") << 5 << "5";
        // The escape \x32 is the character '2'. The closing quote ends the escape, so the 1 after
        // it is a digit of its own and the text is "21".
        QTest::newRow("size quoted with escapes") << "Yn" << QByteArray("Yn=\"\\x32\"1") << 21 << "21";
        QTest::newRow("size before a comment") << "Xn" << QByteArray("Xn = 14 ; a note") << 14 << "14";
        // The exponent is beyond what a double can hold. The result must still land at the upper
        // end and not fall back to 0.
        QTest::newRow("size huge exponent") << "Xn" << QByteArray("Xn=1e999") << 60 << "60";
        QTest::newRow("checkpoints too many") << "PointKazu" << QByteArray("PointKazu=7") << 5 << "5";
        QTest::newRow("checkpoints negative") << "PointKazu" << QByteArray("PointKazu=-1") << 0 << "0";
        // Wrapped to 16 bits, -99999 would be 31073 and end as 5. The expected 0 shows that it
        // saturates at -32768 first.
        QTest::newRow("checkpoints beyond 16 bits")
            << "PointKazu" << QByteArray("PointKazu=-99999") << 0 << "0";
        // Out-of-range choices are kept as they are and go back to the file unchanged. Only the
        // 16-bit range binds them.
        QTest::newRow("size choice out of range") << "SepFlag" << QByteArray("SepFlag=-3") << -3 << "-3";
        QTest::newRow("size choice saturates")
            << "SepFlag" << QByteArray("SepFlag=99999") << 32767 << "32767";
        QTest::newRow("size choice saturates low")
            << "SepFlag" << QByteArray("SepFlag=-1e10") << -32768 << "-32768";
        QTest::newRow("colour out of range") << "ColorFlag" << QByteArray("ColorFlag=9") << 9 << "9";
        QTest::newRow("position flag rounded") << "LdispFlag" << QByteArray("LdispFlag=0.5") << 0 << "0";
        // The length is given because the value is raw bytes: three for "Xn=" and four after it.
        // None of them is a digit, so the size counts as 0 and becomes 5.
        QTest::newRow("binary value") << "Xn" << QByteArray("Xn=\x01\xff\xfe\x80", 7) << 5 << "5";
    }

    void storedValues()
    {
        QFETCH(QString, key);
        QFETCH(QByteArray, line);
        QFETCH(int, value);
        QFETCH(QString, written);

        writeFile(iniPath(), "[DALVO]\n" + line + "\n");
        ui::SettingsStore store(iniPath());
        maze::GameState state;
        ui::ReadSettings(state, store);
        const auto values = valuesOf(state);
        // Only the key of this row is checked. The other five are absent from the file and take
        // their defaults.
        QCOMPARE(int(values[static_cast<std::size_t>(kKeys.indexOf(key))]), value);

        // The state just read is written back, so the file must now hold the corrected number:
        // "Xn=75" was read as 60 and is stored as "60".
        ui::WriteSettings(state, store);
        QCOMPARE(storedValue(iniPath(), key), written);
    }

    // What a save makes of the file's text: the six values in the game's
    // section, everything else as it was, byte for byte.
    void aSaveChangesOnlyTheSixValues_data()
    {
        // The expected texts follow from newSettings(): Xn 60, Yn 5, SepFlag 3, ColorFlag 4,
        // LdispFlag 0 and PointKazu 1. Each differs from the defaults, so a save of untouched
        // values would not pass.
        QTest::addColumn<QByteArray>("before");  // null: no file
        QTest::addColumn<QByteArray>("after");
        const QByteArray six = kNewSettingsLines;
        QTest::newRow("no file") << QByteArray() << "[DALVO]\n" + six;
        QTest::newRow("only other sections")
            << QByteArray("[Other]\na=1\n") << "[Other]\na=1\n\n[DALVO]\n" + six;
        // The last line has to be closed first. One line end finishes "a=1" and a second makes the
        // blank line before the new section.
        QTest::newRow("no line end at the end")
            << QByteArray("[Other]\na=1") << "[Other]\na=1\n\n[DALVO]\n" + six;
        // Each key keeps its place, but its line is written anew: "Xn = 8" becomes "Xn=60" and the
        // quotes around the 1 go. Comments and the unknown key Other stay between them.
        QTest::newRow("in place, comments and order kept")
            << QByteArray("; note\n[A]\nx = \"q;r\" ; c\n\n[DALVO]\nPointKazu=3\n; mine\nXn = 8\n"
                          "Other=keep\nYn=8\nSepFlag=0\nColorFlag=0\nLdispFlag=\"1\"\n[B]\ny=2\n")
            << QByteArray("; note\n[A]\nx = \"q;r\" ; c\n\n[DALVO]\nPointKazu=1\n; mine\nXn=60\n"
                          "Other=keep\nYn=5\nSepFlag=3\nColorFlag=4\nLdispFlag=0\n[B]\ny=2\n");
        // Xn is replaced where it stands. The five missing keys go directly below the header in
        // the order of kKeys, which keeps them inside the section whatever follows it.
        QTest::newRow("missing keys after the header")
            << QByteArray("[DALVO] ; the game's\nXn=8\n\n[B]\ny=2\n")
            << QByteArray("[DALVO] ; the game's\nYn=5\nSepFlag=3\nColorFlag=4\nLdispFlag=0\n"
                          "PointKazu=1\nXn=60\n\n[B]\ny=2\n");
        // The first Xn line takes the new value and the second is removed along with its own
        // "\r\n". Left in place, the later 9 would compete with the saved 60.
        QTest::newRow("a key twice") << QByteArray("[DALVO]\nXn=8\nYn=8\nXn=9\r\nSepFlag=0\n")
                                     << QByteArray("[DALVO]\nColorFlag=4\nLdispFlag=0\nPointKazu=1\n"
                                                   "Xn=60\nYn=5\nSepFlag=3\n");
        // Both parts count as one section. Xn and Yn are changed where they stand, and the four
        // missing keys go under the first header only.
        QTest::newRow("the section twice")
            << QByteArray("[DALVO]\nXn=8\n[B]\nb=1\n[DALVO]\nYn=7\n")
            << QByteArray("[DALVO]\nSepFlag=3\nColorFlag=4\nLdispFlag=0\nPointKazu=1\nXn=60\n"
                          "[B]\nb=1\n[DALVO]\nYn=5\n");
        // Inserted lines take over the line ends the file already uses, so no mixture arises.
        QTest::newRow("Windows line ends")
            << QByteArray("[DALVO]\r\nXn=8\r\nYn=8\r\n")
            << QByteArray("[DALVO]\r\nSepFlag=3\r\nColorFlag=4\r\nLdispFlag=0\r\nPointKazu=1\r\n"
                          "Xn=60\r\nYn=5\r\n");
        // The quoted value runs over three lines, so the header and the "Xn=1" in it are text. The
        // file has no section of the game's yet, and one is appended.
        QTest::newRow("a section header inside a quoted value")
            << QByteArray("[A]\nv=\"x\n[DALVO]\nXn=1\"\n")
            << "[A]\nv=\"x\n[DALVO]\nXn=1\"\n\n[DALVO]\n" + six;
        // %44 is the letter D, so this is the game's section under another spelling. It must be
        // recognised, or a second section would be added, and its header stays as it was written.
        QTest::newRow("an escaped section name") << QByteArray("[%44ALVO]\nXn=8\n")
                                                 << QByteArray("[%44ALVO]\nYn=5\nSepFlag=3\n"
                                                               "ColorFlag=4\nLdispFlag=0\n"
                                                               "PointKazu=1\nXn=60\n");
        // Keys before any header and keys under a name in other case are not the game's. They
        // stay, and a section is added at the end.
        QTest::newRow("the same keys outside the section")
            << QByteArray("Xn=8\n[dalvo]\nYn=8\n") << "Xn=8\n[dalvo]\nYn=8\n\n[DALVO]\n" + six;
        // The mark stands directly before the header and must not hide it. The values are already
        // the ones being saved, so the file comes out identical.
        QTest::newRow("a byte-order mark")
            << QByteArray("\xEF\xBB\xBF[DALVO]\n" + six) << QByteArray("\xEF\xBB\xBF[DALVO]\n" + six);
        // A backslash at the end of a line carries it on: that "[DALVO]" is text.
        const QByteArray binary = "[B]\nv=\x01\xff" + QByteArray(1, '\0') + "z\\\n[DALVO]\n\n";
        QTest::newRow("bytes of any kind in another section")
            << binary + "[DALVO]\nXn=8\n"
            << binary + "[DALVO]\nYn=5\nSepFlag=3\nColorFlag=4\nLdispFlag=0\nPointKazu=1\nXn=60\n";
    }

    void aSaveChangesOnlyTheSixValues()
    {
        QFETCH(QByteArray, before);
        QFETCH(QByteArray, after);
        // Null means that no file is written, which differs from an empty one. init() has removed
        // whatever the row before left.
        if (!before.isNull()) {
            writeFile(iniPath(), before);
        }
        ui::SettingsStore store(iniPath());
        const maze::GameState state = newSettings();
        QVERIFY(ui::WriteSettings(state, store));
        // The whole file is compared byte for byte, so a stray blank line or a changed line end
        // fails as surely as a wrong value.
        QCOMPARE(fileContents(iniPath()), after);

        maze::GameState read;
        ui::ReadSettings(read, ui::SettingsStore(iniPath()));
        QCOMPARE(valuesOf(read), valuesOf(state));
        // QSettings, which wrote the file in earlier versions of the game, reads the same.
        for (const QString& key : kKeys) {
            QCOMPARE(storedValue(iniPath(), key).toInt(),
                     int(valuesOf(state)[static_cast<std::size_t>(kKeys.indexOf(key))]));
        }
    }

    // A file whose last line is left open, so that whatever follows it would
    // belong to it, and its kin.
    void aSaveReadsBackWhateverTheFileEndsWith_data()
    {
        QTest::addColumn<QByteArray>("before");
        // The open quote takes in the line end, and it would take in an appended "[DALVO]" too.
        // The six values can only be found again if the save closes the value without changing
        // what it reads as.
        QTest::newRow("open quote at the end") << QByteArray("[Other]\nnote=\"unfinished\n");
        QTest::newRow("open quote, no final line end") << QByteArray("[Other]\nnote=\"unfinished");
        QTest::newRow("open quote over Windows line ends") << QByteArray("[Other]\r\nnote=\"one\r\ntwo\r\n");
        // A quote added right after the backslash would be read as an escaped character and would
        // close nothing.
        QTest::newRow("open quote ending in a backslash") << QByteArray("[Other]\nnote=\"unfinished\\");
        QTest::newRow("continued line at the end") << QByteArray("[Other]\nnote=unfinished\\\n");
        QTest::newRow("continued line, no final line end") << QByteArray("[Other]\nnote=unfinished\\");
        // A line feed added after this carriage return joins it into one line end, and the
        // backslash carries the line over both. The appended text would still belong to the note.
        QTest::newRow("continued over a carriage return") << QByteArray("[Other]\r\nnote=unfinished\\\r");
        QTest::newRow("the game's header inside an open quote")
            << QByteArray("[Other]\nnote=\"x\n[DALVO]\nXn=20\n");
        // Here the open line is the game's own header, so keys inserted after it would fall inside
        // the quote.
        QTest::newRow("the game's header left open") << QByteArray("[Other]\nnote=a\n[DALVO] \"open");
        QTest::newRow("the game's header continued at the end") << QByteArray("[Other]\nnote=a\n[DALVO]\\");
        QTest::newRow("the game's header continued over a carriage return")
            << QByteArray("[Other]\nnote=a\n[DALVO]\\\r");
    }

    // After each of three saves QSettings and the game read the six values
    // and every other key as before; from the second save on the file keeps
    // its size.
    void aSaveReadsBackWhateverTheFileEndsWith()
    {
        QFETCH(QByteArray, before);
        writeFile(iniPath(), before);
        // Taken before the first save, this is the yardstick for all three. The game's own parser
        // gives a second one below, since the two readers could disagree about an open line.
        const QMap<QString, QVariant> foreignBefore = foreignKeys(readByQSettings(before));
        const std::map<QString, QString> otherBefore = ui::store::readSection(before, "Other");
        // These two checks make sure the note is really seen at the start. Otherwise the later
        // comparisons could pass by setting nothing against nothing.
        QVERIFY(foreignBefore.contains(QStringLiteral("Other/note")));
        QVERIFY(otherBefore.count(QStringLiteral("note")) == 1);

        const maze::GameState state = newSettings();
        ui::SettingsStore store(iniPath());
        qsizetype firstSize = 0;
        for (int save = 1; save <= 3; ++save) {
            QVERIFY(ui::WriteSettings(state, store));
            const QByteArray after = fileContents(iniPath());
            const QMap<QString, QVariant> read = readByQSettings(after);
            for (std::size_t k = 0; k < 6; ++k) {
                // The text is compared and not the number, so a stored "60.0" or " 60" would fail.
                QCOMPARE(read.value(QStringLiteral("DALVO/") + kKeys[int(k)]).toString(),
                         QString::number(valuesOf(state)[k]));
            }
            QCOMPARE(foreignKeys(read), foreignBefore);
            maze::GameState game;
            ui::ReadSettings(game, ui::SettingsStore(iniPath()));
            QCOMPARE(valuesOf(game), valuesOf(state));
            QCOMPARE(ui::store::readSection(after, "Other"), otherBefore);
            if (save == 1) {
                firstSize = after.size();
            }
            // The first save may add what is needed to close the open line. If a later one did so
            // again, the file would grow each time the game is left.
            QVERIFY2(after.size() == firstSize,
                     qPrintable(QStringLiteral("save %1: %2 bytes, %3 after the first")
                                    .arg(save)
                                    .arg(after.size())
                                    .arg(firstSize)));
        }
    }

    // Files laid out at random from the pieces that mean something in the
    // format: after a save and after a second one, the same as above. The
    // seed and the file are in the message of a failure; DALVO_RANDOM_FILES
    // sets how many files are tried.
    void aSaveReadsBackFromRandomFiles()
    {
        // The line feed is listed twice and so is drawn twice as often as any other piece. That
        // gives more separate lines, where headers and keys have a meaning.
        static const char* const kPieces[] = {
            "[DALVO]", "[Other]", "[",  "]",  "Xn", "PointKazu", "note", "=", "\"",  "\\",      ";",   ",",
            " ",       "\t",      "\n", "\n", "\r", "\r\n",      "a",    "1", "%44", "[dalvo]", "=\"",
        };
        // An unset variable, or one that is not a number, reads as 0. That and negative values
        // fall back to 200 files.
        const int asked = qEnvironmentVariableIntValue("DALVO_RANDOM_FILES");
        const int files = asked > 0 ? asked : 200;
        const maze::GameState state = newSettings();
        for (int seed = 1; seed <= files; ++seed) {
            // A fresh generator for each file ties the file to its seed alone. A failure at seed
            // 57 comes back whenever at least 57 files are tried with the same standard library.
            std::mt19937 random(static_cast<unsigned>(seed));
            std::uniform_int_distribution<std::size_t> piece(0, std::size(kPieces) - 1);
            QByteArray before;
            // The number of pieces, from 1 to 40, is drawn once from the same generator before the
            // pieces themselves.
            for (int n = std::uniform_int_distribution<int>(1, 40)(random); n > 0; --n) {
                before += kPieces[piece(random)];
            }
            writeFile(iniPath(), before);
            const QMap<QString, QVariant> foreignBefore = foreignKeys(readByQSettings(before));
            ui::SettingsStore store(iniPath());
            qsizetype firstSize = 0;
            for (int save = 1; save <= 2; ++save) {
                // Percent-encoding keeps control characters and line ends visible in the message.
                // The encoded text is full of sequences that arg() would take for place markers,
                // so it must be the last one inserted.
                const QString where = QStringLiteral("seed %1, save %2, file %3")
                                          .arg(seed)
                                          .arg(save)
                                          .arg(QString::fromLatin1(before.toPercentEncoding()));
                QVERIFY2(ui::WriteSettings(state, store), qPrintable(where));
                const QByteArray after = fileContents(iniPath());
                const QMap<QString, QVariant> read = readByQSettings(after);
                for (std::size_t k = 0; k < 6; ++k) {
                    QVERIFY2(read.value(QStringLiteral("DALVO/") + kKeys[int(k)]).toString()
                                 == QString::number(valuesOf(state)[k]),
                             qPrintable(where + QStringLiteral(": QSettings, ") + kKeys[int(k)]));
                }
                // Here the set of other keys may well be empty; a save must not invent any either.
                QVERIFY2(foreignKeys(read) == foreignBefore,
                         qPrintable(where + QStringLiteral(": other keys")));
                maze::GameState game;
                ui::ReadSettings(game, ui::SettingsStore(iniPath()));
                QVERIFY2(valuesOf(game) == valuesOf(state), qPrintable(where + QStringLiteral(": the game")));
                if (save == 1) {
                    firstSize = after.size();
                }
                QVERIFY2(after.size() == firstSize, qPrintable(where + QStringLiteral(": the file grew")));
            }
        }
    }

    void aSaveThroughALinkReplacesTheFileAndKeepsTheLinkAndPermissions()
    {
        const QString real = dir_.filePath(QStringLiteral("real/TNV.ini"));
        QVERIFY(QDir(dir_.path()).mkpath(QStringLiteral("real")));
        writeFile(real, "[DALVO]\nXn=8\n");
        QVERIFY(QFile::setPermissions(real, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup));
        // The store is given the path of the link. Replacing the file at that very path would turn
        // the link into an ordinary file and leave the real one with its old values.
        QVERIFY(QFile::link(real, iniPath()));
        ui::SettingsStore store(iniPath());
        QVERIFY(ui::WriteSettings(maze::GameState{}, store));
        QCOMPARE(QFileInfo(iniPath()).symLinkTarget(), real);
        QCOMPARE(storedValue(real, QStringLiteral("PointKazu")), QStringLiteral("3"));
        // permissions() also reports what the current user may do, in the bits 0x0700. The mask
        // drops those and keeps the owner, group and other bits, which are the ones set above.
        QCOMPARE(QFile::permissions(real) & QFileDevice::Permissions(0x7077),
                 QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup);
        // The folder of the real file is searched, hidden names included, for anything the
        // replacement left behind.
        QCOMPARE(QDir(dir_.filePath("real")).entryList(QDir::Files | QDir::Hidden), QStringList{"TNV.ini"});
        // init() removes only the link at iniPath(), so the file behind it is removed here.
        QFile::remove(real);
    }

    void aFileOfGarbageStartsWithTheDefaultsAndIsWrittenSane()
    {
        QByteArray garbage;
        for (int i = 0; i < 4096; ++i) {
            // 37 is odd, so the sequence runs through all 256 byte values before it repeats: 11,
            // 48, 85 and so on. The 4096 bytes hold each value sixteen times.
            garbage += static_cast<char>((i * 37 + 11) % 256);
        }
        // The end looks almost right: a header without its bracket, one with a bracket too many, a
        // line of bare equals signs, and sizes that are not digits.
        garbage += "\n[DALVO\nXn=\x80\n==\n[DALVO]]\nYn=\xff\n";
        writeFile(iniPath(), garbage);

        ui::SettingsStore store(iniPath());
        maze::GameState state;
        ui::ReadSettings(state, store);
        for (int i = 0; i < 6; ++i) {
            const std::int16_t v = valuesOf(state)[static_cast<std::size_t>(i)];
            QVERIFY2(v >= -32768 && v <= 32767, qPrintable(kKeys[i]));
        }
        // No particular values are expected, only the ranges that must hold whatever the reader
        // makes of such bytes.
        QVERIFY(state.Xn >= 5 && state.Xn <= 60);
        QVERIFY(state.Yn >= 5 && state.Yn <= 60);
        QVERIFY(state.PointKazu >= 0 && state.PointKazu <= 5);

        ui::WriteSettings(state, store);
        maze::GameState again;
        ui::ReadSettings(again, ui::SettingsStore(iniPath()));
        QCOMPARE(valuesOf(again), valuesOf(state));
        // After the save QSettings must find all six keys as well, so the garbage in front must
        // not swallow the game's section.
        for (const QString& key : kKeys) {
            QVERIFY2(!storedValue(iniPath(), key).isEmpty(), qPrintable(key));
        }
    }

    // The number is the longest valid beginning of the text after leading blanks, and 0 where
    // there is none.
    void numberFromText_data()
    {
        QTest::addColumn<QString>("text");
        QTest::addColumn<double>("number");
        QTest::newRow("digits") << "42" << 42.0;
        QTest::newRow("letters after") << "12abc" << 12.0;
        QTest::newRow("blanks before") << " \t 9" << 9.0;
        QTest::newRow("negative") << "-3" << -3.0;
        QTest::newRow("plus sign") << "+4" << 4.0;
        QTest::newRow("fraction") << "5.5" << 5.5;
        QTest::newRow("bare fraction") << ".25" << 0.25;
        QTest::newRow("exponent") << "1e3x" << 1000.0;
        // An 'e' without digits is not part of the number, so the 7 before it still counts. In
        // "1e3x" the exponent is complete and only the x is dropped.
        QTest::newRow("exponent without digits") << "7e" << 7.0;
        QTest::newRow("letters") << "abc" << 0.0;
        QTest::newRow("empty") << "" << 0.0;
        QTest::newRow("sign alone") << "-" << 0.0;
        QTest::newRow("point alone") << "." << 0.0;
        // Only the ASCII digits count, although Unicode classes these characters as digits too.
        QTest::newRow("full-width digits") << "１２" << 0.0;
        QTest::newRow("blank inside") << "1 2" << 1.0;
        QTest::newRow("tiny") << "1e-999" << 0.0;
    }

    void numberFromText()
    {
        QFETCH(QString, text);
        QFETCH(double, number);
        // QCOMPARE allows doubles a small relative difference. Against an expected 0 that leaves
        // no room, so those rows need an exact zero.
        QCOMPARE(ui::numberFromText(text), number);
    }

    void wholeNumber16_data()
    {
        QTest::addColumn<double>("number");
        QTest::addColumn<int>("whole");
        // A half goes to the even neighbour: 7.5 gives 8, but 6.5 gives 6 and -2.5 gives -2.
        QTest::newRow("half to even up") << 7.5 << 8;
        QTest::newRow("half to even down") << 6.5 << 6;
        QTest::newRow("negative half") << -2.5 << -2;
        QTest::newRow("nearest") << 4.6 << 5;
        QTest::newRow("top of range") << 32767.4 << 32767;
        // Rounding gives 32768, one more than 16 bits can hold. The limit must therefore cover the
        // rounded number; converting it unchecked would not give 32767.
        QTest::newRow("above range") << 32767.5 << 32767;
        QTest::newRow("far above") << 1e300 << 32767;
        QTest::newRow("below range") << -40000.0 << -32768;
        QTest::newRow("infinite") << -std::numeric_limits<double>::infinity() << -32768;
        // Every ordering comparison with NaN is false, so limits alone would let it through. It
        // needs a result of its own, which is 0.
        QTest::newRow("not a number") << std::numeric_limits<double>::quiet_NaN() << 0;
    }

    void wholeNumber16()
    {
        QFETCH(double, number);
        QFETCH(int, whole);
        QCOMPARE(int(ui::wholeNumber16(number)), whole);
    }
};

// This main() creates a QCoreApplication only, so the tests run without a display. The include
// below it is needed because a class with Q_OBJECT is defined in this source file, and moc's
// output for it has to be compiled here.
QTEST_GUILESS_MAIN(SettingsStoreTest)
#include "test_settings_store.moc"

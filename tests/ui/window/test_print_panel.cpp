// The printed panels of the main window: the message panel's printing rule,
// its ink, and the two dumps.
#include "model/Dumps.h"
#include "tests/ui/MainWindowRig.h"
#include "ui/window/PrintPanel.h"

using namespace maze::testing;

// Each test opens a window through the rig, sends text to a panel and checks the result on the
// real widget. The two table-driven tests compare the panel's lines and then, after the event loop
// has run, its accessible description, which has to be the same text joined by newlines. The third
// test looks at the painted pixels instead. Qt Test calls init and cleanup around every data row,
// so the rig is reset for each row as well as for each test.
class PrintPanelTest : public QObject, public maze::testing::MainWindowRig {
    Q_OBJECT

private slots:
    void initTestCase() { prepareFonts(); }
    void init() { resetRig(); }
    void cleanup() { closeRig(); }

    void dumps_data()
    {
        QTest::addColumn<bool>("walls");
        QTest::addColumn<QList<int>>("row");
        QTest::addColumn<QString>("line");
        // Depths are padded to three places after a leading space, and a minus sign takes one of
        // the three: -2 gives " -02". A wider value such as 1000 is printed whole and not cut.
        // Walls use two places.
        QTest::newRow("depths with a closed cell") << false << QList<int>{1, -2, 0, 15} << " 001 -02 000 015";
        QTest::newRow("a depth of four digits") << false << QList<int>{999, 1000} << " 999 1000";
        QTest::newRow("walls") << true << QList<int>{3, 0, 2} << " 03 00 02";
    }

    void dumps()
    {
        QFETCH(bool, walls);
        QFETCH(QList<int>, row);
        QFETCH(QString, line);
        openWindow();
        maze::GameState& state = window_->state();
        maze::Maze& maze = window_->maze();
        // The row's length sets the width, and the loop fills both grids from index 1, row number
        // first. The second row holds one constant, so the test also shows that each maze row gets
        // its own line.
        state.Xn = static_cast<std::int16_t>(row.size());
        state.Yn = 2;
        for (int x = 1; x <= row.size(); ++x) {
            if (walls) {
                maze.Wall[1][x] = static_cast<std::uint8_t>(row[x - 1]);
                maze.Wall[2][x] = 1;
            } else {
                maze.Cell[1][x] = static_cast<std::int16_t>(row[x - 1]);
                maze.Cell[2][x] = 7;
            }
        }
        ui::PrintPanel& panel = walls ? wallDump() : depthDump();
        // This line must be gone afterwards: the comparison expects exactly two lines, so it fails
        // if the dump adds to the panel without clearing it.
        panel.print("left over from the last game");
        if (walls) {
            maze::DumpWalls(state, maze, window_->gameWindow().wallDumpPanel());
        } else {
            maze::DumpDepths(state, maze, window_->gameWindow().depthDumpPanel());
        }
        const QString second =
            walls ? QStringLiteral(" 01").repeated(row.size()) : QStringLiteral(" 007").repeated(row.size());
        QCOMPARE(panel.lines(), (QStringList{line, second}));
        // A screen reader is told once the event loop runs, not after every statement.
        QCoreApplication::processEvents();
        QCOMPARE(panel.accessibleDescription(), line + QLatin1Char('\n') + second);
    }

    // Each entry prints one statement; a trailing "|" keeps the print
    // position on the line and "<clear>" clears the panel.
    void printingRule_data()
    {
        QTest::addColumn<QStringList>("statements");
        QTest::addColumn<QStringList>("lines");
        // Six statements make two lines. The first ends its line; the next four stay, so "X= ", "
        // 3", ": Y= " and " 12" join up, and the last one completes the line.
        QTest::newRow("announcement")
            << QStringList{"第２のチェックポイントは", "X= |", " 3|", ": Y= |", " 12|", "です。"}
            << QStringList{"第２のチェックポイントは", "X=  3: Y=  12です。"};
        QTest::newRow("CR LF inside a text") << QStringList{"脱出成功です。\r\n今、軌跡を描いています。"}
                                             << QStringList{"脱出成功です。", "今、軌跡を描いています。"};
        // The text's own CR LF ends the line and the end of the statement ends another, which
        // leaves an empty line between "a" and "b".
        QTest::newRow("CR LF at the end") << QStringList{"a\r\n", "b"} << QStringList{"a", "", "b"};
        QTest::newRow("an empty statement") << QStringList{"", "x"} << QStringList{"", "x"};
        QTest::newRow("staying on the last line") << QStringList{"a", "b|"} << QStringList{"a", "b"};
        // "older|" leaves the print position in the middle of a line. Clearing has to drop that
        // position along with the text, so that "new" stands alone on the first line.
        QTest::newRow("clear starts afresh")
            << QStringList{"old", "older|", "<clear>", "new"} << QStringList{"new"};
    }

    void printingRule()
    {
        QFETCH(QStringList, statements);
        QFETCH(QStringList, lines);
        openWindow();
        maze::TextPanel& panel = window_->gameWindow().messagePanel();
        for (QString statement : statements) {
            if (statement == QStringLiteral("<clear>")) {
                panel.clear();
                continue;
            }
            const bool stay = statement.endsWith(QLatin1Char('|'));
            if (stay) {
                statement.chop(1);
            }
            panel.print(statement.toStdString(), stay);
        }
        QCOMPARE(messagePanel().lines(), lines);
        QCoreApplication::processEvents();
        QCOMPARE(messagePanel().accessibleDescription(), lines.join(QLatin1Char('\n')));
    }

    void printedTextIsDrawnAndCleared()
    {
        openWindow();
        showWindow();
        ui::PrintPanel& panel = messagePanel();
        // Counts dark pixels in a fresh grab of the panel. The outer four pixels are skipped so
        // that a frame is not taken for ink, and lightness runs from 0 to 255, so below 100 is
        // dark.
        auto inkPixels = [&panel] {
            const QImage image = panel.grab().toImage();
            int count = 0;
            for (int y = 4; y < image.height() - 4; ++y) {
                for (int x = 4; x < image.width() - 4; ++x) {
                    count += QColor(image.pixel(x, y)).lightness() < 100 ? 1 : 0;
                }
            }
            return count;
        };
        QCOMPARE(inkPixels(), 0);
        panel.print("全てのチェックポイントはクリア");
        panel.print("しました。出口は開かれました。");
        // The exact count depends on the font, so only a lower bound is checked.
        QVERIFY(inkPixels() > 100);
        panel.clear();
        QCOMPARE(inkPixels(), 0);
    }
};

QTEST_MAIN(PrintPanelTest)
#include "test_print_panel.moc"

// The game in the language the desktop asks for: every window and box in
// English with no Japanese left and every text inside its control, a whole
// game and the spoken status in English, and every text fitting in Japanese
// too. The program runs once per language, scale and style.
#include <QAbstractButton>
#include <QCheckBox>
#include <QGroupBox>
#include <QMenuBar>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>
#include <QTabBar>
#include <QTextBrowser>
#include <QToolBar>

#include "model/Texts.h"
#include "tests/fakes/AnnouncerProbe.h"
#include "tests/ui/MainWindowRig.h"
#include "ui/dialogs/AboutBox.h"
#include "ui/dialogs/SettingsDialog.h"
#include "ui/dialogs/SplashWindow.h"
#include "ui/help/HelpWindow.h"
#include "ui/language/Language.h"
#include "ui/services/QtServices.h"
#include "ui/speech/Announcer.h"
#include "ui/window/PrintPanel.h"

using namespace maze::testing;

namespace {

// What a whole game of one checkpoint shows, in each language.
struct GameTexts {
    // The trailing space is part of the caption: Label3(1) is compared with this text exactly, at
    // the start and again after the goal.
    QString headingEast;
    // Serves twice: as the message panel's first line and as the opening of the first box.
    QString firstCheckpoint;
    QString placeEndLine;  // after the checkpoint's place on the message panel
    QString placeEndBox;   // after it in the box
    QString allCleared;
    QString goal;  // with 1 minute 23 seconds on the clock
    QString playAgain;
    QStringList printedOnTheWay;  // the exit opening and the replay
    QString closing;
};

// The initializers must keep the order in which the struct declares its fields. Box texts break
// their lines with \r\n and are compared as one string, while the panel's lines stand separately
// in printedOnTheWay.
const GameTexts kEnglishGame{
    .headingEast = "Heading E ",
    .firstCheckpoint = "Checkpoint 1 is at",
    .placeEndLine = ".",
    .placeEndBox = ".",
    .allCleared = "All checkpoints are cleared.\r\nThe exit is open.",
    .goal = "GOAL !\r\nYour time:\r\n00:01:23",
    .playAgain = "To play again,\r\nchoose \"Start Game\".",
    .printedOnTheWay = {"All checkpoints cleared.", "The exit is open now.", "You are out!",
                        "Now drawing your track."},
    .closing = "Maze will close now.",
};

// Here the checkpoint's place ends with a full stop on the panel and without one in the box, which
// is why the struct holds two endings though the English ones are equal.
const GameTexts kJapaneseGame{
    .headingEast = "進行方向は E ",
    .firstCheckpoint = "第１のチェックポイントは",
    .placeEndLine = "です。",
    .placeEndBox = "です",
    .allCleared = "全てのチェックポイントはクリアしました\r\n出口は開かれました。",
    .goal = "GOAL !\r\n時間は\r\n00:01:23",
    .playAgain = "もう一度ゲームをするときは\r\n「ゲーム開始」を押して下さい",
    .printedOnTheWay = {"全てのチェックポイントはクリア", "しました。出口は開かれました。", "脱出成功です。",
                        "今、軌跡を描いています。"},
    .closing = "迷路を終了します。",
};

// Asks for the language really installed, not the environment's wish. Functions below with a
// parameter or local named english hide this one and must call it as ::english().
bool english()
{
    return ui::languageInForce() == ui::Language::English;
}

// Tests each character against three ranges: punctuation with both kana, the ideographs, and the
// full-width forms. So a lone "。" (U+3002) or a full-width "１" (U+FF11) left in an English text is
// found as surely as a word.
bool hasJapanese(const QString& text)
{
    for (const QChar c : text) {
        const char16_t u = c.unicode();
        if ((u >= 0x3000 && u <= 0x30FF) || (u >= 0x4E00 && u <= 0x9FFF) || (u >= 0xFF00 && u <= 0xFFEF)) {
            return true;
        }
    }
    return false;
}

// Everything wrong with the texts of one window, as lines for the failure.
class TextAudit {
public:
    // Keeps a reference to the window, so the window must outlive the audit. The callers build a
    // temporary for one run.
    explicit TextAudit(QWidget& top) : top_(top) {}

    // Gathers each problem instead of stopping at the first, so one failure tells the whole state
    // of a window. The list is never cleared, so a second run on the same object would report the
    // first run's problems again.
    QStringList run()
    {
        // findChildren yields descendants without the window itself, so its title is looked at
        // here.
        look(&top_, top_.windowTitle());
        for (QWidget* w : top_.findChildren<QWidget*>()) {
            // isVisibleTo asks whether the widget would show if the window did, so a window that
            // has not been shown can be audited too; hidden parts are left out.
            if (!w->isVisibleTo(&top_) && w != &top_) {
                continue;
            }
            // Accessible texts are heard, not drawn, so their language is checked and no width.
            look(w, w->accessibleName());
            look(w, w->accessibleDescription());
            audit(w);
        }
        // Actions are not widgets and the loop above misses them. Having no widget of their own to
        // name, they are reported under the window's name.
        for (QAction* action : top_.findChildren<QAction*>()) {
            look(&top_, action->text());
        }
        checkOverlaps();
        return problems_;
    }

private:
    // Does nothing in a Japanese run; there the audit comes down to widths and overlaps.
    void look(const QWidget* w, const QString& text)
    {
        if (english() && hasJapanese(text)) {
            problems_ << QStringLiteral("%1: Japanese in \"%2\"").arg(w->objectName(), text);
        }
    }

    // A text exactly as wide as its room passes: 80 px in 80 is right, 81 in 80 is reported.
    void tooWide(const QWidget* w, const QString& text, int needed, int room)
    {
        if (needed > room) {
            problems_ << QStringLiteral("%1: \"%2\" needs %3 px in %4")
                             .arg(w->objectName(), text)
                             .arg(needed)
                             .arg(room);
        }
    }

    // The width of a caption of several lines is that of its longest line; measured as one string,
    // the lines would add up.
    static int widest(const QFontMetrics& metrics, const QString& text)
    {
        int width = 0;
        for (const QString& line : text.split(QLatin1Char('\n'))) {
            width = std::max(width, metrics.horizontalAdvance(line));
        }
        return width;
    }

    // Picks the check by the kind of widget, and the first cast that fits wins. A widget of no
    // kind named here has had its accessible texts looked at in run() and gets nothing more.
    void audit(QWidget* w)
    {
        const QFontMetrics metrics(w->font());
        if (auto* label = qobject_cast<QLabel*>(w)) {
            look(w, label->text());
            // A width from the font fits plain, unwrapped text: markup would be counted as
            // letters, and a wrapped label makes its own lines.
            if (!label->text().isEmpty() && label->textFormat() != Qt::RichText && !label->wordWrap()
                && label->pixmap().isNull()) {
                tooWide(w, label->text(), widest(metrics, label->text()), label->contentsRect().width());
            }
        } else if (auto* button = qobject_cast<QPushButton*>(w)) {
            look(w, button->text());
            tooWide(w, button->text(), metrics.horizontalAdvance(button->text()), button->width());
        } else if (qobject_cast<QCheckBox*>(w) != nullptr || qobject_cast<QRadioButton*>(w) != nullptr) {
            // Both kinds derive from QAbstractButton, so the cast holds for either. The size hint
            // is used because it counts the indicator and its gap in the style in force, which the
            // font's metrics know nothing of.
            auto* choice = static_cast<QAbstractButton*>(w);
            look(w, choice->text());
            tooWide(w, choice->text(), choice->sizeHint().width(), choice->width());
        } else if (auto* group = qobject_cast<QGroupBox*>(w)) {
            look(w, group->title());
            // Two average characters are added for the frame's ends beside the title, so a title
            // that just fills the group's width is reported.
            tooWide(w, group->title(),
                    metrics.horizontalAdvance(group->title()) + 2 * metrics.averageCharWidth(),
                    group->width());
        } else if (auto* tabs = qobject_cast<QTabBar*>(w)) {
            for (int i = 0; i < tabs->count(); ++i) {
                look(w, tabs->tabText(i));
            }
        } else if (auto* panel = qobject_cast<ui::PrintPanel*>(w)) {
            for (const QString& line : panel->lines()) {
                look(w, line);
                tooWide(w, line, metrics.horizontalAdvance(line), panel->contentsRect().width());
            }
        } else if (auto* browser = qobject_cast<QTextBrowser*>(w)) {
            // The plain text leaves the markup out of the search. The browser wraps its text, so
            // no width is asked.
            look(w, browser->toPlainText());
        }
    }

    // Where a label draws its caption, in its parent's coordinates; centred
    // vertically, its ink lies about the middle of its line.
    static QRect drawnText(const QLabel* label)
    {
        const QFontMetrics metrics(label->font());
        const QStringList lines = label->text().split(QLatin1Char('\n'));
        // The ink's height, not the line's: rows of digits set closer than a line stand clear of each other.
        int ink = 0;
        for (const QString& line : lines) {
            ink = std::max(ink, metrics.tightBoundingRect(line).height());
        }
        // The first line counts with its ink and each further line with a full line's spacing:
        // three lines spaced 14 px with 10 px of ink make 14 * 2 + 10 = 38 px.
        const QSize size(widest(metrics, label->text()), metrics.lineSpacing() * int(lines.size() - 1) + ink);
        // Puts that size inside the label as its alignment does. visualAlignment swaps left and
        // right for a right-to-left layout, which alignedRect expects to be done already.
        const QRect inside =
            QStyle::alignedRect(label->layoutDirection(),
                                QStyle::visualAlignment(label->layoutDirection(), label->alignment()), size,
                                label->contentsRect());
        // contentsRect is in the label's own coordinates; adding its position makes the rectangles
        // of labels with one parent comparable.
        return inside.translated(label->pos());
    }

    // No two captions that stand side by side run into each other, and none
    // runs out of the side of what holds it.
    void checkOverlaps()
    {
        // Takes the labels whose drawing drawnText can work out: visible, with plain text,
        // unwrapped and without a picture.
        std::vector<const QLabel*> labels;
        for (const QLabel* label : top_.findChildren<QLabel*>()) {
            if (label->isVisibleTo(&top_) && !label->text().isEmpty() && label->pixmap().isNull()
                && label->textFormat() != Qt::RichText && !label->wordWrap()
                && label->parentWidget() != nullptr) {
                labels.push_back(label);
            }
        }
        for (std::size_t i = 0; i < labels.size(); ++i) {
            const QRect a = drawnText(labels[i]);
            const QWidget* parent = labels[i]->parentWidget();
            // QRect's right() is the last pixel inside, so in a parent 100 px wide a caption
            // ending at 99 fits and one ending at 100 is out. Top and bottom are not checked.
            if (a.left() < 0 || a.right() >= parent->width()) {
                problems_ << QStringLiteral("%1: \"%2\" runs out of %3")
                                 .arg(labels[i]->objectName(), labels[i]->text(), parent->objectName());
            }
            // Starting after i compares each pair once and no label with itself.
            for (std::size_t j = i + 1; j < labels.size(); ++j) {
                // Labels of different parents have different coordinates and are not compared.
                // Captions that merely touch do not intersect.
                if (labels[j]->parentWidget() == parent && a.intersects(drawnText(labels[j]))) {
                    problems_ << QStringLiteral("%1 and %2: \"%3\" runs into \"%4\"")
                                     .arg(labels[i]->objectName(), labels[j]->objectName(), labels[i]->text(),
                                          labels[j]->text());
                }
            }
        }
    }

    QWidget& top_;
    QStringList problems_;
};

}  // namespace

// The language is installed once, before the first test, and holds for the whole run; the window
// is set up and closed again around each row. QObject must stay the first base, as moc requires.
class LanguagesTest : public QObject, public maze::testing::MainWindowRig {
    Q_OBJECT

private:
    // A failure here returns from this function alone and the caller goes on. The settings row
    // relies on that: its dialog is still rejected after a failed audit.
    void expectTextsRight(QWidget& top)
    {
        const QStringList problems = TextAudit(top).run();
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
    }

    // Takes the words in both languages and compares those of the language in force. It retries
    // for a while, since the status may be spoken only after control returns to the event loop.
    void expectSpoken(const QString& english, const QString& japanese)
    {
        auto* announcer = window_->findChild<ui::Announcer*>();
        QVERIFY(announcer != nullptr);
        QTRY_COMPARE(spokenStatus(*announcer), ::english() ? english : japanese);
    }

    // Walks the route as the rig does, reading the captions in the language in force.
    void walkToExit()
    {
        const maze::GameState& state = window_->state();
        const maze::Maze& maze = window_->maze();
        const std::vector<Cell> cells = route(state, maze);
        // Each move needs a cell and the one before it, hence the start at 1. The heading is read
        // afresh for each key, as the move before may have changed it.
        for (std::size_t i = 1; i < cells.size(); ++i) {
            const int code = directionCode(cells[i - 1].x, cells[i - 1].y, cells[i].x, cells[i].y);
            QTest::keyClick(QApplication::focusWidget(), turnTowards(maze.Heading, code), Qt::ShiftModifier);
        }
        // The caption EXIT is expected facing east. If the last move left another heading, a key
        // without Shift turns there; 3 is the direction code for east. The word is the same in
        // both languages.
        if (maze.Heading != 'E') {
            QTest::keyClick(QApplication::focusWidget(), turnTowards(maze.Heading, 3));
        }
        QCOMPARE(label("Label3(0)")->text(), QStringLiteral("EXIT"));
    }

private slots:
    void initTestCase()
    {
        prepareFonts();
        // Only the exact value "en" announces an English run; anything else, or nothing, expects
        // Japanese. A value such as "de:en" would choose English by the language rule and fail the
        // comparison below, so the runs must set LANGUAGE plainly.
        const bool wantsEnglish = qEnvironmentVariable("LANGUAGE") == QLatin1String("en");
        QCOMPARE(ui::installLanguage(*qApp, ui::systemLanguage()), true);
        QCOMPARE(english(), wantsEnglish);
    }
    void init() { resetRig(); }
    void cleanup() { closeRig(); }

    void mainWindowTextsAreRight_data()
    {
        QTest::addColumn<QString>("moment");
        QTest::newRow("idle") << "idle";
        QTest::newRow("in a game") << "game";
        QTest::newRow("exit open") << "exit open";
        QTest::newRow("replay") << "replay";
        QTest::newRow("after the goal") << "goal";
    }
    // Each row plays the same small game up to its moment and audits the window there; "exit open"
    // stops at the exit, while "replay" and "goal" also leave the maze.
    void mainWindowTextsAreRight()
    {
        QFETCH(QString, moment);
        openWindow({{"Xn", "5"}, {"Yn", "5"}, {"PointKazu", "1"}, {"LdispFlag", "1"}});
        showWindow();
        if (moment != QLatin1String("idle")) {
            startGame();
            // Some caption in every changing place: a wall and a passage seen, the position shown.
            window_->game().TurnCommand(2, 0);
            window_->game().TurnCommand(3, 0);
        }
        if (moment == QLatin1String("game")) {
            expectTextsRight(*window_);
            return;
        }
        if (moment != QLatin1String("idle")) {
            walkToExit();
        }
        QStringList duringReplay;
        if (moment == QLatin1String("replay")) {
            // The replay's line stands on the panel only while the walk is drawn.
            pump_.onSleep = [this, &duringReplay] {
                // The first sleep makes the audit and the later ones skip it. The added word keeps
                // the list from being empty even when nothing is wrong, and shows afterwards that
                // the audit took place.
                if (duringReplay.isEmpty()) {
                    duringReplay = TextAudit(*window_).run() << QStringLiteral("audited");
                }
            };
        }
        if (moment == QLatin1String("replay") || moment == QLatin1String("goal")) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        }
        if (moment == QLatin1String("replay")) {
            // Takes the marker off, so what remains is the problems alone.
            QCOMPARE(duringReplay.takeLast(), QStringLiteral("audited"));
            QVERIFY2(duringReplay.isEmpty(), qPrintable(duringReplay.join(QLatin1Char('\n'))));
            return;
        }
        expectTextsRight(*window_);
    }

    void dialogTextsAreRight_data()
    {
        QTest::addColumn<QString>("which");
        QTest::newRow("settings") << "settings";
        QTest::newRow("about") << "about";
        QTest::newRow("splash") << "splash";
        QTest::newRow("help without a file") << "help";
        QTest::newRow("help on help") << "help on help";
    }
    void dialogTextsAreRight()
    {
        QFETCH(QString, which);
        openWindow();
        showWindow();
        std::unique_ptr<QWidget> owned;
        QWidget* top = nullptr;
        if (which == QLatin1String("settings")) {
            // Triggering the action does not return while the modal dialog is open, so the audit
            // is queued first and runs from the dialog's own event loop.
            QTimer::singleShot(0, this, [this, &top] {
                top = settingsDialog();
                if (top == nullptr) {
                    return;
                }
                expectTextsRight(*top);
                // Closes the dialog, which lets the trigger below return.
                static_cast<QDialog*>(top)->reject();
            });
            action("Set_Data")->trigger();
            QVERIFY(top != nullptr);
            return;
        }
        if (which == QLatin1String("about")) {
            // The box has the window as its parent and is owned here as well. It is destroyed at
            // the end of this function, before cleanup() closes the window, so it is deleted once.
            owned = std::make_unique<ui::AboutBox>(window_->game(), window_.get());
        } else if (which == QLatin1String("splash")) {
            // Static, because a pump local to this block would be destroyed before the splash
            // window that was given it.
            static ui::QtEventPump pump;
            owned = std::make_unique<ui::SplashWindow>(clock_, pump, [] {});
            expectTextsRight(*owned);
            return;
        } else {
            auto help = std::make_unique<ui::HelpWindow>();
            if (which == QLatin1String("help on help")) {
                help->showViewerHelp();
            }
            owned = std::move(help);
        }
        owned->show();
        // Once the window is exposed its layout is done, and the widths measured are those on the
        // screen.
        QVERIFY(QTest::qWaitForWindowExposed(owned.get()));
        expectTextsRight(*owned);
    }

    // Each kind of box the game shows, with its standard buttons, in the language in force.
    void messageBoxesAreRight_data()
    {
        QTest::addColumn<int>("kind");
        QTest::newRow("plain") << int(maze::BoxKind::Plain);
        QTest::newRow("exclamation") << int(maze::BoxKind::Exclamation);
        QTest::newRow("information") << int(maze::BoxKind::Information);
        QTest::newRow("ok and cancel") << int(maze::BoxKind::InformationOkCancel);
    }
    void messageBoxesAreRight()
    {
        QFETCH(int, kind);
        ui::QtMessageBoxes boxes;
        QString title;
        QStringList buttons;
        QStringList problems;
        // show() below waits for an answer, so the box is examined from a queued call. Title,
        // buttons and problems are copied out because the box is not at hand once show() has
        // returned.
        QTimer::singleShot(0, this, [&] {
            auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
            if (box == nullptr) {
                return;
            }
            title = box->windowTitle();
            for (QAbstractButton* button : box->buttons()) {
                buttons << button->text();
            }
            problems = TextAudit(*box).run();
            box->reject();
        });
        boxes.show(static_cast<maze::BoxKind>(kind), maze::gameText("Game", "迷路作成中です。"));
        QVERIFY2(problems.isEmpty(), qPrintable(problems.join(QLatin1Char('\n'))));
        QCOMPARE(title, english() ? QStringLiteral("Maze") : QStringLiteral("迷路"));
        QVERIFY(buttons.contains(QStringLiteral("OK")));
        if (kind == int(maze::BoxKind::InformationOkCancel)) {
            QVERIFY(buttons.contains(english() ? QStringLiteral("Cancel") : QStringLiteral("キャンセル")));
        }
    }

    // Start, checkpoint, exit, goal with the time, replay lines and the closing
    // box, with the exact texts of the language in force.
    void wholeGameInTheLanguageInForce()
    {
        openWindow({{"Xn", "5"}, {"Yn", "6"}, {"PointKazu", "1"}, {"LdispFlag", "1"}});
        showWindow();
        const GameTexts& t = english() ? kEnglishGame : kJapaneseGame;
        QStringList printed;
        // Connected before the game starts and kept through it, since lines printed on the way may
        // no longer stand on the panel at the end.
        connect(&messagePanel(), &ui::PrintPanel::linePrinted, this,
                [&printed](const QString& line) { printed << line; });
        startGame();
        const maze::GameState& state = window_->state();
        // The checkpoints count from 1. The place is written with two spaces before each number,
        // as in "X=  3: Y=  4".
        const QString place = QStringLiteral("X=  %1: Y=  %2").arg(state.PointX[1]).arg(state.PointY[1]);
        QCOMPARE(label("Label3(1)")->text(), t.headingEast);
        QCOMPARE(messagePanel().lines(), (QStringList{t.firstCheckpoint, place + t.placeEndLine}));
        // 83 seconds are 1 minute 23, the 00:01:23 of the goal's text. The clock must move after
        // the start and before the key that leaves the maze.
        clock_.now += 83;
        walkToExit();
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Space);
        // Compares the whole list, so a missing box, an extra one or another order fails. The
        // printed lines below are only looked for, in any order.
        QCOMPARE(boxTexts(boxes_), (QStringList{t.firstCheckpoint + "\r\n" + place + t.placeEndBox,
                                                "GAME START !", t.allCleared, t.goal, t.playAgain}));
        for (const QString& line : t.printedOnTheWay) {
            QVERIFY2(printed.contains(line), qPrintable(line));
        }
        QCOMPARE(label("Label3(1)")->text(), t.headingEast);

        // The closing box, answered Cancel: the game stays.
        boxes_.answers.push_back(false);
        action("FIN")->trigger();
        QCOMPARE(QString::fromStdString(boxes_.shown.back().text), t.closing);
        QVERIFY(window_->isVisible());
    }

    // What a screen reader hears after a turn and after a step.
    void spokenStatusOfATurnAndAStep()
    {
        openWindow({{"Xn", "5"}, {"Yn", "5"}, {"PointKazu", "0"}, {"LdispFlag", "1"}});
        showWindow();
        startGame();
        window_->game().TurnCommand(2, 0);  // left of east: north, a wall at the top row
        expectSpoken(QStringLiteral("Facing north. Wall ahead. X 1, Y 1."),
                     QStringLiteral("北向き。前は壁。X 1、Y 1。"));
        const maze::Maze& maze = window_->maze();
        // A clear bit means no wall. The maze differs from game to game, so the test asks which
        // way is open from the first cell before it steps.
        const bool eastOpen = (maze.Wall[1][1] & maze::kEastWall) == 0;
        window_->game().TurnCommand(eastOpen ? 3 : 1, 0);  // back to east, or round to south
        window_->game().StepForward();
        // A step east from X 1, Y 1 leads to X 2, Y 1; a step south leads to X 1, Y 2, as Y grows
        // downwards.
        const int x = eastOpen ? 2 : 1, y = eastOpen ? 1 : 2;
        const QString english = QStringLiteral("Facing %1. ").arg(eastOpen ? "east" : "south");
        auto* announcer = window_->findChild<ui::Announcer*>();
        // Only the end and the beginning are compared: what lies ahead, told between them, depends
        // on the maze.
        QTRY_VERIFY(spokenStatus(*announcer)
                        .endsWith(::english() ? QStringLiteral(" X %1, Y %2.").arg(x).arg(y)
                                              : QStringLiteral("X %1、Y %2。").arg(x).arg(y)));
        QVERIFY(spokenStatus(*announcer)
                    .startsWith(::english() ? english : QString(eastOpen ? "東向き。" : "南向き。")));
    }

    void remarksAreInThePlayersLanguage_data()
    {
        QTest::addColumn<bool>("stop");
        QTest::addColumn<QString>("english");
        QTest::addColumn<QString>("japanese");
        QTest::newRow("a step into a wall") << false << "A wall."
                                            << "壁です。";
        QTest::newRow("a stopped game") << true << "Game stopped."
                                        << "ゲーム中止。";
    }

    // The short remarks a screen reader hears besides the status.
    void remarksAreInThePlayersLanguage()
    {
        QFETCH(bool, stop);
        QFETCH(QString, english);
        QFETCH(QString, japanese);
        openWindow({{"Xn", "5"}, {"Yn", "5"}, {"PointKazu", "0"}});
        showWindow();
        startGame();
        window_->game().TurnCommand(2, 0);  // north, the maze's top wall ahead
        auto* announcer = window_->findChild<ui::Announcer*>();
        // Waits until the status of the turn has been spoken, so that the remark comes after it.
        QTRY_VERIFY(!spokenStatus(*announcer).isEmpty());
        if (stop) {
            action("Pause")->trigger();
        } else {
            window_->game().StepForward();
        }
        // Only the end of the announcer's name is compared, so other words may stand before the
        // remark.
        QTRY_VERIFY2(announcer->accessibleName().endsWith(::english() ? english : japanese),
                     qPrintable(announcer->accessibleName()));
    }
};

// Makes the application object first; initTestCase() needs it to install the language.
QTEST_MAIN(LanguagesTest)
#include "test_languages.moc"

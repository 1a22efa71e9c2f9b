// The main window: its controls in their designed places, its menus, and the
// connection of every window event to the game.
#include "ui/window/MainWindow.h"

#include <utility>

#include <QAction>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QFrame>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QPushButton>
#include <QTimer>

#include "model/Rounding.h"
#include "ui/controls/Artwork.h"
#include "ui/controls/DesignedControls.h"
#include "ui/controls/Layout.h"
#include "ui/controls/Shapes.h"
#include "ui/controls/WindowFit.h"
#include "ui/dialogs/AboutBox.h"
#include "ui/help/HelpService.h"
#include "ui/language/Language.h"
#include "ui/settings/SettingsStore.h"
#include "ui/speech/Announcer.h"
#include "ui/speech/PlayNarrator.h"
#include "ui/window/KeyRouting.h"
#include "ui/window/MainWindowLayout.h"
#include "ui/window/MapPanel.h"
#include "ui/window/MenuKeyboard.h"
#include "ui/window/PrintPanel.h"

namespace ui {

namespace {

using namespace form1;

constexpr const char* kHelpFile = "Dalvo.hlp";

}  // namespace

MainWindow::MainWindow(maze::Session& session, SettingsStore& store, HelpService& help, QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      session_(session),
      store_(store),
      help_(help),
      game_(session.attach(adapter_)),
      endProgram_([] { QCoreApplication::exit(0); })
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QCoreApplication::translate("Layout", "迷路"));
    setWindowIcon(gameIcon());
    move(twips(kWindowLeft), twips(kWindowTop));

    c_.client = new QWidget(this);
    c_.client->setObjectName(QStringLiteral("client"));
    c_.client->setFixedSize(twips(kClientWidth), twips(kClientHeight));
    c_.client->setFont(windowFont());
    setColour(c_.client, QPalette::Window, systemColour(QPalette::Window));
    c_.client->setAutoFillBackground(true);
    setCentralWidget(c_.client);

    // Shapes, labels and pictures first, the panels and the button over them:
    // a panel is always drawn above labels and shapes.
    buildShapes();
    buildViewArea();
    buildMapArea();
    buildSizeAndMessages();
    buildControlPanel();
    buildPanels();
    buildMenus();
    buildNarrator();
    c_.Timer1 = new QTimer(this);
    c_.Timer1->setObjectName(QStringLiteral("Timer1"));
    c_.Timer1->setInterval(kTimer1Milliseconds);
    connectEvents();
    layout()->setSizeConstraint(QLayout::SetFixedSize);
    keepDesignedSize(this);

    // Window creation.
    maze::GameState& state = session_.state();
    state.ExitLeft = static_cast<std::int16_t>(maze::roundHalfEven(kExitLeft / kTwipsPerPixel));
    state.ExitTop = static_cast<std::int16_t>(maze::roundHalfEven(kExitTop / kTwipsPerPixel));
    alignViewPictures();
    ReadSettings(state, store_);
    ApplyColor(state, form2(), adapter_);
    showMazeSize();
}

MainWindow::~MainWindow()
{
    // No event reaches the game while the window is taken down.
    delete keys_;
    delete form2_.data();
    session_.detach();
}

// The outlines lie beneath the labels, which sit on their edges as titles.
void MainWindow::buildShapes()
{
    c_.Shape3 = makeShape(c_.client, kShape3);
    c_.Shape2 = makeShape(c_.client, kShape2);
    c_.Shape1 = makeShape(c_.client, kShape1);
    c_.Shape5 = makeShape(c_.client, kShape5);
    c_.Shape4 = makeShape(c_.client, kShape4);
    c_.Shape6 = makeShape(c_.client, kShape6);
}

void MainWindow::buildViewArea()
{
    for (int i : {2, 0}) {
        c_.Label3[i] = makeLabel(c_.client, kLabel3[i]);
    }
    c_.Label3[0]->setAccessibleDescription(tr("前方にあるもの"));
    for (int i = 0; i < 8; ++i) {
        auto* picture = new QLabel(c_.client);
        picture->setObjectName(QStringLiteral("Image1(%1)").arg(i));
        picture->setAccessibleName(tr("前方の眺め"));
        const QString view = QStringLiteral("view%1").arg(i);
        QSize size = artworkSize(view);
        if (size.isEmpty()) {
            size = QSize(twips(kImage1Side), twips(kImage1Side));
        }
        setArtworkWhenShown(picture, view);
        picture->setGeometry(QRect(QPoint(twips(kImage1Left), twips(kImage1Top[i])), size));
        picture->setAttribute(Qt::WA_TransparentForMouseEvents);
        picture->hide();
        c_.Image1[i] = picture;
    }
}

void MainWindow::buildMapArea()
{
    for (int i = 0; i < 2; ++i) {
        c_.Label4[i] = makeLabel(c_.client, kLabel4[i]);
        c_.Label1[i] = makeLabel(c_.client, kLabel1[i]);
    }
    c_.Label4[1]->setAccessibleDescription(tr("経過時間"));
    for (int i = 0; i < 4; ++i) {
        c_.Label2[i] = makeLabel(c_.client, kLabel2[i]);
    }
}

void MainWindow::buildSizeAndMessages()
{
    for (int i = 4; i < 9; ++i) {
        c_.Label3[i] = makeLabel(c_.client, kLabel3[i]);
    }
    c_.Label3[7]->setAccessibleDescription(tr("迷路の幅"));
    c_.Label3[8]->setAccessibleDescription(tr("迷路の高さ"));
    c_.Label5 = makeLabel(c_.client, kLabel5);
}

void MainWindow::buildControlPanel()
{
    c_.Label3[1] = makeLabel(c_.client, kLabel3[1]);
    c_.Label3[1]->setAccessibleDescription(tr("進行方向"));
    c_.Label3[3] = makeLabel(c_.client, kLabel3[3]);
    for (int i = 0; i < 4; ++i) {
        c_.Label6[i] = makeLabel(c_.client, kLabel6[i]);
    }

    QFrame* panel = new QFrame(c_.client);
    c_.Picture4 = panel;
    panel->setObjectName(QStringLiteral("Picture4"));
    panel->setAccessibleName(tr("現在の位置"));
    panel->setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    panel->setGeometry(twipsRect(kPicture4));
    setColour(panel, QPalette::Window, colourOf(kPicture4Colour));
    panel->setAutoFillBackground(true);
    // The labels inside are placed in the panel's inner area, inside its frame.
    const QPoint inside(panel->frameWidth(), panel->frameWidth());
    auto place = [&inside](QLabel* label) { label->move(label->pos() + inside); };
    for (int i = 0; i < 3; ++i) {
        c_.Label7[i] = makeLabel(panel, kLabel7[i]);
        place(c_.Label7[i]);
    }
    for (int i = 0; i < 2; ++i) {
        c_.Label8[i] = makeLabel(panel, kLabel8[i]);
        place(c_.Label8[i]);
    }
    c_.Label8[0]->setAccessibleDescription(tr("現在の列"));
    c_.Label8[1]->setAccessibleDescription(tr("現在の行"));

    c_.Command3 = new QPushButton(tr("進む(SPACE)"), c_.client);
    c_.Command3->setObjectName(QStringLiteral("Command3"));
    c_.Command3->setGeometry(
        twipsRect(languageInForce() == Language::English ? kEnglishCommand3 : kCommand3));
    c_.Command3->setFont(designFont(Face::Mincho, 12));
    c_.Command3->setAutoDefault(false);
    // The button keeps the system's colours whatever the window's background.
    setColour(c_.Command3, QPalette::Window, systemColour(QPalette::Window));
}

void MainWindow::buildPanels()
{
    c_.Picture5 = new PrintPanel(c_.client);
    c_.Picture5->setObjectName(QStringLiteral("Picture5"));
    c_.Picture5->setAccessibleName(tr("メッセージ"));
    c_.Picture5->setGeometry(twipsRect(kPicture5));
    c_.Picture5->setFont(designFont(Face::Mincho, 9));
    setColour(c_.Picture5, QPalette::Window, colourOf(kPicture5Colour));
    setColour(c_.Picture5, QPalette::WindowText, colourOf(kDesignedInk));

    // The two dumps lie below the client area and are never seen.
    c_.Picture2 = new PrintPanel(c_.client);
    c_.Picture2->setObjectName(QStringLiteral("Picture2"));
    c_.Picture2->setAccessibleName(tr("深さの一覧"));
    c_.Picture2->setGeometry(twipsRect(kPicture2));
    c_.Picture3 = new PrintPanel(c_.client);
    c_.Picture3->setObjectName(QStringLiteral("Picture3"));
    c_.Picture3->setAccessibleName(tr("壁の一覧"));
    c_.Picture3->setGeometry(twipsRect(kPicture3));
    for (PrintPanel* dump : {c_.Picture2, c_.Picture3}) {
        setColour(dump, QPalette::Window, systemColour(QPalette::Window));
        setColour(dump, QPalette::WindowText, systemColour(QPalette::WindowText));
    }

    // Created last of all, so that it lies above the clock group it covers.
    c_.Picture1 = new MapPanel(c_.client);
    c_.Picture1->setObjectName(QStringLiteral("Picture1"));
    c_.Picture1->setAccessibleName(tr("地図"));
    c_.Picture1->setGeometry(twipsRect(kPicture1));
    c_.Picture1->hide();
    for (int i = 0; i < 4; ++i) {
        auto* marker = new QLabel(c_.Picture1);
        marker->setObjectName(QStringLiteral("Image2(%1)").arg(i));
        marker->setAccessibleName(tr("アザラシ"));
        setArtworkWhenShown(marker, QStringLiteral("seal%1").arg(i));
        marker->setScaledContents(true);
        marker->setAttribute(Qt::WA_TransparentForMouseEvents);
        marker->setGeometry(twipsRect(kImage2Place[i][0], kImage2Place[i][1], kImage2Side, kImage2Side));
        marker->hide();
        c_.Image2[i] = marker;
    }
}

void MainWindow::buildMenus()
{
    menuBar()->setNativeMenuBar(false);
    auto place = [this](QAction* action, const MenuEntry& entry) {
        action->setObjectName(QString::fromLatin1(entry.name));
        if (entry.action != nullptr) {
            c_.*entry.action = action;
        }
        if (entry.shortcut) {
            action->setShortcut(QKeySequence(*entry.shortcut));
        }
        if (!entry.enabled) {
            action->setEnabled(false);
        }
    };
    auto addMenu = [this, &place](const MenuDesign& design) {
        QMenu* menu = menuBar()->addMenu(layoutText(design.caption));
        menu->setObjectName(QString::fromLatin1(design.name));
        c_.*design.menu = menu;
        for (const MenuEntry& entry : design.entries) {
            place(entry.action != nullptr ? menu->addAction(layoutText(entry.caption)) : menu->addSeparator(),
                  entry);
        }
    };
    addMenu(kFileMenu);
    addMenu(kGameMenu);
    place(menuBar()->addAction(layoutText(kSettingsEntry.caption)), kSettingsEntry);
    addMenu(kHelpMenu);

    // F10 opens the first menu, from where the arrows, Return and Escape
    // reach every command.
    new MenuKeyboard(*this, *menuBar(), *c_.FILE);
}

// A screen reader hears the walk and the messages; the screen shows nothing more.
void MainWindow::buildNarrator()
{
    narrator_ = new PlayNarrator(c_, *new Announcer(c_.client), this);
    adapter_.setNarrator(narrator_);
    connect(c_.Picture5, &PrintPanel::linePrinted, narrator_, &PlayNarrator::linePrinted);
}

void MainWindow::connectEvents()
{
    const QString helpFile = QString::fromLatin1(kHelpFile);
    connect(c_.FIN, &QAction::triggered, this, &MainWindow::exitCommand);
    connect(c_.START, &QAction::triggered, this, [this] { game_.StartGame(); });
    connect(c_.Pause, &QAction::triggered, this, [this] { game_.StopGame(); });
    connect(c_.Set_Data, &QAction::triggered, this, &MainWindow::settingsCommand);
    const std::pair<QAction*, HelpCommand> helpEntries[] = {
        {c_.Index, HelpCommand::Contents},
        {c_.Key_Search, HelpCommand::PartialKey},
        {c_.About_Help, HelpCommand::HelpOnHelp},
    };
    for (const auto& [action, command] : helpEntries) {
        connect(action, &QAction::triggered, this,
                [this, helpFile, command = command] { help_.winHelp(this, helpFile, command, QString()); });
    }
    connect(c_.Info, &QAction::triggered, this, [this] {
        AboutBox about(game_, this);
        about.exec();
    });
    connect(c_.Command3, &QPushButton::clicked, this, [this] { game_.StepForward(); });
    connect(c_.Timer1, &QTimer::timeout, this, [this] { game_.ClockTick(); });
    // Keys reach the game before any control; presses on the direction labels too.
    keys_ = new KeyRouter(*this, game_, session_.services().clock, c_.Label6, [this] { takeKeyboardBack(); });
}

// Every view picture level with Image1(0) and centred under the view's title.
void MainWindow::alignViewPictures()
{
    const QLabel* title = c_.Label3[2];
    const int top = c_.Image1[0]->y();
    for (QLabel* picture : c_.Image1) {
        const double left = title->x() + (title->width() - picture->width()) / 2.0;
        picture->move(static_cast<int>(maze::roundHalfEven(left)), top);
    }
}

void MainWindow::showMazeSize()
{
    setCaption(c_.Label3[7], QString::number(session_.state().Xn));
    setCaption(c_.Label3[8], QString::number(session_.state().Yn));
}

SettingsDialog& MainWindow::form2()
{
    if (!form2_) {
        form2_ = new SettingsDialog(session_.state(), adapter_, session_.services().boxes, this);
    }
    return *form2_;
}

void MainWindow::settingsCommand()
{
    form2().exec();
    // Closing the dialog discards it; the next opening starts afresh.
    delete form2_.data();
    showMazeSize();
}

// A closed dialog hands the keyboard back to the window, also where no window
// manager does it, so that the keys keep reaching the game.
void MainWindow::takeKeyboardBack()
{
    if (!ending_) {
        activateWindow();
    }
}

void MainWindow::exitCommand()
{
    const std::string closing = tr("迷路を終了します。").toStdString();
    if (!session_.services().boxes.show(maze::BoxKind::InformationOkCancel, closing)) {
        return;
    }
    endProgram();
}

// At once, even in the middle of a game, a maze build or a replay: the
// settings are written, and whatever is waiting for events ends without
// touching anything more. The close that may follow changes nothing.
void MainWindow::endProgram()
{
    if (ending_) {
        return;
    }
    ending_ = true;
    // Off the screen at once: saving a large settings file takes a moment.
    hide();
    WriteSettings(session_.state(), store_);
    game_.abandon();
    if (endProgram_) {
        endProgram_();
    }
}

void MainWindow::closeEvent(QCloseEvent* event)
{
    endProgram();
    event->accept();
}

}  // namespace ui

// The main window: its controls in their designed places, its menus, and the
// routing of every window event to the game.
#include "ui/MainWindow.h"

#include <QAction>
#include <QApplication>
#include <QCloseEvent>
#include <QCoreApplication>
#include <QFontMetrics>
#include <QFrame>
#include <QIcon>
#include <QKeyEvent>
#include <QLabel>
#include <QLayout>
#include <QMenu>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPixmap>
#include <QPushButton>
#include <QTimer>
#include <algorithm>
#include <cmath>

#include "model/Rounding.h"
#include "ui/AboutBox.h"
#include "ui/Artwork.h"
#include "ui/HelpService.h"
#include "ui/KeyMap.h"
#include "ui/Layout.h"
#include "ui/MapPanel.h"
#include "ui/PrintPanel.h"
#include "ui/QtServices.h"
#include "ui/SettingsStore.h"
#include "ui/Shapes.h"

namespace ui {

namespace {

constexpr const char* kMincho = "ＭＳ 明朝";
constexpr const char* kPMincho = "ＭＳ Ｐ明朝";
constexpr const char* kGothic = "ＭＳ ゴシック";
constexpr const char* kTimes = "Times New Roman";

// A colour of the layout, or the system colour that stands in its place.
constexpr int kWindowText = -1;
constexpr int kTransparent = -2;

// Client area, in twips.
constexpr double kClientWidth = 8196;
constexpr double kClientHeight = 5688;
// Picture1's designed size, which the map gets back when it has shrunk too far.
constexpr double kMapSide = 4224;
// The designed place of Label1(1), "EXIT".
constexpr double kExitLeft = 7668;
constexpr double kExitTop = 4320;

constexpr const char* kHelpFile = "Dalvo.hlp";

// One label of the layout: place and size in twips, colours 0x00BBGGRR.
struct LabelDesign {
    const char* name;
    double left, top, width, height;
    const char* caption;
    int background;   // a colour, or kTransparent
    int text;         // a colour, or kWindowText
    const char* face; // nullptr: the window's default font
    double points;
    bool bold;
    bool centred;
    bool sizesItself;
    bool border;
    bool visible;
};

// The labels of the layout, each array in index order.
constexpr LabelDesign kLabel3[9] = {
    {"Label3(0)", 1332, 324, 132, 240, "", 0x00FFFF, kWindowText, kMincho, 12, false, true, true, false, true},
    {"Label3(1)", 1368, 3132, 108, 276, "", 0x000000, 0xFFFFFF, nullptr, 0, false, true, true, false, false},
    {"Label3(2)", 828, 36, 1092, 276, "通路内部", 0xFFFF00, kWindowText, kMincho, 12, false, true, true, false, true},
    {"Label3(3)", 396, 5400, 2172, 240, "コントロールパネル", 0xFFFF00, kWindowText, kMincho, 12, false, true, true, false, true},
    {"Label3(4)", 2952, 4608, 1572, 240, "迷路の大きさ", 0x00FF00, kWindowText, kMincho, 12, false, true, true, false, true},
    {"Label3(5)", 2916, 4932, 1212, 240, "X (東西) =", 0x80FF80, kWindowText, kMincho, 12, false, true, true, false, true},
    {"Label3(6)", 2916, 5220, 1212, 240, "Y (南北) =", 0x80FF80, kWindowText, kMincho, 12, false, true, true, false, true},
    {"Label3(7)", 4104, 4932, 432, 240, "8", 0xFFFF80, kWindowText, kTimes, 12, false, true, false, false, true},
    {"Label3(8)", 4104, 5220, 432, 240, "8", 0xFFFF80, kWindowText, kTimes, 12, false, true, false, false, true},
};

constexpr LabelDesign kLabel6[4] = {
    {"Label6(0)", 1008, 3420, 852, 312, "F(8)", 0xC0C000, kWindowText, kTimes, 12, true, true, false, true, true},
    {"Label6(1)", 1008, 4608, 852, 312, "B(2)", 0xC0C000, kWindowText, kTimes, 12, true, true, false, true, true},
    {"Label6(2)", 144, 4032, 672, 312, "L(4)", 0xC0C000, kWindowText, kTimes, 12, true, true, false, true, true},
    {"Label6(3)", 2016, 4032, 672, 312, "R(6)", 0xC0C000, kWindowText, kTimes, 12, true, true, false, true, true},
};

// Inside Picture4.
constexpr LabelDesign kLabel7[3] = {
    {"Label7(0)", 108, 36, 912, 228, "現在の位置", kTransparent, kWindowText, kPMincho, 9, false, true, false, false, true},
    {"Label7(1)", 108, 252, 336, 228, "X=", kTransparent, kWindowText, kTimes, 9, false, true, false, false, true},
    {"Label7(2)", 108, 504, 336, 228, "Y=", kTransparent, kWindowText, kTimes, 9, false, true, false, false, true},
};

constexpr LabelDesign kLabel8[2] = {
    {"Label8(0)", 540, 252, 48, 228, "", kTransparent, kWindowText, kTimes, 10.2, false, false, true, false, true},
    {"Label8(1)", 540, 468, 48, 228, "", kTransparent, kWindowText, kTimes, 10.2, false, false, true, false, true},
};

constexpr LabelDesign kLabel1[2] = {
    {"Label1(0)", 2700, 288, 612, 192, "START", 0xC0C000, kWindowText, kTimes, 9, false, true, false, false, true},
    {"Label1(1)", kExitLeft, kExitTop, 492, 192, "EXIT", 0xC0C000, kWindowText, kTimes, 9, false, true, false, false, true},
};

// The compass letters; N stands partly above the client area, as designed.
constexpr LabelDesign kLabel2[4] = {
    {"Label2(0)", 5256, -72, 432, 312, "N", 0xC0C0C0, kWindowText, kTimes, 15, false, true, false, false, true},
    {"Label2(1)", 5184, 4536, 432, 312, "S", 0xC0C0C0, kWindowText, kTimes, 15, false, true, false, false, true},
    {"Label2(2)", 2844, 2232, 432, 312, "W", 0xC0C0C0, kWindowText, kTimes, 15, false, true, false, false, true},
    {"Label2(3)", 7668, 2196, 432, 312, "E", 0xC0C0C0, kWindowText, kTimes, 15, false, true, false, false, true},
};

constexpr LabelDesign kLabel4[2] = {
    {"Label4(0)", 4284, 792, 2592, 672, "経過時間", 0x80FF80, kWindowText, kGothic, 30.6, false, false, false, false, true},
    {"Label4(1)", 5400, 1620, 312, 636, "", 0x00FFFF, kWindowText, kGothic, 30.6, false, true, true, false, false},
};

constexpr LabelDesign kLabel5 = {"Label5", 5940, 4572, 1452, 252, "メッセージ", 0xC0FFC0, kWindowText, kMincho, 12, false, true, false, false, true};

// Image1(0..7): designed tops; every picture is lined up when the window is created.
constexpr double kImage1Top[8] = {612, 612, 576, 576, 612, 612, 612, 576};
constexpr double kImage1Left = 180;
constexpr double kImage1Side = 2400;

// Image2(0..3) inside Picture1; the game places them before it shows them.
constexpr double kImage2Place[4][2] = {{0, 0}, {756, 576}, {756, 0}, {72, 576}};
constexpr double kImage2Side = 480;

// What the player sees in each view picture, for screen readers.
constexpr const char* kViewDescriptions[8] = {
    "正面は壁です",
    "まっすぐ奥へ続く通路です",
    "正面に開いた出口（EXIT）があります",
    "通路を前へ歩いています",
    "通路を前へ歩いています",
    "通路です。右に分かれ道があります",
    "通路です。左に分かれ道があります",
    "通路です。左右に分かれ道があります",
};

QColor systemColour(QPalette::ColorRole role)
{
    return QApplication::palette().color(QPalette::Active, role);
}

QString text(const char* utf8) { return QString::fromUtf8(utf8); }

// The window's default font, used by Label3(1) and the two dumps.
QFont defaultFont() { return designFont(text(kGothic), 9); }

// A label that sizes itself takes the width of its caption and one pixel
// more, and the height of its lines; an empty caption keeps the size of a blank.
// A centred one keeps the centre it was designed with, so that the clock stays
// in the middle of its frame and the titles over their frames; the others keep
// their left edge.
void sizeToCaption(QLabel* label)
{
    const QFontMetrics metrics(label->font());
    const QString caption = label->text().isEmpty() ? QStringLiteral(" ") : label->text();
    const QStringList lines = caption.split(QLatin1Char('\n'));
    int width = 0;
    for (const QString& line : lines) {
        width = std::max(width, metrics.horizontalAdvance(line));
    }
    width += 1;
    const QVariant centre = label->property("designCentre");
    if (centre.isValid()) {
        label->move(static_cast<int>(maze::roundHalfEven(centre.toDouble() - width / 2.0)), label->y());
    }
    label->resize(width, metrics.height() * static_cast<int>(lines.size()));
}

void setCaption(QLabel* label, const QString& caption)
{
    label->setText(caption);
    if (label->property("sizesItself").toBool()) {
        sizeToCaption(label);
    }
}

void setColour(QWidget* widget, QPalette::ColorRole role, const QColor& colour)
{
    QPalette palette = widget->palette();
    palette.setColor(role, colour);
    widget->setPalette(palette);
}

QLabel* makeLabel(QWidget* parent, const LabelDesign& design)
{
    auto* label = new QLabel(parent);
    label->setObjectName(text(design.name));
    label->setTextFormat(Qt::PlainText);
    label->setGeometry(twipsRect(design.left, design.top, design.width, design.height));
    label->setAlignment(Qt::AlignTop | (design.centred ? Qt::AlignHCenter : Qt::AlignLeft));
    if (design.face != nullptr) {
        label->setFont(designFont(text(design.face), design.points, design.bold));
    }
    if (design.background != kTransparent) {
        setColour(label, QPalette::Window, colourOf(static_cast<maze::Rgb>(design.background)));
        label->setAutoFillBackground(true);
    }
    setColour(label, QPalette::WindowText,
              design.text == kWindowText ? systemColour(QPalette::WindowText) : colourOf(static_cast<maze::Rgb>(design.text)));
    if (design.border) {
        label->setFrameStyle(QFrame::Box | QFrame::Plain);
        label->setLineWidth(1);
    }
    label->setProperty("sizesItself", design.sizesItself);
    if (design.sizesItself && design.centred) {
        label->setProperty("designCentre", (design.left + design.width / 2) / kTwipsPerPixel);
    }
    setCaption(label, text(design.caption));
    label->setVisible(design.visible);
    return label;
}

Shape* makeShape(QWidget* parent, const char* name, Shape::Kind kind, int border, double left,
                 double top, double width, double height, const char* accessibleName)
{
    auto* shape = new Shape(kind, border, parent);
    shape->setObjectName(text(name));
    shape->setAccessibleName(text(accessibleName));
    shape->setGeometry(twipsRect(left, top, width, height));
    return shape;
}

QIcon gameIcon()
{
    QIcon icon;
    icon.addFile(QStringLiteral(":/assets/icon.png"));
    icon.addFile(QStringLiteral(":/assets/icon@2x.png"));
    return icon;
}

template <typename T, std::size_t N>
T* at(T* const (&controls)[N], int index)
{
    return index >= 0 && index < static_cast<int>(N) ? controls[index] : nullptr;
}

}  // namespace

MainWindow::MainWindow(SettingsStore& store, HelpService& help, maze::MessageBoxes& boxes,
                       maze::Clock& clock, maze::EventPump& pump, maze::RandomSource& random,
                       QWidget* parent)
    : QMainWindow(parent, Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint),
      store_(store), help_(help), boxes_(boxes),
      game_(state_, maze_, *this, boxes, clock, pump, random),
      endProgram_([this] {
          hide();
          QCoreApplication::exit(0);
      })
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QStringLiteral("迷路"));
    setWindowIcon(gameIcon());
    move(twips(84), twips(528));

    client_ = new QWidget(this);
    client_->setObjectName(QStringLiteral("client"));
    client_->setFixedSize(twips(kClientWidth), twips(kClientHeight));
    client_->setFont(defaultFont());
    setColour(client_, QPalette::Window, systemColour(QPalette::Window));
    client_->setAutoFillBackground(true);
    setCentralWidget(client_);

    // Shapes, labels and pictures first, the panels and the button over them:
    // a panel is always drawn above labels and shapes.
    buildShapes();
    buildViewArea();
    buildMapArea();
    buildSizeAndMessages();
    buildControlPanel();
    buildPanels();
    buildMenus();
    Timer1 = new QTimer(this);
    Timer1->setObjectName(QStringLiteral("Timer1"));
    Timer1->setInterval(100);
    connectEvents();
    layout()->setSizeConstraint(QLayout::SetFixedSize);

    // Window creation.
    state_.ExitLeft = static_cast<std::int16_t>(maze::roundHalfEven(kExitLeft / kTwipsPerPixel));
    state_.ExitTop = static_cast<std::int16_t>(maze::roundHalfEven(kExitTop / kTwipsPerPixel));
    alignViewPictures();
    ReadSettings(state_, store_);
    ApplyColor(state_, form2(), *this);
    showMazeSize();
}

MainWindow::~MainWindow()
{
    delete form2_.data();
}

// The outlines lie beneath the labels, which sit on their edges as titles.
void MainWindow::buildShapes()
{
    using Kind = Shape::Kind;
    Shape3 = makeShape(client_, "Shape3", Kind::Rectangle, 1, 108, 144, 2568, 2928, "通路内部の枠");
    Shape2 = makeShape(client_, "Shape2", Kind::Rectangle, 1, 72, 3096, 2712, 2460,
                       "コントロールパネルの枠");
    Shape1 = makeShape(client_, "Shape1", Kind::Rectangle, 1, 3312, 216, 4308, 4308, "地図の枠");
    Shape5 = makeShape(client_, "Shape5", Kind::RoundedRectangle, 3, 3816, 648, 3492, 1812, "時計の枠");
    Shape4 = makeShape(client_, "Shape4", Kind::Rectangle, 1, 2844, 4716, 1824, 852,
                       "迷路の大きさの枠");
    Shape6 = makeShape(client_, "Shape6", Kind::Rectangle, 1, 4752, 4716, 3336, 876, "メッセージの枠");
}

void MainWindow::buildViewArea()
{
    for (int i : {2, 0}) {
        Label3[i] = makeLabel(client_, kLabel3[i]);
    }
    Label3[0]->setAccessibleDescription(QStringLiteral("前方にあるもの"));
    for (int i = 0; i < 8; ++i) {
        auto* picture = new QLabel(client_);
        picture->setObjectName(QStringLiteral("Image1(%1)").arg(i));
        picture->setAccessibleName(QStringLiteral("前方の眺め"));
        const QString view = QStringLiteral("view%1").arg(i);
        QSize size = artworkSize(view);
        if (size.isEmpty()) {
            size = QSize(twips(kImage1Side), twips(kImage1Side));
        }
        setArtworkWhenShown(picture, view);
        picture->setGeometry(QRect(QPoint(twips(kImage1Left), twips(kImage1Top[i])), size));
        picture->setAttribute(Qt::WA_TransparentForMouseEvents);
        picture->hide();
        Image1[i] = picture;
    }
}

void MainWindow::buildMapArea()
{
    for (int i = 0; i < 2; ++i) {
        Label4[i] = makeLabel(client_, kLabel4[i]);
        Label1[i] = makeLabel(client_, kLabel1[i]);
    }
    Label4[1]->setAccessibleDescription(QStringLiteral("経過時間"));
    for (int i = 0; i < 4; ++i) {
        Label2[i] = makeLabel(client_, kLabel2[i]);
    }
}

void MainWindow::buildSizeAndMessages()
{
    for (int i = 4; i < 9; ++i) {
        Label3[i] = makeLabel(client_, kLabel3[i]);
    }
    Label3[7]->setAccessibleDescription(QStringLiteral("迷路の幅"));
    Label3[8]->setAccessibleDescription(QStringLiteral("迷路の高さ"));
    Label5 = makeLabel(client_, kLabel5);
}

void MainWindow::buildControlPanel()
{
    Label3[1] = makeLabel(client_, kLabel3[1]);
    Label3[1]->setAccessibleDescription(QStringLiteral("進行方向"));
    Label3[3] = makeLabel(client_, kLabel3[3]);
    for (int i = 0; i < 4; ++i) {
        Label6[i] = makeLabel(client_, kLabel6[i]);
    }

    Picture4 = new QFrame(client_);
    Picture4->setObjectName(QStringLiteral("Picture4"));
    Picture4->setAccessibleName(QStringLiteral("現在の位置"));
    Picture4->setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    Picture4->setGeometry(twipsRect(828, 3780, 1152, 780));
    setColour(Picture4, QPalette::Window, colourOf(0x00FFFF));
    Picture4->setAutoFillBackground(true);
    // The labels inside are placed in the panel's inner area, inside its frame.
    const QPoint inside(Picture4->frameWidth(), Picture4->frameWidth());
    auto place = [&inside](QLabel* label) { label->move(label->pos() + inside); };
    for (int i = 0; i < 3; ++i) {
        Label7[i] = makeLabel(Picture4, kLabel7[i]);
        place(Label7[i]);
    }
    for (int i = 0; i < 2; ++i) {
        Label8[i] = makeLabel(Picture4, kLabel8[i]);
        place(Label8[i]);
    }
    Label8[0]->setAccessibleDescription(QStringLiteral("現在の列"));
    Label8[1]->setAccessibleDescription(QStringLiteral("現在の行"));

    Command3 = new QPushButton(QStringLiteral("進む(SPACE)"), client_);
    Command3->setObjectName(QStringLiteral("Command3"));
    Command3->setGeometry(twipsRect(648, 4968, 1536, 372));
    Command3->setFont(designFont(text(kMincho), 12));
    Command3->setAutoDefault(false);
    // The button keeps the system's colours whatever the window's background.
    setColour(Command3, QPalette::Window, systemColour(QPalette::Window));
}

void MainWindow::buildPanels()
{
    Picture5 = new PrintPanel(client_);
    Picture5->setObjectName(QStringLiteral("Picture5"));
    Picture5->setAccessibleName(QStringLiteral("メッセージ"));
    Picture5->setGeometry(twipsRect(4788, 4932, 3228, 540));
    Picture5->setFont(designFont(text(kMincho), 9));
    setColour(Picture5, QPalette::Window, colourOf(0x00FFFF));
    setColour(Picture5, QPalette::WindowText, systemColour(QPalette::WindowText));

    // The two dumps lie below the client area and are never seen.
    Picture2 = new PrintPanel(client_);
    Picture2->setObjectName(QStringLiteral("Picture2"));
    Picture2->setAccessibleName(QStringLiteral("深さの一覧"));
    Picture2->setGeometry(twipsRect(720, 8100, 5295, 3855));
    Picture3 = new PrintPanel(client_);
    Picture3->setObjectName(QStringLiteral("Picture3"));
    Picture3->setAccessibleName(QStringLiteral("壁の一覧"));
    Picture3->setGeometry(twipsRect(6480, 8040, 4035, 3615));
    for (PrintPanel* dump : {Picture2, Picture3}) {
        setColour(dump, QPalette::Window, systemColour(QPalette::Window));
        setColour(dump, QPalette::WindowText, systemColour(QPalette::WindowText));
    }

    // Created last of all, so that it lies above the clock group it covers.
    Picture1 = new MapPanel(client_);
    Picture1->setObjectName(QStringLiteral("Picture1"));
    Picture1->setAccessibleName(QStringLiteral("地図"));
    Picture1->setGeometry(twipsRect(3348, 252, kMapSide, kMapSide));
    Picture1->hide();
    for (int i = 0; i < 4; ++i) {
        auto* marker = new QLabel(Picture1);
        marker->setObjectName(QStringLiteral("Image2(%1)").arg(i));
        marker->setAccessibleName(QStringLiteral("アザラシ"));
        setArtworkWhenShown(marker, QStringLiteral("seal%1").arg(i));
        marker->setScaledContents(true);
        marker->setAttribute(Qt::WA_TransparentForMouseEvents);
        marker->setGeometry(twipsRect(kImage2Place[i][0], kImage2Place[i][1], kImage2Side, kImage2Side));
        marker->hide();
        Image2[i] = marker;
    }
}

void MainWindow::buildMenus()
{
    menuBar()->setNativeMenuBar(false);
    auto name = [](QObject* object, const char* objectName) {
        object->setObjectName(QString::fromLatin1(objectName));
    };

    FILE = menuBar()->addMenu(QStringLiteral("ファイル"));
    name(FILE, "FILE");
    ReadData = FILE->addAction(QStringLiteral("データの読み込み"));
    name(ReadData, "ReadData");
    SaveData = FILE->addAction(QStringLiteral("データの保存"));
    name(SaveData, "SaveData");
    // Loading and saving were never made; they stay grey for the whole run.
    ReadData->setEnabled(false);
    SaveData->setEnabled(false);
    name(FILE->addSeparator(), "dummy");
    FIN = FILE->addAction(QStringLiteral("終了"));
    name(FIN, "FIN");

    gameMenu = menuBar()->addMenu(QStringLiteral("ゲーム"));
    name(gameMenu, "game");
    START = gameMenu->addAction(QStringLiteral("ゲーム開始"));
    name(START, "START");
    Pause = gameMenu->addAction(QStringLiteral("ゲーム中止"));
    name(Pause, "Pause");
    Pause->setEnabled(false);

    Set_Data = menuBar()->addAction(QStringLiteral("設定"));
    name(Set_Data, "Set_Data");

    helpMenu = menuBar()->addMenu(QStringLiteral("HELP"));
    name(helpMenu, "help");
    Index = helpMenu->addAction(QStringLiteral("目次"));
    name(Index, "Index");
    Key_Search = helpMenu->addAction(QStringLiteral("キーワードで検索"));
    name(Key_Search, "Key_Search");
    name(helpMenu->addSeparator(), "dummy2");
    About_Help = helpMenu->addAction(QStringLiteral("HELPについて"));
    name(About_Help, "About_Help");
    Info = helpMenu->addAction(QStringLiteral("情報"));
    name(Info, "Info");
}

void MainWindow::connectEvents()
{
    connect(FIN, &QAction::triggered, this, &MainWindow::exitCommand);
    connect(START, &QAction::triggered, this, [this] { game_.StartGame(); });
    connect(Pause, &QAction::triggered, this, [this] { game_.StopGame(); });
    connect(Set_Data, &QAction::triggered, this, &MainWindow::settingsCommand);
    connect(Index, &QAction::triggered, this, [this] {
        help_.winHelp(this, text(kHelpFile), HelpCommand::Contents, QString());
    });
    connect(Key_Search, &QAction::triggered, this, [this] {
        help_.winHelp(this, text(kHelpFile), HelpCommand::PartialKey, QString());
    });
    connect(About_Help, &QAction::triggered, this, [this] {
        help_.winHelp(this, text(kHelpFile), HelpCommand::HelpOnHelp, QString());
    });
    connect(Info, &QAction::triggered, this, [this] {
        AboutBox about(game_, this);
        about.exec();
    });
    connect(Command3, &QPushButton::clicked, this, [this] { game_.StepForward(); });
    connect(Timer1, &QTimer::timeout, this, [this] { game_.ClockTick(); });
    // Keys reach the game before any control; presses on the direction labels too.
    qApp->installEventFilter(this);
}

// Every view picture level with Image1(0) and centred under the view's title.
void MainWindow::alignViewPictures()
{
    const QLabel* title = Label3[2];
    const int top = Image1[0]->y();
    for (QLabel* picture : Image1) {
        const double left = title->x() + (title->width() - picture->width()) / 2.0;
        picture->move(static_cast<int>(maze::roundHalfEven(left)), top);
    }
}

void MainWindow::showMazeSize()
{
    setCaption(Label3[7], QString::number(state_.Xn));
    setCaption(Label3[8], QString::number(state_.Yn));
}

SettingsDialog& MainWindow::form2()
{
    if (!form2_) {
        form2_ = new SettingsDialog(state_, *this, boxes_, this);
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

void MainWindow::exitCommand()
{
    if (!boxes_.show(maze::BoxKind::InformationOkCancel, "迷路を終了します。")) {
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
    WriteSettings(state_, store_);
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

bool MainWindow::eventFilter(QObject* watched, QEvent* event)
{
    switch (event->type()) {
    case QEvent::KeyPress: return routeKey(watched, static_cast<QKeyEvent*>(event));
    case QEvent::MouseButtonPress: return pressLabel6(watched, static_cast<QMouseEvent*>(event));
    default: return false;
    }
}

// A key for this window goes to KeyCommand before the control with the focus
// sees it. Keys the game acts on go no further, so that Space on the focused
// step button makes one step, not two.
bool MainWindow::routeKey(QObject* watched, QKeyEvent* event)
{
    // Whatever the window manager says is active, a key delivered to one of
    // this window's widgets is meant for this window.
    if (!watched->isWidgetType() || static_cast<QWidget*>(watched)->window() != this ||
        QApplication::activeModalWidget() != nullptr || QApplication::activePopupWidget() != nullptr) {
        return false;
    }
    // An untaken key climbs to the parents of its receiver; only its first
    // delivery counts.
    QWidget* focus = QApplication::focusWidget();
    QWidget* receiver = focus != nullptr && focus->window() == this ? focus : this;
    if (watched != receiver) {
        return false;
    }
    const int keyCode = virtualKeyCode(*event);
    const bool taken = game_.running() && maze::Game::IsGameKey(keyCode);
    game_.KeyCommand(keyCode, shiftState(event->modifiers()));
    return taken;
}

// Any button turns. The second press of a double click arrives as a double
// click, not as a press, and turns nothing, as in the classic window system.
bool MainWindow::pressLabel6(QObject* watched, QMouseEvent* event)
{
    for (int i = 0; i < 4; ++i) {
        if (watched == Label6[i]) {
            game_.TurnCommand(i, shiftState(event->modifiers()));
            return true;
        }
    }
    return false;
}

// The picture in front tells screen readers what the player sees.
void MainWindow::updateViewDescription()
{
    const QLabel* front = nullptr;
    for (const QObject* child : client_->children()) {
        for (const QLabel* picture : Image1) {
            if (child == picture && !picture->isHidden()) {
                front = picture;
            }
        }
    }
    for (int i = 0; i < 8; ++i) {
        Image1[i]->setAccessibleDescription(Image1[i] == front ? text(kViewDescriptions[i]) : QString());
    }
}

// maze::GameWindow

bool MainWindow::menuEnabled(maze::Menu menu) const
{
    switch (menu) {
    case maze::Menu::START: return START->isEnabled();
    case maze::Menu::Pause: return Pause->isEnabled();
    case maze::Menu::Set_Data: return Set_Data->isEnabled();
    }
    return false;
}

void MainWindow::setMenuEnabled(maze::Menu menu, bool enabled)
{
    switch (menu) {
    case maze::Menu::START: START->setEnabled(enabled); break;
    case maze::Menu::Pause: Pause->setEnabled(enabled); break;
    case maze::Menu::Set_Data: Set_Data->setEnabled(enabled); break;
    }
}

void MainWindow::setLabel3Caption(int index, const std::string& caption)
{
    if (QLabel* label = at(Label3, index)) {
        setCaption(label, QString::fromStdString(caption));
    }
}

void MainWindow::setLabel3Visible(int index, bool visible)
{
    if (QLabel* label = at(Label3, index)) {
        label->setVisible(visible);
    }
}

void MainWindow::setLabel4Caption(int index, const std::string& caption)
{
    if (QLabel* label = at(Label4, index)) {
        setCaption(label, QString::fromStdString(caption));
    }
}

void MainWindow::setLabel4FontSize(int index, double points)
{
    if (QLabel* label = at(Label4, index)) {
        label->setFont(designFont(text(kGothic), points));
        if (label->property("sizesItself").toBool()) {
            sizeToCaption(label);
        }
    }
}

void MainWindow::setLabel4Visible(int index, bool visible)
{
    if (QLabel* label = at(Label4, index)) {
        label->setVisible(visible);
    }
}

void MainWindow::setLabel6Background(int index, maze::Rgb colour)
{
    if (QLabel* label = at(Label6, index)) {
        setColour(label, QPalette::Window, colourOf(colour));
    }
}

void MainWindow::setLabel8Caption(int index, const std::string& caption)
{
    if (QLabel* label = at(Label8, index)) {
        setCaption(label, QString::fromStdString(caption));
    }
}

void MainWindow::setImage1Visible(int index, bool visible)
{
    if (QLabel* picture = at(Image1, index)) {
        picture->setVisible(visible);
        updateViewDescription();
    }
}

void MainWindow::raiseImage1(int index)
{
    if (QLabel* picture = at(Image1, index)) {
        picture->raise();
        updateViewDescription();
    }
}

void MainWindow::repaintImage1(int index)
{
    if (QLabel* picture = at(Image1, index)) {
        picture->repaint();
    }
}

maze::PixelRect MainWindow::picture1Geometry() const
{
    const QRect place = Picture1->geometry();
    return {place.x(), place.y(), place.width(), place.height()};
}

void MainWindow::resizePicture1(int width, int height)
{
    Picture1->resize(std::max(0, width), std::max(0, height));
}

void MainWindow::restorePicture1Size()
{
    Picture1->resize(twips(kMapSide), twips(kMapSide));
}

void MainWindow::setPicture1Visible(bool visible)
{
    if (visible) {
        Picture1->raise();
    }
    Picture1->setVisible(visible);
}

maze::Canvas& MainWindow::map() { return *Picture1; }

void MainWindow::setShape1Visible(bool visible) { Shape1->setVisible(visible); }

int MainWindow::label1Height(int index) const
{
    const QLabel* label = at(Label1, index);
    return label != nullptr ? label->height() : 0;
}

void MainWindow::moveLabel1(int index, int left, int top)
{
    if (QLabel* label = at(Label1, index)) {
        label->move(left, top);
    }
}

void MainWindow::setImage2Visible(int index, bool visible)
{
    if (QLabel* marker = at(Image2, index)) {
        marker->setVisible(visible);
    }
}

void MainWindow::setImage2Geometry(int index, int left, int top, int width, int height)
{
    if (QLabel* marker = at(Image2, index)) {
        marker->setGeometry(left, top, std::max(0, width), std::max(0, height));
    }
}

void MainWindow::moveImage2(int index, int left, int top)
{
    if (QLabel* marker = at(Image2, index)) {
        marker->move(left, top);
    }
}

int MainWindow::image2Left(int index) const
{
    const QLabel* marker = at(Image2, index);
    return marker != nullptr ? marker->x() : 0;
}

void MainWindow::repaintImage2(int index)
{
    if (QLabel* marker = at(Image2, index)) {
        marker->repaint();
    }
}

maze::TextPanel& MainWindow::picture5() { return *Picture5; }

maze::TextPanel& MainWindow::picture2() { return *Picture2; }

maze::TextPanel& MainWindow::picture3() { return *Picture3; }

// Nothing is ever drawn on the position panel; its labels are controls.
void MainWindow::clearPicture4() { Picture4->update(); }

void MainWindow::setTimer1Enabled(bool enabled)
{
    if (enabled) {
        Timer1->start();
    } else {
        Timer1->stop();
    }
}

// WindowColours

void MainWindow::setBackgroundColour(std::optional<maze::Rgb> colour)
{
    setColour(client_, QPalette::Window,
              colour ? colourOf(*colour) : systemColour(QPalette::Window));
}

void MainWindow::setLabel1TextColour(int index, maze::Rgb colour)
{
    if (QLabel* label = at(Label1, index)) {
        setColour(label, QPalette::WindowText, colourOf(colour));
    }
}

}  // namespace ui

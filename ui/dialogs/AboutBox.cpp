// Form3: the About box, and the hidden map toggle on its author line.
#include "ui/dialogs/AboutBox.h"

#include <QCloseEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPushButton>

#include "play/Game.h"
#include "ui/controls/KeyMap.h"
#include "ui/controls/Layout.h"
#include "ui/controls/WindowFit.h"

namespace ui {

namespace {

// The outlines, black on the box's light grey: the title's rounded, the author's square.
// clang-format off
constexpr ShapeDesign kTitleFrame{.name = "Shape1", .kind = Shape::Kind::RoundedRectangle,
                                  .place = {240, 72, 3180, 732}, .ink = kDesignedInk};
constexpr ShapeDesign kAuthorFrame{.name = "Shape2", .kind = Shape::Kind::Rectangle,
                                   .place = {720, 864, 2508, 780}, .ink = kDesignedInk};

// See-through on the box's light grey, in the designed ink.
constexpr LabelDesign kTitle{.name = "Label1_0", .place = {288, 144, 2028, 312},
                             .caption = QT_TRANSLATE_NOOP("Layout", "迷路(Ver 1.00)"), .text = kDesignedInk,
                             .face = Face::Mincho, .points = 12, .weight = Weight::Bold,
                             .align = Align::Centre};
constexpr LabelDesign kVersion{.name = "Label1_1", .place = {1080, 432, 2244, 312},
                               .caption = "32Bit Version", .text = kDesignedInk,
                               .face = Face::Mincho, .points = 12, .weight = Weight::Bold,
                               .align = Align::Centre};
constexpr LabelDesign kAuthor{.name = "Label2", .place = {864, 960, 2280, 612},
                              .caption = QT_TRANSLATE_NOOP("Layout", "迷路ゲーム Dalvo\n© 2026 Dalvo"), .text = kDesignedInk,
                              .face = Face::Times, .points = 12};
// clang-format on

}  // namespace

AboutBox::AboutBox(maze::Game& game, QWidget* parent)
    : AboutBox([&game](int button, int shift) { game.ToggleMap(button, shift); }, parent)
{
}

AboutBox::AboutBox(MapToggle toggle, QWidget* parent)
    : DesignedDialog(parent, "Form3", {1404, 1236, 3492, 2208}), toggle_(std::move(toggle))
{
    QPalette grey = palette();
    grey.setColor(QPalette::Window, colourOf(maze::colour::Grey));
    setPalette(grey);
    setAutoFillBackground(true);

    makeShape(this, kTitleFrame);
    makeShape(this, kAuthorFrame);

    makeLabel(this, kTitle);
    makeLabel(this, kVersion);
    Label2 = makeLabel(this, kAuthor);
    Label2->installEventFilter(this);

    auto* image1 = new QLabel(this);
    image1->setObjectName(QStringLiteral("Image1"));
    image1->setGeometry(twipsRect(180, 1152, 384, 384));
    image1->setScaledContents(true);
    image1->setPixmap(iconPicture(image1->size()));

    auto* command1 = Command1 = new QPushButton(QStringLiteral("OK"), this);
    command1->setObjectName(QStringLiteral("Command1"));
    command1->setGeometry(twipsRect(1692, 1764, 1575, 315));
    command1->setFont(designFont(Face::Times, 12));
    connect(command1, &QPushButton::clicked, this, &QDialog::accept);
    keepDesignedSize(this);
}

bool AboutBox::eventFilter(QObject* watched, QEvent* event)
{
    // Only the press itself counts, as a button-down event; the second press
    // of a double click comes as a double click and is not one.
    if (watched == Label2 && event->type() == QEvent::MouseButtonPress) {
        const auto* mouse = static_cast<QMouseEvent*>(event);
        const int button = buttonCode(mouse->button());
        if (button != 0 && toggle_) {
            toggle_(button, shiftState(mouse->modifiers()));
        }
    }
    return QDialog::eventFilter(watched, event);
}

void AboutBox::closeEvent(QCloseEvent* event)
{
    // The box asks for no close button; where one is drawn all the same, its
    // press is the box's own way out. A close from the program stays refused.
    if (event->spontaneous()) {
        Command1->click();
    }
    DesignedDialog::closeEvent(event);
}

}  // namespace ui

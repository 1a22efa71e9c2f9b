// The pieces the game's windows are made of: the designed faces, labels placed
// from their layout entries, outlines, the game's icon, and dialogs that only
// their own buttons end.
#pragma once

#include <optional>

#include <QAccessible>
#include <QColor>
#include <QDialog>
#include <QFont>
#include <QIcon>
#include <QPalette>
#include <QPixmap>
#include <QString>
#include <QWidget>

#include "model/GameState.h"
#include "model/Palette.h"
#include "ui/controls/Layout.h"
#include "ui/controls/Shapes.h"

class QCloseEvent;
class QKeyEvent;
class QLabel;

namespace ui {

// The faces of the layout (Face, Weight, designFont) are in Layout.h.
// The main window's default font: its labels without a face and the two dumps.
QFont windowFont();

// A place and size in twips.
struct TwipsBox {
    double left = 0;
    double top = 0;
    double width = 0;
    double height = 0;
};
QRect twipsRect(const TwipsBox& box);

// What lies behind a label's caption.
struct Fill {
    enum class Kind { None, Window, Colour };
    Kind kind = Kind::None;
    maze::Rgb colour = 0;
};
inline constexpr Fill kSeeThrough{};
// The background of the window the label lies on, covering what runs behind it.
inline constexpr Fill kWindowFill{Fill::Kind::Window, 0};
constexpr Fill filled(maze::Rgb colour)
{
    return {Fill::Kind::Colour, colour};
}

enum class Align { Left, Centre };
// A label that sizes itself takes the width of its caption; a centred one
// keeps its designed centre.
enum class Sizing { Fixed, ToCaption };
enum class Border { None, Box };
enum class Visibility { Shown, Hidden };

using maze::kDesignedInk;

// One label of a layout; the name is the control's name in the layout.
struct LabelDesign {
    const char* name = "";
    TwipsBox place;
    const char* caption = "";
    Fill background = kSeeThrough;
    // std::nullopt: the designed ink on a colour of the label's own, else the
    // system's window-text colour, which suits a ground in the system's
    // colours. A see-through label on a designed ground names its colour.
    std::optional<maze::Rgb> text = std::nullopt;
    Face face = Face::Window;
    double points = 0;
    Weight weight = Weight::Normal;
    Align align = Align::Left;
    Sizing sizing = Sizing::Fixed;
    Border border = Border::None;
    Visibility visibility = Visibility::Shown;
};

QLabel* makeLabel(QWidget* parent, const LabelDesign& design);
// A caption, name or title of a layout table in the player's language.
QString layoutText(const char* source);
// Sets the caption; a label that sizes itself takes the new caption's size.
void setCaption(QLabel* label, const QString& caption);
// Sets the font; a label that sizes itself takes the size of its caption in it.
void setCaptionFont(QLabel* label, const QFont& font);

// The colour the system gives a role of the active palette.
QColor systemColour(QPalette::ColorRole role);
// The designed ink on a ground of a fixed colour: black, or white where black
// would not read (a dark ground).
QColor inkOn(const QColor& ground);
void setColour(QWidget* widget, QPalette::ColorRole role, const QColor& colour);

// One outline of a layout, drawn beneath the controls; the border is in
// pixels. Without an ink of its own it takes the window-text colour.
struct ShapeDesign {
    const char* name = "";
    Shape::Kind kind = Shape::Kind::Rectangle;
    int border = 1;
    TwipsBox place;
    const char* accessibleName = "";
    std::optional<maze::Rgb> ink = std::nullopt;
};

Shape* makeShape(QWidget* parent, const ShapeDesign& design);

// A screen reader hears of every change of a name or description, so these
// set one only when it differs from the one the control has.
void setAccessibleNameIfChanged(QWidget* widget, const QString& name);
void setAccessibleDescriptionIfChanged(QWidget* widget, const QString& description);

// Adds a maker of screen-reader interfaces, the first time it is asked for;
// later calls with the same maker change nothing.
void installAccessibleFactoryOnce(QAccessible::InterfaceFactory factory);

// The game's icon at both densities.
QIcon gameIcon();
// The icon's picture at a size, the @2x drawing on high-density screens.
QPixmap iconPicture(QSize size);

// A dialog of the game: titled "迷路", fixed at its designed size and place on
// the screen, without a close box. Escape and a close from the window system
// are refused, so that only the dialog's own buttons end it.
class DesignedDialog : public QDialog {
    Q_OBJECT
public:
    DesignedDialog(QWidget* parent, const char* name, const TwipsBox& place);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
};

}  // namespace ui

// Designed labels, outlines, the icon and the dialogs that only their buttons end.
#include "ui/controls/DesignedControls.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include <QApplication>
#include <QCloseEvent>
#include <QFontMetrics>
#include <QKeyEvent>
#include <QLabel>
#include <QStringList>

#include "model/Rounding.h"
#include "ui/controls/Layout.h"
#include "ui/controls/Shapes.h"

namespace ui {

namespace {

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

bool sizesItself(const QLabel* label)
{
    return label->property("sizesItself").toBool();
}

// A one-line caption whose descenders would hang below its label (English
// captions in the wider stand-in faces) is raised by what hangs, rounded up
// so that it also fits when drawn at a higher density, as far as the room
// above its glyphs allows. A caption that fits stays where it is. Framed
// labels are left alone: their frame lives in the contents margins.
int liftFor(const QLabel* label)
{
    const QString caption = label->text();
    if (caption.isEmpty() || caption.contains(QLatin1Char('\n')) || label->frameWidth() != 0) {
        return 0;
    }
    const QFontMetricsF metrics(label->font());
    const QRectF ink = metrics.tightBoundingRect(caption);
    const double below = metrics.ascent() + ink.bottom() - label->height();
    const double above = metrics.ascent() + ink.top();
    if (below <= 0) {
        return 0;
    }
    return std::max(0, static_cast<int>(std::min(std::ceil(below), std::floor(above))));
}

void keepInkInside(QLabel* label)
{
    const int lift = liftFor(label);
    if (lift == label->property("captionLift").toInt()) {
        return;
    }
    label->setProperty("captionLift", lift);
    // Qt otherwise takes each margin as at least the screen's safe area, none
    // of which may be negative.
    label->setAttribute(Qt::WA_ContentsMarginsRespectsSafeArea, false);
    label->setContentsMargins(0, -lift, 0, 0);
}

// Keeps a label's caption inside it when the label's font changes, as it
// does when the window's font is set after the label was made.
class InkKeeper : public QObject {
public:
    using QObject::QObject;
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::FontChange) {
            keepInkInside(static_cast<QLabel*>(watched));
        }
        return false;
    }
};

}  // namespace

QFont windowFont()
{
    return designFont(Face::Window, 9);
}

QRect twipsRect(const TwipsBox& box)
{
    return twipsRect(box.left, box.top, box.width, box.height);
}

QColor systemColour(QPalette::ColorRole role)
{
    return QApplication::palette().color(QPalette::Active, role);
}

QColor inkOn(const QColor& ground)
{
    // Black reads better than white wherever the ground's relative luminance
    // lies above 0.179: there (L + 0.05) / 0.05 exceeds 1.05 / (L + 0.05).
    auto linear = [](double channel) {
        return channel <= 0.04045 ? channel / 12.92 : std::pow((channel + 0.055) / 1.055, 2.4);
    };
    const double luminance =
        0.2126 * linear(ground.redF()) + 0.7152 * linear(ground.greenF()) + 0.0722 * linear(ground.blueF());
    return luminance > 0.179 ? colourOf(maze::colour::Black) : colourOf(maze::colour::White);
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
    label->setObjectName(QString::fromUtf8(design.name));
    label->setTextFormat(Qt::PlainText);
    label->setGeometry(twipsRect(design.place));
    label->setAlignment(Qt::AlignTop | (design.align == Align::Centre ? Qt::AlignHCenter : Qt::AlignLeft));
    if (design.face != Face::Window) {
        label->setFont(designFont(design.face, design.points, design.weight));
    }
    switch (design.background.kind) {
    case Fill::Kind::None: break;
    case Fill::Kind::Colour:
        setColour(label, QPalette::Window, colourOf(design.background.colour));
        label->setAutoFillBackground(true);
        break;
    case Fill::Kind::Window: label->setAutoFillBackground(true); break;
    }
    const bool ownGround = design.background.kind == Fill::Kind::Colour;
    setColour(label, QPalette::WindowText,
              design.text ? colourOf(*design.text)
              : ownGround ? colourOf(kDesignedInk)
                          : systemColour(QPalette::WindowText));
    if (design.border == Border::Box) {
        label->setFrameStyle(QFrame::Box | QFrame::Plain);
        label->setLineWidth(1);
        // Qt indents the caption of a framed label by half an "x" from the
        // edge it is aligned to, which pushes a caption that fills its box
        // (F(8) and the other direction labels) past the bottom edge. The
        // caption stands right inside the box instead, as designed.
        label->setIndent(0);
    }
    const bool sizing = design.sizing == Sizing::ToCaption;
    label->setProperty("sizesItself", sizing);
    if (sizing && design.align == Align::Centre) {
        label->setProperty("designCentre", (design.place.left + design.place.width / 2) / kTwipsPerPixel);
    }
    setCaption(label, layoutText(design.caption));
    label->installEventFilter(new InkKeeper(label));
    label->setVisible(design.visibility == Visibility::Shown);
    return label;
}

QString layoutText(const char* source)
{
    return QCoreApplication::translate("Layout", source);
}

void setCaption(QLabel* label, const QString& caption)
{
    label->setText(caption);
    if (sizesItself(label)) {
        sizeToCaption(label);
    }
    keepInkInside(label);
}

void setCaptionFont(QLabel* label, const QFont& font)
{
    label->setFont(font);
    if (sizesItself(label)) {
        sizeToCaption(label);
    }
    keepInkInside(label);
}

Shape* makeShape(QWidget* parent, const ShapeDesign& design)
{
    auto* shape = new Shape(design.kind, design.border, parent);
    shape->setObjectName(QString::fromUtf8(design.name));
    if (*design.accessibleName != '\0') {
        shape->setAccessibleName(layoutText(design.accessibleName));
    }
    shape->setGeometry(twipsRect(design.place));
    if (design.ink) {
        setColour(shape, QPalette::WindowText, colourOf(*design.ink));
    }
    return shape;
}

void setAccessibleNameIfChanged(QWidget* widget, const QString& name)
{
    if (widget->accessibleName() != name) {
        widget->setAccessibleName(name);
    }
}

void setAccessibleDescriptionIfChanged(QWidget* widget, const QString& description)
{
    if (widget->accessibleDescription() != description) {
        widget->setAccessibleDescription(description);
    }
}

void installAccessibleFactoryOnce(QAccessible::InterfaceFactory factory)
{
    static std::vector<QAccessible::InterfaceFactory> installed;
    if (std::find(installed.begin(), installed.end(), factory) != installed.end()) {
        return;
    }
    installed.push_back(factory);
    QAccessible::installFactory(factory);
}

QIcon gameIcon()
{
    QIcon icon;
    icon.addFile(QStringLiteral(":/assets/icon.png"));
    icon.addFile(QStringLiteral(":/assets/icon@2x.png"));
    return icon;
}

QPixmap iconPicture(QSize size)
{
    // QIcon picks the @2x drawing on high-density screens.
    return QIcon(QStringLiteral(":/assets/icon.png")).pixmap(size, qApp->devicePixelRatio());
}

DesignedDialog::DesignedDialog(QWidget* parent, const char* name, const TwipsBox& place)
    : QDialog(parent, Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint)
{
    setObjectName(QString::fromLatin1(name));
    setWindowTitle(QCoreApplication::translate("Layout", "迷路"));
    setFixedSize(twips(place.width), twips(place.height));
    // Its designed place on the screen; nothing moves it later.
    move(twips(place.left), twips(place.top));
}

void DesignedDialog::keyPressEvent(QKeyEvent* event)
{
    if (event->matches(QKeySequence::Cancel)) {
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

void DesignedDialog::closeEvent(QCloseEvent* event)
{
    event->ignore();
}

}  // namespace ui

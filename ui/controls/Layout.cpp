// Twips, design fonts and the stand-in faces for the designed Japanese fonts.
#include "ui/controls/Layout.h"

#include <QStringList>

#include "model/Rounding.h"

namespace ui {

QColor colourOf(maze::Rgb colour)
{
    // Red sits in the lowest byte, so 0x000000FF becomes pure red; the top byte is ignored.
    return QColor(static_cast<int>(colour & 0xFF), static_cast<int>((colour >> 8) & 0xFF),
                  static_cast<int>((colour >> 16) & 0xFF));
}

int twips(double value)
{
    return static_cast<int>(maze::roundHalfEven(value / kTwipsPerPixel));
}

QRect twipsRect(double left, double top, double width, double height)
{
    // Each value is rounded on its own, so edges can shift by a pixel: left 5 and width 5 both
    // give 0, though 10 twips give 1.
    return QRect(twips(left), twips(top), twips(width), twips(height));
}

// Sets a pixel size, not a point size, so the screen's own dpi cannot alter the text: 12 points
// give 20 pixels, 9 give 15.
QFont designFont(const QString& family, double points, bool bold)
{
    QFont font(family);
    // A point is 1/72 inch; the design screen had 120 pixels to the inch.
    font.setPixelSize(static_cast<int>(maze::roundHalfEven(points * 120.0 / 72.0)));
    font.setBold(bold);
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

QString faceName(Face face)
{
    switch (face) {
    case Face::Mincho: return QStringLiteral("ＭＳ 明朝");
    case Face::PMincho: return QStringLiteral("ＭＳ Ｐ明朝");
    case Face::Times: return QStringLiteral("Times New Roman");
    // Both leave the switch for the shared return below, which also serves any value outside the
    // enum.
    case Face::Gothic:
    case Face::Window: break;
    }
    return QStringLiteral("ＭＳ ゴシック");
}

QFont designFont(Face face, double points, Weight weight)
{
    return designFont(faceName(face), points, weight == Weight::Bold);
}

// The keys come from faceName, so they match the families designFont requests; Window needs no
// entry because it shares Gothic's name.
void installFontSubstitutions()
{
    QFont::insertSubstitutions(faceName(Face::Mincho),
                               {QStringLiteral("IPAMincho"), QStringLiteral("IPAexMincho"),
                                QStringLiteral("Noto Serif CJK JP")});
    QFont::insertSubstitutions(faceName(Face::PMincho),
                               {QStringLiteral("IPAPMincho"), QStringLiteral("IPAexMincho"),
                                QStringLiteral("Noto Serif CJK JP")});
    QFont::insertSubstitutions(faceName(Face::Gothic),
                               {QStringLiteral("IPAGothic"), QStringLiteral("IPAexGothic"),
                                QStringLiteral("Noto Sans CJK JP")});
    // The second face has Japanese glyphs, which text in this face can need, as the About box's
    // author line does.
    QFont::insertSubstitutions(faceName(Face::Times),
                               {QStringLiteral("Liberation Serif"), QStringLiteral("IPAPMincho")});
}

}  // namespace ui

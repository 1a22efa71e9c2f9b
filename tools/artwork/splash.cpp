// The splash picture: the open corridor of the views with the title and "32 Bit Version"
// written over it in outlined letters.
#include <functional>

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QString>

#include "Drawings.h"

namespace {

void outlinedText(QPainter& painter, const QPainterPath& path, double scale)
{
    painter.save();
    painter.translate(1.6 * scale, 1.8 * scale);
    painter.fillPath(path, QColor(0, 0, 0, 150));
    painter.strokePath(path,
                       QPen(QColor(0, 0, 0, 150), 3.0 * scale, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    painter.restore();
    painter.strokePath(path, QPen(QColor(0x18, 0x18, 0x1c), 2.6 * scale, Qt::SolidLine, Qt::RoundCap,
                                  Qt::RoundJoin));
    painter.fillPath(path, Qt::white);
}

QPainterPath centredText(const QString& text, const QFont& font, double centreX, double baseline)
{
    QPainterPath path;
    path.addText(0, 0, font, text);
    const QRectF box = path.boundingRect();
    path.translate(centreX - box.center().x(), baseline);
    return path;
}

// The English title's size and baseline at scale 1.
constexpr int kEnglishTitlePixels = 58;
constexpr double kEnglishTitleBaseline = 85.0;

// The corridor and the two lines under the title, with the title drawn by `title` between.
QImage drawSplashWith(int scale, const std::function<void(QPainter&, double)>& title)
{
    const int size = 200 * scale;
    QImage image = drawCorridor(size);
    QPainter painter(&image);
    painter.setRenderHint(QPainter::Antialiasing);
    title(painter, size / 2.0);

    QFont latin(QStringLiteral("Liberation Serif"));
    latin.setItalic(true);
    latin.setBold(true);
    latin.setPixelSize(27 * scale);
    outlinedText(painter, centredText(QStringLiteral("32 Bit"), latin, size / 2.0, 142.0 * scale), scale);
    outlinedText(painter, centredText(QStringLiteral("Version"), latin, size / 2.0, 172.0 * scale), scale);
    return image;
}

}  // namespace

QImage drawSplash(int scale)
{
    return drawSplashWith(scale, [scale](QPainter& painter, double centreX) {
        QFont title;
        title.setFamilies({QStringLiteral("IPAexMincho"), QStringLiteral("IPAMincho"),
                           QStringLiteral("IPAPMincho"), QStringLiteral("IPAGothic")});
        title.setPixelSize(84 * scale);
        outlinedText(painter, centredText(QStringLiteral("迷路"), title, centreX, 94.0 * scale), scale);
    });
}

QImage drawEnglishSplash(int scale)
{
    return drawSplashWith(scale, [scale](QPainter& painter, double centreX) {
        // Upright serif capitals as wide as the two Japanese characters, and as light.
        QFont title(QStringLiteral("Liberation Serif"));
        title.setPixelSize(kEnglishTitlePixels * scale);
        title.setLetterSpacing(QFont::AbsoluteSpacing, 2.0 * scale);
        outlinedText(painter,
                     centredText(QStringLiteral("MAZE"), title, centreX, kEnglishTitleBaseline * scale),
                     scale);
    });
}

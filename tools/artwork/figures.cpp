// The seal markers that walk the map after the goal. They are drawn on a 32-unit grid and
// scaled, so the @2x pictures are drawn afresh rather than enlarged.
#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPainterPath>
#include <QPen>

#include "Drawings.h"

namespace {

const QColor kInk(0x1c, 0x1e, 0x24);
const QColor kCoat(0x8e, 0x96, 0x9e);
const QColor kCoatDark(0x6c, 0x74, 0x7c);
const QColor kBelly(0xcc, 0xd2, 0xd8);
const QColor kTongue(0xe0, 0x22, 0x22);

QPen inkPen(double width)
{
    return QPen(kInk, width, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin);
}

void outlined(QPainter& p, const QPainterPath& path, const QColor& fill, double width = 1.5)
{
    p.setPen(inkPen(width));
    p.setBrush(fill);
    p.drawPath(path);
}

QPainterPath ellipse(double cx, double cy, double rx, double ry)
{
    QPainterPath path;
    path.addEllipse(QPointF(cx, cy), rx, ry);
    return path;
}

// Side view: lying on its belly, tail flippers to the lower left, head up on the right.
void sealFromSide(QPainter& p, bool fine)
{
    QPainterPath tail;
    tail.moveTo(6.5, 25.0);
    tail.lineTo(1.2, 21.0);
    tail.quadTo(1.6, 24.6, 3.2, 26.4);
    tail.quadTo(1.0, 28.6, 1.0, 30.6);
    tail.lineTo(7.5, 28.6);
    tail.closeSubpath();
    outlined(p, tail, kCoatDark);

    QPainterPath body;
    body.moveTo(4.5, 26.0);
    body.cubicTo(10.0, 25.0, 14.0, 20.0, 17.5, 14.0);
    body.lineTo(25.0, 14.0);
    body.cubicTo(28.5, 19.0, 26.5, 29.2, 17.0, 29.2);
    body.lineTo(7.0, 29.2);
    body.cubicTo(5.0, 29.2, 4.0, 27.4, 4.5, 26.0);
    body.closeSubpath();
    const QPainterPath head = ellipse(22.2, 10.4, 5.6, 5.2).united(ellipse(26.8, 12.2, 3.6, 2.5));
    const QPainterPath seal = body.united(head);
    outlined(p, seal, kCoat);

    // The pale underside, from the chin down the chest and along the belly.
    p.save();
    p.setClipPath(seal);
    p.setPen(Qt::NoPen);
    p.setBrush(kBelly);
    p.drawPath(ellipse(18.5, 29.0, 10.5, 3.6).united(ellipse(26.8, 19.5, 2.4, 6.0)));
    p.restore();
    p.setBrush(Qt::NoBrush);
    p.setPen(inkPen(1.5));
    p.drawPath(seal);

    QPainterPath flipper;
    flipper.moveTo(17.0, 22.5);
    flipper.cubicTo(15.5, 25.5, 13.5, 28.0, 11.5, 30.2);
    flipper.lineTo(19.5, 28.0);
    flipper.closeSubpath();
    outlined(p, flipper, kCoatDark, 1.2);

    p.setPen(Qt::NoPen);
    p.setBrush(kInk);
    p.drawEllipse(QPointF(23.2, 9.0), 1.2, 1.2);    // eye
    p.drawEllipse(QPointF(29.8, 11.4), 1.0, 0.85);  // nose
    p.setPen(inkPen(0.9));
    p.drawLine(QPointF(29.4, 13.3), QPointF(26.8, 13.9));  // shut mouth
    if (!fine) {
        return;  // too small to show at the plain size
    }
    p.setPen(Qt::NoPen);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(23.6, 8.6), 0.35, 0.35);
    p.setPen(inkPen(0.35));
    p.drawLine(QPointF(28.0, 12.6), QPointF(31.4, 13.8));  // whiskers
    p.drawLine(QPointF(27.6, 13.0), QPointF(30.8, 15.2));
}

QPainterPath frontFlipper(double side)
{
    QPainterPath path;
    path.moveTo(16.0 + 6.0 * side, 18.0);
    path.cubicTo(16.0 + 11.0 * side, 19.0, 16.0 + 14.5 * side, 22.0, 16.0 + 15.2 * side, 25.0);
    path.quadTo(16.0 + 11.5 * side, 26.0, 16.0 + 6.5 * side, 24.0);
    path.closeSubpath();
    return path;
}

// Pale muzzle, open mouth with the tongue hanging out, eyes and nose.
void frontFace(QPainter& p, bool fine)
{
    p.setPen(Qt::NoPen);
    p.setBrush(kBelly);
    p.drawEllipse(QPointF(18.0, 12.4), 3.4, 2.2);
    outlined(p, ellipse(18.0, 14.5, 1.9, 1.1), kInk, 0.5);
    QPainterPath tongue;
    tongue.moveTo(16.7, 14.5);
    tongue.lineTo(19.3, 14.5);
    tongue.cubicTo(19.6, 16.8, 19.0, 18.2, 18.1, 18.2);
    tongue.cubicTo(17.2, 18.2, 16.5, 16.8, 16.7, 14.5);
    outlined(p, tongue, kTongue, 0.7);

    p.setPen(Qt::NoPen);
    p.setBrush(kInk);
    p.drawEllipse(QPointF(14.9, 8.2), 1.15, 1.2);  // eyes
    p.drawEllipse(QPointF(20.9, 8.2), 1.15, 1.2);
    p.drawEllipse(QPointF(18.0, 11.3), 1.2, 0.85);  // nose
    if (!fine) {
        return;
    }
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(15.25, 7.85), 0.35, 0.35);
    p.drawEllipse(QPointF(21.25, 7.85), 0.35, 0.35);
    p.setPen(inkPen(0.35));
    for (double side : {-1.0, 1.0}) {  // whiskers
        p.drawLine(QPointF(18.0 + 2.2 * side, 12.4), QPointF(18.0 + 6.2 * side, 11.6));
        p.drawLine(QPointF(18.0 + 2.2 * side, 13.0), QPointF(18.0 + 6.0 * side, 13.6));
    }
}

// Facing the viewer, head turned a little to its right, tongue out, front flippers spread.
void sealFromFront(QPainter& p, bool fine)
{
    QPainterPath tail;
    tail.moveTo(12.0, 28.0);
    tail.lineTo(8.0, 31.0);
    tail.lineTo(24.0, 31.0);
    tail.lineTo(20.0, 28.0);
    tail.closeSubpath();
    outlined(p, tail, kCoatDark, 1.2);

    outlined(p, frontFlipper(-1.0), kCoatDark, 1.2);
    outlined(p, frontFlipper(1.0), kCoatDark, 1.2);

    const QPainterPath body = ellipse(16.0, 22.0, 8.2, 7.6).united(ellipse(16.5, 15.5, 6.0, 5.0));
    const QPainterPath head = ellipse(18.4, 9.6, 6.4, 5.9);
    const QPainterPath seal = body.united(head);
    outlined(p, seal, kCoat);
    p.save();
    p.setClipPath(seal);
    p.setPen(Qt::NoPen);
    p.setBrush(kBelly);
    p.drawPath(ellipse(16.0, 24.0, 5.2, 5.6));
    p.restore();
    p.setBrush(Qt::NoBrush);
    p.setPen(inkPen(1.5));
    p.drawPath(seal);

    // The face sits right of the head's middle: the head is turned a little to its right.
    p.save();
    p.translate(1.6, 0.0);
    frontFace(p, fine);
    p.restore();
}

}  // namespace

QImage drawSeal(int index, int scale)
{
    QImage image = transparentCanvas(32 * scale);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.scale(scale, scale);
    if (index >= 2) {  // the mirror pictures: head on the left
        p.translate(32, 0);
        p.scale(-1, 1);
    }
    if (index % 2 == 0) {
        sealFromSide(p, scale >= 2);
    } else {
        sealFromFront(p, scale >= 2);
    }
    return image;
}

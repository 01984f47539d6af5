/*
 * Paints the menu's apple picture on a 200 by 200 white image: a red body, a translucent
 * highlight, then the stem and leaf, each drawn after what it overlaps so it shows on top.
 */
#include <QPainterPath>

#include "art.h"

namespace art {

QImage apple() {
    QImage image(200, 200, QImage::Format_RGB32);
    image.fill(QColor(255, 255, 255));
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);

    QPainterPath body;
    body.moveTo(100, 58);
    body.cubicTo(130, 36, 182, 50, 178, 110);
    body.cubicTo(174, 160, 140, 190, 118, 184);
    body.cubicTo(108, 181, 92, 181, 82, 184);
    body.cubicTo(60, 190, 26, 160, 22, 110);
    body.cubicTo(18, 50, 70, 36, 100, 58);
    // The shading's centre sits up and left of the middle, so the lit side is the upper left and
    // the colour darkens toward the far edge.
    QRadialGradient flesh(QPointF(75, 85), 120);
    flesh.setColorAt(0, QColor(255, 110, 90));
    flesh.setColorAt(0.5, QColor(206, 24, 28));
    flesh.setColorAt(1, QColor(120, 8, 12));
    p.setPen(QPen(QColor(100, 10, 10), 2));
    p.setBrush(flesh);
    p.drawPath(body);

    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 120));
    p.drawEllipse(QRectF(52, 72, 22, 36));

    p.setPen(QPen(QColor(90, 55, 20), 6, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(100, 60), QPointF(106, 22));
    QPainterPath leaf;
    leaf.moveTo(108, 36);
    leaf.cubicTo(124, 14, 150, 14, 160, 24);
    leaf.cubicTo(146, 40, 124, 44, 108, 36);
    p.setPen(QPen(QColor(30, 90, 20), 2));
    p.setBrush(QColor(70, 160, 50));
    p.drawPath(leaf);
    return image;
}

}  // namespace art

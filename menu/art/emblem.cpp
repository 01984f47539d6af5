/*
 * Draws the emblem into any box of the painter: a shaded ring, an open book with ruled pages and a
 * quill across it. They are laid out on a 100 by 100 grid scaled to the box, and drawn in that
 * order so later parts cover earlier ones. The painter's state is restored at the end.
 */
#include <QPainterPath>

#include "art.h"

namespace art {

void draw_emblem(QPainter &p, const QRectF &box) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.translate(box.topLeft());
    // A box that is not square stretches the picture; a 140-wide box makes each unit 1.4 pixels, a
    // 32-wide one 0.32.
    p.scale(box.width() / 100.0, box.height() / 100.0);

    // The ring.
    QRadialGradient glow(QPointF(50, 40), 60);
    glow.setColorAt(0, QColor(255, 248, 220));
    glow.setColorAt(1, QColor(236, 200, 120));
    p.setPen(QPen(QColor(120, 70, 20), 4));
    p.setBrush(glow);
    // Inset by 4 so the 4-wide outline, half of which lies outside the circle, stays within the
    // 100 square.
    p.drawEllipse(QRectF(4, 4, 92, 92));

    // The open book: two pages meeting at the spine.
    p.setPen(QPen(QColor(60, 40, 30), 2));
    p.setBrush(QColor(255, 255, 250));
    QPainterPath left;
    left.moveTo(50, 70);
    left.cubicTo(40, 62, 26, 62, 18, 66);
    left.lineTo(18, 40);
    left.cubicTo(26, 36, 40, 36, 50, 44);
    left.closeSubpath();
    QPainterPath right;
    right.moveTo(50, 70);
    right.cubicTo(60, 62, 74, 62, 82, 66);
    right.lineTo(82, 40);
    right.cubicTo(74, 36, 60, 36, 50, 44);
    right.closeSubpath();
    p.drawPath(left);
    p.drawPath(right);
    p.setPen(QPen(QColor(150, 150, 170), 1.2));
    for (int i = 0; i < 3; ++i) {
        p.drawLine(QPointF(24, 47 + 6 * i), QPointF(44, 50 + 6 * i));
        p.drawLine(QPointF(56, 50 + 6 * i), QPointF(76, 47 + 6 * i));
    }

    // The quill, slanting across the book.
    QPainterPath feather;
    feather.moveTo(38, 80);
    feather.cubicTo(46, 50, 62, 26, 80, 14);
    feather.cubicTo(76, 32, 62, 56, 40, 78);
    feather.closeSubpath();
    QLinearGradient vane(QPointF(40, 80), QPointF(80, 14));
    vane.setColorAt(0, QColor(30, 70, 140));
    vane.setColorAt(1, QColor(110, 170, 230));
    p.setPen(QPen(QColor(20, 40, 90), 1.5));
    p.setBrush(vane);
    p.drawPath(feather);
    p.setPen(QPen(QColor(20, 20, 30), 2.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(34, 88), QPointF(76, 20));
    p.restore();
}

}  // namespace art

// A flower in cross-section for the label-the-parts quiz. The quiz puts its
// empty answer fields over the picture (stretched to 795 x 475, the size it
// is drawn at), so the parts carry no names: each part has a leader line that
// ends at the place of its answer field, drawn as an empty label box.
#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>

#include "art.h"

namespace lesson_art {
namespace {

// Answer fields (x, y, width; 20 high) and the point of the part each names.
struct Leader {
    QRectF field;
    QPointF part;
};
const Leader kLeaders[] = {
    {{480, 330, 70, 20}, {409, 372}},  // peduncle
    {{215, 330, 70, 20}, {318, 318}},  // sepal
    {{140, 265, 70, 20}, {362, 300}},  // calyx
    {{150, 230, 70, 20}, {292, 214}},  // petal (left)
    {{90, 160, 70, 20}, {346, 217}},   // filament
    {{40, 70, 70, 20}, {305, 116}},    // anther
    {{670, 65, 70, 20}, {414, 89}},    // stigma
    {{530, 10, 80, 20}, {522, 112}},   // petal (right)
    {{665, 130, 70, 20}, {405, 160}},  // style
    {{626, 203, 70, 20}, {428, 242}},  // ovary
    {{658, 239, 80, 20}, {404, 258}},  // ovule
};

QPointF field_anchor(const QRectF &field, QPointF part) {
    if (field.bottom() < part.y() - 60 && field.left() < part.x() && field.right() > part.x() - 40)
        return QPointF(field.center().x(), field.bottom());  // a field above its part
    return part.x() < field.left() ? QPointF(field.left(), field.center().y())
                                   : QPointF(field.right(), field.center().y());
}

void petal(QPainter &p, bool right) {
    const qreal s = right ? -1 : 1;
    QPainterPath path;
    path.moveTo(400 - s * 22, 296);
    path.cubicTo(400 - s * 120, 300, 400 - s * 210, 200, 400 - s * 165, 95);
    path.cubicTo(400 - s * 140, 60, 400 - s * 95, 110, 400 - s * 80, 170);
    path.cubicTo(400 - s * 70, 220, 400 - s * 45, 262, 400 - s * 22, 280);
    path.closeSubpath();
    QLinearGradient shade(400 - s * 30, 290, 400 - s * 170, 90);
    shade.setColorAt(0, QColor(236, 120, 160));
    shade.setColorAt(1, QColor(250, 190, 215));
    p.setPen(QPen(QColor(190, 70, 120), 2));
    p.setBrush(shade);
    p.drawPath(path);
    p.setPen(QPen(QColor(210, 100, 145), 1));
    for (int i = 0; i < 3; ++i) {
        QPainterPath vein;
        vein.moveTo(400 - s * 30, 288);
        vein.cubicTo(400 - s * (90 + i * 20), 260, 400 - s * (140 + i * 10), 190, 400 - s * (150 - i * 8),
                     110 + i * 12);
        p.drawPath(vein);
    }
}

void sepal(QPainter &p, bool right) {
    const qreal s = right ? -1 : 1;
    QPainterPath path;
    path.moveTo(400 - s * 10, 312);
    path.cubicTo(400 - s * 45, 318, 400 - s * 70, 322, 400 - s * 88, 318);
    path.cubicTo(400 - s * 60, 302, 400 - s * 35, 292, 400 - s * 12, 292);
    path.closeSubpath();
    p.setPen(QPen(QColor(40, 100, 40), 1.5));
    p.setBrush(QColor(90, 160, 70));
    p.drawPath(path);
}

void stamen(QPainter &p, bool right) {
    const qreal s = right ? -1 : 1;
    QPainterPath filament;
    filament.moveTo(400 - s * 18, 292);
    filament.cubicTo(400 - s * 50, 250, 400 - s * 60, 190, 400 - s * 84, 124);
    p.setPen(QPen(QColor(215, 175, 70), 4, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(filament);
    p.setPen(QPen(QColor(170, 110, 20), 1.5));
    p.setBrush(QColor(245, 185, 40));
    p.drawEllipse(QPointF(400 - s * 88, 115), 9, 14);
    p.setPen(QPen(QColor(170, 110, 20), 1));
    p.drawLine(QPointF(400 - s * 88, 102), QPointF(400 - s * 88, 128));
}

}  // namespace

QImage flower_section() {
    QImage image = blank(795, 475, QColor(250, 248, 238));
    QPainter p(&image);
    smooth(p);

    // Peduncle with a leaf, and the receptacle on top of it.
    QLinearGradient stem(392, 0, 408, 0);
    stem.setColorAt(0, QColor(60, 130, 50));
    stem.setColorAt(1, QColor(100, 170, 80));
    p.setPen(Qt::NoPen);
    p.setBrush(stem);
    p.drawRect(QRectF(392, 305, 16, 170));
    QPainterPath leaf;
    leaf.moveTo(400, 420);
    leaf.cubicTo(360, 380, 300, 390, 270, 410);
    leaf.cubicTo(310, 440, 370, 440, 400, 425);
    p.setBrush(QColor(90, 160, 70));
    p.setPen(QPen(QColor(40, 100, 40), 1.5));
    p.drawPath(leaf);

    petal(p, false);
    petal(p, true);
    sepal(p, false);
    sepal(p, true);
    p.setBrush(QColor(120, 175, 80));
    p.drawEllipse(QPointF(400, 300), 34, 16);  // receptacle
    stamen(p, false);
    stamen(p, true);

    // Pistil: ovary with its ovules, style, stigma.
    QRadialGradient ovary(QPointF(392, 240), 40);
    ovary.setColorAt(0, QColor(200, 230, 150));
    ovary.setColorAt(1, QColor(130, 185, 90));
    p.setPen(QPen(QColor(60, 120, 50), 2));
    p.setBrush(ovary);
    p.drawEllipse(QPointF(400, 250), 30, 38);
    p.setBrush(QColor(250, 245, 220));
    p.setPen(QPen(QColor(150, 140, 90), 1));
    for (int i = 0; i < 4; ++i) p.drawEllipse(QPointF(i % 2 ? 408 : 392, 232 + i * 10), 6, 4.5);
    p.setPen(QPen(QColor(60, 120, 50), 1.5));
    p.setBrush(QColor(160, 200, 110));
    p.drawRect(QRectF(395, 98, 10, 115));
    p.setBrush(QColor(220, 200, 90));
    p.drawEllipse(QPointF(400, 92), 16, 9);

    // Leader lines and the empty label boxes under the answer fields.
    for (const Leader &leader : kLeaders) {
        const QPointF anchor = field_anchor(leader.field, leader.part);
        p.setPen(QPen(QColor(70, 70, 70), 1.2));
        p.drawLine(anchor, leader.part);
        p.setBrush(QColor(70, 70, 70));
        p.drawEllipse(leader.part, 2.5, 2.5);
        p.setBrush(Qt::white);
        p.setPen(QPen(QColor(150, 150, 150), 1, Qt::DashLine));
        p.drawRect(leader.field.adjusted(-2, -2, 2, 2));
    }
    p.setFont(serif(14, false, true));
    p.setPen(QColor(90, 80, 60));
    p.drawText(QPointF(560, 462), QStringLiteral("A flower in cross-section"));
    return image;
}

}  // namespace lesson_art

// The life cycle of a frog. The lesson's text panel covers the picture from
// x = 350 to its right edge, so the cycle itself is drawn in the left 345
// pixels; the rest is a quiet pond that shows only if the panel is absent.
#include <QLinearGradient>
#include <QPainterPath>
#include <QtMath>

#include "art.h"

namespace lesson_art {
namespace {

// Colours shared by the tadpole and frog drawings.
const QColor kFrogGreen(76, 150, 60);
const QColor kDarkGreen(40, 95, 35);
const QColor kTadpole(70, 60, 45);

// Draws a jelly ellipse of 34 by 22, then 14 eggs. Offsets stay within ±24 by ±13, and an egg's
// radius is 6, so every egg stays inside the jelly (24 + 6 < 34, 13 + 6 < 22). The fixed seed
// gives the same clump every time.
void eggs(QPainter &p, QPointF c) {
    p.setPen(QPen(QColor(150, 170, 150), 1));
    p.setBrush(QColor(225, 235, 215, 220));
    p.drawEllipse(c, 34, 22);
    std::mt19937 random(7);
    std::uniform_real_distribution<qreal> d(-1, 1);
    for (int i = 0; i < 14; ++i) {
        const QPointF at = c + QPointF(d(random) * 24, d(random) * 13);
        p.setBrush(QColor(245, 250, 240));
        p.setPen(QPen(QColor(170, 190, 170), 1));
        p.drawEllipse(at, 6, 6);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(30, 30, 30));
        p.drawEllipse(at, 2.5, 2.5);
    }
}

// Drawn in a local frame with the head at the origin, facing left, and the tail reaching x = 50.
// The tail and legs are painted before the body so the body covers their roots.
void tadpole_body(QPainter &p, QPointF c, qreal scale, bool legs) {
    p.save();
    p.translate(c);
    p.scale(scale, scale);
    QPainterPath tail;
    tail.moveTo(8, -5);
    tail.cubicTo(25, -12, 35, 8, 50, -2);
    tail.cubicTo(38, 14, 24, 6, 8, 5);
    p.setPen(Qt::NoPen);
    p.setBrush(kTadpole.lighter(130));
    p.drawPath(tail);
    if (legs) {
        p.setPen(QPen(kTadpole, 3, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(6, 6), QPointF(14, 16));
        p.drawLine(QPointF(14, 16), QPointF(20, 15));
        p.drawLine(QPointF(6, -6), QPointF(14, -16));
        p.drawLine(QPointF(14, -16), QPointF(20, -15));
        p.setPen(Qt::NoPen);
    }
    p.setBrush(kTadpole);
    p.drawEllipse(QPointF(0, 0), 13, 10);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(-6, -4), 3, 3);
    p.setBrush(Qt::black);
    p.drawEllipse(QPointF(-6.5, -4), 1.5, 1.5);
    p.restore();
}

// The tail stub and folded back legs are painted before the body so it overlaps them. The eye
// whites and pupils come after, so they sit on top.
void frog(QPainter &p, QPointF c, qreal scale, bool tail_stub) {
    p.save();
    p.translate(c);
    p.scale(scale, scale);
    p.setPen(QPen(kDarkGreen, 1.5));
    p.setBrush(kFrogGreen);
    if (tail_stub) {
        QPainterPath stub;
        stub.moveTo(14, 4);
        stub.cubicTo(26, 2, 30, 10, 34, 8);
        stub.cubicTo(28, 14, 22, 12, 14, 12);
        p.drawPath(stub);
    }
    // Back legs folded beside the body.
    p.drawEllipse(QPointF(12, 12), 12, 7);
    p.drawEllipse(QPointF(-12, 12), 12, 7);
    p.drawEllipse(QPointF(0, 2), 20, 15);    // body
    p.drawEllipse(QPointF(-13, -10), 7, 7);  // eyes
    p.drawEllipse(QPointF(13, -10), 7, 7);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(-13, -11), 4, 4);
    p.drawEllipse(QPointF(13, -11), 4, 4);
    p.setBrush(Qt::black);
    p.setPen(Qt::NoPen);
    p.drawEllipse(QPointF(-13, -11), 2, 2);
    p.drawEllipse(QPointF(13, -11), 2, 2);
    p.setPen(QPen(kDarkGreen, 1.5));
    p.setBrush(Qt::NoBrush);
    // The arc starts at 200 degrees and sweeps 140, which covers the lower part of the circle and
    // gives a smile.
    p.drawArc(QRectF(-8, -4, 16, 10), 200 * 16, 140 * 16);  // smile
    p.setPen(QPen(kDarkGreen, 3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(-8, 14), QPointF(-10, 22));  // front legs
    p.drawLine(QPointF(8, 14), QPointF(10, 22));
    p.restore();
}

}  // namespace

QImage frog_life_cycle() {
    QImage image = blank(795, 371, QColor(236, 246, 250));
    QPainter p(&image);
    smooth(p);

    // The pond behind the panel.
    QLinearGradient water(350, 0, 350, 371);
    water.setColorAt(0, QColor(200, 228, 240));
    water.setColorAt(1, QColor(120, 175, 200));
    // The water covers from x = 350 for 445 pixels, reaching the right edge at 795.
    p.fillRect(QRectF(350, 0, 445, 371), water);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(90, 160, 80));
    // A 320-degree pie leaves a 40-degree wedge out, giving each lily pad its notch.
    p.drawPie(QRectF(480, 200, 120, 60), 30 * 16, 320 * 16);
    p.drawPie(QRectF(640, 90, 100, 50), 60 * 16, 320 * 16);

    // Title and the cycle on the left.
    caption(p, QPointF(172, 20), QStringLiteral("Life Cycle of a Frog"), sans(18, true), QColor(30, 70, 40));
    p.setPen(QPen(QColor(200, 220, 225), 2, Qt::DashLine));
    p.setBrush(Qt::NoBrush);
    const QPointF centre(172, 200);
    const qreal radius = 118;
    // The loop's vertical radius is 12 less than its horizontal one (118 by 106).
    p.drawEllipse(centre, radius, radius - 12);

    struct Stage {
        qreal degrees;  // clockwise from the top
        const char *label;
    };
    const Stage stages[] = {{0, "1. Eggs (frogspawn)"},
                            {72, "2. Tadpole"},
                            {144, "3. Tadpole with legs"},
                            {216, "4. Froglet"},
                            {288, "5. Adult frog"}};
    QPointF places[5];
    for (int i = 0; i < 5; ++i) {
        // Angles count clockwise from the top: x uses sin and y uses −cos, with the same two radii
        // as the loop, so each stage sits on it. For example, 72° gives (172 + 112.2, 200 − 32.8),
        // about (284, 167).
        const qreal a = qDegreesToRadians(stages[i].degrees);
        places[i] = centre + QPointF(std::sin(a) * radius, -std::cos(a) * (radius - 12));
    }
    // Arrows between neighbours, clockwise, kept clear of the drawings.
    for (int i = 0; i < 5; ++i) {
        // The modulo wraps stage 5 back to the eggs, closing the cycle.
        const QPointF from = places[i], to = places[(i + 1) % 5];
        // Dividing by 1.0 leaves the full chord unchanged. The arrow then covers only its middle
        // 40%, from 30% to 70%.
        const QPointF step = (to - from) / 1.0;
        arrow(p, from + step * 0.30, from + step * 0.70, QColor(200, 110, 40), 3);
    }
    eggs(p, places[0]);
    // Small offsets centre each drawing on its place on the loop. Each caption below is set about
    // 30 to 34 pixels lower, clear of its drawing.
    tadpole_body(p, places[1] + QPointF(-10, 0), 1.0, false);
    tadpole_body(p, places[2] + QPointF(-12, 0), 1.1, true);
    frog(p, places[3], 0.8, true);
    frog(p, places[4], 1.1, false);

    const QFont label = sans(12, true);
    const QColor ink(35, 50, 40), plate(255, 255, 240);
    caption(p, places[0] + QPointF(0, 32), QString::fromLatin1(stages[0].label), label, ink, plate);
    caption(p, places[1] + QPointF(-10, 30), QString::fromLatin1(stages[1].label), label, ink, plate);
    caption(p, places[2] + QPointF(12, 34), QString::fromLatin1(stages[2].label), label, ink, plate);
    caption(p, places[3] + QPointF(-8, 34), QString::fromLatin1(stages[3].label), label, ink, plate);
    caption(p, places[4] + QPointF(22, 34), QString::fromLatin1(stages[4].label), label, ink, plate);
    // The two lines at the loop's centre sit 16 apart.
    caption(p, centre + QPointF(0, 0), QStringLiteral("in water"), sans(11), QColor(60, 110, 140));
    caption(p, centre + QPointF(0, 16), QStringLiteral("-> on land"), sans(11), QColor(60, 110, 140));
    return image;
}

}  // namespace lesson_art

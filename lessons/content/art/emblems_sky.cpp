// The astronomers' emblems.
#include <QLinearGradient>
#include <QRadialGradient>
#include <QtMath>
#include <random>

#include "art.h"
#include "emblem_kit.h"

namespace lesson_art::emblem {
namespace {

// Paints the starry background that most emblems start from: a vertical gradient from dark navy at
// the top to a lighter blue at the bottom, then 45 small stars. The generator is seeded with the
// caller's number, so an emblem gets the same star field every time it is drawn. size() is drawn
// twice per star, so each star gets its own x and y radius between 0.4 and 1.3 and is a tiny
// ellipse rather than a circle.
void night(QPainter &p, unsigned seed) {
    QLinearGradient sky(0, 0, 0, kHeight);
    sky.setColorAt(0, QColor(12, 16, 45));
    sky.setColorAt(1, QColor(35, 45, 95));
    p.fillRect(QRectF(0, 0, kWidth, kHeight), sky);
    std::mt19937 random(seed);
    std::uniform_real_distribution<qreal> x(0, kWidth), y(0, kHeight), size(0.4, 1.3);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(230, 230, 255));
    for (int i = 0; i < 45; ++i) p.drawEllipse(QPointF(x(random), y(random)), size(random), size(random));
}

// Copernicus: the Sun in the middle, the planets circling it.
void sun_centred(QPainter &p) {
    night(p, 1);
    const QPointF sun(131, 93);
    glow(p, sun, 34, QColor(255, 210, 90, 200));
    ball(p, sun, 17, QColor(250, 190, 40));
    // Six nested orbits around the Sun. Each orbit's vertical radius is 0.62 of its horizontal
    // one, which flattens the circles into a tilted view.
    const qreal radii[] = {30, 44, 60, 78, 100, 124};
    const QColor colors[] = {QColor(190, 180, 170), QColor(235, 210, 150), QColor(70, 130, 220),
                             QColor(210, 90, 50),   QColor(220, 180, 130), QColor(220, 200, 140)};
    for (int i = 0; i < 6; ++i) {
        // The 0.62 flattening here matches the one used for the planet's position below, so each
        // planet sits exactly on its own ring.
        orbit(p, sun, radii[i], radii[i] * 0.62, QColor(200, 210, 255, 140), 0, 1);
        // Planets are spread around their rings by stepping the angle 1.9 radians per ring. For
        // example, ring 2 has angle 0.7 + 3.8 = 4.5 rad. Planet size grows from 3 on the innermost
        // ring to 7 on the outermost.
        const qreal angle = 0.7 + i * 1.9;
        ball(p, sun + QPointF(std::cos(angle) * radii[i], std::sin(angle) * radii[i] * 0.62), 3 + i * 0.8,
             colors[i]);
    }
}

// Tycho Brahe: the great quadrant he measured the stars with, and the new star of 1572.
void quadrant(QPainter &p) {
    night(p, 2);
    const QPointF pivot(40, 168);
    p.setPen(QPen(QColor(205, 170, 90), 5));
    p.setBrush(Qt::NoBrush);
    // Angles are given in sixteenths of a degree. The sweep from 0 to 90*16 is the upper-right
    // quarter of a circle of radius 150 centred on the pivot, and the two straight lines below
    // close it into a quadrant.
    p.drawArc(QRectF(pivot.x() - 150, pivot.y() - 150, 300, 300), 0, 90 * 16);
    p.drawLine(pivot, pivot + QPointF(150, 0));
    p.drawLine(pivot, pivot - QPointF(0, 150));
    p.setPen(QPen(QColor(225, 195, 120), 1.5));
    // Nineteen ticks, one every 5 degrees from 0 to 90. The sine is negated because y grows
    // downward. Ticks at multiples of ten run from radius 140 to 152; the others stop at 146.
    for (int degree = 0; degree <= 90; degree += 5) {
        const qreal a = qDegreesToRadians(qreal(degree));
        const QPointF out(std::cos(a), -std::sin(a));
        p.drawLine(pivot + out * 140, pivot + out * (degree % 10 ? 146 : 152));
    }
    // The sighting arm points at the new star.
    const QPointF nova(196, 44);
    p.setPen(QPen(QColor(240, 220, 160), 3));
    // The arm covers 0.78 of the way to the nova. The full distance is about 199, so the arm ends
    // about 44 short of the star, outside the glow's 26 radius.
    p.drawLine(pivot, pivot + (nova - pivot) * 0.78);
    glow(p, nova, 26, QColor(255, 255, 220, 220));
    star(p, nova, 13, 4, 4, QColor(255, 255, 240));
    label(p, QPointF(196, 80), QStringLiteral("1572"), 13, QColor(255, 240, 200), true);
}

// Kepler: a planet on an ellipse with the Sun at one focus, sweeping equal areas.
void ellipse_orbit(QPainter &p) {
    night(p, 3);
    const QPointF centre(131, 93);
    // c is the focal distance: sqrt(112² − 66²) = sqrt(8188), about 90.5. The Sun is placed at the
    // right focus.
    const qreal a = 112, b = 66, c = std::sqrt(a * a - b * b);
    const QPointF sun = centre + QPointF(c, 0);
    // at(t) is the point on the ellipse at parameter t, measured in radians.
    auto at = [&](qreal t) { return centre + QPointF(a * std::cos(t), b * std::sin(t)); };
    // Two shaded sectors fan out from the Sun. The near one spans t from -0.35 to 0.35 (0.7 rad);
    // the far one spans 2.75 to 3.07 (0.32 rad). These spans are fixed values, not computed from
    // the areas.
    for (qreal t0 : {-0.35, 2.75}) {
        QPainterPath sector(sun);
        for (qreal t = t0; t <= t0 + (t0 < 0 ? 0.7 : 0.32); t += 0.02) sector.lineTo(at(t));
        sector.closeSubpath();
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(120, 170, 255, 110));
        p.drawPath(sector);
    }
    orbit(p, centre, a, b, QColor(200, 215, 255), 0, 2);
    glow(p, sun, 24, QColor(255, 210, 90, 200));
    ball(p, sun, 11, QColor(250, 190, 40));
    // The planet sits at t = 0.35, the far edge of the near sector.
    ball(p, at(0.35), 7, QColor(80, 140, 230));
    p.setPen(QPen(QColor(255, 255, 255, 160), 1, Qt::DashLine));
    // A small dashed cross marks the empty focus, the mirror of the Sun at centre − c.
    p.drawLine(centre - QPointF(c, 0) + QPointF(0, -4), centre - QPointF(c, 0) + QPointF(0, 4));
    p.drawLine(centre - QPointF(c + 4, 0), centre - QPointF(c - 4, 0));
}

// Galileo: his telescope and the four moons of Jupiter.
void jupiter_moons(QPainter &p) {
    night(p, 4);
    const QPointF jupiter(150, 52);
    ball(p, jupiter, 17, QColor(215, 175, 130));
    p.setPen(QPen(QColor(150, 100, 70, 160), 2));
    p.drawLine(jupiter + QPointF(-15, -4), jupiter + QPointF(15, -4));
    p.drawLine(jupiter + QPointF(-16, 5), jupiter + QPointF(16, 5));
    // The four moons lie along Jupiter's line. Only the moon at dx 80 passes the dx > 60 test and
    // sits 2 below; the other three sit 1 above.
    for (qreal dx : {-62.0, -36.0, 34.0, 80.0})
        ball(p, jupiter + QPointF(dx, dx > 60 ? 2 : -1), 3.2, QColor(240, 235, 220));
    // The telescope: a long tapering tube on a stand.
    p.save();
    // Inside this save/restore block the tube is drawn in its own rotated frame. The restore
    // happens before the stand is drawn, so the stand's legs are placed in picture coordinates.
    p.translate(70, 150);
    p.rotate(-24);
    QLinearGradient leather(0, -10, 0, 10);
    leather.setColorAt(0, QColor(170, 110, 60));
    leather.setColorAt(1, QColor(100, 60, 30));
    p.setPen(QPen(ink(), 1.5));
    p.setBrush(leather);
    QPolygonF tube;
    // The tube tapers from a half-height of 7 at the eyepiece (x = -50) to 10 at the objective (x
    // = 95). Brass rings cap both ends.
    tube << QPointF(-50, -7) << QPointF(95, -10) << QPointF(95, 10) << QPointF(-50, 7);
    p.drawPolygon(tube);
    p.setBrush(QColor(205, 170, 90));
    p.drawRect(QRectF(93, -12, 8, 24));
    p.drawRect(QRectF(-56, -6, 8, 12));
    p.restore();
    p.setPen(QPen(QColor(120, 80, 45), 4));
    p.drawLine(QPointF(86, 145), QPointF(70, 184));
    p.drawLine(QPointF(86, 145), QPointF(104, 184));
}

// Newton: white light split by a prism, and the falling apple.
void prism(QPainter &p) {
    // Unlike the other emblems, this one uses a flat dark fill instead of night().
    p.fillRect(QRectF(0, 0, kWidth, kHeight), QColor(28, 28, 36));
    const QPolygonF glass_shape({QPointF(110, 130), QPointF(160, 130), QPointF(135, 78)});
    p.setPen(QPen(QColor(255, 255, 255), 4));
    p.drawLine(QPointF(0, 120), QPointF(124, 104));
    const QColor spectrum[] = {QColor(230, 40, 40), QColor(250, 140, 30), QColor(250, 230, 40),
                               QColor(60, 190, 70), QColor(50, 110, 240), QColor(130, 60, 200)};
    // Each band is 11 high at the right edge and offset by 11 from the previous one, so the six
    // colours meet without gaps from y 101 to 167. The bands are drawn before the glass so the
    // translucent prism tints their roots.
    for (int i = 0; i < 6; ++i) {
        QPolygonF beam;
        beam << QPointF(146, 104) << QPointF(148, 108) << QPointF(262, 112 + i * 11)
             << QPointF(262, 101 + i * 11);
        p.setPen(Qt::NoPen);
        p.setBrush(spectrum[i]);
        p.drawPolygon(beam);
    }
    p.setPen(QPen(QColor(200, 230, 255), 2));
    p.setBrush(QColor(190, 220, 255, 120));
    p.drawPolygon(glass_shape);
    // The apple.
    const QPointF apple(60, 40);
    ball(p, apple, 14, QColor(200, 40, 40));
    p.setPen(QPen(QColor(90, 60, 30), 2.5));
    p.drawLine(apple + QPointF(0, -12), apple + QPointF(3, -20));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(60, 150, 60));
    p.drawEllipse(apple + QPointF(10, -20), 7, 3.5);
    // The arrow starts below the apple and runs 32 downward to show it falling.
    arrow(p, apple + QPointF(0, 20), apple + QPointF(0, 52), QColor(235, 235, 235), 2);
}

// Halley: his comet on its long orbit, back every 76 years.
void comet(QPainter &p) {
    night(p, 6);
    orbit(p, QPointF(118, 100), 110, 42, QColor(200, 210, 255, 150), -12, 1.5);
    ball(p, QPointF(28, 118), 8, QColor(250, 190, 40));
    const QPointF head(186, 58);
    // The gradient runs along the tail from the head and fades the alpha to 0, so the polygon,
    // which widens away from the head, thins into nothing.
    QLinearGradient tail(head, head + QPointF(80, -34));
    tail.setColorAt(0, QColor(220, 240, 255, 230));
    tail.setColorAt(1, QColor(220, 240, 255, 0));
    QPolygonF shape;
    shape << head + QPointF(-3, -5) << head + QPointF(88, -50) << head + QPointF(92, -20)
          << head + QPointF(3, 5);
    p.setPen(Qt::NoPen);
    p.setBrush(tail);
    p.drawPolygon(shape);
    glow(p, head, 14, QColor(255, 255, 255, 230));
    ball(p, head, 4, QColor(250, 250, 255));
    label(p, QPointF(131, 164), QStringLiteral("1682 \u00B7 1758 \u00B7 1835 \u00B7 1910 \u00B7 1986"), 12,
          QColor(230, 230, 255));
}

// Herschel: his big reflecting telescope and the planet he found, Uranus.
void reflector(QPainter &p) {
    night(p, 7);
    ball(p, QPointF(205, 46), 20, QColor(150, 215, 225));
    p.save();
    // The tube is drawn around a local origin and turned 38 degrees anticlockwise on screen. A
    // darker ring is added at the mouth end, x = 72.
    p.translate(96, 116);
    p.rotate(-38);
    p.setPen(QPen(ink(), 1.5));
    p.setBrush(QColor(200, 160, 100));
    p.drawRect(QRectF(-70, -15, 150, 30));
    p.setBrush(QColor(150, 110, 60));
    p.drawRect(QRectF(72, -17, 10, 34));
    p.restore();
    // The wooden frame he hoisted it in.
    p.setPen(QPen(QColor(140, 100, 60), 4));
    p.drawLine(QPointF(30, 184), QPointF(86, 40));
    p.drawLine(QPointF(150, 184), QPointF(86, 40));
    p.drawLine(QPointF(52, 130), QPointF(128, 130));
    p.setPen(QPen(QColor(200, 215, 255, 160), 1, Qt::DashLine));
    // A dashed sight line runs from the tube's mouth toward Uranus.
    p.drawLine(QPointF(150, 70), QPointF(188, 52));
}

// Hubble: galaxies rushing apart in an expanding universe.
void galaxies(QPainter &p) {
    night(p, 8);
    // Each spiral gets a soft halo, then two arms. Each arm's radius grows linearly from 0 to size
    // as t goes from 0 to 3.4 rad, and the second arm is offset by pi. The arms are rotated by
    // turn degrees and squashed to 0.55 height to look tilted. The bright core is drawn after
    // restore so it sits on top of the arms.
    auto spiral = [&](QPointF c, qreal size, qreal turn) {
        glow(p, c, size * 1.3, QColor(200, 190, 255, 120));
        p.save();
        p.translate(c);
        p.rotate(turn);
        p.scale(1, 0.55);
        for (int arm = 0; arm < 2; ++arm) {
            QPainterPath path;
            for (qreal t = 0; t < 3.4; t += 0.1) {
                const QPointF point(std::cos(t + arm * M_PI) * t * size / 3.4,
                                    std::sin(t + arm * M_PI) * t * size / 3.4);
                // The exact comparison works because t is exactly 0 only on the first pass, where
                // the path must begin with moveTo.
                if (t == 0) path.moveTo(point);
                else path.lineTo(point);
            }
            p.setPen(QPen(QColor(225, 220, 255), 2.5, Qt::SolidLine, Qt::RoundCap));
            p.setBrush(Qt::NoBrush);
            p.drawPath(path);
        }
        p.restore();
        glow(p, c, size * 0.35, QColor(255, 250, 220, 255));
    };
    const QPointF centre(131, 96);
    spiral(centre, 30, 20);
    const QPointF others[] = {QPointF(40, 40), QPointF(222, 48), QPointF(48, 156), QPointF(218, 150)};
    for (const QPointF &other : others) {
        // Tilting each small galaxy by twice its x gives each one a different angle; for example,
        // x = 40 gives 80 degrees.
        spiral(other, 16, other.x() * 2);
        const QPointF away = other - centre;
        // The arrow lies on the line from the central galaxy through this one and covers 25% to
        // 55% of that offset beyond it, so it points outward.
        arrow(p, other + away * 0.25, other + away * 0.55, QColor(255, 120, 100), 2);
    }
}

// Sagan: the Voyager probe looking back at the pale blue dot.
void pale_blue_dot(QPainter &p) {
    p.fillRect(QRectF(0, 0, kWidth, kHeight), QColor(10, 10, 22));
    // Four faint strips, each 10 high, are anchored at the right edge at y 30, 74, 118 and 162.
    // Each is tilted -8, -4, 0 and 4 degrees about that anchor and reaches kWidth + 20 to the
    // left, so it still spans the picture when turned.
    for (int i = 0; i < 4; ++i) {
        QLinearGradient beam(0, 0, kWidth, 0);
        beam.setColorAt(0, QColor(255, 200, 150, 10));
        beam.setColorAt(1, QColor(255, 200, 150, 60));
        p.save();
        p.translate(kWidth, 30 + i * 44);
        p.rotate(-8 + i * 4);
        p.fillRect(QRectF(-kWidth - 20, -5, kWidth + 20, 10), beam);
        p.restore();
    }
    glow(p, QPointF(208, 90), 10, QColor(140, 190, 255, 200));
    ball(p, QPointF(208, 90), 2.5, QColor(120, 170, 255));
    // The probe: a dish, a body and its long boom.
    p.save();
    // The probe is drawn around (62, 96): two boom lines, the dish ellipse, then the body on top.
    p.translate(62, 96);
    p.setPen(QPen(QColor(210, 210, 215), 2));
    p.drawLine(QPointF(-6, 10), QPointF(-50, 60));
    p.drawLine(QPointF(6, 10), QPointF(34, 70));
    p.setBrush(QColor(225, 225, 230));
    p.drawEllipse(QRectF(-30, -30, 60, 36));
    p.setBrush(QColor(170, 150, 90));
    p.drawRect(QRectF(-10, 2, 20, 14));
    p.restore();
    label(p, QPointF(62, 24), QStringLiteral("Voyager 1, 1990"), 12, QColor(220, 220, 235), false, true);
    p.setPen(QPen(QColor(220, 220, 235, 120), 1, Qt::DotLine));
    // A dotted sight line runs from the probe to the blue dot at (208, 90).
    p.drawLine(QPointF(92, 88), QPointF(200, 90));
}

}  // namespace

// Pairs each emblem's string key with the function that paints it, in the order listed here.
const std::vector<Emblem> kSkyEmblems = {
    {"sun-centred", sun_centred},     {"quadrant", quadrant}, {"ellipse-orbit", ellipse_orbit},
    {"jupiter-moons", jupiter_moons}, {"prism", prism},       {"comet", comet},
    {"reflector", reflector},         {"galaxies", galaxies}, {"pale-blue-dot", pale_blue_dot},
};

}  // namespace lesson_art::emblem

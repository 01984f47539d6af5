// The rock specimens of the two rock galleries, each a textured sample with
// the grains, holes, glass or layers by which the rock is recognised.
#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>
#include <QtMath>

#include "art.h"

namespace lesson_art {
namespace {

// The picture is shown stretched to its own size, 350 x 280, in an area
// whose scroll bars leave about 334 x 264 of it visible from (5, 5), and
// only the scroll bars' thumbs move it: specimen and name keep to the top
// left 320 x 250, the rest stays plain.
const QPointF kCentre(158, 112);

// An irregular, rounded outline for a hand specimen.
QPainterPath specimen_outline(std::mt19937 &random) {
    // Places fourteen points at equal angles on a 136 by 88 px ellipse about kCentre, scaling each
    // axis independently by 0.85 to 1.08. At most x spans about 11 to 305 and y about 17 to 207,
    // inside the 320 x 250 area.
    std::uniform_real_distribution<qreal> wobble(0.85, 1.08);
    QPolygonF points;
    for (int i = 0; i < 14; ++i) {
        const qreal a = i * 2 * M_PI / 14;
        points << QPointF(kCentre.x() + std::cos(a) * 136 * wobble(random),
                          kCentre.y() + std::sin(a) * 88 * wobble(random));
    }
    QPainterPath path(points[0]);
    for (int i = 0; i < points.size(); ++i) {
        const QPointF a = points[i], b = points[(i + 1) % points.size()];
        // Each point becomes a control point and the path passes through the midpoints between
        // neighbours, which rounds every corner. The wrap (i + 1) % size carries the last curve
        // round to the first point.
        path.quadTo(a, (a + b) / 2);
    }
    path.closeSubpath();
    return path;
}

void holes(QPainter &p, std::mt19937 &random, const QColor &inside, int count, qreal min_r, qreal max_r,
           qreal stretch) {
    // Hole centres cover 20 to 330 by 20 to 240, and the caller's specimen clip trims those
    // outside it. stretch widens only the x radius, so pumice's 2.2 gives long, flat vesicles.
    std::uniform_real_distribution<qreal> x(20, 330), y(20, 240), r(min_r, max_r);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < count; ++i) {
        const QPointF c(x(random), y(random));
        const qreal radius = r(random);
        // The shading is lightest a third of the radius up and to the left of centre, and darkens
        // towards the lower right.
        QRadialGradient shade(c + QPointF(-radius / 3, -radius / 3), radius * 1.4);
        shade.setColorAt(0, inside);
        shade.setColorAt(1, inside.darker(200));
        p.setBrush(shade);
        p.drawEllipse(c, radius * stretch, radius);
    }
}

void bands(QPainter &p, std::mt19937 &random, const std::vector<QColor> &colors, qreal thickness,
           qreal wave) {
    std::uniform_real_distribution<qreal> jitter(0.6, 1.4);
    std::uniform_real_distribution<qreal> phase(0, 6.28);
    // Each band slopes down 0.12 px per px, about 44 px across the 370 px width. Starting at y -40
    // and stacking until y passes 320 therefore covers the whole image. Each strip is 0.6 to 1.4
    // times thickness, and its lower edge runs 0.4 rad ahead in phase, so its height varies along
    // its length. Colours cycle through the list.
    qreal y = -40;
    size_t index = 0;
    while (y < 320) {
        const qreal h = thickness * jitter(random);
        const qreal ph = phase(random);
        QPainterPath band;
        band.moveTo(-10, y);
        for (int x = -10; x <= 360; x += 10) band.lineTo(x, y + std::sin(x / 40.0 + ph) * wave + x * 0.12);
        for (int x = 360; x >= -10; x -= 10)
            band.lineTo(x, y + h + std::sin(x / 40.0 + ph + 0.4) * wave + x * 0.12);
        band.closeSubpath();
        p.setPen(Qt::NoPen);
        p.setBrush(colors[index++ % colors.size()]);
        p.drawPath(band);
        y += h;
    }
}

}  // namespace

QImage rock(const QString &name) {
    QImage image = blank(350, 280, QColor(238, 234, 224));
    QPainter p(&image);
    smooth(p);
    std::mt19937 random(qHash(name));
    const QPainterPath outline = specimen_outline(random);
    // Shadow under the specimen.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 50));
    // The shadow is the outline shifted 6 px right and 8 px down. It is drawn before the clip is
    // set, so it shows outside the specimen.
    p.drawPath(outline.translated(6, 8));
    // Every fill until setClipping(false) is trimmed to the specimen's outline.
    p.setClipPath(outline);
    const QRectF all(0, 0, 350, 280);

    if (name == QLatin1String("granite")) {
        p.fillRect(all, QColor(225, 200, 190));
        // Each pass paints over the one before, so biotite flecks lie on top of the quartz and
        // feldspar.
        speckle(p, all, random, {QColor(235, 175, 160), QColor(215, 150, 140)}, 260, 5, 11);  // feldspar
        speckle(p, all, random, {QColor(205, 205, 200), QColor(180, 185, 185)}, 260, 4, 8);   // quartz
        speckle(p, all, random, {QColor(25, 25, 25), QColor(55, 50, 45)}, 220, 2, 5);         // biotite
    } else if (name == QLatin1String("scoria")) {
        p.fillRect(all, QColor(105, 45, 35));
        speckle(p, all, random, {QColor(70, 30, 25), QColor(130, 60, 40), QColor(50, 40, 40)}, 500, 2, 6);
        holes(p, random, QColor(60, 25, 20), 160, 3, 11, 1.2);
    } else if (name == QLatin1String("pumice")) {
        p.fillRect(all, QColor(222, 220, 212));
        speckle(p, all, random, {QColor(205, 203, 195), QColor(235, 233, 226)}, 500, 2, 5);
        holes(p, random, QColor(190, 187, 178), 700, 1, 4, 2.2);
    } else if (name == QLatin1String("obsidian")) {
        QLinearGradient glass(0, 0, 350, 280);
        glass.setColorAt(0, QColor(45, 45, 52));
        glass.setColorAt(0.5, QColor(12, 12, 16));
        glass.setColorAt(1, QColor(30, 30, 36));
        p.fillRect(all, glass);
        // Curved, shell-like fracture ridges catch the light.
        p.setBrush(Qt::NoBrush);
        for (int i = 0; i < 7; ++i) {
            p.setPen(QPen(QColor(200, 205, 220, 120 - i * 12), 2));
            // Each of the seven arcs shrinks and shifts further right and down than the last. Each
            // covers 120° from 20° and fades from alpha 120 to 48.
            p.drawArc(QRectF(60 + i * 14, 40 + i * 10, 220 - i * 20, 200 - i * 18), 20 * 16, 120 * 16);
        }
        QRadialGradient shine(QPointF(120, 80), 60);
        shine.setColorAt(0, QColor(255, 255, 255, 110));
        shine.setColorAt(1, QColor(255, 255, 255, 0));
        p.fillRect(all, shine);
    } else if (name == QLatin1String("schist")) {
        bands(p, random, {QColor(110, 115, 105), QColor(140, 145, 130), QColor(95, 100, 95)}, 9, 8);
        speckle(p, all, random, {QColor(230, 230, 215, 200), QColor(200, 210, 200, 180)}, 400, 1, 3);  // mica
        speckle(p, all, random, {QColor(140, 40, 45)}, 22, 4, 7);  // garnets
    } else {                                                       // gneiss
        bands(p, random,
              {QColor(235, 225, 215), QColor(40, 40, 40), QColor(215, 190, 175), QColor(60, 55, 50)}, 16, 14);
        speckle(p, all, random, {QColor(250, 245, 240, 160), QColor(20, 20, 20, 150)}, 300, 1, 3);
    }
    // Light from the upper left.
    QRadialGradient light(QPointF(110, 70), 260);
    light.setColorAt(0, QColor(255, 255, 255, 45));
    light.setColorAt(1, QColor(0, 0, 0, 70));
    p.fillRect(all, light);
    // Clipping is switched off first so the outline's stroke shows at full width on both sides of
    // the edge.
    p.setClipping(false);
    p.setPen(QPen(QColor(60, 55, 50, 150), 1.5));
    p.setBrush(Qt::NoBrush);
    p.drawPath(outline);

    QString title = name;
    title[0] = title[0].toUpper();
    // The name goes on a pale plate at y 236, below the specimen's lowest possible point at about
    // 207.
    caption(p, QPointF(kCentre.x(), 236), title, serif(14, true), QColor(50, 40, 30), QColor(250, 246, 232));
    return image;
}

}  // namespace lesson_art

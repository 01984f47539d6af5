// The bodies of the solar-system gallery, each a shaded sphere on a field of
// stars with the features a pupil can recognise it by.
#include <QPainterPath>
#include <QRadialGradient>
#include <QtMath>

#include "art.h"

namespace lesson_art {
namespace {

// Describes one body: name is the lookup key, width and height the image size, radius the sphere's
// in pixels, light and dark the ends of its shading, and fact the line under the title.
struct Look {
    const char *name;
    int width, height;
    qreal radius;
    QColor light, dark;
    const char *fact;
};

// Every picture fits whole in the visible part of its tab's picture area,
// which only the scroll bars' thumbs can move: a planet's area shows 500 x
// 278 of its inner area (the picture box stands at 5, 5), the Sun's about
// 634 x 264. The Sun, too large to show whole, rises from the bottom edge.
const Look kLooks[] = {
    {"sun", 625, 255, 165, QColor(255, 250, 200), QColor(240, 120, 20), "A star: 109 Earths wide"},
    {"mercury", 490, 250, 70, QColor(200, 195, 190), QColor(90, 85, 80), "Closest to the Sun"},
    {"venus", 490, 250, 98, QColor(250, 235, 190), QColor(190, 150, 80), "Hottest planet"},
    {"earth", 490, 250, 100, QColor(120, 180, 250), QColor(20, 60, 140), "Our home"},
    {"mars", 490, 250, 85, QColor(240, 140, 90), QColor(130, 50, 25), "The red planet"},
    {"jupiter", 490, 250, 106, QColor(245, 225, 195), QColor(160, 110, 70), "Largest planet"},
    {"saturn", 490, 250, 80, QColor(245, 230, 180), QColor(170, 140, 80), "Rings of ice and rock"},
    {"uranus", 490, 250, 78, QColor(200, 245, 245), QColor(80, 160, 180), "Tipped on its side"},
    {"neptune", 490, 250, 92, QColor(120, 160, 255), QColor(20, 40, 140), "Fastest winds"},
    {"pluto", 490, 250, 60, QColor(235, 215, 190), QColor(120, 95, 75), "A dwarf planet"},
};

// Star count scales with area, one per 900 px²: 490 x 250 gives 136 stars and the Sun's 625 x 255
// gives 177. Each star draws two independent radii, so some are slightly oval.
void stars(QPainter &p, int width, int height, std::mt19937 &random) {
    std::uniform_real_distribution<qreal> x(0, width), y(0, height), bright(80, 255), size(0.5, 1.6);
    p.setPen(Qt::NoPen);
    for (int i = 0; i < width * height / 900; ++i) {
        const int b = int(bright(random));
        p.setBrush(QColor(b, b, std::min(255, b + 20)));
        p.drawEllipse(QPointF(x(random), y(random)), size(random), size(random));
    }
}

// Draws one half of four elliptic bands. Each band is 0.12 x widths x r wider than the last and 30
// alpha fainter, from 200 down to 110, with ry at 0.28 rx. front false draws the upper half (Qt
// angles run counter-clockwise from three o'clock), which goes behind the body; front true draws
// the lower half. For Saturn, with r 80, rx is 108, 117.6, 127.2 and 136.8.
void ring(QPainter &p, QPointF c, qreal r, qreal tilt_degrees, bool front, const QColor &color,
          qreal widths) {
    p.save();
    p.translate(c);
    p.rotate(tilt_degrees);
    for (int i = 0; i < 4; ++i) {
        const qreal rx = r * (1.35 + i * 0.12 * widths), ry = rx * 0.28;
        QColor band = color;
        band.setAlpha(200 - i * 30);
        p.setPen(QPen(band, 5 * widths));
        p.setBrush(Qt::NoBrush);
        p.drawArc(QRectF(-rx, -ry, 2 * rx, 2 * ry), front ? 180 * 16 : 0, 180 * 16);
    }
    p.restore();
}

}  // namespace

QImage planet(const QString &name) {
    // An unmatched name keeps the first entry, the Sun's look, but sun below stays false, so it is
    // drawn as a plain sphere at the planet position.
    const Look *look = &kLooks[0];
    for (const Look &candidate : kLooks)
        if (name == QLatin1String(candidate.name)) look = &candidate;
    QImage image = blank(look->width, look->height, QColor(5, 5, 18));
    QPainter p(&image);
    smooth(p);
    // Stars, craters and sunspots all draw in turn from this one generator, seeded from the name's
    // hash. Any extra draw in stars() therefore shifts every later feature.
    std::mt19937 random(qHash(name));
    stars(p, look->width, look->height, random);
    const bool sun = name == QLatin1String("sun");
    // The Sun's centre (382.5, 227.5) with radius 165 puts its disc past the 255 px bottom edge. A
    // planet sits at (265, 133), right of and below centre, clear of the title at the top left.
    const QPointF c = sun ? QPointF(look->width / 2.0 + 70, look->height / 2.0 + 100)
                          : QPointF(look->width / 2.0 + 20, look->height / 2.0 + 8);
    const qreal r = look->radius;

    if (sun) {
        QRadialGradient corona(c, r * 1.6);
        corona.setColorAt(0.6, QColor(255, 200, 80, 200));
        corona.setColorAt(1, QColor(255, 120, 0, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(corona);
        p.drawEllipse(c, r * 1.6, r * 1.6);
    }
    // The back halves of the rings are drawn before the body so the sphere covers them.
    if (name == QLatin1String("saturn")) ring(p, c, r, -12, false, QColor(210, 190, 140), 1);
    if (name == QLatin1String("uranus")) ring(p, c, r, 80, false, QColor(170, 210, 220), 0.4);

    // The gradient's focus is 0.35 r up and to the left of centre, so the lit side faces the upper
    // left.
    QRadialGradient body(c + QPointF(-r * 0.35, -r * 0.35), r * 1.3);
    body.setColorAt(0, look->light);
    body.setColorAt(1, look->dark);
    p.setPen(Qt::NoPen);
    p.setBrush(body);
    p.drawEllipse(c, r, r);

    QPainterPath disc;
    disc.addEllipse(c, r, r);
    p.save();
    // The disc clip keeps bands, continents and craters inside the sphere. The restore further
    // down drops the clip before the front rings are drawn.
    p.setClipPath(disc);
    if (name == QLatin1String("jupiter") || name == QLatin1String("saturn")) {
        const int count = name == QLatin1String("jupiter") ? 9 : 6;
        for (int i = 0; i < count; ++i) {
            // Band i is centred (i + 0.5) slices below the disc's top, where a slice is 2r /
            // count. Its height, 1.2 r / count, is 0.6 of a slice, so gaps separate the bands. For
            // Jupiter, with r 106, slices are 23.6 px and bands 14.1 px.
            const qreal y = c.y() - r + (i + 0.5) * 2 * r / count;
            p.setBrush(i % 2 ? QColor(150, 100, 60, 90) : QColor(255, 245, 225, 60));
            p.drawRect(QRectF(c.x() - r, y - r / count * 0.6, 2 * r, r / count * 1.2));
        }
        if (name == QLatin1String("jupiter")) {
            p.setBrush(QColor(190, 80, 50, 220));
            p.drawEllipse(c + QPointF(r * 0.3, r * 0.35), r * 0.22, r * 0.12);  // the Great Red Spot
        }
    } else if (name == QLatin1String("earth")) {
        p.setBrush(QColor(70, 140, 60));
        p.drawEllipse(c + QPointF(-r * 0.3, -r * 0.2), r * 0.35, r * 0.5);
        p.drawEllipse(c + QPointF(r * 0.35, r * 0.1), r * 0.3, r * 0.45);
        p.drawEllipse(c + QPointF(-r * 0.05, r * 0.45), r * 0.2, r * 0.15);
        p.setBrush(QColor(255, 255, 255, 200));
        p.drawEllipse(c + QPointF(0, -r), r * 0.6, r * 0.18);
        p.drawEllipse(c + QPointF(0, r), r * 0.7, r * 0.2);
        p.setBrush(QColor(255, 255, 255, 90));
        p.drawEllipse(c + QPointF(r * 0.1, -r * 0.45), r * 0.5, r * 0.08);
    } else if (name == QLatin1String("mars")) {
        p.setBrush(QColor(255, 250, 245));
        p.drawEllipse(c + QPointF(0, -r), r * 0.35, r * 0.14);
        p.setBrush(QColor(110, 40, 20, 110));
        p.drawEllipse(c + QPointF(-r * 0.2, r * 0.1), r * 0.5, r * 0.12);  // a great canyon
    } else if (name == QLatin1String("mercury") || name == QLatin1String("pluto")) {
        // Crater centres fill the square around the disc, and the clip discards any outside it.
        // Radii run from 4 to 14 percent of r.
        std::uniform_real_distribution<qreal> dx(-r, r), size(r * 0.04, r * 0.14);
        for (int i = 0; i < 40; ++i) {
            p.setBrush(QColor(60, 55, 50, 70));
            p.drawEllipse(c + QPointF(dx(random), dx(random)), size(random), size(random));
        }
        if (name == QLatin1String("pluto")) {
            p.setBrush(QColor(250, 240, 225, 200));  // the bright heart-shaped plain
            p.drawEllipse(c + QPointF(r * 0.1, r * 0.2), r * 0.3, r * 0.25);
        }
    } else if (name == QLatin1String("neptune")) {
        p.setBrush(QColor(10, 20, 90, 150));
        p.drawEllipse(c + QPointF(-r * 0.25, r * 0.1), r * 0.2, r * 0.1);  // a dark storm
    } else if (sun) {
        std::uniform_real_distribution<qreal> dx(-r * 0.7, r * 0.7);
        for (int i = 0; i < 6; ++i) {
            p.setBrush(QColor(120, 50, 10, 160));
            p.drawEllipse(c + QPointF(dx(random), dx(random) * 0.5), 6, 5);  // sunspots
        }
    }
    // The night side.
    QRadialGradient night(c + QPointF(-r * 0.5, -r * 0.5), r * 2.1);
    night.setColorAt(0.5, QColor(0, 0, 0, 0));
    night.setColorAt(1, QColor(0, 0, 0, sun ? 0 : 190));
    p.setBrush(night);
    p.drawEllipse(c, r, r);
    p.restore();
    if (name == QLatin1String("saturn")) ring(p, c, r, -12, true, QColor(210, 190, 140), 1);
    if (name == QLatin1String("uranus")) ring(p, c, r, 80, true, QColor(170, 210, 220), 0.4);

    QString title = name;
    // Only the first character is raised, so "mars" becomes "Mars".
    title[0] = title[0].toUpper();
    p.setFont(sans(20, true));
    p.setPen(QColor(235, 235, 250));
    p.drawText(QPointF(14, 32), title);
    p.setFont(sans(13));
    p.setPen(QColor(190, 195, 220));
    p.drawText(QPointF(14, 52), QString::fromLatin1(look->fact));
    return image;
}

}  // namespace lesson_art

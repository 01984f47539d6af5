// The gallery portraits' emblems: one small drawing per person of what the
// person is known for, drawn into a box of kWidth x kHeight (origin at its
// top left), and the shared shapes they are drawn from.
#pragma once

#include <QPainter>
#include <QPainterPath>
#include <vector>

namespace lesson_art::emblem {

constexpr qreal kWidth = 262, kHeight = 186;

using Drawer = void (*)(QPainter &);
struct Emblem {
    const char *key;  // as people.tsv names it
    Drawer draw;
};

// The emblems of each gallery (emblems_sky.cpp, _lab, _life, _earth).
extern const std::vector<Emblem> kSkyEmblems, kLabEmblems, kLifeEmblems, kEarthEmblems;

// ---- Shared shapes (emblem_kit.cpp) ----
QColor ink();  // the dark line colour of every drawing
// A lit sphere: a planet, a ball, an atom's nucleus.
void ball(QPainter &p, QPointF centre, qreal radius, const QColor &color);
// A thin ellipse, turned by `degrees` about its centre.
void orbit(QPainter &p, QPointF centre, qreal rx, qreal ry, const QColor &color, qreal degrees = 0,
           qreal width = 1.5);
void star(QPainter &p, QPointF centre, qreal outer, qreal inner, int points, const QColor &color);
// A soft round glow fading to nothing at `radius`.
void glow(QPainter &p, QPointF centre, qreal radius, const QColor &color);
// Text centred on a point.
void label(QPainter &p, QPointF centre, const QString &text, int pixels, const QColor &color,
           bool bold = false, bool italic = false);
// A round-bottomed flask standing on `base` (the bottom of its bulb).
QPainterPath flask(QPointF base, qreal bulb_radius, qreal neck_width, qreal neck_height);
// Glass: a pale body, liquid up to `level` (a y), an outline.
void glass(QPainter &p, const QPainterPath &vessel, const QColor &liquid, qreal level);
QPainterPath beaker(const QRectF &box);
// A twisted ladder between x0 and x1 around the line y = mid.
void helix(QPainter &p, qreal x0, qreal x1, qreal mid, qreal amplitude, qreal turns, const QColor &a,
           const QColor &b, bool rungs);
// Bands of rock across a box, tilted by `degrees`, clipped to the box.
void strata(QPainter &p, const QRectF &box, const std::vector<QColor> &colors, qreal thickness,
            qreal degrees);
// Straight rays around a centre.
void rays(QPainter &p, QPointF centre, qreal from, qreal to, int count, const QColor &color, qreal width);

}  // namespace lesson_art::emblem

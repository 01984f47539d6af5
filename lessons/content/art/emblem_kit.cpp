/*
 * Supplies the shapes the emblems are assembled from: lit spheres, tilted ellipses, stars, glows,
 * centred labels, glass vessels with liquid, a two-strand helix, banded rock and rays. Every
 * function that paints saves the painter first and restores it at the end, so a caller's pen,
 * brush, font, transform and clip come back as they were. flask and beaker only build open
 * outlines, which glass then fills, fills with liquid up to a height and outlines.
 */
#include <QRadialGradient>
#include <QtMath>

#include "art.h"
#include "emblem_kit.h"

namespace lesson_art::emblem {

QColor ink() { return QColor(40, 34, 30); }

void ball(QPainter &p, QPointF centre, qreal radius, const QColor &color) {
    p.save();
    // The gradient's centre is shifted up and left by 0.35 of the radius and reaches 1.4 radii, so
    // the highlight sits upper left and the darkest shade at the lower right rim.
    QRadialGradient shade(centre + QPointF(-radius * 0.35, -radius * 0.35), radius * 1.4);
    shade.setColorAt(0, color.lighter(160));
    shade.setColorAt(0.6, color);
    shade.setColorAt(1, color.darker(170));
    p.setPen(QPen(color.darker(200), 1));
    p.setBrush(shade);
    p.drawEllipse(centre, radius, radius);
    p.restore();
}

void orbit(QPainter &p, QPointF centre, qreal rx, qreal ry, const QColor &color, qreal degrees, qreal width) {
    p.save();
    // Translating first makes the rotation turn the ellipse about its own centre.
    p.translate(centre);
    p.rotate(degrees);
    p.setPen(QPen(color, width));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(QPointF(0, 0), rx, ry);
    p.restore();
}

void star(QPainter &p, QPointF centre, qreal outer, qreal inner, int points, const QColor &color) {
    QPolygonF shape;
    for (int i = 0; i < 2 * points; ++i) {
        // Vertices alternate outer and inner radius, π/points apart, starting straight up; six
        // points give twelve vertices 30° apart.
        const qreal angle = -M_PI / 2 + i * M_PI / points;
        const qreal r = i % 2 ? inner : outer;
        shape << centre + QPointF(std::cos(angle) * r, std::sin(angle) * r);
    }
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(color);
    p.drawPolygon(shape);
    p.restore();
}

void glow(QPainter &p, QPointF centre, qreal radius, const QColor &color) {
    QRadialGradient halo(centre, radius);
    halo.setColorAt(0, color);
    // The edge colour is the same colour with zero alpha, so the glow fades out into whatever lies
    // beneath.
    QColor clear = color;
    clear.setAlpha(0);
    halo.setColorAt(1, clear);
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(halo);
    p.drawEllipse(centre, radius, radius);
    p.restore();
}

void label(QPainter &p, QPointF centre, const QString &text, int pixels, const QColor &color, bool bold,
           bool italic) {
    p.save();
    p.setFont(italic ? serif(pixels, bold, true) : sans(pixels, bold));
    p.setPen(color);
    p.drawText(QRectF(centre.x() - 130, centre.y() - pixels, 260, 2 * pixels), Qt::AlignCenter, text);
    p.restore();
}

QPainterPath flask(QPointF base, qreal bulb_radius, qreal neck_width, qreal neck_height) {
    const QPointF centre = base - QPointF(0, bulb_radius);
    const qreal half = neck_width / 2;
    // join is the angle from the top of the bulb to where a neck side meets the circle; for radius
    // 20 and neck 10 it is asin(0.25) ≈ 14.5°, and the arc sweeps 331° round the bottom. half must
    // not exceed bulb_radius for asin to be defined.
    const qreal join = std::asin(half / bulb_radius) * 180 / M_PI;  // where the neck meets the bulb
    QPainterPath path;
    path.moveTo(centre.x() - half, centre.y() - bulb_radius - neck_height);
    path.lineTo(centre.x() - half, centre.y() - std::cos(qDegreesToRadians(join)) * bulb_radius);
    path.arcTo(QRectF(centre.x() - bulb_radius, centre.y() - bulb_radius, 2 * bulb_radius, 2 * bulb_radius),
               90 + join, 360 - 2 * join);
    path.lineTo(centre.x() + half, centre.y() - bulb_radius - neck_height);
    return path;
}

void glass(QPainter &p, const QPainterPath &vessel, const QColor &liquid, qreal level) {
    p.save();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(235, 245, 250, 200));
    p.drawPath(vessel);
    QPainterPath below;
    // below is the vessel's box, widened 2 pixels at the sides and bottom and cut off above y =
    // level; its intersection with the vessel is the liquid, so a larger level means less liquid.
    below.addRect(vessel.boundingRect().adjusted(-2, 0, 2, 2).intersected(QRectF(-1000, level, 3000, 3000)));
    p.setBrush(liquid);
    p.drawPath(vessel.intersected(below));
    p.setPen(QPen(ink(), 2));
    p.setBrush(Qt::NoBrush);
    p.drawPath(vessel);
    // A highlight on the glass.
    p.setPen(QPen(QColor(255, 255, 255, 170), 3, Qt::SolidLine, Qt::RoundCap));
    const QRectF box = vessel.boundingRect();
    p.drawLine(QPointF(box.left() + box.width() * 0.28, box.top() + box.height() * 0.55),
               QPointF(box.left() + box.width() * 0.22, box.top() + box.height() * 0.75));
    p.restore();
}

QPainterPath beaker(const QRectF &box) {
    QPainterPath path;
    path.moveTo(box.topLeft() - QPointF(4, 0));
    path.lineTo(box.left(), box.top() + 4);
    path.lineTo(box.left(), box.bottom() - 6);
    // The bottom corners are rounded over 6 pixels; the path starts 4 pixels left of the top
    // corner as a lip and stays open at the top.
    path.quadTo(box.bottomLeft(), box.bottomLeft() + QPointF(6, 0));
    path.lineTo(box.right() - 6, box.bottom());
    path.quadTo(box.bottomRight(), box.bottomRight() - QPointF(0, 6));
    path.lineTo(box.topRight());
    return path;
}

void helix(QPainter &p, qreal x0, qreal x1, qreal mid, qreal amplitude, qreal turns, const QColor &a,
           const QColor &b, bool rungs) {
    p.save();
    const int steps = 120;
    auto y_of = [&](qreal t, qreal phase) {
        return mid + amplitude * std::sin(t * turns * 2 * M_PI + phase);
    };
    if (rungs) {
        const QColor bases[4] = {QColor(220, 80, 70), QColor(240, 190, 60), QColor(70, 150, 220),
                                 QColor(90, 180, 90)};
        // int(turns x 10) + 1 rungs, each in the middle of its slot, cycling through the four
        // colours; they are drawn before the strands so the strands cover their ends.
        for (int i = 0; i <= int(turns * 10); ++i) {
            const qreal t = (i + 0.5) / (turns * 10 + 1);
            const qreal x = x0 + t * (x1 - x0);
            p.setPen(QPen(bases[i % 4], 3));
            p.drawLine(QPointF(x, y_of(t, 0)), QPointF(x, y_of(t, M_PI)));
        }
    }
    for (int strand = 0; strand < 2; ++strand) {
        QPainterPath path;
        for (int i = 0; i <= steps; ++i) {
            const qreal t = qreal(i) / steps;
            // The second strand is half a turn out of phase, so it mirrors the first about mid.
            const QPointF point(x0 + t * (x1 - x0), y_of(t, strand * M_PI));
            if (i == 0) path.moveTo(point);
            else path.lineTo(point);
        }
        p.setPen(QPen(strand ? b : a, 6, Qt::SolidLine, Qt::RoundCap));
        p.setBrush(Qt::NoBrush);
        p.drawPath(path);
    }
    p.restore();
}

void strata(QPainter &p, const QRectF &box, const std::vector<QColor> &colors, qreal thickness,
            qreal degrees) {
    p.save();
    p.setClipRect(box);
    p.translate(box.center());
    p.rotate(degrees);
    // width + height is at least the box's diagonal, so the rotated bands still cover the box at
    // any angle; colors must be non-empty and thickness positive for the loop to end.
    const qreal reach = box.width() + box.height();
    int index = 0;
    for (qreal y = -reach / 2; y < reach / 2; y += thickness, ++index) {
        p.setPen(QPen(colors[size_t(index) % colors.size()].darker(130), 1));
        p.setBrush(colors[size_t(index) % colors.size()]);
        p.drawRect(QRectF(-reach / 2, y, reach, thickness));
    }
    p.restore();
}

void rays(QPainter &p, QPointF centre, qreal from, qreal to, int count, const QColor &color, qreal width) {
    p.save();
    p.setPen(QPen(color, width, Qt::SolidLine, Qt::RoundCap));
    for (int i = 0; i < count; ++i) {
        // The rays are evenly spaced, the first pointing right.
        const qreal angle = i * 2 * M_PI / count;
        const QPointF direction(std::cos(angle), std::sin(angle));
        p.drawLine(centre + direction * from, centre + direction * to);
    }
    p.restore();
}

}  // namespace lesson_art::emblem

/*
 * Shared helpers for the lesson pictures: an opaque blank canvas, the painter's smoothing hints,
 * pixel-sized sans and serif fonts, and three drawing primitives (an arrow, a centred caption with
 * an optional plate, and scattered angular grains). arrow, caption and speckle wrap their work in
 * save() and restore(), so the caller's pen, brush, font and transform come back unchanged.
 */
#include <QPainterPath>
#include <QtMath>

#include "art.h"

namespace lesson_art {

QImage blank(int width, int height, const QColor &fill) {
    // Format_RGB32 has no alpha channel, so every picture starts opaque.
    QImage image(width, height, QImage::Format_RGB32);
    image.fill(fill);
    return image;
}

void smooth(QPainter &painter) {
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
}

QFont sans(int pixel_size, bool bold) {
    QFont font(QStringLiteral("DejaVu Sans"));
    // Sizes are set in pixels rather than points, so text keeps the same size in the image
    // whatever the screen's resolution.
    font.setPixelSize(pixel_size);
    font.setBold(bold);
    return font;
}

QFont serif(int pixel_size, bool bold, bool italic) {
    QFont font(QStringLiteral("DejaVu Serif"));
    font.setPixelSize(pixel_size);
    font.setBold(bold);
    font.setItalic(italic);
    return font;
}

void arrow(QPainter &painter, QPointF from, QPointF to, const QColor &color, qreal width) {
    painter.save();
    const qreal angle = std::atan2(to.y() - from.y(), to.x() - from.x());
    // The head grows with the stroke: width 2 gives a 12 px head. The shaft stops at base, 0.8
    // head lengths (9.6 px) short of the tip, so its round cap stays hidden under the head. The
    // barbs spread 0.45 rad to either side.
    const qreal head = 6 + width * 3;
    const QPointF base = to - QPointF(std::cos(angle), std::sin(angle)) * head * 0.8;
    painter.setPen(QPen(color, width, Qt::SolidLine, Qt::RoundCap));
    painter.drawLine(from, base);
    QPolygonF tip;
    tip << to << to - QPointF(std::cos(angle - 0.45), std::sin(angle - 0.45)) * head
        << to - QPointF(std::cos(angle + 0.45), std::sin(angle + 0.45)) * head;
    painter.setPen(Qt::NoPen);
    painter.setBrush(color);
    painter.drawPolygon(tip);
    painter.restore();
}

void caption(QPainter &painter, QPointF centre, const QString &text, const QFont &font, const QColor &ink,
             const QColor &plate) {
    painter.save();
    painter.setFont(font);
    const QFontMetricsF metrics(font);
    // The box adds 12 px of width and 4 px of height to the text's advance and line height before
    // centring. The plate is painted only when plate is a valid colour.
    QRectF box(0, 0, metrics.horizontalAdvance(text) + 12, metrics.height() + 4);
    box.moveCenter(centre);
    if (plate.isValid()) {
        painter.setPen(QPen(plate.darker(140), 1));
        painter.setBrush(plate);
        painter.drawRoundedRect(box, 6, 6);
    }
    painter.setPen(ink);
    painter.drawText(box, Qt::AlignCenter, text);
    painter.restore();
}

void speckle(QPainter &painter, const QRectF &area, std::mt19937 &random, const std::vector<QColor> &colors,
             int count, qreal min_size, qreal max_size) {
    std::uniform_real_distribution<qreal> x(area.left(), area.right());
    std::uniform_real_distribution<qreal> y(area.top(), area.bottom());
    std::uniform_real_distribution<qreal> size(min_size, max_size);
    // Each grain draws x, y, size, colour and angle from random in that order, so one seed
    // reproduces the same grains. The inner save/restore stops one grain's translate and rotate
    // from piling onto the next.
    std::uniform_int_distribution<size_t> pick(0, colors.size() - 1);
    std::uniform_real_distribution<qreal> turn(0, 180);
    painter.save();
    painter.setPen(Qt::NoPen);
    for (int i = 0; i < count; ++i) {
        const QPointF at(x(random), y(random));
        const qreal s = size(random);
        painter.setBrush(colors[pick(random)]);
        painter.save();
        painter.translate(at);
        painter.rotate(turn(random));
        // Grains are angular: a squashed, slanted quadrilateral.
        QPolygonF grain;
        grain << QPointF(-s, -s * 0.4) << QPointF(s * 0.3, -s * 0.7) << QPointF(s, s * 0.3)
              << QPointF(-s * 0.2, s * 0.6);
        painter.drawPolygon(grain);
        painter.restore();
    }
    painter.restore();
}

}  // namespace lesson_art

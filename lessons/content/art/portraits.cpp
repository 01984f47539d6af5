// Portraits: the composer of the sonata-form lesson, and the stylised
// portraits of the person galleries (a silhouette in the outline of the
// person's time, the initials, and a name plate).
#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>

#include "art.h"

namespace lesson_art {
namespace {

constexpr int kPortraitWidth = 228, kPortraitHeight = 256;

QColor field_color(const QString &field) {
    if (field == QLatin1String("Astronomy")) return QColor(40, 55, 110);
    if (field == QLatin1String("Chemistry")) return QColor(30, 110, 110);
    if (field == QLatin1String("Biology")) return QColor(55, 120, 55);
    return QColor(130, 85, 45);  // Geology
}

QString initials(const QString &name) {
    QString result;
    for (const QString &word : name.split(QLatin1Char(' '), Qt::SkipEmptyParts))
        if (word != QLatin1String("Sir") && word[0].isUpper()) result += word[0];
    return result.size() > 3 ? result.left(1) + result.right(2) : result;
}

// Head and shoulders, facing a little to the left, centred on x = cx.
QPainterPath silhouette(qreal cx, qreal top, qreal scale, const QString &outline) {
    QPainterPath body;
    body.setFillRule(Qt::WindingFill);
    auto s = [&](qreal x, qreal y) { return QPointF(cx + x * scale, top + y * scale); };
    // Shoulders and chest.
    body.moveTo(s(-95, 200));
    body.cubicTo(s(-90, 150), s(-60, 135), s(-22, 128));
    body.lineTo(s(22, 128));
    body.cubicTo(s(60, 135), s(90, 150), s(95, 200));
    body.closeSubpath();
    // Neck and head.
    body.addRect(QRectF(s(-16, 95), s(16, 135)));
    body.addEllipse(QRectF(s(-36, 18), s(34, 108)));
    body.addEllipse(QRectF(s(-44, 58), s(-30, 76)));  // nose side
    if (outline == QLatin1String("wig")) {
        body.addEllipse(QRectF(s(-46, 8), s(46, 70)));
        body.addEllipse(QRectF(s(-50, 40), s(-12, 130)));
        body.addEllipse(QRectF(s(12, 40), s(50, 130)));
    } else if (outline == QLatin1String("long")) {
        body.addEllipse(QRectF(s(-40, 12), s(40, 60)));
        body.addRect(QRectF(s(-38, 40), s(38, 112)));
    } else if (outline == QLatin1String("beard")) {
        body.addEllipse(QRectF(s(-37, 14), s(36, 56)));
        body.addEllipse(QRectF(s(-30, 70), s(30, 128)));
    } else if (outline == QLatin1String("woman")) {
        body.addEllipse(QRectF(s(-42, 8), s(42, 84)));   // hair framing the face
        body.addEllipse(QRectF(s(16, 12), s(50, 46)));   // a bun at the back
    } else {  // short hair
        body.addEllipse(QRectF(s(-38, 12), s(36, 56)));
    }
    return body;
}

}  // namespace

QImage person_portrait(const Person &person) {
    const QColor base = field_color(person.field);
    // Drawn on a 290 x 326 plan and scaled to the picture's size, which
    // fits the galleries' picture areas (250 x 280 with scroll bars) whole.
    QImage image = blank(kPortraitWidth, kPortraitHeight, base);
    QPainter p(&image);
    smooth(p);
    p.scale(kPortraitWidth / 290.0, kPortraitWidth / 290.0);
    QRadialGradient glow(QPointF(145, 120), 180);
    glow.setColorAt(0, base.lighter(190));
    glow.setColorAt(1, base);
    p.fillRect(QRectF(0, 0, 290, 330), glow);
    p.setPen(QPen(base.lighter(230), 3));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(6, 6, 278, 314), 10, 10);

    p.setPen(Qt::NoPen);
    p.setBrush(QColor(30, 30, 38));
    p.drawPath(silhouette(145, 30, 1.0, person.outline));

    // Initials on the chest.
    p.setFont(serif(30, true));
    p.setPen(base.lighter(220));
    p.drawText(QRectF(95, 174, 100, 40), Qt::AlignCenter, initials(person.name));

    // Name plate.
    const QRectF plate(14, 246, 262, 62);
    QLinearGradient brass(plate.topLeft(), plate.bottomLeft());
    brass.setColorAt(0, QColor(250, 236, 190));
    brass.setColorAt(1, QColor(215, 185, 120));
    p.setPen(QPen(QColor(140, 110, 50), 2));
    p.setBrush(brass);
    p.drawRoundedRect(plate, 6, 6);
    p.setPen(QColor(50, 35, 15));
    QFont name_font = serif(18, true);
    if (QFontMetricsF(name_font).horizontalAdvance(person.name) > plate.width() - 12)
        name_font.setPixelSize(14);
    p.setFont(name_font);
    p.drawText(plate.adjusted(4, 4, -4, -28), Qt::AlignCenter, person.name);
    p.setFont(serif(13, false, true));
    p.drawText(plate.adjusted(4, 32, -4, -4), Qt::AlignCenter, person.years + QStringLiteral("  \u00B7  ") + person.field);
    return image;
}

QImage composer_portrait() {
    QImage image = blank(300, 350, QColor(60, 45, 35));
    QPainter p(&image);
    smooth(p);
    // Gilded oval frame on a dark wall.
    QRadialGradient wall(QPointF(150, 160), 220);
    wall.setColorAt(0, QColor(95, 70, 50));
    wall.setColorAt(1, QColor(45, 32, 25));
    p.fillRect(image.rect(), wall);
    const QRectF oval(28, 18, 244, 300);
    p.setPen(QPen(QColor(200, 160, 70), 10));
    QRadialGradient canvas(QPointF(150, 130), 170);
    canvas.setColorAt(0, QColor(120, 130, 110));
    canvas.setColorAt(1, QColor(50, 60, 50));
    p.setBrush(canvas);
    p.drawEllipse(oval);
    p.setPen(QPen(QColor(120, 90, 30), 2));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(oval.adjusted(6, 6, -6, -6));

    QPainterPath clip;
    clip.addEllipse(oval.adjusted(6, 6, -6, -6));
    p.setClipPath(clip);
    // Red coat with a white cravat.
    QPainterPath coat;
    coat.moveTo(40, 340);
    coat.cubicTo(50, 250, 90, 232, 150, 228);
    coat.cubicTo(210, 232, 250, 250, 262, 340);
    coat.closeSubpath();
    QLinearGradient red(0, 228, 0, 340);
    red.setColorAt(0, QColor(170, 40, 45));
    red.setColorAt(1, QColor(90, 20, 25));
    p.setPen(Qt::NoPen);
    p.setBrush(red);
    p.drawPath(coat);
    p.setBrush(QColor(245, 242, 230));
    QPainterPath cravat;
    cravat.moveTo(128, 226);
    cravat.cubicTo(140, 250, 132, 280, 150, 300);
    cravat.cubicTo(168, 280, 160, 250, 172, 226);
    cravat.closeSubpath();
    p.drawPath(cravat);
    // Neck and face.
    p.setBrush(QColor(235, 200, 170));
    p.drawRect(QRectF(134, 190, 32, 40));
    QRadialGradient skin(QPointF(140, 140), 70);
    skin.setColorAt(0, QColor(250, 222, 195));
    skin.setColorAt(1, QColor(220, 180, 150));
    p.setBrush(skin);
    p.drawEllipse(QRectF(108, 92, 84, 112));
    // Powdered wig with side curls and a ribbon at the back.
    p.setBrush(QColor(236, 234, 228));
    p.setPen(QPen(QColor(200, 196, 188), 1));
    QPainterPath wig;
    wig.moveTo(104, 150);
    wig.cubicTo(96, 80, 204, 80, 196, 150);
    wig.cubicTo(190, 112, 170, 100, 150, 100);
    wig.cubicTo(130, 100, 110, 112, 104, 150);
    p.drawPath(wig);
    for (int side : {-1, 1}) {
        p.drawEllipse(QPointF(150 + side * 46, 140), 12, 9);
        p.drawEllipse(QPointF(150 + side * 47, 158), 12, 9);
    }
    // Eyes, brows, nose and mouth.
    p.setPen(QPen(QColor(90, 60, 40), 2));
    p.drawLine(QPointF(124, 134), QPointF(140, 132));
    p.drawLine(QPointF(160, 132), QPointF(176, 134));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(70, 55, 45));
    p.drawEllipse(QPointF(132, 143), 4, 3);
    p.drawEllipse(QPointF(168, 143), 4, 3);
    p.setPen(QPen(QColor(190, 140, 115), 2));
    p.drawLine(QPointF(150, 146), QPointF(146, 168));
    p.drawLine(QPointF(146, 168), QPointF(154, 169));
    p.setPen(QPen(QColor(170, 80, 80), 2.5));
    p.drawArc(QRectF(138, 172, 24, 10), 200 * 16, 140 * 16);
    p.setClipping(false);

    // Name plate.
    p.setPen(QPen(QColor(140, 110, 50), 1.5));
    p.setBrush(QColor(225, 195, 120));
    p.drawRoundedRect(QRectF(80, 318, 140, 26), 4, 4);
    p.setPen(QColor(50, 35, 15));
    p.setFont(serif(15, true));
    p.drawText(QRectF(80, 318, 140, 26), Qt::AlignCenter, QStringLiteral("Tavrin"));
    return image;
}

}  // namespace lesson_art

// Portraits: the composer of the sonata-form lesson, and the pictures of the
// person galleries (the emblem of the person's work over a name plate).
#include <QLinearGradient>
#include <QPainterPath>
#include <QRadialGradient>

#include "art.h"
#include "emblem_kit.h"

namespace lesson_art {
namespace {

constexpr int kPortraitWidth = 228, kPortraitHeight = 256;

// Any field other than the three named gets the brown.
QColor field_color(const QString &field) {
    if (field == QLatin1String("Astronomy")) return QColor(40, 55, 110);
    if (field == QLatin1String("Chemistry")) return QColor(30, 110, 110);
    if (field == QLatin1String("Biology")) return QColor(55, 120, 55);
    return QColor(130, 85, 45);  // Geology
}

// Searches the four emblem lists in order and returns the first entry whose key matches, or
// nullptr when none does.
const emblem::Emblem *find_emblem(const QString &key) {
    for (const auto *list :
         {&emblem::kSkyEmblems, &emblem::kLabEmblems, &emblem::kLifeEmblems, &emblem::kEarthEmblems})
        for (const emblem::Emblem &candidate : *list)
            if (key == QLatin1String(candidate.key)) return &candidate;
    return nullptr;
}

}  // namespace

bool is_emblem(const QString &key) { return find_emblem(key) != nullptr; }

QImage person_portrait(const Person &person) {
    const emblem::Emblem *drawing = find_emblem(person.emblem);
    // A null image means the emblem key is unknown. is_emblem() answers the same question without
    // drawing.
    if (!drawing) return QImage();
    const QColor base = field_color(person.field);
    // Drawn on a 290 x 326 plan and scaled to the picture's size, which
    // fits the galleries' picture areas (250 x 280 with scroll bars) whole.
    QImage image = blank(kPortraitWidth, kPortraitHeight, base);
    QPainter p(&image);
    smooth(p);
    // One factor for both axes keeps the plan's proportions: 228 / 290 ≈ 0.786, and 326 x 0.786 ≈
    // 256, the picture's height.
    p.scale(kPortraitWidth / 290.0, kPortraitWidth / 290.0);
    QRadialGradient glow(QPointF(145, 120), 180);
    glow.setColorAt(0, base.lighter(150));
    glow.setColorAt(1, base);
    p.fillRect(QRectF(0, 0, 290, 330), glow);

    // The emblem on a pale card, the words under it on a strip of its own.
    const QRectF card(14, 14, emblem::kWidth, emblem::kHeight + 36);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(250, 246, 234));
    p.drawRoundedRect(card, 8, 8);
    p.save();
    QPainterPath inside;
    inside.addRoundedRect(card, 8, 8);
    // The card's rounded clip stays set for both the emblem and the words. The translation lets
    // the emblem draw in its own coordinates, 0 to kWidth by 0 to kHeight.
    p.setClipPath(inside);
    p.translate(card.topLeft());
    p.save();
    // IntersectClip keeps the rounded corners and also stops the emblem spilling into the word
    // strip. The following restore brings back the card clip alone.
    p.setClipRect(QRectF(0, 0, emblem::kWidth, emblem::kHeight), Qt::IntersectClip);
    drawing->draw(p);
    p.restore();
    p.setPen(QPen(base.darker(130), 1.5));
    p.drawLine(QPointF(0, emblem::kHeight), QPointF(emblem::kWidth, emblem::kHeight));
    QFont words = serif(15, false, true);
    // The text shrinks by one step only: words wider than the card less 12 px drop from 15 px to
    // 13 px.
    if (QFontMetricsF(words).horizontalAdvance(person.knownFor) > emblem::kWidth - 12) words.setPixelSize(13);
    p.setFont(words);
    p.setPen(QColor(45, 35, 25));
    p.drawText(QRectF(4, emblem::kHeight, emblem::kWidth - 8, 36), Qt::AlignCenter, person.knownFor);
    p.restore();
    // The frame is stroked after the last restore, unclipped, so its full 2 px width shows on the
    // card's edge.
    p.setPen(QPen(base.lighter(200), 2));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(card, 8, 8);

    // Name plate.
    const QRectF plate(14, 258, 262, 58);
    QLinearGradient brass(plate.topLeft(), plate.bottomLeft());
    brass.setColorAt(0, QColor(250, 236, 190));
    brass.setColorAt(1, QColor(215, 185, 120));
    p.setPen(QPen(QColor(140, 110, 50), 2));
    p.setBrush(brass);
    p.drawRoundedRect(plate, 6, 6);
    p.setPen(QColor(50, 35, 15));
    QFont name_font = serif(19, true);
    // Names wider than the plate less 12 px (250 px) drop from 19 px to 15 px.
    if (QFontMetricsF(name_font).horizontalAdvance(person.name) > plate.width() - 12)
        name_font.setPixelSize(15);
    p.setFont(name_font);
    // The name takes the plate's upper 29 px. The lower 25 px hold the years and field, joined by
    // a middle dot.
    p.drawText(plate.adjusted(4, 3, -4, -26), Qt::AlignCenter, person.name);
    p.setFont(serif(14, false, true));
    p.drawText(plate.adjusted(4, 30, -4, -3), Qt::AlignCenter,
               person.years + QStringLiteral("  \u00B7  ") + person.field);
    return image;
}

// Paints a fixed portrait in layers: the wall, a gilded oval frame, then the coat, cravat, neck,
// face, wig and features clipped to the frame's inner line, and finally a name plate.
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
    // The clip is the frame's inner line, so the coat, which runs down to y 340, is cut off at the
    // oval. Everything meant to stay inside the oval must be drawn before setClipping(false).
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
    // The wig is drawn after the face so it covers the top of the head. The side curls sit 46 to
    // 47 px either side of the centre line.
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
    // The arc runs 140° from 200° to 340°, the lower part of a 24 x 10 ellipse, which reads as a
    // slight smile.
    p.drawArc(QRectF(138, 172, 24, 10), 200 * 16, 140 * 16);
    p.setClipping(false);

    // Name plate.
    p.setPen(QPen(QColor(140, 110, 50), 1.5));
    p.setBrush(QColor(225, 195, 120));
    // The plate spans y 318 to 344 and is drawn after the clip is off, so it overlaps the oval's
    // lowest point at 318.
    p.drawRoundedRect(QRectF(80, 318, 140, 26), 4, 4);
    p.setPen(QColor(50, 35, 15));
    p.setFont(serif(15, true));
    p.drawText(QRectF(80, 318, 140, 26), Qt::AlignCenter, QStringLiteral("Tavrin"));
    return image;
}

}  // namespace lesson_art

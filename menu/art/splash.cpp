/*
 * Paints the 655 by 500 splash picture: a sky gradient, a soft light, the emblem, a shadowed
 * title, a tagline, a subject list, a rule and a hint to click. Each of these is centred across
 * the full width.
 */
#include <QFont>
#include <QLinearGradient>

#include "art.h"

namespace art {

QImage splash() {
    QImage image(655, 500, QImage::Format_RGB32);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    p.setRenderHint(QPainter::TextAntialiasing);

    QLinearGradient sky(0, 0, 0, 500);
    sky.setColorAt(0.0, QColor(16, 38, 92));
    sky.setColorAt(0.55, QColor(38, 96, 150));
    sky.setColorAt(1.0, QColor(236, 196, 110));
    p.fillRect(image.rect(), sky);

    // A soft band of light behind the emblem.
    QRadialGradient halo(QPointF(327, 150), 170);
    halo.setColorAt(0, QColor(255, 255, 255, 90));
    halo.setColorAt(1, QColor(255, 255, 255, 0));
    p.fillRect(image.rect(), halo);

    // A 140 box from x = 257 puts the emblem's centre at x = 327, under the light's centre and the
    // picture's middle.
    draw_emblem(p, QRectF(257, 50, 140, 140));

    QFont title("Times New Roman", 34, QFont::Bold);
    // The pixel size replaces the point size given to the constructor, so the title is 46 pixels
    // high whatever the screen's resolution.
    title.setPixelSize(46);
    p.setFont(title);
    // The shadow goes first, 2 pixels right and down in translucent black, so the pale title drawn
    // over it seems raised.
    p.setPen(QColor(0, 0, 0, 120));
    p.drawText(QRect(2, 212, 655, 60), Qt::AlignCenter, "Quillmark the Corvane");
    p.setPen(QColor(255, 246, 214));
    p.drawText(QRect(0, 210, 655, 60), Qt::AlignCenter, "Quillmark the Corvane");

    QFont tagline("Arial");
    tagline.setPixelSize(20);
    tagline.setItalic(true);
    p.setFont(tagline);
    p.setPen(QColor(226, 236, 255));
    p.drawText(QRect(0, 272, 655, 30), Qt::AlignCenter, "Study tools for the multiple-subject teacher exam");

    QFont list("Arial");
    list.setPixelSize(15);
    p.setFont(list);
    p.setPen(QColor(250, 250, 250));
    p.drawText(QRect(0, 318, 655, 60), Qt::AlignCenter,
               "Three subtests  \u2022  Essay helper  \u2022  Grammar lessons  \u2022  Study tips");

    p.setPen(QPen(QColor(255, 255, 255, 150), 1));
    p.drawLine(140, 400, 515, 400);

    QFont hint("Arial");
    hint.setPixelSize(18);
    hint.setBold(true);
    p.setFont(hint);
    p.setPen(QColor(40, 30, 10));
    p.drawText(QRect(0, 420, 655, 40), Qt::AlignCenter, "click anywhere to continue");
    return image;
}

}  // namespace art

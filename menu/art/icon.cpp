// The later build's window icon: the emblem reduced to the 16 colours of the
// classic palette, 32 x 32.
#include "art.h"

namespace art {
namespace {

QVector<QRgb> classic_palette() {
    return {qRgb(0, 0, 0),       qRgb(128, 0, 0),   qRgb(0, 128, 0),   qRgb(128, 128, 0),
            qRgb(0, 0, 128),     qRgb(128, 0, 128), qRgb(0, 128, 128), qRgb(192, 192, 192),
            qRgb(128, 128, 128), qRgb(255, 0, 0),   qRgb(0, 255, 0),   qRgb(255, 255, 0),
            qRgb(0, 0, 255),     qRgb(255, 0, 255), qRgb(0, 255, 255), qRgb(255, 255, 255)};
}

}  // namespace

QImage window_icon() {
    QImage drawn(32, 32, QImage::Format_ARGB32);
    drawn.fill(Qt::transparent);
    {
        QPainter p(&drawn);
        draw_emblem(p, QRectF(0, 0, 32, 32));
    }
    // Nearest colours without dithering keep the flat look of a 16-colour
    // icon; the corners outside the ring take a 17th, transparent entry.
    QVector<QRgb> palette = classic_palette();
    QImage icon =
        drawn.convertToFormat(QImage::Format_Indexed8, palette, Qt::ThresholdDither | Qt::AvoidDither);
    palette.append(qRgba(0, 0, 0, 0));
    icon.setColorTable(palette);
    const int transparent = palette.size() - 1;
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            if (qAlpha(drawn.pixel(x, y)) < 128) icon.setPixel(x, y, transparent);
    return icon;
}

}  // namespace art

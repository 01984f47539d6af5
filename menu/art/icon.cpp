// The later build's window icon: the emblem reduced to the 16 colours of the
// classic palette, 32 x 32.
#include "art.h"

namespace art {
namespace {

QVector<QRgb> classic_palette() {
    return {qRgb(0, 0, 0),       qRgb(128, 0, 0),     qRgb(0, 128, 0),   qRgb(128, 128, 0),
            qRgb(0, 0, 128),     qRgb(128, 0, 128),   qRgb(0, 128, 128), qRgb(192, 192, 192),
            qRgb(128, 128, 128), qRgb(255, 0, 0),     qRgb(0, 255, 0),   qRgb(255, 255, 0),
            qRgb(0, 0, 255),     qRgb(255, 0, 255),   qRgb(0, 255, 255), qRgb(255, 255, 255)};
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
    // icon; fully transparent corners stay transparent.
    QImage reduced = drawn.convertToFormat(QImage::Format_Indexed8, classic_palette(),
                                           Qt::ThresholdDither | Qt::AvoidDither);
    QImage icon = reduced.convertToFormat(QImage::Format_ARGB32);
    for (int y = 0; y < 32; ++y)
        for (int x = 0; x < 32; ++x)
            if (qAlpha(drawn.pixel(x, y)) < 128) icon.setPixel(x, y, qRgba(0, 0, 0, 0));
    return icon;
}

}  // namespace art

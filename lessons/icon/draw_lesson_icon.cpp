// Draws the lesson programs' window icon, an open book on a blue tile,
// 32 x 32, into the file named by the first argument.
#include <QGuiApplication>
#include <QImage>
#include <QPainter>
#include <QPainterPath>

int main(int argc, char **argv) {
    if (argc != 2) return 2;
    QImage icon(32, 32, QImage::Format_ARGB32);
    icon.fill(Qt::transparent);
    {
        QPainter p(&icon);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(30, 80, 160));
        p.drawRoundedRect(QRectF(1, 1, 30, 30), 5, 5);
        // Two pages meeting at the spine.
        p.setPen(QPen(QColor(60, 40, 20), 1));
        p.setBrush(QColor(250, 245, 225));
        QPainterPath left, right;
        left.moveTo(16, 9);
        left.cubicTo(12, 7, 8, 7, 5, 8);
        left.lineTo(5, 24);
        left.cubicTo(8, 23, 12, 23, 16, 25);
        left.closeSubpath();
        right.moveTo(16, 9);
        right.cubicTo(20, 7, 24, 7, 27, 8);
        right.lineTo(27, 24);
        right.cubicTo(24, 23, 20, 23, 16, 25);
        right.closeSubpath();
        p.drawPath(left);
        p.drawPath(right);
        // Lines of text.
        p.setPen(QPen(QColor(120, 120, 140), 1));
        for (int y = 12; y <= 20; y += 3) {
            p.drawLine(QPointF(7.5, y), QPointF(13.5, y + 0.5));
            p.drawLine(QPointF(18.5, y + 0.5), QPointF(24.5, y));
        }
    }
    return icon.save(QString::fromLocal8Bit(argv[1]), "PNG") ? 0 : 1;
}

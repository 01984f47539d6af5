// The faces of the picture buttons: a bevelled plate with an icon and a word.
#include <QFont>
#include <QPainterPath>

#include "art.h"

namespace art {
namespace {

// Picks which small picture draw_icon paints at the left of a button face.
enum class Icon { Book, Door, Arrow };

// Paints the icon inside r; the save and restore keep the antialiasing, pen and brush set here
// from reaching the text that button_face draws afterwards.
void draw_icon(QPainter &p, Icon icon, const QRectF &r) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    switch (icon) {
    case Icon::Book: {
        p.setPen(QPen(QColor(30, 40, 90), 1.4));
        p.setBrush(QColor(255, 255, 245));
        const QPointF spineTop(r.center().x(), r.top() + 4);
        const QPointF spineBottom(r.center().x(), r.bottom() - 2);
        // The two pages share the spine's top and bottom points, and their outer corners sit
        // higher than the spine, so the pages rise away from it.
        QPolygonF left{spineBottom, QPointF(r.left(), r.bottom() - 5), QPointF(r.left(), r.top() + 1),
                       spineTop};
        QPolygonF right{spineBottom, QPointF(r.right(), r.bottom() - 5), QPointF(r.right(), r.top() + 1),
                        spineTop};
        p.drawPolygon(left);
        p.drawPolygon(right);
        p.setPen(QPen(QColor(120, 120, 160), 1));
        // Three ruled lines per page, 5 pixels apart from 8 below the top, each slanting down
        // toward the spine.
        for (int i = 0; i < 3; ++i) {
            const double y = r.top() + 8 + 5 * i;
            p.drawLine(QPointF(r.left() + 3, y - 1), QPointF(r.center().x() - 3, y + 1));
            p.drawLine(QPointF(r.center().x() + 3, y + 1), QPointF(r.right() - 3, y - 1));
        }
        break;
    }
    case Icon::Door: {
        p.setPen(QPen(QColor(70, 40, 20), 1.4));
        p.setBrush(QColor(180, 110, 60));
        // The door ends 7 pixels short of the box's right edge to leave room for the red cross,
        // which reaches 1 pixel past the box.
        const QRectF door(r.left() + 3, r.top(), r.width() - 10, r.height());
        p.drawRect(door);
        p.setBrush(QColor(250, 210, 80));
        p.drawEllipse(QPointF(door.right() - 4, door.center().y()), 1.8, 1.8);
        p.setPen(QPen(QColor(200, 20, 20), 3, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(r.right() - 9, r.top() + 3), QPointF(r.right() + 1, r.top() + 13));
        p.drawLine(QPointF(r.right() + 1, r.top() + 3), QPointF(r.right() - 9, r.top() + 13));
        break;
    }
    case Icon::Arrow: {
        p.setPen(QPen(QColor(20, 70, 30), 1.4));
        p.setBrush(QColor(60, 170, 80));
        const double cy = r.center().y();
        // A left-pointing arrow: the head spans the full height over the left half, the shaft 0.44
        // of the height over the right half.
        QPolygonF arrow{QPointF(r.left(), cy),
                        QPointF(r.left() + r.width() * 0.5, r.top()),
                        QPointF(r.left() + r.width() * 0.5, cy - r.height() * 0.22),
                        QPointF(r.right(), cy - r.height() * 0.22),
                        QPointF(r.right(), cy + r.height() * 0.22),
                        QPointF(r.left() + r.width() * 0.5, cy + r.height() * 0.22),
                        QPointF(r.left() + r.width() * 0.5, r.bottom())};
        p.drawPolygon(arrow);
        break;
    }
    }
    p.restore();
}

QImage button_face(int w, int h, Icon icon, const QString &word, const QColor &tint) {
    QImage image(w, h, QImage::Format_RGB32);
    QPainter p(&image);
    // The plate shades from a lighter tint at the top to the tint itself at the bottom and covers
    // every pixel, so nothing of the unfilled image shows.
    QLinearGradient plate(0, 0, 0, h);
    plate.setColorAt(0, tint.lighter(150));
    plate.setColorAt(1, tint);
    p.fillRect(image.rect(), plate);

    // A raised bevel: light on the top and left, dark on the bottom and right.
    p.setPen(QColor(255, 255, 255));
    p.drawLine(0, 0, w - 1, 0);
    p.drawLine(0, 0, 0, h - 1);
    p.setPen(tint.darker(200));
    p.drawLine(0, h - 1, w - 1, h - 1);
    p.drawLine(w - 1, 0, w - 1, h - 1);

    // The icon is a square 20 pixels shorter than the face, centred vertically: a 48-high face
    // gets a 28-pixel icon from y = 10.
    const int iconSize = h - 20;
    draw_icon(p, icon, QRectF(7, (h - iconSize) / 2.0, iconSize, iconSize));

    QFont font("Arial");
    font.setPixelSize(15);
    font.setBold(true);
    p.setFont(font);
    p.setRenderHint(QPainter::TextAntialiasing);
    p.setPen(QColor(20, 20, 40));
    // The word is centred in the space right of the icon: on the 90-wide study face that runs from
    // x = 38 to 87, 49 pixels.
    const int textLeft = 7 + iconSize + 3;
    p.drawText(QRect(textLeft, 0, w - textLeft - 3, h), Qt::AlignCenter, word);
    return image;
}

}  // namespace

QImage study_button() { return button_face(90, 48, Icon::Book, "Study", QColor(150, 190, 235)); }
QImage exit_button() { return button_face(90, 48, Icon::Door, "Exit", QColor(235, 170, 150)); }
QImage back_button() { return button_face(90, 38, Icon::Arrow, "Back", QColor(170, 215, 165)); }

}  // namespace art

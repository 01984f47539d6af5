// The biologists' emblems.
#include <QLinearGradient>
#include <QRadialGradient>
#include <QtMath>

#include "art.h"
#include "emblem_kit.h"

namespace lesson_art::emblem {
namespace {

// The last 30 percent, from the 0.7 stop to the bottom, blends into grass green.
void meadow(QPainter &p) {
    QLinearGradient sky(0, 0, 0, kHeight);
    sky.setColorAt(0, QColor(190, 220, 245));
    sky.setColorAt(0.7, QColor(235, 245, 240));
    sky.setColorAt(1, QColor(160, 200, 120));
    p.fillRect(QRectF(0, 0, kWidth, kHeight), sky);
}

// Draws a leaf of the given length from base, turned degrees clockwise on screen; save and restore
// give the caller back its transform, pen and brush.
void leaf(QPainter &p, QPointF base, qreal length, qreal degrees, const QColor &color) {
    p.save();
    p.translate(base);
    p.rotate(degrees);
    QPainterPath shape;
    shape.moveTo(0, 0);
    // Control points 0.35 * length off the axis make each curve bulge half that, so the leaf is
    // 0.35 * length wide, about 9.1 for length 26.
    shape.quadTo(length * 0.5, -length * 0.35, length, 0);
    shape.quadTo(length * 0.5, length * 0.35, 0, 0);
    p.setPen(QPen(color.darker(140), 1));
    p.setBrush(color);
    p.drawPath(shape);
    p.restore();
}

// Carson: a songbird on a branch over her book, "Silent Spring".
void songbird(QPainter &p) {
    meadow(p);
    p.setPen(QPen(QColor(110, 80, 50), 6, Qt::SolidLine, Qt::RoundCap));
    // The branch drops 24 pixels over 240, a slope of -0.1, so leaf bases stepping 48 right rise 5
    // to stay on it.
    p.drawLine(QPointF(10, 96), QPointF(250, 72));
    for (int i = 0; i < 5; ++i)
        leaf(p, QPointF(30 + i * 48, 94 - i * 5), 26, i % 2 ? 30 : -30, QColor(90, 160, 70));
    // The bird.
    const QPointF body(140, 64);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(90, 110, 170));
    p.drawEllipse(body, 26, 16);
    p.drawEllipse(body + QPointF(22, -14), 12, 11);
    QPolygonF tail;
    tail << body + QPointF(-22, -2) << body + QPointF(-48, -14) << body + QPointF(-44, 4);
    p.drawPolygon(tail);
    p.setBrush(QColor(230, 120, 60));
    p.drawEllipse(body + QPointF(6, 6), 14, 8);
    p.setBrush(QColor(240, 190, 60));
    QPolygonF beak;
    beak << body + QPointF(32, -16) << body + QPointF(44, -12) << body + QPointF(32, -10);
    p.drawPolygon(beak);
    p.setBrush(ink());
    p.drawEllipse(body + QPointF(26, -16), 2, 2);
    // The book.
    const QRectF book(70, 118, 122, 60);
    p.setPen(QPen(ink(), 1.5));
    p.setBrush(QColor(60, 110, 90));
    p.drawRect(book);
    label(p, book.center(), QStringLiteral("SILENT SPRING"), 14, QColor(250, 245, 220), true);
}

// Crick: the double helix of DNA.
void double_helix(QPainter &p) {
    p.fillRect(QRectF(0, 0, kWidth, kHeight), QColor(240, 244, 250));
    helix(p, 14, 248, 93, 52, 1.6, QColor(50, 90, 180), QColor(200, 60, 80), true);
}

// Watson: the base pairs, A with T and G with C, the rungs of the ladder.
void base_pairs(QPainter &p) {
    p.fillRect(QRectF(0, 0, kWidth, kHeight), QColor(246, 244, 236));
    // Every letter keeps one colour wherever it sits: A red, T yellow, G blue, C green.
    const struct {
        const char *left, *right;
        QColor a, b;
    } pairs[] = {{"A", "T", QColor(220, 80, 70), QColor(240, 190, 60)},
                 {"G", "C", QColor(70, 150, 220), QColor(90, 180, 90)},
                 {"T", "A", QColor(240, 190, 60), QColor(220, 80, 70)},
                 {"C", "G", QColor(90, 180, 90), QColor(70, 150, 220)}};
    p.setPen(QPen(QColor(70, 70, 90), 7, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(40, 14), QPointF(40, 176));
    p.drawLine(QPointF(222, 14), QPointF(222, 176));
    for (int i = 0; i < 4; ++i) {
        // Rungs are 40 apart at y 30, 70, 110 and 150; the boxes span x 44 to 128 and 134 to 218,
        // inside the backbones at 40 and 222.
        const qreal y = 30 + i * 40;
        p.setPen(QPen(ink(), 1.5));
        p.setBrush(pairs[i].a);
        p.drawRoundedRect(QRectF(44, y - 11, 84, 22), 4, 4);
        p.setBrush(pairs[i].b);
        p.drawRoundedRect(QRectF(134, y - 11, 84, 22), 4, 4);
        p.setPen(QPen(ink(), 1.5, Qt::DotLine));
        // Two dotted lines, 4 above and below centre, bridge the 6-pixel gap between the halves.
        p.drawLine(QPointF(128, y - 4), QPointF(134, y - 4));
        p.drawLine(QPointF(128, y + 4), QPointF(134, y + 4));
        label(p, QPointF(86, y), QString::fromLatin1(pairs[i].left), 15, Qt::white, true);
        label(p, QPointF(176, y), QString::fromLatin1(pairs[i].right), 15, Qt::white, true);
    }
}

// Darwin: a branching tree of life and the finches whose beaks fit their food.
void finches(QPainter &p) {
    p.fillRect(QRectF(0, 0, kWidth, kHeight), QColor(246, 240, 224));
    p.setPen(QPen(QColor(110, 80, 50), 3, Qt::SolidLine, Qt::RoundCap));
    const QPointF root(131, 176);
    const QPointF fork(131, 128);
    p.drawLine(root, fork);
    const QPointF tips[] = {{36, 44}, {100, 36}, {162, 36}, {226, 44}};
    for (const QPointF &tip : tips) {
        // Each branch bends at y 92, halfway in x from fork to tip, and stops 18 below the bird;
        // tip (36, 44) bends at (83.5, 92) and ends at (36, 62).
        const QPointF middle((fork.x() + tip.x()) / 2, 92);
        p.drawLine(fork, middle);
        p.drawLine(middle, tip + QPointF(0, 18));
    }
    label(p, QPointF(60, 150), QStringLiteral("I think"), 16, ink(), false, true);
    const qreal beaks[] = {14, 9, 6, 11};
    for (int i = 0; i < 4; ++i) {
        const QPointF bird = tips[i];
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(110, 90, 70));
        p.drawEllipse(bird, 15, 11);
        p.drawEllipse(bird + QPointF(12, -8), 8, 8);
        p.setBrush(QColor(60, 50, 40));
        QPolygonF beak;
        // The beak point reaches beaks[i] past the head and its lower corner drops 0.2 * beaks[i],
        // so 14 gives a tip at x + 32 and a corner at y - 4.8.
        beak << bird + QPointF(18, -12) << bird + QPointF(18 + beaks[i], -7)
             << bird + QPointF(18, -2 - beaks[i] * 0.2);
        p.drawPolygon(beak);
        p.setBrush(Qt::white);
        p.drawEllipse(bird + QPointF(14, -10), 1.6, 1.6);
    }
}

// Fleming: the dish where a mould killed the bacteria around it.
void petri_dish(QPainter &p) {
    p.fillRect(QRectF(0, 0, kWidth, kHeight), QColor(60, 64, 72));
    const QPointF centre(131, 93);
    p.setPen(QPen(QColor(220, 230, 235), 3));
    p.setBrush(QColor(235, 215, 150));
    p.drawEllipse(centre, 84, 84);
    // Bacteria colonies everywhere but near the mould.
    const QPointF mould = centre + QPointF(-24, -18);
    for (int i = 0; i < 70; ++i) {
        // Each colony turns 2.399 radians, about 137 degrees, from the last, at radius 10 + 9.2 *
        // sqrt(i), spreading the points over the dish.
        const qreal a = i * 2.399, r = 10 + std::sqrt(i) * 9.2;
        const QPointF at = centre + QPointF(std::cos(a) * r, std::sin(a) * r);
        // Skips points within 46 of the mould and beyond 78 of the centre, inside the dish radius
        // 84; i = 69 has radius about 86.4 and is skipped.
        if (QLineF(at, mould).length() < 46 || QLineF(at, centre).length() > 78) continue;
        ball(p, at, 3.2, QColor(230, 230, 200));
    }
    p.setPen(QPen(QColor(200, 180, 120), 1, Qt::DashLine));
    p.setBrush(Qt::NoBrush);
    // Radius 42 is inside the 46 cut-off, so no colony touches the ring.
    p.drawEllipse(mould, 42, 42);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(90, 150, 110));
    // Seven overlapping blobs at (cos(i) * 9, sin(1.7 * i) * 8) around the mould form an uneven
    // clump.
    for (int i = 0; i < 7; ++i) p.drawEllipse(mould + QPointF(std::cos(i) * 9, std::sin(i * 1.7) * 8), 10, 9);
    p.setBrush(QColor(230, 240, 220));
    p.drawEllipse(mould, 5, 5);
}

// Goodall: a chimpanzee fishing for termites with a grass stem.
void chimpanzee(QPainter &p) {
    meadow(p);
    // The termite mound.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(170, 120, 70));
    QPolygonF mound;
    mound << QPointF(170, 186) << QPointF(190, 70) << QPointF(212, 60) << QPointF(236, 90)
          << QPointF(258, 186);
    p.drawPolygon(mound);
    // Head and body.
    const QPointF head(90, 74);
    p.setBrush(QColor(50, 40, 35));
    p.drawEllipse(QRectF(40, 100, 100, 86));
    p.drawEllipse(head, 34, 32);
    p.drawEllipse(head + QPointF(-36, -2), 10, 12);
    p.drawEllipse(head + QPointF(36, -2), 10, 12);
    p.setBrush(QColor(210, 170, 140));
    p.drawEllipse(head + QPointF(0, 6), 24, 22);
    p.setBrush(ink());
    p.drawEllipse(head + QPointF(-9, -2), 3, 3);
    p.drawEllipse(head + QPointF(9, -2), 3, 3);
    p.setPen(QPen(QColor(120, 80, 60), 2));
    // From 200 to 340 degrees, the lower part of a small ellipse.
    p.drawArc(QRectF(head.x() - 10, head.y() + 12, 20, 8), 200 * 16, 140 * 16);
    // Arm and the stem into the mound.
    p.setPen(QPen(QColor(50, 40, 35), 14, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(120, 130), QPointF(158, 118));
    p.setPen(QPen(QColor(150, 170, 60), 3, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(160, 116), QPointF(214, 96));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(90, 50, 30));
    // Termites step 8 left and 3 down from (206, 100), lying along the stem near its tip.
    for (int i = 0; i < 3; ++i) p.drawEllipse(QPointF(206 - i * 8, 100 + i * 3), 3, 2);
}

// Harvey: the heart pumps the blood round the body, out and back.
void heart(QPainter &p) {
    p.fillRect(QRectF(0, 0, kWidth, kHeight), QColor(248, 240, 236));
    // The loop of vessels.
    p.setPen(QPen(QColor(200, 40, 40), 7, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    // Both arcs share one rect: 90 to 270 degrees is the left half in red, 270 on for 180 the
    // right half in blue, closing the loop.
    p.drawArc(QRectF(30, 20, 202, 146), 90 * 16, 180 * 16);
    p.setPen(QPen(QColor(60, 80, 190), 7, Qt::SolidLine, Qt::RoundCap));
    p.drawArc(QRectF(30, 20, 202, 146), 270 * 16, 180 * 16);
    // Up the left side and down the right, so the flow reads clockwise.
    arrow(p, QPointF(60, 150), QPointF(46, 130), QColor(200, 40, 40), 3);
    arrow(p, QPointF(204, 36), QPointF(218, 56), QColor(60, 80, 190), 3);
    // The heart.
    QPainterPath shape;
    const QPointF c(131, 96);
    // Two mirrored cubics from the point at (131, 140) to the notch at (131, 72) form the lobes.
    shape.moveTo(c + QPointF(0, 44));
    shape.cubicTo(c + QPointF(-60, 0), c + QPointF(-40, -52), c + QPointF(0, -24));
    shape.cubicTo(c + QPointF(40, -52), c + QPointF(60, 0), c + QPointF(0, 44));
    QRadialGradient red(c + QPointF(-14, -16), 60);
    red.setColorAt(0, QColor(240, 110, 100));
    red.setColorAt(1, QColor(160, 20, 30));
    p.setPen(QPen(QColor(120, 20, 20), 2));
    p.setBrush(red);
    p.drawPath(shape);
}

// Linnaeus: his own flower, the twinflower, with its two-part Latin name.
void twinflower(QPainter &p) {
    p.fillRect(QRectF(0, 0, kWidth, kHeight), QColor(246, 242, 230));
    p.setPen(QPen(QColor(70, 120, 50), 2.5));
    p.setBrush(Qt::NoBrush);
    // Stalk ends at (80, 50) and (120, 50) meet the bell tops, centred at 100 ± 20 and 8 above y
    // 58.
    p.drawLine(QPointF(100, 160), QPointF(100, 70));
    p.drawLine(QPointF(100, 70), QPointF(80, 50));
    p.drawLine(QPointF(100, 70), QPointF(120, 50));
    // -160 and -20 mirror about straight up, -90, so the leaves spread evenly.
    leaf(p, QPointF(100, 150), 36, -160, QColor(90, 150, 70));
    leaf(p, QPointF(100, 150), 36, -20, QColor(90, 150, 70));
    for (int side : {-1, 1}) {
        const QPointF bell(100 + side * 20, 58);
        QPainterPath flower;
        flower.moveTo(bell + QPointF(-4, -8));
        flower.cubicTo(bell + QPointF(-12, 6), bell + QPointF(-14, 20), bell + QPointF(-12, 24));
        flower.lineTo(bell + QPointF(12, 24));
        flower.cubicTo(bell + QPointF(14, 20), bell + QPointF(12, 6), bell + QPointF(4, -8));
        flower.closeSubpath();
        p.setPen(QPen(QColor(180, 90, 120), 1.5));
        p.setBrush(QColor(245, 180, 200));
        p.drawPath(flower);
    }
    label(p, QPointF(190, 70), QStringLiteral("Linnaea"), 17, ink(), false, true);
    label(p, QPointF(190, 92), QStringLiteral("borealis"), 17, ink(), false, true);
    label(p, QPointF(190, 132), QStringLiteral("Homo sapiens"), 15, QColor(120, 40, 30), false, true);
    p.setPen(QPen(QColor(120, 100, 70), 1));
    p.drawLine(QPointF(140, 112), QPointF(244, 112));
}

// Mendel: crossing peas; yellow over green, three to one.
void peas(QPainter &p) {
    p.fillRect(QRectF(0, 0, kWidth, kHeight), QColor(246, 244, 232));
    const QColor yellow(235, 205, 60), green(110, 170, 70);
    const QRectF grid(30, 30, 120, 120);
    p.setPen(QPen(ink(), 2));
    p.setBrush(Qt::NoBrush);
    p.drawRect(grid);
    p.drawLine(QPointF(grid.center().x(), grid.top()), QPointF(grid.center().x(), grid.bottom()));
    p.drawLine(QPointF(grid.left(), grid.center().y()), QPointF(grid.right(), grid.center().y()));
    const char *const names[4] = {"YY", "Yy", "Yy", "yy"};
    for (int i = 0; i < 4; ++i) {
        // Cell centres are 30 in from the corner, i % 2 the column and i / 2 the row; i = 3 lands
        // at (120, 120), labelled yy, the only green pea.
        const QPointF cell(grid.left() + 30 + (i % 2) * 60, grid.top() + 30 + (i / 2) * 60);
        ball(p, cell - QPointF(0, 6), 13, i == 3 ? green : yellow);
        label(p, cell + QPointF(0, 18), QString::fromLatin1(names[i]), 12, ink(), true, true);
    }
    label(p, QPointF(60, 18), QStringLiteral("Y"), 14, ink(), true, true);
    label(p, QPointF(120, 18), QStringLiteral("y"), 14, ink(), true, true);
    label(p, QPointF(18, 60), QStringLiteral("Y"), 14, ink(), true, true);
    label(p, QPointF(18, 120), QStringLiteral("y"), 14, ink(), true, true);
    for (int i = 0; i < 3; ++i) ball(p, QPointF(176 + i * 22, 80), 9, yellow);
    ball(p, QPointF(198, 116), 9, green);
    label(p, QPointF(204, 150), QStringLiteral("3 : 1"), 20, ink(), true);
}

// Salk: the polio vaccine, drawn into a syringe.
void vaccine(QPainter &p) {
    p.fillRect(QRectF(0, 0, kWidth, kHeight), QColor(236, 244, 248));
    // Drawn in a frame at (131, 96) turned -30 degrees, length along local x; restore returns to
    // canvas coordinates before the vial.
    p.save();
    p.translate(131, 96);
    p.rotate(-30);
    p.setPen(QPen(ink(), 2));
    p.setBrush(QColor(240, 250, 255));
    p.drawRect(QRectF(-70, -14, 110, 28));
    p.setBrush(QColor(140, 200, 240));
    p.drawRect(QRectF(-20, -12, 60, 24));
    for (int i = 0; i < 6; ++i) p.drawLine(QPointF(-60 + i * 16, -14), QPointF(-60 + i * 16, -6));
    p.setBrush(QColor(200, 200, 210));
    // The rod spans -110 to -68, over the barrel's left end at -70, with the thumb plate at -116.
    p.drawRect(QRectF(-110, -4, 42, 8));
    p.drawRect(QRectF(-116, -16, 8, 32));
    p.drawRect(QRectF(40, -6, 10, 12));
    p.setPen(QPen(QColor(150, 150, 160), 2));
    p.drawLine(QPointF(50, 0), QPointF(100, 0));
    p.restore();
    // The vial.
    const QRectF vial(190, 100, 40, 66);
    p.setPen(QPen(ink(), 2));
    p.setBrush(QColor(240, 250, 255));
    p.drawRoundedRect(vial, 6, 6);
    p.setBrush(QColor(140, 200, 240));
    // Inset 2 each side, starting 24 below the top and ending 2 above the bottom at 164.
    p.drawRect(QRectF(vial.left() + 2, vial.top() + 24, vial.width() - 4, vial.height() - 26));
    p.setBrush(QColor(200, 60, 60));
    p.drawRect(QRectF(vial.left() + 4, vial.top() - 10, vial.width() - 8, 12));
    label(p, QPointF(48, 28), QStringLiteral("1955"), 18, QColor(60, 90, 130), true);
}

}  // namespace

// Maps each key to a scene function; all ten scenes appear, while meadow and leaf are not listed.
const std::vector<Emblem> kLifeEmblems = {
    {"songbird", songbird}, {"double-helix", double_helix}, {"base-pairs", base_pairs},
    {"finches", finches},   {"petri-dish", petri_dish},     {"chimpanzee", chimpanzee},
    {"heart", heart},       {"twinflower", twinflower},     {"peas", peas},
    {"vaccine", vaccine},
};

}  // namespace lesson_art::emblem

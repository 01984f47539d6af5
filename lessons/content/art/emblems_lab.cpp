// The chemists' emblems.
#include <QLinearGradient>
#include <QRadialGradient>
#include <QtMath>

#include "art.h"
#include "emblem_kit.h"

namespace lesson_art::emblem {
namespace {

// Paints the shared bench backdrop: a vertical wall gradient over the whole kWidth by kHeight
// canvas, then a 16-pixel brown strip whose top edge at y 170 is the line the ions beaker and bell
// jar stand on.
void bench(QPainter &p) {
    QLinearGradient wall(0, 0, 0, kHeight);
    wall.setColorAt(0, QColor(236, 242, 240));
    wall.setColorAt(1, QColor(205, 220, 216));
    p.fillRect(QRectF(0, 0, kWidth, kHeight), wall);
    p.fillRect(QRectF(0, 170, kWidth, 16), QColor(150, 115, 80));
}

// Draws one ion as a ball of radius 9 with a white sign; the horizontal bar is always drawn, and
// plus adds the vertical one, each arm reaching 4.5 pixels from the centre.
void charge(QPainter &p, QPointF at, bool plus, const QColor &color) {
    ball(p, at, 9, color);
    p.setPen(QPen(Qt::white, 2.2));
    p.drawLine(at - QPointF(4.5, 0), at + QPointF(4.5, 0));
    if (plus) p.drawLine(at - QPointF(0, 4.5), at + QPointF(0, 4.5));
}

// Arrhenius: salt splits into charged ions in water.
void ions(QPainter &p) {
    bench(p);
    const QPainterPath vessel = beaker(QRectF(66, 30, 130, 140));
    glass(p, vessel, QColor(150, 200, 240, 170), 62);
    // Five cations and five anions, hand-placed inside the beaker rect, which spans x 66 to 196
    // and y 30 to 170.
    const QPointF plus[] = {{90, 90}, {150, 80}, {120, 130}, {176, 140}, {84, 150}};
    const QPointF minus[] = {{112, 76}, {172, 104}, {96, 118}, {146, 150}, {140, 110}};
    for (const QPointF &at : plus) charge(p, at, true, QColor(210, 70, 60));
    for (const QPointF &at : minus) charge(p, at, false, QColor(60, 100, 200));
    label(p, QPointF(230, 60), QStringLiteral("+"), 26, QColor(210, 70, 60), true);
    label(p, QPointF(30, 60), QStringLiteral("\u2212"), 26, QColor(60, 100, 200), true);
}

// Avogadro: two equal jars of different gases hold the same number of molecules.
void equal_volumes(QPainter &p) {
    bench(p);
    const QColor gases[2] = {QColor(230, 120, 60), QColor(80, 150, 210)};
    for (int jar = 0; jar < 2; ++jar) {
        // Jars are 92 wide with a 122 pitch, so jar 0 spans x 24 to 116 and jar 1 spans 146 to
        // 238.
        const QRectF box(24 + jar * 122, 40, 92, 128);
        p.setPen(QPen(ink(), 2));
        p.setBrush(QColor(240, 248, 252));
        p.drawRoundedRect(box, 8, 8);
        // Offsets from each jar's top-left, so both jars place their six molecules alike; spot
        // (22, 26) lands at (46, 66) in jar 0 and (168, 66) in jar 1.
        const QPointF spots[] = {{22, 26}, {62, 20}, {40, 56}, {70, 70}, {20, 90}, {54, 104}};
        for (const QPointF &spot : spots) {
            const QPointF at = box.topLeft() + spot;
            ball(p, at, 7, gases[jar]);
            if (jar == 1) ball(p, at + QPointF(10, 3), 7, gases[jar]);  // a molecule of two atoms
        }
    }
    // The count matches the six spots per jar; x 131 is the midpoint of the outer edges, (24 +
    // 238) / 2.
    label(p, QPointF(131, 18), QStringLiteral("6 = 6"), 18, ink(), true);
}

// Berzelius: the one- and two-letter symbols he gave the elements.
void symbols(QPainter &p) {
    p.fillRect(QRectF(0, 0, kWidth, kHeight), QColor(240, 236, 224));
    // Text and colour are matched by index, so both arrays must keep eight entries to match the
    // loop bound.
    const char *const tiles[] = {"H", "O", "C", "N", "Na", "Fe", "Cu", "S"};
    const QColor colors[] = {QColor(230, 240, 250), QColor(250, 225, 225), QColor(225, 225, 225),
                             QColor(225, 235, 250), QColor(250, 240, 210), QColor(240, 220, 200),
                             QColor(245, 215, 190), QColor(250, 250, 200)};
    for (int i = 0; i < 8; ++i) {
        // i % 4 picks the column and i / 4 the row on a 60-pixel pitch, so i = 5 ("Fe") gets the
        // rect (74, 74, 52, 52).
        const QRectF tile(14 + (i % 4) * 60, 14 + (i / 4) * 60, 52, 52);
        p.setPen(QPen(ink(), 2));
        p.setBrush(colors[i]);
        p.drawRoundedRect(tile, 5, 5);
        label(p, tile.center(), QString::fromLatin1(tiles[i]), 24, ink(), true);
    }
    label(p, QPointF(131, 158), QStringLiteral("H\u2082O   CO\u2082   NaCl"), 20, QColor(120, 40, 30), true);
}

// Boyle: squeeze a gas and its volume shrinks; pressure times volume stays the same.
void gas_law(QPainter &p) {
    p.fillRect(QRectF(0, 0, kWidth, kHeight), QColor(250, 248, 240));
    // The plot area spans x 40 to 240 and y 14 to 154; the curve maps its values in as fractions
    // of this width and height.
    const QRectF chart(40, 14, 200, 140);
    p.setPen(QPen(QColor(200, 200, 210), 1));
    // Only the inner lines are drawn, splitting the chart into five-by-five cells of 40 by 28; the
    // axis arrows supply the left and bottom edges.
    for (int i = 1; i < 5; ++i) {
        p.drawLine(QPointF(chart.left() + i * 40, chart.top()),
                   QPointF(chart.left() + i * 40, chart.bottom()));
        p.drawLine(QPointF(chart.left(), chart.top() + i * 28), QPointF(chart.right(), chart.top() + i * 28));
    }
    arrow(p, chart.bottomLeft(), chart.topLeft() - QPointF(0, 6), ink(), 2);
    arrow(p, chart.bottomLeft(), chart.bottomRight() + QPointF(8, 0), ink(), 2);
    QPainterPath curve;
    // Samples p = 0.15 / V from V = 0.16 in steps of 0.02; starting at 0.16 keeps p at most
    // 0.9375, so the curve stays inside the chart's top.
    for (qreal v = 0.16; v <= 1.0; v += 0.02) {
        // At v = 0.16 the point is (72, 154 - 131.25) = (72, 22.75); at v = 1.0 it is (240, 133).
        const QPointF point(chart.left() + v * chart.width(), chart.bottom() - 0.15 / v * chart.height());
        // Only the first sample is below 0.17, so the path starts once and every later sample adds
        // a line segment.
        if (v < 0.17) curve.moveTo(point);
        else curve.lineTo(point);
    }
    p.setPen(QPen(QColor(200, 60, 50), 3.5));
    p.setBrush(Qt::NoBrush);
    p.drawPath(curve);
    label(p, QPointF(24, 80), QStringLiteral("p"), 18, ink(), true, true);
    label(p, QPointF(140, 172), QStringLiteral("V"), 18, ink(), true, true);
    label(p, QPointF(176, 50), QStringLiteral("p \u00D7 V = constant"), 14, QColor(200, 60, 50), true);
}

// Curie: radium glowing in the dark, with its radiation.
void radium(QPainter &p) {
    p.fillRect(QRectF(0, 0, kWidth, kHeight), QColor(20, 28, 34));
    const QPointF centre(131, 100);
    glow(p, centre, 80, QColor(120, 255, 200, 110));
    rays(p, centre, 40, 78, 16, QColor(150, 255, 210, 150), 2);
    // The tube and the value passed to glass are both derived from centre, so moving centre moves
    // glow, rays and tube together.
    const QPainterPath tube = flask(centre + QPointF(0, 34), 26, 16, 34);
    glass(p, tube, QColor(140, 255, 200, 230), centre.y() + 6);
    label(p, QPointF(131, 24), QStringLiteral("Ra   Po"), 20, QColor(190, 255, 225), true);
}

// Dalton: his round symbols, one kind of atom for each element.
void atoms(QPainter &p) {
    p.fillRect(QRectF(0, 0, kWidth, kHeight), QColor(244, 238, 222));
    // Draws one round symbol of radius 20 with an optional caption 34 below; kind 0 is a plain
    // circle, 1 adds a dot, 2 is solid, 3 adds a vertical bar, and 4 adds a horizontal bar to that
    // for a cross.
    auto atom = [&](QPointF at, int kind, const QString &name) {
        p.setPen(QPen(ink(), 2));
        p.setBrush(kind == 2 ? ink() : QColor(252, 250, 244));
        p.drawEllipse(at, 20, 20);
        // The brush switches to ink so the dot is filled; the bars are strokes and use the pen.
        p.setBrush(ink());
        if (kind == 1) p.drawEllipse(at, 5, 5);                                            // hydrogen: a dot
        if (kind == 3 || kind == 4) p.drawLine(at - QPointF(0, 20), at + QPointF(0, 20));  // nitrogen: a bar
        if (kind == 4) p.drawLine(at - QPointF(20, 0), at + QPointF(20, 0));               // sulphur: a cross
        label(p, at + QPointF(0, 34), name, 12, ink());
    };
    atom({40, 44}, 1, QStringLiteral("hydrogen"));
    atom({108, 44}, 0, QStringLiteral("oxygen"));
    atom({176, 44}, 2, QStringLiteral("carbon"));
    atom({232, 44}, 3, QStringLiteral("nitrogen"));
    // Water as he wrote it: one hydrogen with one oxygen.
    atom({96, 124}, 1, QString());
    atom({136, 124}, 0, QString());
    // The pair above gets empty names, so this one caption at x 116, midway between 96 and 136,
    // labels both.
    label(p, QPointF(116, 160), QStringLiteral("water"), 12, ink());
    atom({206, 124}, 4, QStringLiteral("sulphur"));
}

// Davy: the miners' safety lamp, its flame behind a gauze.
void safety_lamp(QPainter &p) {
    p.fillRect(QRectF(0, 0, kWidth, kHeight), QColor(40, 36, 34));
    const QPointF flame(131, 96);
    glow(p, flame, 70, QColor(255, 200, 90, 140));
    p.setPen(QPen(QColor(200, 170, 90), 3));
    p.setBrush(QColor(160, 130, 60));
    p.drawRect(QRectF(101, 140, 60, 30));  // the oil vessel
    p.drawRect(QRectF(108, 40, 46, 10));   // the top
    p.drawLine(QPointF(131, 40), QPointF(131, 20));
    // Angles are in sixteenths of a degree, so 0 to 180 * 16 strokes the upper half of the ellipse
    // as the carrying ring.
    p.drawArc(QRectF(119, 10, 24, 20), 0, 180 * 16);
    // The gauze cylinder.
    p.setPen(QPen(QColor(190, 190, 190, 200), 1));
    // Mesh lines every 4 pixels over x 108 to 154 and y 50 to 140; the last vertical falls at 152
    // and the last horizontal at 138.
    for (qreal x = 108; x <= 154; x += 4) p.drawLine(QPointF(x, 50), QPointF(x, 140));
    for (qreal y = 50; y <= 140; y += 4) p.drawLine(QPointF(108, y), QPointF(154, y));
    // Painted after the gauze so the flame covers the mesh; the two cubics mirror each other about
    // x 131 between y 78 and 122.
    QPainterPath fire;
    fire.moveTo(131, 78);
    fire.cubicTo(142, 96, 140, 118, 131, 122);
    fire.cubicTo(122, 118, 120, 96, 131, 78);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 210, 80));
    p.drawPath(fire);
}

// Faraday: a magnet pushed into a coil makes a current.
void induction(QPainter &p) {
    p.fillRect(QRectF(0, 0, kWidth, kHeight), QColor(246, 244, 236));
    // The coil.
    p.setPen(QPen(QColor(190, 110, 40), 4));
    p.setBrush(Qt::NoBrush);
    // Seven 14-wide loops stepped 12 apart overlap by 2, so the coil spans x 120 to 206.
    for (int turn = 0; turn < 7; ++turn) p.drawEllipse(QRectF(120 + turn * 12, 56, 14, 64));
    // Wires to a meter.
    p.setPen(QPen(QColor(190, 110, 40), 2));
    p.drawLine(QPointF(127, 120), QPointF(127, 160));
    p.drawLine(QPointF(127, 160), QPointF(196, 160));
    p.drawLine(QPointF(205, 120), QPointF(238, 160));
    p.setPen(QPen(ink(), 2));
    p.setBrush(QColor(252, 250, 240));
    p.drawEllipse(QPointF(220, 154), 20, 20);
    p.drawLine(QPointF(220, 160), QPointF(230, 140));
    // The bar magnet, red north and blue south, moving into the coil.
    p.setPen(QPen(ink(), 1.5));
    p.setBrush(QColor(210, 60, 50));
    p.drawRect(QRectF(20, 76, 44, 24));
    p.setBrush(QColor(60, 100, 200));
    p.drawRect(QRectF(64, 76, 44, 24));
    label(p, QPointF(42, 88), QStringLiteral("N"), 15, Qt::white, true);
    label(p, QPointF(86, 88), QStringLiteral("S"), 15, Qt::white, true);
    arrow(p, QPointF(40, 124), QPointF(96, 124), ink(), 2.5);
    p.setPen(QPen(QColor(120, 120, 160, 150), 1.2, Qt::DashLine));
    // Each arc is the upper half of an ellipse centred on (86, 88): left 64 - 14i plus half-width
    // (44 + 28i) / 2 is always 86, and top 88 - 16i plus half-height 16i is always 88, so the
    // three arcs nest.
    for (int i = 1; i <= 3; ++i)
        p.drawArc(QRectF(64 - i * 14, 88 - i * 16, 44 + i * 28, i * 32), 0, 180 * 16);
}

// Gay-Lussac: the hydrogen balloon he rose in to sample the air.
void balloon(QPainter &p) {
    QLinearGradient sky(0, 0, 0, kHeight);
    sky.setColorAt(0, QColor(120, 170, 230));
    sky.setColorAt(1, QColor(210, 230, 250));
    p.fillRect(QRectF(0, 0, kWidth, kHeight), sky);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 200));
    p.drawEllipse(QRectF(20, 120, 70, 24));
    p.drawEllipse(QRectF(180, 40, 60, 20));
    const QPointF centre(131, 70);
    QRadialGradient silk(centre + QPointF(-18, -18), 70);
    silk.setColorAt(0, QColor(250, 220, 120));
    silk.setColorAt(1, QColor(200, 80, 60));
    p.setBrush(silk);
    p.setPen(QPen(QColor(120, 50, 30), 1.5));
    p.drawEllipse(centre, 50, 56);
    p.setPen(QPen(QColor(120, 50, 30, 120), 1));
    // Full ellipses all centred at (131, 70) with the balloon's height 112 and widths 100 down to
    // 20; i = -2 (x 81, width 100) traces the outline itself, and i = 2 (x 121, width 20) is the
    // narrowest gore.
    for (int i = -2; i <= 2; ++i)
        p.drawArc(QRectF(centre.x() - 50 + (i + 2) * 10, 14, 100 - (i + 2) * 20, 112), 0, 360 * 16);
    p.setPen(QPen(ink(), 1.2));
    p.drawLine(centre + QPointF(-36, 40), QPointF(116, 150));
    p.drawLine(centre + QPointF(36, 40), QPointF(146, 150));
    p.setBrush(QColor(140, 100, 60));
    p.drawRect(QRectF(114, 150, 34, 18));
    label(p, QPointF(210, 120), QStringLiteral("7,000 m"), 13, ink(), true);
}

// Lavoisier: a balance shows that nothing is lost when things burn.
void balance(QPainter &p) {
    p.fillRect(QRectF(0, 0, kWidth, kHeight), QColor(246, 240, 226));
    p.setPen(QPen(QColor(150, 120, 50), 4));
    p.drawLine(QPointF(131, 40), QPointF(131, 160));
    p.drawLine(QPointF(100, 164), QPointF(162, 164));
    p.drawLine(QPointF(40, 48), QPointF(222, 48));
    ball(p, QPointF(131, 40), 6, QColor(200, 170, 80));
    // side -1 builds the left pan at x 131 - 86 = 45, and side 1 the right at 217, near the beam
    // ends at 40 and 222.
    for (int side : {-1, 1}) {
        const qreal x = 131 + side * 86;
        p.setPen(QPen(QColor(120, 100, 60), 1.5));
        p.drawLine(QPointF(x, 48), QPointF(x - 26, 118));
        p.drawLine(QPointF(x, 48), QPointF(x + 26, 118));
        p.setBrush(QColor(200, 170, 80));
        // Start and span of 180 degrees fill the lower half of the 60 by 28 ellipse, whose centre
        // line at y 118 is where the strings end.
        p.drawChord(QRectF(x - 30, 104, 60, 28), 180 * 16, 180 * 16);
        const QPainterPath vessel = flask(QPointF(x, 118), 14, 8, 14);
        glass(p, vessel, side < 0 ? QColor(150, 150, 150) : QColor(200, 120, 60), 106);
    }
    label(p, QPointF(131, 20), QStringLiteral("before  =  after"), 15, ink(), true);
}

// Mendeleev: the periodic table, with gaps left for elements still to be found.
void periodic_table(QPainter &p) {
    p.fillRect(QRectF(0, 0, kWidth, kHeight), QColor(245, 243, 236));
    // Cells are 13.4 wide and 13.4 * 1.4 = 18.76 tall, so the 7 by 18 grid spans x 10 to 251.2 and
    // y 40 to about 171.3.
    const int rows = 7, columns = 18;
    const qreal cell = 13.4;
    const QPointF origin(10, 40);
    // Row 0 keeps only columns 0 and 17, rows 1 and 2 keep columns 0, 1 and 12 to 17, and rows 3
    // to 6 keep all eighteen.
    auto present = [](int row, int column) {
        if (row == 0) return column == 0 || column == 17;
        if (row < 3) return column < 2 || column > 11;
        return true;
    };
    for (int row = 0; row < rows; ++row)
        for (int column = 0; column < columns; ++column) {
            if (!present(row, column)) continue;
            // The gaps are columns 12 and 13 in row 3 and column 6 in row 4, all of them cells
            // that present keeps.
            const bool gap = (row == 3 && (column == 12 || column == 13)) || (row == 4 && column == 6);
            QColor color = column < 2    ? QColor(240, 170, 140)
                           : column > 11 ? QColor(160, 210, 170)
                                         : QColor(170, 200, 235);
            // Must follow the three-way choice, since it overrides the green block for the last
            // column.
            if (column == 17) color = QColor(210, 180, 230);
            p.setPen(
                QPen(gap ? QColor(200, 40, 40) : ink(), gap ? 1.8 : 0.8, gap ? Qt::DashLine : Qt::SolidLine));
            p.setBrush(gap ? QColor(255, 255, 255) : color);
            p.drawRect(QRectF(origin.x() + column * cell, origin.y() + row * cell * 1.4, cell, cell * 1.4));
            // The mark is centred in its cell: half the width across and 0.7 of cell, half the 1.4
            // height, down.
            if (gap)
                label(p,
                      QPointF(origin.x() + column * cell + cell / 2,
                              origin.y() + row * cell * 1.4 + cell * 0.7),
                      QStringLiteral("?"), 11, QColor(200, 40, 40), true);
        }
    label(p, QPointF(131, 18), QStringLiteral("H  He  Li  Be  B  C  N  O ..."), 13, ink(), true);
}

// Nobel: a stick of dynamite and the medal of the prizes he left.
void dynamite(QPainter &p) {
    p.fillRect(QRectF(0, 0, kWidth, kHeight), QColor(240, 232, 214));
    // save and restore keep the transforms from accumulating, so stick i sits at (70 + 10i, 110 -
    // 8i) turned -18 + 8i degrees; stick 2 is at (90, 94), turned -2.
    for (int i = 0; i < 3; ++i) {
        p.save();
        p.translate(70 + i * 10, 110 - i * 8);
        p.rotate(-18 + i * 8);
        // Given in local coordinates spanning the stick's own height, so the shading turns with
        // each stick.
        QLinearGradient paper(0, -12, 0, 12);
        paper.setColorAt(0, QColor(220, 70, 60));
        paper.setColorAt(1, QColor(150, 30, 30));
        p.setPen(QPen(ink(), 1.2));
        p.setBrush(paper);
        p.drawRoundedRect(QRectF(-44, -12, 88, 24), 4, 4);
        p.restore();
    }
    p.setPen(QPen(QColor(60, 50, 40), 2));
    p.drawLine(QPointF(110, 88), QPointF(120, 60));
    star(p, QPointF(121, 56), 9, 4, 6, QColor(255, 200, 60));
    // The medal.
    const QPointF medal(196, 104);
    // Every medal point, the profile included, is an offset from medal, so this one point moves
    // the whole medal.
    QRadialGradient gold(medal + QPointF(-10, -10), 50);
    gold.setColorAt(0, QColor(255, 235, 150));
    gold.setColorAt(1, QColor(190, 140, 40));
    p.setPen(QPen(QColor(150, 110, 30), 3));
    p.setBrush(gold);
    p.drawEllipse(medal, 44, 44);
    p.setPen(QPen(QColor(150, 110, 30), 1.5));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(medal, 36, 36);
    // A profile on the medal.
    QPainterPath head;
    // The path is left open; drawPath fills it as if closed from (8, 26) back to (-6, 26),
    // outlined with the pen still set for the inner ring.
    head.moveTo(medal + QPointF(-6, 26));
    head.cubicTo(medal + QPointF(-20, 10), medal + QPointF(-18, -22), medal + QPointF(2, -24));
    head.cubicTo(medal + QPointF(16, -24), medal + QPointF(18, -8), medal + QPointF(14, -2));
    head.lineTo(medal + QPointF(18, 4));
    head.lineTo(medal + QPointF(12, 8));
    head.cubicTo(medal + QPointF(12, 18), medal + QPointF(6, 22), medal + QPointF(8, 26));
    p.setBrush(QColor(200, 150, 50));
    p.drawPath(head);
}

// Pasteur: the swan-necked flask keeps germs out, and the broth stays clear.
void swan_flask(QPainter &p) {
    bench(p);
    const QPointF base(100, 168);
    QPainterPath vessel;
    // A 92-pixel circle from (54, 76) to (146, 168), its bottom resting at base.y().
    vessel.addEllipse(QRectF(base.x() - 46, base.y() - 92, 92, 92));
    QPainterPath neck;
    neck.moveTo(base.x() + 4, base.y() - 88);
    neck.cubicTo(base.x() + 10, base.y() - 150, base.x() + 80, base.y() - 160, base.x() + 110,
                 base.y() - 100);
    neck.cubicTo(base.x() + 118, base.y() - 86, base.x() + 132, base.y() - 92, base.x() + 140,
                 base.y() - 108);
    // Stroked twice, 10 pixels dark then 6 light on the same path, leaving a 2-pixel rim each
    // side; the bulb is painted afterwards to cover the neck's start.
    p.setPen(QPen(QColor(140, 160, 170), 10, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(neck);
    p.setPen(QPen(QColor(235, 245, 250), 6, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(neck);
    glass(p, vessel, QColor(240, 210, 130, 220), base.y() - 44);
    // Dust caught in the bend of the neck.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(120, 100, 80));
    // Specks sit where the neck's first curve ends, (base.x() + 110, base.y() - 100): x runs 206
    // to 217 in steps of 2.2, y alternates 72 and 74.
    for (int i = 0; i < 6; ++i)
        p.drawEllipse(QPointF(base.x() + 106 + i * 2.2, base.y() - 96 + (i % 2) * 2), 1.6, 1.6);
    label(p, QPointF(200, 150), QStringLiteral("still clear"), 13, ink(), false, true);
}

// Pauling: atoms held by shared pairs of electrons.
void bonds(QPainter &p) {
    p.fillRect(QRectF(0, 0, kWidth, kHeight), QColor(244, 246, 250));
    // Benzene: a ring of six carbons with alternating bonds.
    const QPointF centre(131, 92);
    QPointF corners[6];
    for (int i = 0; i < 6; ++i) {
        // Starting at -90 degrees puts corner 0 straight above the centre at (131, 36), with six
        // corners 60 degrees apart on radius 56.
        const qreal a = -M_PI / 2 + i * M_PI / 3;
        corners[i] = centre + QPointF(std::cos(a) * 56, std::sin(a) * 56);
    }
    for (int i = 0; i < 6; ++i) {
        const QPointF a = corners[i], b = corners[(i + 1) % 6];
        p.setPen(QPen(ink(), 4));
        p.drawLine(a, b);
        // Edges 0, 2 and 4 get an inner line cut 15 percent at each end and moved 18 percent
        // toward the centre from the edge midpoint.
        if (i % 2 == 0) {
            const QPointF inward = (centre - (a + b) / 2) * 0.18;
            p.drawLine(a + (b - a) * 0.15 + inward, b + (a - b) * 0.15 + inward);
        }
        // Each stub runs half the radius, 28 pixels, out from the centre through its corner.
        const QPointF outward = (a - centre) * 0.5;
        p.setPen(QPen(ink(), 2));
        p.drawLine(a, a + outward);
        ball(p, a + outward, 8, QColor(235, 235, 240));
    }
    // A separate later pass, so the carbons cover every bond's ends.
    for (const QPointF &corner : corners) ball(p, corner, 11, QColor(90, 90, 100));
}

// Priestley: a mouse lives on under a glass jar with a sprig of mint.
void bell_jar(QPainter &p) {
    bench(p);
    QPainterPath jar;
    // The open jar path is filled translucent first so the contents show through, and stroked last
    // so its outline lies over them.
    jar.moveTo(60, 170);
    jar.lineTo(60, 70);
    jar.cubicTo(60, 20, 202, 20, 202, 70);
    jar.lineTo(202, 170);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(220, 240, 250, 150));
    p.drawPath(jar);
    // The mint.
    p.setPen(QPen(QColor(60, 120, 50), 3));
    p.drawLine(QPointF(166, 170), QPointF(166, 90));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(80, 160, 70));
    for (int i = 0; i < 4; ++i)
        for (int side : {-1, 1}) {
            p.save();
            p.translate(166, 150 - i * 18);
            p.rotate(side * 50);
            // The ellipse width takes side's sign and the turn is side * 50 degrees, so each pair
            // mirrors about the stem; pairs sit at y 150, 132, 114 and 96.
            p.drawEllipse(QRectF(0, -5, side * 20, 10));
            p.restore();
        }
    // The mouse.
    p.setBrush(QColor(150, 140, 135));
    p.drawEllipse(QRectF(84, 140, 44, 28));
    p.drawEllipse(QRectF(118, 138, 22, 18));
    p.drawEllipse(QRectF(124, 130, 10, 10));
    p.setPen(QPen(QColor(150, 140, 135), 2));
    p.setBrush(Qt::NoBrush);
    // From 270 degrees (straight down) sweeping 180 counter-clockwise strokes the ellipse's right
    // half, the tail meeting the body.
    p.drawArc(QRectF(56, 146, 36, 22), 270 * 16, 180 * 16);
    p.setPen(QPen(ink(), 2.5));
    p.drawPoint(QPointF(134, 144));
    p.setPen(QPen(QColor(100, 120, 130), 2));
    p.setBrush(Qt::NoBrush);
    // The brush is cleared first so only the outline is repainted over the contents.
    p.drawPath(jar);
    label(p, QPointF(110, 90), QStringLiteral("O\u2082"), 22, QColor(60, 110, 170), true);
}

// Rutherford: a tiny nucleus in a mostly empty atom; most alpha particles
// fly straight through the gold foil, a few bounce back.
void nucleus(QPainter &p) {
    p.fillRect(QRectF(0, 0, kWidth, kHeight), QColor(20, 24, 40));
    const QPointF centre(150, 93);
    for (qreal angle : {0.0, 60.0, 120.0}) orbit(p, centre, 70, 26, QColor(140, 170, 255, 180), angle, 1.5);
    for (int i = 0; i < 3; ++i) {
        const qreal a = qDegreesToRadians(i * 60.0);
        // Each electron lies along i * 60 degrees at signed distance 70 * cos(0.8 + i): about
        // 48.8, -15.9 and -65.9, a negative value placing it opposite the centre.
        const QPointF e =
            centre + QPointF(std::cos(a) * 70 * std::cos(0.8 + i), std::sin(a) * 70 * std::cos(0.8 + i));
        ball(p, e, 4, QColor(120, 200, 255));
    }
    ball(p, centre + QPointF(-3, -2), 6, QColor(230, 80, 60));
    ball(p, centre + QPointF(3, 2), 6, QColor(200, 200, 210));
    // Alpha particles from the left.
    for (qreal y : {40.0, 70.0, 120.0, 150.0})
        arrow(p, QPointF(6, y), QPointF(258, y + (y - 93) * 0.1), QColor(255, 220, 90, 170), 1.5);
    // One arrow runs in to x 136, short of the nucleus at 150, and a brighter one turns back to
    // (30, 150); the four above end at y + (y - 93) * 0.1, so 40 ends at 34.7 and 150 at 155.7.
    arrow(p, QPointF(6, 96), QPointF(136, 96), QColor(255, 220, 90), 1.5);
    arrow(p, QPointF(136, 96), QPointF(30, 150), QColor(255, 160, 60), 2);
}

// Scheele: heating in a retort to make "fire air" (oxygen) and green chlorine.
void retort(QPainter &p) {
    bench(p);
    // Burner flame.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(70, 80, 90));
    p.drawRect(QRectF(58, 150, 30, 20));
    QPainterPath fire;
    fire.moveTo(73, 112);
    fire.cubicTo(86, 130, 84, 148, 73, 150);
    fire.cubicTo(62, 148, 60, 130, 73, 112);
    p.setBrush(QColor(90, 140, 255));
    p.drawPath(fire);
    // The retort: a bulb with a long bent neck.
    QPainterPath vessel;
    vessel.addEllipse(QRectF(44, 60, 60, 56));
    QPainterPath neck;
    neck.moveTo(96, 74);
    neck.cubicTo(130, 46, 170, 60, 220, 112);
    // Same two-pass tube as the swan-neck flask, 11 dark then 7 light; the bulb is painted after
    // it to hide the neck's start.
    p.setPen(QPen(QColor(140, 160, 170), 11, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    p.drawPath(neck);
    p.setPen(QPen(QColor(200, 235, 170), 7, Qt::SolidLine, Qt::RoundCap));
    p.drawPath(neck);
    glass(p, vessel, QColor(150, 210, 90, 220), 60);
    // A jar collecting the green gas.
    const QPainterPath jar = beaker(QRectF(196, 110, 50, 58));
    glass(p, jar, QColor(170, 220, 90, 160), 118);
    label(p, QPointF(200, 30), QStringLiteral("O\u2082   Cl\u2082"), 18, QColor(80, 120, 40), true);
}

}  // namespace

// Maps each hyphenated key to a scene function; all seventeen scenes appear once, while bench and
// charge are not listed.
const std::vector<Emblem> kLabEmblems = {
    {"ions", ions},
    {"equal-volumes", equal_volumes},
    {"symbols", symbols},
    {"gas-law", gas_law},
    {"radium", radium},
    {"atoms", atoms},
    {"safety-lamp", safety_lamp},
    {"induction", induction},
    {"balloon", balloon},
    {"balance", balance},
    {"periodic-table", periodic_table},
    {"dynamite", dynamite},
    {"swan-flask", swan_flask},
    {"bonds", bonds},
    {"bell-jar", bell_jar},
    {"nucleus", nucleus},
    {"retort", retort},
};

}  // namespace lesson_art::emblem

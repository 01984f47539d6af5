// The geologists' emblems.
#include <QLinearGradient>
#include <QRadialGradient>
#include <QtMath>

#include "art.h"
#include "emblem_kit.h"

namespace lesson_art::emblem {
namespace {

// Four sand and clay tones that strata cycles through in unconformity, river_layers and
// shark_tooth.
const std::vector<QColor> kRock = {QColor(205, 170, 120), QColor(170, 130, 90), QColor(220, 195, 150),
                                   QColor(150, 120, 95)};

// Fills the whole emblem box with a sky fading paler downwards; the outdoor emblems call it first
// so every later shape lies over it.
void daylight(QPainter &p) {
    QLinearGradient sky(0, 0, 0, kHeight);
    sky.setColorAt(0, QColor(170, 205, 240));
    sky.setColorAt(1, QColor(230, 240, 250));
    p.fillRect(QRectF(0, 0, kWidth, kHeight), sky);
}

// Agassiz: a glacier grinding down its valley and the boulder it left.
void glacier(QPainter &p) {
    daylight(p);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(130, 120, 110));
    // The polygon spans the full width and reaches the bottom corners; the two white triangles
    // after it cap the peaks at (50, 20) and (150, 10).
    QPolygonF mountains;
    mountains << QPointF(0, 186) << QPointF(0, 60) << QPointF(50, 20) << QPointF(100, 70) << QPointF(150, 10)
              << QPointF(210, 60) << QPointF(262, 30) << QPointF(262, 186);
    p.drawPolygon(mountains);
    p.setBrush(Qt::white);
    p.drawPolygon(QPolygonF({QPointF(40, 28), QPointF(50, 20), QPointF(62, 32)}));
    p.drawPolygon(QPolygonF({QPointF(138, 22), QPointF(150, 10), QPointF(164, 24)}));
    // The ice tongue starts between the peaks and widens down to the bottom edge from x 20 to 170.
    QPainterPath ice;
    ice.moveTo(120, 30);
    ice.cubicTo(90, 90, 60, 120, 20, 186);
    ice.lineTo(170, 186);
    ice.cubicTo(160, 120, 170, 80, 180, 34);
    ice.closeSubpath();
    QLinearGradient blue(0, 30, 0, 186);
    blue.setColorAt(0, QColor(245, 250, 255));
    blue.setColorAt(1, QColor(170, 210, 235));
    p.setBrush(blue);
    p.setPen(QPen(QColor(120, 160, 190), 1.5));
    p.drawPath(ice);
    p.setPen(QPen(QColor(120, 160, 190, 160), 1));
    // Four crevasse arcs, each 10 pixels right and 22 down from the last; Qt takes arc angles in
    // sixteenths of a degree, so each is a 140° sweep from 200°.
    for (int i = 0; i < 4; ++i) p.drawArc(QRectF(60 + i * 10, 80 + i * 22, 100, 30), 200 * 16, 140 * 16);
    // The erratic boulder out on the plain.
    ball(p, QPointF(222, 168), 16, QColor(150, 140, 130));
    arrow(p, QPointF(120, 60), QPointF(90, 130), QColor(60, 110, 160), 2);
}

// Hutton: tilted old layers under flat young ones, a gap of untold time.
void unconformity(QPainter &p) {
    daylight(p);
    // The older layers fill y 96 to 186 turned 70°, the younger ones y 34 to 96 lying flat; the
    // boxes do not overlap, so each clip keeps its bands apart.
    strata(p, QRectF(0, 96, kWidth, 90), kRock, 12, 70);
    strata(p, QRectF(0, 34, kWidth, 62), {QColor(200, 110, 90), QColor(220, 140, 110), QColor(180, 95, 80)},
           12, 0);
    p.setPen(QPen(ink(), 3));
    QPainterPath line;
    line.moveTo(0, 96);
    // The boundary zigzags by x: even multiples of 20 lie at 94 and odd ones at 99, so x 0 gives
    // 94 and x 20 gives 99.
    for (int x = 0; x <= 262; x += 20) line.lineTo(x, 96 + ((x / 20) % 2 ? 3 : -2));
    p.setBrush(Qt::NoBrush);
    p.drawPath(line);
    label(p, QPointF(200, 18), QStringLiteral("millions of years"), 12, ink(), true, true);
    arrow(p, QPointF(200, 28), QPointF(200, 90), ink(), 1.8);
}

// Lehmann: earthquake waves bending through the Earth showed a solid inner core.
void inner_core(QPainter &p) {
    p.fillRect(QRectF(0, 0, kWidth, kHeight), QColor(24, 28, 40));
    const QPointF c(131, 96);
    // The spheres are drawn outermost first so each smaller one sits on the larger; the quake
    // point is the top of the outer sphere, (131, 10).
    ball(p, c, 86, QColor(120, 90, 70));    // crust and mantle
    ball(p, c, 52, QColor(230, 150, 60));   // liquid outer core
    ball(p, c, 22, QColor(255, 235, 140));  // solid inner core
    p.setPen(QPen(QColor(255, 255, 255, 200), 1.5, Qt::DashLine));
    p.setBrush(Qt::NoBrush);
    const QPointF quake = c + QPointF(0, -86);
    // Two dashed paths, mirrored by side, bend past the outer core; the yellow path turns at c +
    // (10, −22), about 24 pixels out, just beyond the 22-pixel inner core.
    for (qreal side : {-1.0, 1.0}) {
        QPainterPath wave(quake);
        wave.cubicTo(c + QPointF(side * 30, -40), c + QPointF(side * 28, 10), c + QPointF(side * 60, 62));
        p.drawPath(wave);
    }
    QPainterPath reflected(quake);
    reflected.lineTo(c + QPointF(10, -22));
    reflected.lineTo(c + QPointF(46, 70));
    p.setPen(QPen(QColor(255, 220, 120), 2));
    p.drawPath(reflected);
    // The star is drawn last so it covers where the waves start.
    star(p, quake, 9, 4, 6, QColor(255, 90, 60));
}

// Lyell: a river laying down layer on layer, as it did in the past.
void river_layers(QPainter &p) {
    daylight(p);
    // Flat 14-pixel layers from y 70 down; the river band between two curves, roughly y 64 to 84,
    // is painted over their top.
    strata(p, QRectF(0, 70, kWidth, 116), kRock, 14, 0);
    QPainterPath river;
    river.moveTo(0, 64);
    river.cubicTo(80, 80, 150, 50, 262, 70);
    river.lineTo(262, 84);
    river.cubicTo(150, 66, 80, 96, 0, 80);
    river.closeSubpath();
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(70, 130, 200));
    p.drawPath(river);
    p.setBrush(QColor(200, 180, 140));
    // Twelve pebbles 20 apart, dropped 0, 2 or 4 pixels in turn.
    for (int i = 0; i < 12; ++i) p.drawEllipse(QPointF(20 + i * 20, 76 + (i % 3) * 2), 2, 1.5);
    label(p, QPointF(131, 30), QStringLiteral("the present is the key to the past"), 12, ink(), false, true);
}

// Mohs: ten minerals from soft talc to hard diamond.
void hardness(QPainter &p) {
    p.fillRect(QRectF(0, 0, kWidth, kHeight), QColor(244, 240, 232));
    const char *const minerals[10] = {"talc",     "gypsum", "calcite", "fluorite", "apatite",
                                      "feldspar", "quartz", "topaz",   "corundum", "diamond"};
    for (int i = 0; i < 10; ++i) {
        // Bar i stands at x 16 + 23.5i, 14 + 10i tall on the line y 170: talc is 14 high at x 16,
        // diamond 104 high at x 227.5, its 18-pixel bar ending at 245.5 inside the 262 width; the
        // hue steps from 200 down to 20.
        const qreal x = 16 + i * 23.5, height = 14 + i * 10;
        QLinearGradient bar(0, 170 - height, 0, 170);
        bar.setColorAt(0, QColor::fromHsv(200 - i * 20, 120, 230));
        bar.setColorAt(1, QColor::fromHsv(200 - i * 20, 160, 170));
        p.setPen(QPen(ink(), 1));
        p.setBrush(bar);
        p.drawRect(QRectF(x, 170 - height, 18, height));
        label(p, QPointF(x + 9, 178), QString::number(i + 1), 11, ink(), true);
        p.save();
        // Each name is turned −60° about a point 6 pixels above its bar's top, so it rises to the
        // right; restore drops the turn before the next bar.
        p.translate(x + 9, 164 - height);
        p.rotate(-60);
        p.setFont(sans(10));
        p.setPen(ink());
        p.drawText(QPointF(0, 4), QString::fromLatin1(minerals[i]));
        p.restore();
    }
    star(p, QPointF(24, 26), 11, 4, 4, QColor(120, 200, 255));
}

// Richter: a seismograph's trace, each step of the scale ten times the swing.
void seismogram(QPainter &p) {
    p.fillRect(QRectF(0, 0, kWidth, kHeight), QColor(250, 248, 240));
    p.setPen(QPen(QColor(210, 210, 220), 1));
    // Grid lines every 15 pixels from y 20 to 155.
    for (int y = 20; y < 170; y += 15) p.drawLine(QPointF(0, y), QPointF(kWidth, y));
    QPainterPath trace;
    trace.moveTo(0, 92);
    for (int x = 1; x <= 262; ++x) {
        // The swing is 2 up to x 60, 10 for 61 to 80, then 60·e^(−(x−80)/60): about 22 at x 140
        // and 2.9 at x 262. Every third x flips it and scales it by 0.6 for a jagged trace.
        qreal swing = 2;
        if (x > 80) swing = 60 * std::exp(-(x - 80) / 60.0);
        if (x > 60 && x <= 80) swing = 10;
        trace.lineTo(x, 92 + swing * std::sin(x * 1.1) * ((x % 3) ? 1 : -0.6));
    }
    p.setPen(QPen(QColor(30, 30, 120), 1.4));
    p.setBrush(Qt::NoBrush);
    p.drawPath(trace);
    label(p, QPointF(220, 24), QStringLiteral("M 6.5"), 18, QColor(180, 40, 40), true);
}

// William Smith: his map of England and Wales coloured by the rocks beneath.
void geological_map(QPainter &p) {
    p.fillRect(QRectF(0, 0, kWidth, kHeight), QColor(170, 205, 230));
    // England and Wales, from Northumberland to Cornwall.
    const QPolygonF outline(
        {{118, 4},   {140, 8},   {150, 30},  {166, 52},  {172, 72},  {196, 96},  {208, 100}, {226, 112},
         {232, 132}, {222, 146}, {236, 150}, {222, 162}, {190, 164}, {150, 168}, {120, 170}, {96, 176},
         {70, 182},  {52, 178},  {64, 166},  {84, 158},  {96, 146},  {78, 138},  {60, 134},  {56, 122},
         {76, 112},  {64, 100},  {72, 88},   {92, 84},   {98, 70},   {92, 52},   {100, 30},  {110, 14}});
    QPainterPath land;
    land.addPolygon(outline);
    land.closeSubpath();
    p.save();
    // The bands are clipped to the land; the clip is restored before the coast outline, so the
    // outline's full pen width shows.
    p.setClipPath(land);
    const QColor bands[] = {QColor(150, 110, 160), QColor(120, 160, 90),  QColor(230, 200, 110),
                            QColor(200, 140, 90),  QColor(160, 200, 210), QColor(240, 230, 160)};
    for (int i = 0; i < 12; ++i) {
        p.setPen(Qt::NoPen);
        p.setBrush(bands[i % 6]);
        QPolygonF band;
        // Each band is a 28-wide strip, the next starting 28 pixels on, slanting 52 pixels right
        // from top to bottom; the six colours repeat.
        band << QPointF(-40 + i * 28, 0) << QPointF(-12 + i * 28, 0) << QPointF(40 + i * 28, 186)
             << QPointF(12 + i * 28, 186);
        p.drawPolygon(band);
    }
    p.restore();
    p.setPen(QPen(ink(), 1.5));
    p.setBrush(Qt::NoBrush);
    p.drawPath(land);
    label(p, QPointF(40, 30), QStringLiteral("1815"), 16, ink(), true);
}

// Steno: a shark's tooth like the "tongue stones" found in rock, and layers
// that lie oldest at the bottom.
void shark_tooth(QPainter &p) {
    p.fillRect(QRectF(0, 0, kWidth, kHeight), QColor(244, 238, 226));
    // Six 25-pixel layers fill the 150-pixel box, labelled oldest at the bottom and youngest at
    // the top.
    strata(p, QRectF(150, 20, 100, 150), kRock, 25, 0);
    label(p, QPointF(200, 158), QStringLiteral("oldest"), 12, ink(), true, true);
    label(p, QPointF(200, 34), QStringLiteral("youngest"), 12, ink(), true, true);
    // Three quadratic curves take the outline up to the tip, down the other side and back along
    // the base to the start.
    QPainterPath tooth;
    tooth.moveTo(30, 140);
    tooth.quadTo(60, 120, 80, 30);
    tooth.quadTo(96, 120, 130, 140);
    tooth.quadTo(80, 156, 30, 140);
    QLinearGradient enamel(0, 30, 0, 150);
    enamel.setColorAt(0, QColor(250, 248, 240));
    enamel.setColorAt(1, QColor(200, 190, 170));
    p.setPen(QPen(ink(), 2));
    p.setBrush(enamel);
    p.drawPath(tooth);
    p.setBrush(QColor(150, 110, 80));
    // drawChord from 180° spanning 180° fills the lower half of the 104 x 30 ellipse as the
    // tooth's root; angles are in sixteenths of a degree.
    p.drawChord(QRectF(28, 128, 104, 30), 180 * 16, 180 * 16);
    p.setPen(QPen(QColor(160, 150, 130), 1));
    for (int i = 0; i < 6; ++i) p.drawLine(QPointF(50 + i * 12, 130), QPointF(60 + i * 8, 134));
}

// Wegener: South America and Africa fit together like pieces of a puzzle.
void continents(QPainter &p) {
    p.fillRect(QRectF(0, 0, kWidth, kHeight), QColor(120, 170, 220));
    QPainterPath america;
    america.moveTo(40, 20);
    america.cubicTo(80, 14, 110, 40, 116, 66);
    america.cubicTo(118, 90, 100, 110, 86, 130);
    america.cubicTo(76, 150, 68, 170, 62, 182);
    america.cubicTo(54, 160, 46, 120, 30, 90);
    america.cubicTo(18, 66, 20, 36, 40, 20);
    QPainterPath africa;
    africa.moveTo(146, 24);
    africa.cubicTo(180, 12, 230, 20, 240, 50);
    africa.cubicTo(250, 80, 230, 100, 220, 130);
    africa.cubicTo(210, 160, 200, 176, 190, 180);
    africa.cubicTo(176, 150, 170, 120, 156, 96);
    africa.cubicTo(134, 90, 124, 70, 126, 56);
    africa.cubicTo(130, 40, 136, 30, 146, 24);
    p.setPen(QPen(QColor(90, 70, 40), 1.5));
    p.setBrush(QColor(130, 170, 90));
    p.drawPath(america);
    p.setBrush(QColor(210, 180, 110));
    p.drawPath(africa);
    // The same fossils on both shores.
    for (const QPointF &at : {QPointF(96, 104), QPointF(160, 104)}) {
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(90, 60, 40));
        p.drawEllipse(at, 6, 3);
    }
    // The arrows point away from each other, out from beside the matching fossils at y 104.
    arrow(p, QPointF(104, 150), QPointF(76, 156), Qt::white, 2);
    arrow(p, QPointF(170, 150), QPointF(198, 156), Qt::white, 2);
}

}  // namespace

// Each key is the name a person's emblem field uses to select the drawer beside it.
const std::vector<Emblem> kEarthEmblems = {
    {"glacier", glacier},
    {"unconformity", unconformity},
    {"inner-core", inner_core},
    {"river-layers", river_layers},
    {"hardness", hardness},
    {"seismogram", seismogram},
    {"geological-map", geological_map},
    {"shark-tooth", shark_tooth},
    {"continents", continents},
};

}  // namespace lesson_art::emblem

// A stylised map of ancient Greece around 500 BC: coasts, islands and the
// chief city-states. Coordinates are longitude and latitude, projected onto
// the picture; the bottom rows stay plain because the lesson's text panel
// overlaps them.
#include <QFontMetricsF>
#include <QPainterPath>

#include "art.h"

namespace lesson_art {
namespace {

// Maps longitude and latitude linearly to pixels. Each degree east of 19.5°E adds 79.5 px, and
// each degree south of 41.5°N adds 66 px, so the 795 x 475 picture spans about 19.5 to 29.5°E and
// 41.5 to 34.3°N. For example, Athens at (23.73, 37.98) lands at (336.3, 232.3). Latitude is
// subtracted because image y grows downward.
QPointF at(qreal lon, qreal lat) { return QPointF((lon - 19.5) * 79.5, (41.5 - lat) * 66.0); }

// Projects each longitude/latitude pair through at(), keeping the given order, so the polygon is
// already in image pixels.
QPolygonF shape(std::initializer_list<std::pair<qreal, qreal>> points) {
    QPolygonF polygon;
    for (const auto &point : points) polygon << at(point.first, point.second);
    return polygon;
}

// Fills one landmass with the shared sand fill and brown coastline. closeSubpath joins the last
// vertex back to the first, so a list need not repeat its starting point.
void land(QPainter &p, const QPolygonF &coast) {
    QPainterPath path;
    path.addPolygon(coast);
    path.closeSubpath();
    p.setPen(QPen(QColor(150, 130, 90), 1.5));
    p.setBrush(QColor(233, 218, 170));
    p.drawPath(path);
}

// The centre is projected, but rx and ry are pixel radii, not degrees. The pen and fill match
// land() so islands look like the coasts.
void island(QPainter &p, qreal lon, qreal lat, qreal rx, qreal ry) {
    p.setPen(QPen(QColor(150, 130, 90), 1));
    p.setBrush(QColor(233, 218, 170));
    p.drawEllipse(at(lon, lat), rx, ry);
}

using Labels = std::vector<MapLabel>;

// Text drawn with its baseline at `origin`, its box noted.
void label(QPainter &p, Labels &labels, QPointF origin, const QString &name, const QFont &font) {
    p.setFont(font);
    p.drawText(origin, name);
    // tightBoundingRect is measured relative to the baseline, so translating it by origin puts the
    // noted box in image coordinates: a box starting 10 px above the baseline at origin y 240 is
    // noted from y 230. The font stays set on the painter.
    labels.push_back({name, QFontMetricsF(font).tightBoundingRect(name).translated(origin)});
}

// Draws the dot (radius 6 and red if major, radius 4 and white otherwise) and notes two boxes: the
// dot's square under "marker: " plus the name, then the name's text box. offset is in pixels from
// the dot's centre to the start of the name's baseline.
void city(QPainter &p, Labels &labels, qreal lon, qreal lat, const QString &name, bool major,
          QPointF offset) {
    const QPointF c = at(lon, lat);
    const qreal r = major ? 6 : 4;
    p.setPen(QPen(QColor(90, 20, 20), 1.5));
    p.setBrush(major ? QColor(200, 40, 40) : QColor(240, 240, 240));
    p.drawEllipse(c, r, r);
    labels.push_back({QStringLiteral("marker: ") + name, QRectF(c - QPointF(r, r), c + QPointF(r, r))});
    p.setPen(QColor(60, 20, 20));
    label(p, labels, c + offset, name, serif(major ? 15 : 13, major));
}

// A battlefield, not a city: two crossed strokes.
void battle(QPainter &p, Labels &labels, qreal lon, qreal lat, const QString &name, QPointF offset) {
    // The cross spans 10 x 10 px around the projected point and is noted under the same "marker: "
    // prefix as city dots. The name is set in italics to set it apart from cities.
    const QPointF c = at(lon, lat);
    p.setPen(QPen(QColor(90, 20, 20), 2.2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(c + QPointF(-5, -5), c + QPointF(5, 5));
    p.drawLine(c + QPointF(-5, 5), c + QPointF(5, -5));
    labels.push_back({QStringLiteral("marker: ") + name, QRectF(c - QPointF(5, 5), c + QPointF(5, 5))});
    p.setPen(QColor(60, 20, 20));
    label(p, labels, c + offset, name, serif(13, false, true));
}

// Draws spaced italic capitals through caption() with no plate, centred on the projected point.
// caption() does not return its box, so the noted box is rebuilt from the same font's metrics.
void region(QPainter &p, Labels &labels, qreal lon, qreal lat, const QString &name, const QColor &ink) {
    QFont font = serif(13, false, true);
    font.setLetterSpacing(QFont::AbsoluteSpacing, 3);
    caption(p, at(lon, lat), name, font, ink);
    const QFontMetricsF metrics(font);
    // caption() centres the line: the capitals stand on its baseline.
    const QPointF c = at(lon, lat);
    // caption() centres its box on c and the text within it, so the line's top sits at c.y minus
    // half the line height and the baseline one ascent below that. The noted box spans only the
    // cap height above that baseline, leaving out descenders and caption's padding.
    const qreal width = metrics.horizontalAdvance(name),
                baseline = c.y() - metrics.height() / 2 + metrics.ascent();
    labels.push_back(
        {name, QRectF(c.x() - width / 2, baseline - metrics.capHeight(), width, metrics.capHeight())});
}

}  // namespace

// Paints in layers: land, islands, region names, city and battle markers, then the legend, so each
// layer covers the ones before it where they meet. Every text and marker box is gathered in labels
// and copied into *noted only when noted is non-null.
QImage ancient_greece(std::vector<MapLabel> *noted) {
    Labels labels;
    QImage image = blank(795, 475, QColor(150, 195, 225));
    QPainter p(&image);
    smooth(p);

    // Mainland Greece with the Peloponnese, joined at the Isthmus of Corinth.
    land(p,
         shape({{19.5, 41.6},  {26.1, 41.6},   {26.1, 40.8},   {25.0, 40.95},  {24.0, 40.75}, {23.9, 40.2},
                {23.3, 40.1},  {22.95, 40.55}, {22.6, 40.3},   {22.75, 39.7},  {23.3, 39.15}, {22.9, 38.9},
                {23.5, 38.5},  {24.05, 38.2},  {24.05, 37.65}, {23.55, 37.95}, {23.1, 37.9},  {23.25, 37.55},
                {22.85, 37.4}, {23.2, 36.45},  {22.75, 36.75}, {22.5, 36.4},   {22.1, 36.85}, {21.7, 36.8},
                {21.6, 37.3},  {21.1, 37.8},   {21.35, 38.2},  {21.95, 38.1},  {22.9, 37.98}, {22.85, 38.1},
                {22.4, 38.35}, {21.6, 38.35},  {21.25, 38.45}, {20.75, 38.85}, {20.2, 39.5},  {19.9, 40.0},
                {19.4, 40.4},  {19.4, 41.6}}));
    // Euboea, Crete and the coast of Asia Minor (Ionia).
    land(p, shape({{22.85, 38.95}, {23.4, 38.85}, {24.2, 38.4}, {24.6, 38.0}, {24.0, 38.25}, {23.3, 38.6}}));
    land(p, shape({{23.5, 35.6},
                   {24.2, 35.62},
                   {25.0, 35.45},
                   {26.3, 35.3},
                   {26.2, 35.0},
                   {24.8, 34.95},
                   {23.6, 35.2}}));
    // Asia Minor runs to 29.6°E, which is x 803, past the 795 px edge, and its top points at
    // 41.6°N lie above y 0. The mainland likewise starts at 41.6°N. These coasts therefore run off
    // the picture rather than closing inside it.
    land(p, shape({{27.0, 41.6},
                   {29.6, 41.6},
                   {29.6, 36.3},
                   {28.0, 36.7},
                   {27.4, 37.0},
                   {27.2, 37.6},
                   {26.4, 38.3},
                   {26.9, 38.75},
                   {26.25, 39.4},
                   {26.1, 40.0},
                   {26.7, 40.45},
                   {27.0, 41.6}}));
    // Islands of the Aegean and the Ionian Sea.
    island(p, 25.4, 37.05, 9, 8);   // Naxos
    island(p, 25.15, 37.05, 6, 6);  // Paros
    island(p, 25.27, 37.4, 3, 3);   // Delos
    island(p, 24.42, 36.7, 6, 4);   // Melos
    island(p, 25.43, 36.4, 5, 4);   // Thera
    island(p, 24.85, 37.83, 5, 9);  // Andros
    island(p, 24.5, 37.4, 4, 4);    // Kythnos
    island(p, 28.0, 36.2, 7, 13);   // Rhodes
    island(p, 26.3, 39.2, 14, 10);  // Lesbos
    island(p, 26.0, 38.4, 7, 11);   // Chios
    island(p, 26.85, 37.72, 8, 4);  // Samos
    island(p, 23.48, 37.72, 4, 4);  // Aegina
    island(p, 19.85, 39.6, 5, 12);  // Corcyra
    island(p, 20.55, 38.2, 7, 10);  // Cephallenia
    island(p, 25.5, 40.5, 6, 5);    // Thasos

    // Seas and regions.
    const QColor sea(40, 80, 130), country(120, 95, 60);
    // Region names are drawn before any city, so a marker or city name that meets one paints over
    // it.
    region(p, labels, 25.0, 39.3, QStringLiteral("AEGEAN SEA"), sea);
    region(p, labels, 20.3, 37.2, QStringLiteral("IONIAN SEA"), sea);
    region(p, labels, 21.9, 35.6, QStringLiteral("MEDITERRANEAN SEA"), sea);
    region(p, labels, 22.0, 40.95, QStringLiteral("MACEDONIA"), country);
    region(p, labels, 21.5, 39.65, QStringLiteral("THESSALY"), country);
    region(p, labels, 22.05, 37.4, QStringLiteral("PELOPONNESE"), country);
    region(p, labels, 28.3, 38.5, QStringLiteral("IONIA"), country);
    region(p, labels, 28.5, 39.3, QStringLiteral("ASIA MINOR"), country);
    region(p, labels, 24.2, 35.28, QStringLiteral("CRETE"), country);
    region(p, labels, 25.1, 37.7, QStringLiteral("CYCLADES"), sea);

    // City-states and sanctuaries as they stood about 500 BC (no city
    // founded later belongs here), and the two battlefields the text names.
    city(p, labels, 23.73, 37.98, QStringLiteral("Athens"), true, QPointF(9, 5));
    city(p, labels, 22.43, 37.07, QStringLiteral("Sparta"), true, QPointF(9, 5));
    city(p, labels, 22.93, 37.91, QStringLiteral("Corinth"), false, QPointF(-30, -9));
    city(p, labels, 23.32, 38.32, QStringLiteral("Thebes"), false, QPointF(7, -5));
    city(p, labels, 22.5, 38.48, QStringLiteral("Delphi"), false, QPointF(-48, 5));
    // Olympia's name stands in the sea to its west, clear of the region's name.
    city(p, labels, 21.63, 37.64, QStringLiteral("Olympia"), false, QPointF(-63, -3));
    city(p, labels, 22.72, 37.63, QStringLiteral("Argos"), false, QPointF(7, 4));
    city(p, labels, 22.52, 40.76, QStringLiteral("Pella"), false, QPointF(7, 4));
    city(p, labels, 27.28, 37.53, QStringLiteral("Miletus"), true, QPointF(9, 5));
    city(p, labels, 27.34, 37.94, QStringLiteral("Ephesus"), false, QPointF(7, 4));
    city(p, labels, 26.24, 39.96, QStringLiteral("Troy"), false, QPointF(-40, 5));
    city(p, labels, 25.16, 35.3, QStringLiteral("Knossos"), false, QPointF(7, -4));
    battle(p, labels, 23.97, 38.15, QStringLiteral("Marathon"), QPointF(8, -4));
    battle(p, labels, 22.54, 38.8, QStringLiteral("Thermopylae"), QPointF(8, -4));

    // Title, legend and scale.
    p.setPen(QPen(QColor(120, 100, 60), 1));
    p.setBrush(QColor(255, 250, 235, 235));
    const QRectF legend(556, 6, 230, 130);
    // The legend's contents are laid out as if its box stood at (14, 330). dx and dy, 542 and
    // -324, shift them so the title at (26, 354) lands at (568, 30), inside the box's 556 to 786
    // by 6 to 136. Only the box itself is noted, not the lines inside it.
    const qreal dx = legend.left() - 14, dy = legend.top() - 330;
    p.drawRoundedRect(legend, 8, 8);
    labels.push_back({QStringLiteral("legend"), legend});
    // The translation is never undone, so everything drawn after it is in the legend's layout
    // coordinates.
    p.translate(dx, dy);
    p.setPen(QColor(60, 30, 20));
    p.setFont(serif(17, true));
    p.drawText(QPointF(26, 354), QStringLiteral("Ancient Greece"));
    p.setFont(serif(12, false, true));
    p.drawText(QPointF(26, 372), QStringLiteral("city-states about 500 BC"));
    p.setPen(QPen(QColor(90, 20, 20), 1.5));
    p.setBrush(QColor(200, 40, 40));
    // The sample dots repeat city()'s radii and fill colours for a major and a minor city.
    p.drawEllipse(QPointF(32, 389), 6, 6);
    p.setBrush(QColor(240, 240, 240));
    p.drawEllipse(QPointF(32, 407), 4, 4);
    p.setFont(sans(11));
    p.setPen(QColor(40, 30, 20));
    p.drawText(QPointF(46, 393), QStringLiteral("leading city-state"));
    p.drawText(QPointF(46, 411), QStringLiteral("city-state or sanctuary"));
    p.drawText(QPointF(46, 429), QStringLiteral("battlefield"));
    p.setPen(QPen(QColor(90, 20, 20), 2.2, Qt::SolidLine, Qt::RoundCap));
    // The sample cross repeats battle()'s pen and 10 px extent.
    p.drawLine(QPointF(27, 420), QPointF(37, 430));
    p.drawLine(QPointF(27, 430), QPointF(37, 420));
    // 79.5 x 100 / 87.8 gives about 90.5 px, so the bar runs from x 30 to about 120.5 with 8 px
    // end ticks, and its caption starts 8 px past the right tick.
    const qreal km100 = 79.5 * 100.0 / 87.8;  // one degree of longitude is 87.8 km here
    p.setPen(QPen(QColor(40, 30, 20), 2));
    p.drawLine(QPointF(30, 446), QPointF(30 + km100, 446));
    p.drawLine(QPointF(30, 442), QPointF(30, 450));
    p.drawLine(QPointF(30 + km100, 442), QPointF(30 + km100, 450));
    p.drawText(QPointF(38 + km100, 450), QStringLiteral("100 km"));
    if (noted) *noted = labels;
    return image;
}

}  // namespace lesson_art

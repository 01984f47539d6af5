// The lesson pictures, each drawn by one function into a QImage.
#pragma once

#include <QColor>
#include <QImage>
#include <QPainter>
#include <QString>
#include <random>
#include <vector>

#include "note_list.h"

namespace lesson_art {

// ---- Shared drawing helpers (paint.cpp) ----
QImage blank(int width, int height, const QColor &fill);
// A painter with antialiasing switched on.
void smooth(QPainter &painter);
QFont sans(int pixel_size, bool bold = false);
QFont serif(int pixel_size, bool bold = false, bool italic = false);
// An arrow from one point to another, with a filled head at the end.
void arrow(QPainter &painter, QPointF from, QPointF to, const QColor &color, qreal width = 3);
// Text centred on a point, on a soft rounded plate when plate is valid.
void caption(QPainter &painter, QPointF centre, const QString &text, const QFont &font, const QColor &ink,
             const QColor &plate = QColor());
// Speckles of the given colours scattered over a rectangle: a rock's grains.
void speckle(QPainter &painter, const QRectF &area, std::mt19937 &random, const std::vector<QColor> &colors,
             int count, qreal min_size, qreal max_size);

// ---- The pictures ----
QImage frog_life_cycle();  // lifefrog.png, 795 x 371
// greece.png, 795 x 475. Gives, when asked, what the map writes and marks
// where: each name's box, each place's marker ("marker: Athens") and the legend.
struct MapLabel {
    QString text;
    QRectF box;
};
QImage ancient_greece(std::vector<MapLabel> *labels = nullptr);
QImage flower_section();                                  // flower3.png, 795 x 475
QImage bmi_chart();                                       // overweight.png, 790 x 450
QImage spider_sheet(const lesson_music::NoteList &song);  // childsheet.png, 550 x 690
QImage composer_portrait();                               // tavrin.jpg, 300 x 350

struct Person {
    QString picture;  // file name
    QString name;
    QString years;
    QString field;     // Astronomy, Chemistry, Biology, Geology
    QString emblem;    // the drawing of the person's work (emblem_kit.h)
    QString knownFor;  // the words under it
};
// 228 x 256: the emblem of the person's work over a name plate. A null image
// when the emblem is not one that is drawn.
QImage person_portrait(const Person &person);
bool is_emblem(const QString &key);

QImage rock(const QString &name);    // granite, scoria, ...: 350 x 280
QImage planet(const QString &name);  // sun, mercury, ...: whole in the visible part of its tab

}  // namespace lesson_art

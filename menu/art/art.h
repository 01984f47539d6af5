// The main menu's pictures, drawn at build time.
#pragma once

#include <QImage>
#include <QPainter>
#include <QRectF>

namespace art {

// The suite's emblem: a quill crossing an open book inside a ring.
void draw_emblem(QPainter &painter, const QRectF &box);

QImage splash();        // 655 x 500
QImage apple();         // any size
QImage study_button();  // 90 x 48
QImage exit_button();   // 90 x 48
QImage back_button();   // 90 x 38
QImage window_icon();   // 32 x 32 in the 16 colours of a classic palette

}  // namespace art

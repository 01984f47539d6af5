/*
 * PaneSplitter lays two child panes along one axis with a gap between them, and keeps the split as
 * a proportion of the available length so that a resize scales both panes. The first resize places
 * the border near the middle. Later resizes recompute the first pane's extent from the stored
 * proportion. A left press inside the gap starts a drag that moves the border until release,
 * keeping the press point's offset within the gap.
 */
#include "splitter.h"

#include <QMouseEvent>
#include <QPainter>
#include <qdrawutil.h>

#include <cmath>

namespace gui::detail {

PaneSplitter::PaneSplitter(QWidget *first, QWidget *second, bool sideBySide, bool separator)
    : first_(first), second_(second), sideBySide_(sideBySide), separator_(separator) {
    for (QWidget *pane : {first, second})
        if (pane) {
            pane->setParent(this);
            pane->show();
        }
    // The panes cover everything but the gap, so this cursor shows over it.
    setCursor(sideBySide ? Qt::SplitHCursor : Qt::SplitVCursor);
}

void PaneSplitter::set_first_extent(int extent) {
    const int avail = available();
    firstExtent_ = qBound(0, extent, avail);
    // With nothing available the proportion falls back to 0.5, so a splitter that starts with no
    // size still splits evenly once it grows; for example, extent 97 of 193 gives about 0.5026.
    proportion_ = avail > 0 ? double(firstExtent_) / avail : 0.5;
    lay_out();
}

void PaneSplitter::place_initially() {
    placed_ = true;
    const int avail = available();
    // Example with a separator and length 200: available is 193, the second pane gets 96 and the
    // first gets 97, the odd pixel.
    set_first_extent(avail - avail / 2);
}

void PaneSplitter::resizeEvent(QResizeEvent *event) {
    QWidget::resizeEvent(event);
    if (!placed_) return place_initially();
    // Rounded half away from zero, so with proportion 0.5 and 293 available the first pane gets
    // 147 pixels.
    firstExtent_ = int(std::lround(proportion_ * available()));
    lay_out();
}

void PaneSplitter::lay_out() {
    const int secondStart = firstExtent_ + gap();
    // Clamped so the second pane never gets a negative size when the splitter is shorter than the
    // gap.
    const int secondExtent = qMax(0, length() - secondStart);
    if (sideBySide_) {
        if (first_) first_->setGeometry(0, 0, firstExtent_, height());
        if (second_) second_->setGeometry(secondStart, 0, secondExtent, height());
    } else {
        if (first_) first_->setGeometry(0, 0, width(), firstExtent_);
        if (second_) second_->setGeometry(0, secondStart, width(), secondExtent);
    }
    update();
}

void PaneSplitter::paintEvent(QPaintEvent *) {
    if (!separator_) return;
    QPainter painter(this);
    // A 3-pixel raised bar in the middle of the 7-pixel gap.
    const int start = firstExtent_ + 2;
    const QRect bar = sideBySide_ ? QRect(start, 0, 3, height()) : QRect(0, start, width(), 3);
    qDrawShadePanel(&painter, bar, palette(), false, 1);
}

void PaneSplitter::mousePressEvent(QMouseEvent *event) {
    if (event->button() != Qt::LeftButton) return QWidget::mousePressEvent(event);
    const int at = sideBySide_ ? event->position().toPoint().x() : event->position().toPoint().y();
    // The offset into the gap is kept so the border does not jump under the cursor; a press
    // outside the gap leaves it at -1, and moves then pass through.
    if (at >= firstExtent_ && at < firstExtent_ + gap()) dragOffset_ = at - firstExtent_;
}

void PaneSplitter::mouseMoveEvent(QMouseEvent *event) {
    if (dragOffset_ < 0) return QWidget::mouseMoveEvent(event);
    const int at = sideBySide_ ? event->position().toPoint().x() : event->position().toPoint().y();
    set_first_extent(at - dragOffset_);
}

void PaneSplitter::mouseReleaseEvent(QMouseEvent *event) {
    dragOffset_ = -1;
    QWidget::mouseReleaseEvent(event);
}

}  // namespace gui::detail

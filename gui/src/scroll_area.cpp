#include "scroll_area.h"

#include <QScrollBar>
#include <QWheelEvent>

namespace gui::detail {

StepScrollArea::StepScrollArea(int innerWidth, int innerHeight, int step) : step_(qMax(0, step)) {
    auto *inside = new QWidget;
    inside->setObjectName(QStringLiteral("inner"));
    inside->setFixedSize(qMax(0, innerWidth), qMax(0, innerHeight));
    setWidget(inside);
    setWidgetResizable(false);
    setFrameStyle(QFrame::StyledPanel | QFrame::Sunken);
    setBackgroundRole(QPalette::Button);
    horizontalScrollBar()->installEventFilter(this);
    verticalScrollBar()->installEventFilter(this);
    apply_steps();
}

void StepScrollArea::apply_steps() {
    // The arrow step is the program's; QScrollArea itself keeps the page
    // step at the visible size.
    horizontalScrollBar()->setSingleStep(step_);
    verticalScrollBar()->setSingleStep(step_);
}

void StepScrollArea::resizeEvent(QResizeEvent *event) {
    QScrollArea::resizeEvent(event);
    apply_steps();
}

void StepScrollArea::wheelEvent(QWheelEvent *event) { event->accept(); }

bool StepScrollArea::eventFilter(QObject *watched, QEvent *event) {
    if (event->type() == QEvent::Wheel) return true;  // not over the scroll bars either
    return QScrollArea::eventFilter(watched, event);
}

}  // namespace gui::detail

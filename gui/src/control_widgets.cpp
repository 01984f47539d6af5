/*
 * Two small widgets: a picture label that reports a left mouse press as its control's event before
 * the label's own handling, and a push button that lets the style draw its face and then draws the
 * caption at the left itself.
 */
#include "control_widgets.h"

#include "state.h"

#include <QMouseEvent>
#include <QStyleOptionButton>
#include <QStylePainter>

namespace gui::detail {

PictureBox::PictureBox(int control) : control_(control) { setAlignment(Qt::AlignLeft | Qt::AlignTop); }

void PictureBox::mousePressEvent(QMouseEvent *event) {
    if (event->button() == Qt::LeftButton) post_control_event(control_);
    QLabel::mousePressEvent(event);
}

void LeftAlignedButton::paintEvent(QPaintEvent *) {
    QStylePainter painter(this);
    QStyleOptionButton option;
    initStyleOption(&option);
    const QString caption = option.text;
    // The caption is taken out before drawControl so the style paints only the button face; it is
    // drawn again below, inset by the button margin and moved as a pressed button's text is moved.
    option.text.clear();
    painter.drawControl(QStyle::CE_PushButton, option);
    const int margin = style()->pixelMetric(QStyle::PM_ButtonMargin, &option, this);
    QRect textArea = rect().adjusted(margin, 0, -margin, 0);
    if (option.state & QStyle::State_Sunken)
        textArea.translate(style()->pixelMetric(QStyle::PM_ButtonShiftHorizontal, &option, this),
                           style()->pixelMetric(QStyle::PM_ButtonShiftVertical, &option, this));
    painter.drawItemText(textArea, Qt::AlignLeft | Qt::AlignVCenter, palette(), isEnabled(), caption,
                         QPalette::ButtonText);
}

}  // namespace gui::detail

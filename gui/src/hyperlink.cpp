/*
 * Plain label text is drawn black and turns the hover colour while the pointer is inside. A left
 * release within its bounds posts the control's event, and hovered_ follows the enter and leave
 * pair.
 */
#include "hyperlink.h"

#include "state.h"

#include <QMouseEvent>

namespace gui::detail {

Hyperlink::Hyperlink(int control, const QString &text, QColor hoverColour)
    : QLabel(text), control_(control), hoverColour_(hoverColour) {
    // Plain text, so the label's text is never read as markup.
    setTextFormat(Qt::PlainText);
    setAlignment(Qt::AlignLeft | Qt::AlignTop);
    setCursor(Qt::PointingHandCursor);
    set_text_colour(Qt::black);
}

void Hyperlink::set_text_colour(QColor colour) {
    QPalette p = palette();
    // QLabel draws its text in the palette's WindowText colour.
    p.setColor(QPalette::WindowText, colour);
    setPalette(p);
}

void Hyperlink::enterEvent(QEnterEvent *event) {
    QLabel::enterEvent(event);
    hovered_ = true;
    set_text_colour(hoverColour_);
}

void Hyperlink::leaveEvent(QEvent *event) {
    QLabel::leaveEvent(event);
    hovered_ = false;
    set_text_colour(Qt::black);
}

void Hyperlink::mouseReleaseEvent(QMouseEvent *event) {
    // A press that is dragged off the label and released posts nothing.
    if (event->button() == Qt::LeftButton && rect().contains(event->position().toPoint()))
        post_control_event(control_);
    QLabel::mouseReleaseEvent(event);
}

}  // namespace gui::detail

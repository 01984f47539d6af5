// A text link: black text that takes the hover colour while the pointer is
// over it, the hand pointer, and EVENT_CONTROL on a left release over it.
#pragma once

#include <QColor>
#include <QLabel>

namespace gui::detail {

class Hyperlink : public QLabel {
    Q_OBJECT
public:
    Hyperlink(int control, const QString &text, QColor hoverColour);
    bool hovered() const { return hovered_; }

protected:
    void enterEvent(QEnterEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    void set_text_colour(QColor colour);

    int control_;
    QColor hoverColour_;
    bool hovered_ = false;
};

}  // namespace gui::detail

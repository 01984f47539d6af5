// Small widget classes behind the runtime's simpler controls.
#pragma once

#include <QLabel>
#include <QPushButton>

namespace gui::detail {

// Shows a picture unscaled from its top-left corner; a left press gives
// EVENT_CONTROL (a click on a static picture notifies at once).
class PictureBox : public QLabel {
    Q_OBJECT
public:
    explicit PictureBox(int control);

protected:
    void mousePressEvent(QMouseEvent *event) override;

private:
    int control_;
};

// A push button whose caption stands at its left edge.
class LeftAlignedButton : public QPushButton {
    Q_OBJECT
public:
    using QPushButton::QPushButton;

protected:
    void paintEvent(QPaintEvent *event) override;
};

}  // namespace gui::detail

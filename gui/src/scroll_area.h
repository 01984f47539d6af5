// A scroll area with a fixed inner size: the arrows move by the program's
// step (0: not at all), a click in the track moves a page, and the mouse
// wheel does not scroll it.
#pragma once

#include <QScrollArea>

namespace gui::detail {

class StepScrollArea : public QScrollArea {
    Q_OBJECT
public:
    StepScrollArea(int innerWidth, int innerHeight, int step);
    QWidget *inner() const { return widget(); }
    int step() const { return step_; }

protected:
    void resizeEvent(QResizeEvent *event) override;
    void wheelEvent(QWheelEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void apply_steps();
    int step_;
};

}  // namespace gui::detail

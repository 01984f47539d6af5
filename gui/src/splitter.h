// Two panes with a movable gap between them: 7 pixels with a 3-pixel raised
// bar in its middle (separator), 4 without. The split is kept as a
// proportion; either pane may be dragged down to nothing.
#pragma once

#include <QPointer>
#include <QWidget>

namespace gui::detail {

class PaneSplitter : public QWidget {
    Q_OBJECT
public:
    PaneSplitter(QWidget *first, QWidget *second, bool sideBySide, bool separator);

    int gap() const { return separator_ ? 7 : 4; }
    // Size of the first pane along the split direction.
    int first_extent() const { return firstExtent_; }
    // Moves the border so the first pane is `extent` long (clamped).
    void set_first_extent(int extent);
    // The first layout for the current size: the second pane gets
    // floor((length - gap) / 2), the first the rest.
    void place_initially();

protected:
    void resizeEvent(QResizeEvent *event) override;
    void paintEvent(QPaintEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;

private:
    int length() const { return sideBySide_ ? width() : height(); }
    int available() const { return qMax(0, length() - gap()); }
    void lay_out();

    QPointer<QWidget> first_, second_;
    bool sideBySide_, separator_;
    bool placed_ = false;
    double proportion_ = 0.5;
    int firstExtent_ = 0;
    int dragOffset_ = -1;
};

}  // namespace gui::detail

// A top-level window of the runtime: its inside holds the controls; a menu
// bar, when attached, takes its height from the inside, so the window keeps
// the outer size it was opened with.
#pragma once

#include <QWidget>

class QMenuBar;

namespace gui::detail {

class RuntimeWindow : public QWidget {
    Q_OBJECT
public:
    RuntimeWindow(int number, int innerWidth, int innerHeight);

    int number() const { return number_; }
    // The widget at the top-left of the inside that controls are placed on.
    QWidget *client() const { return client_; }
    void attach_menu_bar(QMenuBar *bar);
    QMenuBar *menu_bar() const { return menuBar_; }

    // close_window: really closes (a close request only queues an event).
    void destroy_now();
    // Places the menu bar and the inside again (after the bar changed).
    void layout_inside();

protected:
    void closeEvent(QCloseEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void moveEvent(QMoveEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    QWidget *window_taking_input() const;

    int number_;
    QWidget *client_;
    QMenuBar *menuBar_ = nullptr;
    bool closing_ = false;
};

}  // namespace gui::detail

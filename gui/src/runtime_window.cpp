#include "runtime_window.h"

#include "state.h"

#include <QCloseEvent>
#include <QMenuBar>

namespace gui::detail {


RuntimeWindow::RuntimeWindow(int number, int innerWidth, int innerHeight)
    : number_(number), client_(new QWidget(this)) {
    setAttribute(Qt::WA_DeleteOnClose, false);
    client_->setObjectName(QStringLiteral("client"));
    resize(innerWidth, innerHeight);
    layout_inside();
}

void RuntimeWindow::attach_menu_bar(QMenuBar *bar) {
    delete menuBar_;
    menuBar_ = bar;
    bar->setParent(this);
    bar->show();
    layout_inside();
}

void RuntimeWindow::layout_inside() {
    int top = 0;
    if (menuBar_) {
        top = menuBar_->sizeHint().height();
        menuBar_->setGeometry(0, 0, width(), top);
    }
    client_->setGeometry(0, top, width(), qMax(0, height() - top));
}

void RuntimeWindow::destroy_now() {
    closing_ = true;
    close();
    delete this;
}

void RuntimeWindow::closeEvent(QCloseEvent *event) {
    if (closing_) {
        event->accept();
        return;
    }
    // The program decides: the window stays open.
    event->ignore();
    post_event({EVENT_CLOSE_WINDOW, -1, -1, number_});
}

void RuntimeWindow::resizeEvent(QResizeEvent *event) {
    QWidget::resizeEvent(event);
    layout_inside();
    if (isVisible())
        post_event({EVENT_WINDOW_SIZED, -1, -1, number_});
}

void RuntimeWindow::moveEvent(QMoveEvent *event) {
    QWidget::moveEvent(event);
    if (isVisible())
        post_event({EVENT_WINDOW_MOVED, -1, -1, number_});
}

void RuntimeWindow::changeEvent(QEvent *event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isVisible()) {
        if (isActiveWindow())
            state().frontWindow = this;
        post_event({EVENT_WINDOW_ACTIVATED, -1, -1, number_});
    }
}

}  // namespace gui::detail

#include "runtime_window.h"

#include "state.h"

#include <QApplication>
#include <QCloseEvent>
#include <QTimer>
#include <QWindow>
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
    if (isVisible()) post_event({EVENT_WINDOW_SIZED, -1, -1, number_});
}

void RuntimeWindow::moveEvent(QMoveEvent *event) {
    QWidget::moveEvent(event);
    if (isVisible()) post_event({EVENT_WINDOW_MOVED, -1, -1, number_});
}

// The window that takes input while this one is disabled: an open modal
// box, else a shown window this one owns; nullptr when none.
QWidget *RuntimeWindow::window_taking_input() const {
    if (QWidget *modal = QApplication::activeModalWidget()) return modal;
    for (auto &[number, window] : state().windows)
        if (window && window != this && window->isVisible() && window->windowHandle() &&
            window->windowHandle()->transientParent() == windowHandle())
            return window.data();
    return nullptr;
}

void RuntimeWindow::changeEvent(QEvent *event) {
    QWidget::changeEvent(event);
    if (event->type() == QEvent::ActivationChange && isVisible()) {
        if (isActiveWindow()) state().frontWindow = this;
        // A click on a disabled window activates the window that takes its
        // input instead, as the platform does for an owner.
        if (isActiveWindow() && !isEnabled())
            if (QWidget *other = window_taking_input())
                QTimer::singleShot(0, other, [other] { other->activateWindow(); });
        post_event({EVENT_WINDOW_ACTIVATED, -1, -1, number_});
    }
}

}  // namespace gui::detail

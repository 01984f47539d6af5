/*
 * Drives the runtime from tests. run_main calls a program's main with exit turned into a thrown
 * ProgramExit. Delayed actions run on single-shot timers under one scheduler object, and mouse,
 * enter and leave events are built by hand and sent straight to widgets. When the program returns,
 * run_main deletes any pending timers and stops running scripts, so nothing reaches the next test.
 * The event helpers skip window move, size and activation events to reach input. wait_until and
 * process_events pump Qt's event loop. Menu items and text links are found by the properties and
 * anchors the runtime sets, then triggered or clicked.
 */
#include "gui/testing.h"
#include "gui/user_script.h"

#include <QAction>
#include <QApplication>
#include <QElapsedTimer>
#include <QEnterEvent>
#include <QMenuBar>
#include <QMouseEvent>
#include <QPointer>
#include <QPushButton>
#include <QTextBlock>
#include <QTextBrowser>
#include <QTimer>

#include <memory>
#include <thread>

namespace gui::detail {
void finish_warm_up();  // start_up_warm_up.cpp
}

namespace gui::testing {

namespace {

// Parent of every scheduled action's timer, so run_main can cancel them.
QObject *scheduler() {
    // Held through QPointer, so if the application object is destroyed along with its child, the
    // next call makes a fresh owner.
    static QPointer<QObject> owner;
    if (!owner) {
        owner = new QObject;
        owner->setParent(qApp);
    }
    return owner;
}

ulong next_timestamp() {
    static ulong stamp = 1000;
    // Strictly increasing, 20 ms apart, starting at 1020.
    return stamp += 20;
}

QPoint centre_or(QWidget *widget, QPoint pos) {
    // (-1, -1) stands for the widget's centre.
    return pos == QPoint(-1, -1) ? widget->rect().center() : pos;
}

void send_mouse(QEvent::Type type, QWidget *widget, Qt::MouseButton button, QPoint pos,
                Qt::MouseButtons held = Qt::NoButton) {
    if (!widget) return;
    pos = centre_or(widget, pos);
    // As the window system would, the event goes to the deepest child under the point, with the
    // position mapped into that child.
    QWidget *target = widget->childAt(pos);
    if (!target) target = widget;
    const QPoint local = target->mapFrom(widget, pos);
    const QPoint global = target->mapToGlobal(local);
    // The held buttons are none on release, the given set on a move, and the pressed button for
    // press and double-click.
    const Qt::MouseButtons buttons = type == QEvent::MouseButtonRelease ? Qt::NoButton
                                     : type == QEvent::MouseMove        ? held
                                                                        : Qt::MouseButtons(button);
    QMouseEvent event(type, QPointF(local), QPointF(global),
                      type == QEvent::MouseMove ? Qt::NoButton : button, buttons, Qt::NoModifier);
    event.setTimestamp(next_timestamp());
    QApplication::sendEvent(target, &event);
}

}  // namespace

void finish_start_up_work() { detail::finish_warm_up(); }

void throw_on_exit() {
    // The handler throws, so exiting unwinds out of the program's main into run_main's catch.
    set_exit_handler([](int code) { throw ProgramExit{code}; });
}

int run_main(const std::function<void()> &programMain) {
    throw_on_exit();
    int code = -1;
    try {
        programMain();
    } catch (const ProgramExit &exit) {
        code = exit.code;
    }
    // Actions left over must not reach the next test.
    for (QObject *timer : scheduler()->children()) delete timer;
    stop_running_scripts();
    return code;
}

int run_main(const std::function<void()> &programMain, UserScript &script) {
    script.start();
    return run_main(programMain);
}

void after(int ms, std::function<void()> action) {
    auto *timer = new QTimer(scheduler());
    timer->setSingleShot(true);
    // A timer that fires schedules its own deletion before running the action.
    QObject::connect(timer, &QTimer::timeout, timer, [timer, action = std::move(action)] {
        timer->deleteLater();
        action();
    });
    timer->start(ms);
}

void when_modal_box_opens(std::function<void(QMessageBox *)> action, int timeoutMs) {
    auto *timer = new QTimer(scheduler());
    auto clock = std::make_shared<QElapsedTimer>();
    clock->start();
    // Polls every 10 ms. If no message box appears within timeoutMs, it stops without calling the
    // action.
    QObject::connect(timer, &QTimer::timeout, timer, [timer, clock, timeoutMs, action] {
        if (QMessageBox *box = active_message_box()) {
            timer->stop();
            timer->deleteLater();
            action(box);
        } else if (clock->elapsed() > timeoutMs) {
            timer->stop();
            timer->deleteLater();
        }
    });
    timer->start(10);
}

QMessageBox *active_message_box() { return qobject_cast<QMessageBox *>(QApplication::activeModalWidget()); }

bool click_message_box_ok() {
    QMessageBox *box = active_message_box();
    if (!box) return false;
    QAbstractButton *ok = box->button(QMessageBox::Ok);
    // A box without an Ok button gets its first button clicked instead.
    if (!ok && !box->buttons().isEmpty()) ok = box->buttons().first();
    if (!ok) return false;
    ok->click();
    return true;
}

int wait_input_event() {
    for (;;) {
        const int code = wait_window_event();
        if (code != EVENT_WINDOW_MOVED && code != EVENT_WINDOW_SIZED && code != EVENT_WINDOW_ACTIVATED)
            return code;
    }
}

// Unlike wait_input_event, this stops once has_pending_event reports none, and returns 0 if only
// window events were queued.
int take_pending_input_event() {
    while (has_pending_event()) {
        const int code = wait_window_event();
        if (code != EVENT_WINDOW_MOVED && code != EVENT_WINDOW_SIZED && code != EVENT_WINDOW_ACTIVATED)
            return code;
    }
    return 0;
}

bool wait_until(const std::function<bool()> &done, int timeoutMs) {
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        if (clock.elapsed() > timeoutMs) return false;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        // processEvents alone does not deliver deleteLater requests, so they are sent here and
        // widgets closed during the wait are really gone.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        // The short sleep keeps the loop from spinning at full speed between checks.
        std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return true;
}

void process_events(int ms) {
    QElapsedTimer clock;
    clock.start();
    // A do-while loop, so events are processed at least once even for ms of 0 or less.
    do {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
    } while (clock.elapsed() < ms);
}

QWidget *window_widget(int window) { return reinterpret_cast<QWidget *>(window_handle(window)); }
QWidget *control_widget(int control) { return reinterpret_cast<QWidget *>(control_handle(control)); }

void press(QWidget *widget, Qt::MouseButton button, QPoint pos) {
    send_mouse(QEvent::MouseButtonPress, widget, button, pos);
}
void release(QWidget *widget, Qt::MouseButton button, QPoint pos) {
    send_mouse(QEvent::MouseButtonRelease, widget, button, pos);
}
void click(QWidget *widget, Qt::MouseButton button, QPoint pos) {
    press(widget, button, pos);
    release(widget, button, pos);
}
// Sends press, release, press, double-click, release, the sequence Qt delivers for a real double
// click.
void double_click(QWidget *widget, QPoint pos) {
    click(widget, Qt::LeftButton, pos);
    press(widget, Qt::LeftButton, pos);
    send_mouse(QEvent::MouseButtonDblClick, widget, Qt::LeftButton, pos);
    release(widget, Qt::LeftButton, pos);
}
void move_mouse(QWidget *widget, QPoint pos, Qt::MouseButtons held) {
    send_mouse(QEvent::MouseMove, widget, Qt::NoButton, pos, held);
}
void enter(QWidget *widget) {
    if (!widget) return;
    const QPointF local = QPointF(widget->rect().center());
    QEnterEvent event(local, local, QPointF(widget->mapToGlobal(widget->rect().center())));
    QApplication::sendEvent(widget, &event);
}
void leave(QWidget *widget) {
    if (!widget) return;
    QEvent event(QEvent::Leave);
    QApplication::sendEvent(widget, &event);
}

void click_control(int control, Qt::MouseButton button) { click(control_widget(control), button); }

void request_close(int window) {
    if (QWidget *w = window_widget(window)) w->close();
}

bool trigger_menu_item(int window, int item) {
    QWidget *w = window_widget(window);
    if (!w) return false;
    for (QMenuBar *bar : w->findChildren<QMenuBar *>())
        for (QAction *title : bar->actions())
            if (title->menu())
                for (QAction *action : title->menu()->actions())
                    if (action->property("gui_menu_item").toInt() == item &&
                        action->property("gui_menu_item").isValid()) {
                        // The item is refused when the action, its menu bar or its window is
                        // disabled.
                        if (!action->isEnabled() || !bar->isEnabled() || !w->isEnabled())
                            return false;  // a disabled window's menu takes no input
                        action->trigger();
                        return true;
                    }
    return false;
}

bool grab_window(int window, const QString &path) {
    QWidget *w = window_widget(window);
    // False when the window is unknown or the PNG cannot be written.
    return w && w->grab().save(path, "PNG");
}

bool click_text_link(QTextBrowser *page, const QString &href) {
    if (!page) return false;
    QTextDocument *doc = page->document();
    for (QTextBlock block = doc->begin(); block.isValid(); block = block.next())
        for (auto it = block.begin(); !it.atEnd(); ++it) {
            const QTextFragment fragment = it.fragment();
            if (!fragment.charFormat().isAnchor() || fragment.charFormat().anchorHref() != href) continue;
            QTextCursor cursor(doc);
            // Aiming at the middle of the anchor fragment makes the click land inside the link,
            // not on its edge.
            cursor.setPosition(fragment.position() + fragment.length() / 2);
            click(page->viewport(), Qt::LeftButton, page->cursorRect(cursor).center());
            return true;
        }
    return false;
}

}  // namespace gui::testing

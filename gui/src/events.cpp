// The event queue and wait_window_event; a watch on the whole application
// turns mouse-button releases in the program's windows into raw events.
#include "state.h"

#include <QApplication>
#include <QMouseEvent>
#include <QPointer>

namespace gui {
using namespace detail;

namespace {

// Sees every mouse-button release once (Qt re-delivers an ignored release
// to each parent, and the application's filters see every delivery) and
// restores the pointer after set_wait_cursor on the next mouse move.
class InputWatch : public QObject {
public:
    bool waitCursorShown = false;

protected:
    bool eventFilter(QObject *object, QEvent *event) override {
        switch (event->type()) {
        case QEvent::MouseButtonRelease: note_release(object, static_cast<QMouseEvent *>(event)); break;
        case QEvent::MouseMove:
            if (waitCursorShown) {
                waitCursorShown = false;
                QApplication::restoreOverrideCursor();
            }
            break;
        default: break;
        }
        return false;
    }

private:
    void note_release(QObject *object, QMouseEvent *event) {
        auto *widget = qobject_cast<QWidget *>(object);
        if (!widget || !widget->isEnabled()) return;
        const int window = window_number_of(widget);
        if (window < 0) return;
        // An ignored release is handed on to each parent as a copy with the
        // same time stamp: that is the same release again.
        const bool handedOn = event->timestamp() == lastTimestamp_ && event->button() == lastButton_ &&
                              lastWidget_ && widget != lastWidget_ && widget->isAncestorOf(lastWidget_);
        lastTimestamp_ = event->timestamp();
        lastButton_ = event->button();
        lastWidget_ = widget;
        if (handedOn) return;
        if (event->button() == Qt::LeftButton) post_event({EVENT_LEFT_BUTTON_UP, -1, -1, window});
        else if (event->button() == Qt::RightButton) post_event({EVENT_RIGHT_BUTTON_UP, -1, -1, window});
    }

    quint64 lastTimestamp_ = ~quint64(0);
    Qt::MouseButton lastButton_ = Qt::NoButton;
    QPointer<QWidget> lastWidget_;
};

InputWatch *input_watch() {
    static InputWatch *watch = nullptr;
    if (!watch && qApp) {
        watch = new InputWatch;
        watch->setParent(qApp);
        qApp->installEventFilter(watch);
    }
    return watch;
}

}  // namespace

namespace detail {
void install_input_watch() { input_watch(); }
}  // namespace detail

int wait_window_event() {
    auto &events = state().events;
    state().waitingForEvent = true;
    while (events.empty()) {
        if (!qApp) break;
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    }
    state().waitingForEvent = false;
    if (events.empty()) return 0;
    state().lastEvent = events.front();
    events.pop_front();
    return state().lastEvent.code;
}

int event_control() { return state().lastEvent.control; }
int event_menu() { return state().lastEvent.menu; }
int event_window() { return state().lastEvent.window; }

void set_wait_cursor() {
    InputWatch *watch = input_watch();
    if (!watch) return;
    if (watch->waitCursorShown) QApplication::changeOverrideCursor(Qt::WaitCursor);
    else QApplication::setOverrideCursor(Qt::WaitCursor);
    watch->waitCursorShown = true;
}

bool wait_cursor_shown() {
    InputWatch *watch = input_watch();
    return watch && watch->waitCursorShown;
}

void discard_pending_events() { state().events.clear(); }
bool has_pending_event() { return !state().events.empty(); }
bool waiting_for_event() { return state().waitingForEvent; }

}  // namespace gui

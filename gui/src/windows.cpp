// Windows: opening, closing, activation, sizes, enabling, topmost placement.
#include "runtime_window.h"
#include "state.h"

#include <QApplication>
#include <QGuiApplication>
#include <QIcon>
#include <QScreen>
#include <QTimer>
#include <QWindow>

namespace gui {
using namespace detail;

namespace {

// An owned window is a dialog-type window: Qt's X11 backend tells the
// window manager the owner (WM_TRANSIENT_FOR) only for those, and without it
// a click on the owner would raise the owner over the owned window.
Qt::WindowFlags qt_flags_for(std::uint32_t flags, bool owned) {
    Qt::WindowFlags f = (owned ? Qt::Dialog : Qt::Window) | Qt::CustomizeWindowHint;
    if ((flags & WINDOW_TITLE_BAR) == WINDOW_TITLE_BAR) f |= Qt::WindowTitleHint;
    else f |= Qt::FramelessWindowHint;
    if (flags & WINDOW_SYSTEM_MENU) {
        f |= Qt::WindowSystemMenuHint | Qt::WindowCloseButtonHint;
        if (flags & WINDOW_MINIMIZE_BOX) f |= Qt::WindowMinimizeButtonHint;
        if (flags & WINDOW_MAXIMIZE_BOX) f |= Qt::WindowMaximizeButtonHint;
    }
    return f;
}

// The offscreen platform has no stacking order and warns about raise().
void bring_to_front(QWidget *w) {
    if (QGuiApplication::platformName() != QLatin1String("offscreen")) w->raise();
    w->activateWindow();
}

RuntimeWindow *window_of(int window) {
    auto &windows = state().windows;
    auto it = windows.find(window);
    if (it == windows.end()) return nullptr;
    if (it->second.isNull()) {
        windows.erase(it);
        return nullptr;
    }
    return it->second.data();
}

void centre_on_screen(QWidget *w) {
    QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen) return;
    const QRect area = screen->geometry();
    const QRect frame = w->frameGeometry();
    w->move(area.x() + (area.width() - frame.width()) / 2, area.y() + (area.height() - frame.height()) / 2);
}

// Programs read the maximised size right after opening, so wait for the
// window manager to apply it; where none does (a bare X server), take the
// available area of the screen ourselves. Each pass handles what has arrived
// and is looked at at once: a pass with a time budget would keep handling
// other events (a program's timers) until the budget is spent.
void show_maximized(QWidget *w, QSize requested) {
    w->showMaximized();
    QScreen *screen = QGuiApplication::primaryScreen();
    if (!screen) return;
    const QRect area = screen->availableGeometry();
    QTimer deadline;  // also wakes the wait below when nothing else arrives
    deadline.setSingleShot(true);
    deadline.start(500);
    while (w->frameGeometry().size() != area.size() && w->size() == requested && deadline.isActive())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    if (w->size() == requested && w->frameGeometry().size() != area.size()) {
        const QMargins frame(w->geometry().left() - w->frameGeometry().left(),
                             w->geometry().top() - w->frameGeometry().top(),
                             w->frameGeometry().right() - w->geometry().right(),
                             w->frameGeometry().bottom() - w->geometry().bottom());
        w->setGeometry(area.marginsRemoved(frame));
    }
}

}  // namespace

Handle open_window(int window, int x, int y, int innerWidth, int innerHeight, const std::string &title,
                   std::uint32_t flags, Handle owner) {
    close_window(window);
    if (!qApp || innerWidth < 0 || innerHeight < 0) return 0;
    RuntimeWindow *ownerWindow = find_window_by_handle(owner);

    auto *w = new RuntimeWindow(window, innerWidth, innerHeight);
    w->setWindowFlags(qt_flags_for(flags, ownerWindow != nullptr));
    w->setWindowTitle(to_qt(title));
    if (!(flags & WINDOW_SIZE_BORDER)) w->setFixedSize(innerWidth, innerHeight);
    w->move(x, y);
    // The owner is a transient parent, not a QWidget parent: disabling the
    // owner must not disable the owned window.
    w->winId();
    if (ownerWindow && w->windowHandle()) {
        ownerWindow->winId();
        w->windowHandle()->setTransientParent(ownerWindow->windowHandle());
    }
    state().windows[window] = w;

    if (flags & WINDOW_MAXIMIZED) show_maximized(w, QSize(innerWidth, innerHeight));
    else w->show();
    if ((flags & WINDOW_SCREEN_CENTERED) && !(flags & WINDOW_MAXIMIZED)) centre_on_screen(w);
    bring_to_front(w);
    state().frontWindow = w;
    QCoreApplication::processEvents();
    return reinterpret_cast<Handle>(w);
}

Handle window_handle(int window) { return reinterpret_cast<Handle>(window_of(window)); }

void close_window(int window) {
    RuntimeWindow *w = window_of(window);
    state().windows.erase(window);
    if (!w) return;
    // The owner becomes the active window before the owned one goes.
    if (QWindow *handle = w->windowHandle())
        if (QWindow *owner = handle->transientParent()) owner->requestActivate();
    w->destroy_now();
}

void activate_window(int window) {
    if (RuntimeWindow *w = window_of(window)) bring_to_front(w);
}

int window_inner_width(int window) {
    RuntimeWindow *w = window_of(window);
    return w ? w->width() : 0;
}

int window_inner_height(int window) {
    RuntimeWindow *w = window_of(window);
    return w ? w->height() : 0;
}

void enable_window(Handle window, bool enable) {
    if (RuntimeWindow *w = find_window_by_handle(window)) w->setEnabled(enable);
}

void set_window_topmost(int window) {
    RuntimeWindow *w = window_of(window);
    if (!w) return;
    const bool visible = w->isVisible();
    w->setWindowFlag(Qt::WindowStaysOnTopHint, true);
    if (visible) w->show();  // changing the flags hides the window
}

bool set_program_icon(const std::string &file) {
    QIcon icon(QString::fromLocal8Bit(file.c_str()));
    if (icon.isNull() || icon.availableSizes().isEmpty()) return false;
    QApplication::setWindowIcon(icon);
    return true;
}

namespace detail {

RuntimeWindow *front_window() {
    if (auto *active = qobject_cast<RuntimeWindow *>(QApplication::activeWindow())) return active;
    RuntimeWindow *front = state().frontWindow;
    if (front && front->isVisible()) return front;
    // Activated or opened before a window that has gone since: the
    // latest-numbered of those still shown.
    for (auto it = state().windows.rbegin(); it != state().windows.rend(); ++it)
        if (it->second && it->second->isVisible()) return it->second.data();
    return nullptr;
}

void free_all_windows() {
    auto &windows = state().windows;
    while (!windows.empty()) {
        const int highest = windows.rbegin()->first;
        close_window(highest);
    }
    state().controls.clear();
    reset_control_lists();
}

}  // namespace detail
}  // namespace gui

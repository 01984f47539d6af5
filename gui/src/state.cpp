/*
 * Holds the runtime's one State and the helpers that register, look up and free its numbered
 * controls, pictures, fonts and windows. A handle is the address of the object behind it, so
 * lookup by handle scans a map and compares addresses. Controls are held through QPointer, and
 * find_control drops any entry whose widget Qt has already destroyed. New controls become children
 * of the top live entry of the control list stack, and reset_control_lists empties that stack
 * along with the tab page owner.
 */
#include "state.h"

#include "platform/cp1252_qt.h"
#include "runtime_window.h"

#include <QApplication>
#include <QColor>

namespace gui::detail {

File::~File() {
    if (stream) std::fclose(stream);
}

State &state() {
    // A function-local static: built on the first call, and shared by every caller afterward.
    static State instance;
    return instance;
}

void post_event(const QueuedEvent &event) { state().events.push_back(event); }

void post_control_event(int control) {
    QueuedEvent event;
    event.code = EVENT_CONTROL;
    event.control = control;
    // The window number stays -1 when the control is unknown or does not sit inside a
    // RuntimeWindow.
    if (Control *c = find_control(control)) event.window = window_number_of(c->widget);
    post_event(event);
}

QWidget *current_list_host() {
    // Entries whose host widget was destroyed are popped first, so controls never go to a dead
    // list; an empty stack means there is no host.
    auto &lists = state().controlLists;
    while (!lists.empty() && lists.back().isNull()) lists.pop_back();
    return lists.empty() ? nullptr : lists.back().data();
}

Control *find_control(int control) {
    auto &controls = state().controls;
    auto it = controls.find(control);
    if (it == controls.end()) return nullptr;
    if (it->second.widget.isNull()) {  // destroyed with its window or parent
        controls.erase(it);
        return nullptr;
    }
    return &it->second;
}

void free_control(int control) {
    auto &controls = state().controls;
    auto it = controls.find(control);
    if (it == controls.end()) return;
    // The entry is erased before the widget is deleted. If Qt already destroyed the widget, the
    // QPointer reads null and the delete does nothing.
    QPointer<QWidget> widget = it->second.widget;
    controls.erase(it);
    delete widget.data();
}

Handle add_control(int control, ControlKind kind, QWidget *widget, int x, int y, int w, int h,
                   QWidget *host) {
    // The old control under this number is freed even when creation then fails. With no host, the
    // new widget is deleted and 0 returned, which leaves the number empty.
    free_control(control);
    QWidget *parent = current_list_host();
    if (!parent) {
        delete widget;
        return 0;
    }
    widget->setParent(parent);
    widget->setFont(default_control_font());
    widget->setGeometry(x, y, w, h);
    widget->show();
    widget->setProperty("gui_control", control);
    state().controls[control] = Control{kind, widget, host};
    return reinterpret_cast<Handle>(widget);
}

Picture *find_picture_by_handle(Handle bitmap) {
    if (!bitmap) return nullptr;
    for (auto &[number, picture] : state().pictures)
        if (reinterpret_cast<Handle>(picture.get()) == bitmap) return picture.get();
    return nullptr;
}

Font *find_font_by_handle(Handle font) {
    if (!font) return nullptr;
    for (auto &[number, f] : state().fonts)
        if (reinterpret_cast<Handle>(f.get()) == font) return f.get();
    return nullptr;
}

QFont default_control_font() {
    // A default set by the program takes precedence over the application font.
    if (state().defaultControlFont) return *state().defaultControlFont;
    return QApplication::font();
}

RuntimeWindow *find_window_by_handle(Handle window) {
    if (!window) return nullptr;
    for (auto &[number, w] : state().windows)
        if (w && reinterpret_cast<Handle>(w.data()) == window) return w.data();
    return nullptr;
}

int window_number_of(const QWidget *widget) {
    if (!widget) return -1;
    // window() is the top-level widget, so a widget inside a dialog that is not a RuntimeWindow
    // yields -1.
    const auto *window = qobject_cast<const RuntimeWindow *>(widget->window());
    return window ? window->number() : -1;
}

QString to_qt(const std::string &bytes) { return platform::cp1252::to_qstring(bytes); }
std::string from_qt(const QString &text) { return platform::cp1252::from_qstring(text); }

QColor to_qcolor(std::uint32_t colour) {
    // Example: 0x0000FF gives pure red and 0xFF0000 pure blue; bits above the lowest 24 are
    // ignored.
    return QColor(int(colour & 0xFF), int((colour >> 8) & 0xFF), int((colour >> 16) & 0xFF));
}

void reset_control_lists() {
    state().controlLists.clear();
    state().tabPageOwner = nullptr;
}

}  // namespace gui::detail

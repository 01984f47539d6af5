// What a user and the window manager see on a real X display, for tests
// that run under tools/with-x11.sh: the clients the window manager knows
// (their owners, titles, processes and stacking), real mouse and key input
// through the XTEST extension, close and activation requests as a title bar
// or a task bar sends them, and a picture of the whole screen.
//
// The desktop has a connection of its own, so a test may use it beside a Qt
// program in the same process (it then lets Qt handle events while it
// waits) or beside programs started as processes.
#pragma once

#include <QImage>
#include <QPoint>
#include <QRect>
#include <QString>

#include <cstdint>
#include <functional>
#include <vector>

struct xcb_connection_t;

namespace x11test {

using Window = std::uint32_t;              // an X window id; 0 is none
constexpr std::uint32_t kReturn = 0xff0d;  // the keysym of Return

class Desktop {
public:
    Desktop();  // connects to $DISPLAY
    ~Desktop();
    Desktop(const Desktop &) = delete;
    Desktop &operator=(const Desktop &) = delete;

    // False when there is no X display or no window manager on it.
    bool ok() const { return ok_; }

    // The client windows the window manager manages, bottom to top.
    std::vector<Window> stacking_order();
    // Whether a is stacked above b (both managed).
    bool above(Window a, Window b);
    Window active_window();
    // The owner a window names in WM_TRANSIENT_FOR (0 when none).
    Window transient_for(Window w);
    QString title(Window w);
    int pid(Window w);  // _NET_WM_PID, 0 when not given
    bool viewable(Window w);
    // The window's inside in screen coordinates.
    QRect geometry(Window w);
    // The process's shown, managed clients, bottom to top.
    std::vector<Window> windows_of(int pid);
    // A managed client of the process whose title is `title`, or 0.
    Window find_window(int pid, const QString &title);

    // Input through the X server, as a user gives it.
    void click(QPoint screenPos, int button = 1);
    // Clicks the middle of w once the window manager has placed it (its
    // place unchanged for a moment); false when it never settled.
    bool click_window(Window w, int button = 1);
    void press_key(std::uint32_t keysym);  // e.g. kReturn
    // A key or a chord by name, as a user presses it: "Escape", "Return",
    // "x", "alt+f", "ctrl+v" (the keys before the last held down while it
    // is pressed); false when a name is unknown.
    bool press_keys(const QString &chord);
    // Types printable ASCII text, with Shift where the keyboard needs it;
    // pauseMs between characters. False when a character has no key.
    bool type_text(const QString &text, int pauseMs = 20);
    // Brings w to the front and gives it the keyboard, then presses the key
    // there; false when w did not become active.
    bool press_key_in(Window w, std::uint32_t keysym);
    // What a title bar's close box and a task bar's entry send.
    void request_close(Window w);
    void request_activate(Window w);

    // The whole screen as shown.
    QImage grab_screen();
    bool save_screen(const QString &path);

    // Waits until done() holds, letting a Qt program in this process handle
    // its events meanwhile; false on timeout.
    static bool wait_until(const std::function<bool()> &done, int timeoutMs = 5000);

private:
    std::uint32_t atom(const char *name);
    std::vector<std::uint32_t> property_words(Window w, std::uint32_t property, std::uint32_t type);
    void send_root_message(Window w, std::uint32_t type, std::uint32_t d0, std::uint32_t d1 = 0,
                           std::uint32_t d2 = 0);
    struct Key {
        std::uint8_t code = 0;  // 0: no key gives the keysym
        bool shifted = false;   // given with Shift held
    };
    Key key_for(std::uint32_t keysym);
    void fake(std::uint8_t type, std::uint8_t detail);
    void sync();

    xcb_connection_t *connection_ = nullptr;
    Window root_ = 0;
    bool ok_ = false;
};

}  // namespace x11test

/*
 * Talks to the X server through its own xcb connection. It reads EWMH and ICCCM properties on the
 * root and client windows to learn what the window manager manages, and it injects pointer and key
 * events with the XTEST extension. It sends client messages to the root window to ask for closing
 * and activation, and reads the root window's pixels. Every query is a blocking request and reply,
 * and every reply is freed through Reply. The constructor decides ok(), and wait_until polls a
 * condition while a Qt application in the process handles events.
 */
#include "x11test/x11_desktop.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QThread>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <memory>

#include <xcb/xcb.h>
#include <xcb/xtest.h>

namespace x11test {

namespace {

// xcb replies are malloc'd and owned by the caller. Reply frees them with std::free when it goes
// out of scope.
template <typename T> using Reply = std::unique_ptr<T, decltype(&std::free)>;

template <typename T> Reply<T> reply(T *r) { return Reply<T>(r, &std::free); }

}  // namespace

Desktop::Desktop() {
    int screenNumber = 0;
    connection_ = xcb_connect(nullptr, &screenNumber);
    // xcb_connect returns a connection object even when it fails, and the destructor disconnects
    // it. ok_ stays false.
    if (xcb_connection_has_error(connection_)) return;
    xcb_screen_iterator_t it = xcb_setup_roots_iterator(xcb_get_setup(connection_));
    // Walks to the screen that $DISPLAY names, which xcb_connect put in screenNumber.
    for (int i = 0; i < screenNumber && it.rem; ++i) xcb_screen_next(&it);
    if (!it.rem) return;
    root_ = it.data->root;
    const auto ext = xcb_get_extension_data(connection_, &xcb_test_id);
    // A window manager following EWMH puts a window id in _NET_SUPPORTING_WM_CHECK on the root. An
    // empty result counts as no window manager.
    const bool haveWm = !property_words(root_, atom("_NET_SUPPORTING_WM_CHECK"), XCB_ATOM_WINDOW).empty();
    ok_ = ext && ext->present && haveWm;
}

Desktop::~Desktop() {
    if (connection_) xcb_disconnect(connection_);
}

std::uint32_t Desktop::atom(const char *name) {
    // only_if_exists is 0, so the server creates an atom it does not know. 0 comes back only when
    // the reply fails.
    auto r = reply(xcb_intern_atom_reply(
        connection_, xcb_intern_atom(connection_, 0, std::uint16_t(std::strlen(name)), name), nullptr));
    return r ? r->atom : 0;
}

std::vector<std::uint32_t> Desktop::property_words(Window w, std::uint32_t property, std::uint32_t type) {
    auto r = reply(xcb_get_property_reply(
        connection_, xcb_get_property(connection_, 0, w, property, type, 0, 4096), nullptr));
    if (!r || r->format != 32) return {};
    const auto *words = static_cast<const std::uint32_t *>(xcb_get_property_value(r.get()));
    // The value length is in bytes: 12 bytes give three words.
    return std::vector<std::uint32_t>(words, words + xcb_get_property_value_length(r.get()) / 4);
}

std::vector<Window> Desktop::stacking_order() {
    return property_words(root_, atom("_NET_CLIENT_LIST_STACKING"), XCB_ATOM_WINDOW);
}

bool Desktop::above(Window a, Window b) {
    const auto order = stacking_order();
    int posA = -1, posB = -1;
    for (int i = 0; i < int(order.size()); ++i) {
        if (order[i] == a) posA = i;
        if (order[i] == b) posB = i;
    }
    // A window later in the bottom-to-top list is higher. With order {5, 9}, above(9, 5) is true;
    // if either window is missing the result is false.
    return posA >= 0 && posB >= 0 && posA > posB;
}

Window Desktop::active_window() {
    const auto words = property_words(root_, atom("_NET_ACTIVE_WINDOW"), XCB_ATOM_WINDOW);
    return words.empty() ? 0 : words.front();
}

Window Desktop::transient_for(Window w) {
    const auto words = property_words(w, XCB_ATOM_WM_TRANSIENT_FOR, XCB_ATOM_WINDOW);
    return words.empty() ? 0 : words.front();
}

QString Desktop::title(Window w) {
    auto r = reply(xcb_get_property_reply(
        connection_, xcb_get_property(connection_, 0, w, atom("_NET_WM_NAME"), atom("UTF8_STRING"), 0, 4096),
        nullptr));
    // A non-empty UTF-8 _NET_WM_NAME wins. Otherwise the ICCCM WM_NAME is read as Latin-1, and the
    // title is empty when that reply fails too.
    if (r && xcb_get_property_value_length(r.get()) > 0)
        return QString::fromUtf8(static_cast<const char *>(xcb_get_property_value(r.get())),
                                 xcb_get_property_value_length(r.get()));
    r = reply(xcb_get_property_reply(
        connection_, xcb_get_property(connection_, 0, w, XCB_ATOM_WM_NAME, XCB_ATOM_STRING, 0, 4096),
        nullptr));
    if (!r) return {};
    return QString::fromLatin1(static_cast<const char *>(xcb_get_property_value(r.get())),
                               xcb_get_property_value_length(r.get()));
}

int Desktop::pid(Window w) {
    const auto words = property_words(w, atom("_NET_WM_PID"), XCB_ATOM_CARDINAL);
    return words.empty() ? 0 : int(words.front());
}

bool Desktop::viewable(Window w) {
    auto r = reply(
        xcb_get_window_attributes_reply(connection_, xcb_get_window_attributes(connection_, w), nullptr));
    // Viewable means mapped, with every ancestor mapped as well.
    return r && r->map_state == XCB_MAP_STATE_VIEWABLE;
}

QRect Desktop::geometry(Window w) {
    auto g = reply(xcb_get_geometry_reply(connection_, xcb_get_geometry(connection_, w), nullptr));
    // The size comes from the window itself, and its origin is translated to root coordinates. Its
    // own x and y are relative to its parent, which may be a window manager frame.
    auto t = reply(xcb_translate_coordinates_reply(
        connection_, xcb_translate_coordinates(connection_, w, root_, 0, 0), nullptr));
    if (!g || !t) return {};
    return QRect(t->dst_x, t->dst_y, g->width, g->height);
}

std::vector<Window> Desktop::windows_of(int processId) {
    std::vector<Window> found;
    for (Window w : stacking_order())
        if (pid(w) == processId && viewable(w)) found.push_back(w);
    return found;
}

Window Desktop::find_window(int processId, const QString &wanted) {
    for (Window w : stacking_order())
        if ((processId == 0 || pid(w) == processId) && title(w) == wanted && viewable(w)) return w;
    return 0;
}

// A round trip: the server has handled every request sent before it.
void Desktop::sync() {
    // The reply is freed unread; only the round trip matters.
    std::free(xcb_get_input_focus_reply(connection_, xcb_get_input_focus(connection_), nullptr));
}

void Desktop::fake(std::uint8_t type, std::uint8_t detail) {
    // A fake event at the current time with no window and no position, so only its type and key or
    // button code count.
    xcb_test_fake_input(connection_, type, detail, XCB_CURRENT_TIME, XCB_NONE, 0, 0, 0);
}

void Desktop::click(QPoint at, int button) {
    // The pointer moves to the absolute root position first, so the press lands there.
    xcb_test_fake_input(connection_, XCB_MOTION_NOTIFY, 0, XCB_CURRENT_TIME, root_, std::int16_t(at.x()),
                        std::int16_t(at.y()), 0);
    fake(XCB_BUTTON_PRESS, std::uint8_t(button));
    fake(XCB_BUTTON_RELEASE, std::uint8_t(button));
    // The round trip makes sure the server has handled the press and release before click returns.
    sync();
}

bool Desktop::click_window(Window w, int button) {
    QRect last;
    int sameFor = 0;
    const bool settled = wait_until([&] {
        // An unmapped window counts as empty and restarts the count. The rectangle must stay
        // non-empty and unchanged for ten polls in a row within wait_until's default five seconds.
        const QRect now = viewable(w) ? geometry(w) : QRect();
        sameFor = (!now.isEmpty() && now == last) ? sameFor + 1 : 0;
        last = now;
        return sameFor >= 10;  // about 200 ms
    });
    if (settled) click(last.center(), button);
    return settled;
}

Desktop::Key Desktop::key_for(std::uint32_t keysym) {
    const xcb_setup_t *setup = xcb_get_setup(connection_);
    // The keycode range is inclusive: codes 8 to 255 give 248 rows.
    const int count = setup->max_keycode - setup->min_keycode + 1;
    auto r = reply(xcb_get_keyboard_mapping_reply(
        connection_, xcb_get_keyboard_mapping(connection_, setup->min_keycode, std::uint8_t(count)),
        nullptr));
    if (!r) return {};
    const xcb_keysym_t *syms = xcb_get_keyboard_mapping_keysyms(r.get());
    // Each keycode has perCode keysyms in a row, so column c of row k is at k * perCode + c.
    const int perCode = r->keysyms_per_keycode;
    // The plain column first: "a" is given without Shift, "A" with it.
    for (int column = 0; column < std::min(perCode, 2); ++column)
        for (int k = 0; k < count; ++k)
            if (syms[k * perCode + column] == keysym)
                return {std::uint8_t(setup->min_keycode + k), column == 1};
    // Code 0 means no key in the first two columns gives the keysym.
    return {};
}

namespace {

constexpr std::uint32_t kShift = 0xffe1;  // Shift_L

// The keysym of a key name of press_keys; 0 when unknown.
std::uint32_t keysym_named(const QString &name) {
    static const struct {
        const char *name;
        std::uint32_t keysym;
    } kNamed[] = {{"alt", 0xffe9},    {"ctrl", 0xffe3},    {"shift", kShift},
                  {"Escape", 0xff1b}, {"Return", kReturn}, {"Tab", 0xff09}};
    for (const auto &named : kNamed)
        if (name == QLatin1String(named.name)) return named.keysym;
    // A printable ASCII character is its own keysym.
    if (name.size() == 1 && name[0].unicode() >= 0x20 && name[0].unicode() < 0x7f) return name[0].unicode();
    return 0;
}

}  // namespace

void Desktop::press_key(std::uint32_t keysym) {
    const Key key = key_for(keysym);
    // A keysym with no key is dropped without a sound.
    if (!key.code) return;
    fake(XCB_KEY_PRESS, key.code);
    fake(XCB_KEY_RELEASE, key.code);
    sync();
}

bool Desktop::press_keys(const QString &chord) {
    std::vector<std::uint8_t> codes;
    // All keycodes are looked up before the first press. Keys go down in order and come up in
    // reverse: "alt+f" gives alt down, f down, f up, alt up. The shifted flag is not used here.
    for (const QString &name : chord.split(QLatin1Char('+'))) {
        const Key key = key_for(keysym_named(name));
        if (!key.code) return false;
        codes.push_back(key.code);
    }
    for (std::uint8_t code : codes) fake(XCB_KEY_PRESS, code);
    for (auto code = codes.rbegin(); code != codes.rend(); ++code) fake(XCB_KEY_RELEASE, *code);
    sync();
    return true;
}

bool Desktop::type_text(const QString &text, int pauseMs) {
    // Looked up once; a shifted character without a Shift key fails.
    const std::uint8_t shift = key_for(kShift).code;
    for (const QChar c : text) {
        const Key key = key_for(keysym_named(QString(c)));
        // Stops at the first character without a usable key, leaving the earlier characters
        // already typed.
        if (!key.code || (key.shifted && !shift)) return false;
        // 'A' is found in column 1 of its key, so Shift is held around its press and release.
        if (key.shifted) fake(XCB_KEY_PRESS, shift);
        fake(XCB_KEY_PRESS, key.code);
        fake(XCB_KEY_RELEASE, key.code);
        if (key.shifted) fake(XCB_KEY_RELEASE, shift);
        sync();
        QThread::msleep(pauseMs);
    }
    return true;
}

bool Desktop::press_key_in(Window w, std::uint32_t keysym) {
    request_activate(w);
    // The key is pressed only once the window manager reports w active within ten seconds.
    if (!wait_until([&] { return active_window() == w; }, 10000)) return false;
    press_key(keysym);
    return true;
}

void Desktop::send_root_message(Window w, std::uint32_t type, std::uint32_t d0, std::uint32_t d1,
                                std::uint32_t d2) {
    // A 32-bit client message about w is sent to the root with the substructure redirect and
    // notify masks, so the window manager, which selects redirect on the root, receives it. The
    // flush sends it without waiting for a reply.
    xcb_client_message_event_t event{};
    event.response_type = XCB_CLIENT_MESSAGE;
    event.format = 32;
    event.window = w;
    event.type = type;
    event.data.data32[0] = d0;
    event.data.data32[1] = d1;
    event.data.data32[2] = d2;
    xcb_send_event(connection_, 0, root_,
                   XCB_EVENT_MASK_SUBSTRUCTURE_REDIRECT | XCB_EVENT_MASK_SUBSTRUCTURE_NOTIFY,
                   reinterpret_cast<const char *>(&event));
    xcb_flush(connection_);
}

// This message's data words are the timestamp first, then the source indication.
void Desktop::request_close(Window w) {
    // Source 2: a pager or task bar, acting for the user.
    send_root_message(w, atom("_NET_CLOSE_WINDOW"), XCB_CURRENT_TIME, 2);
}

void Desktop::request_activate(Window w) {
    // For activation the source comes first and the timestamp second, the reverse of close. The
    // third word, the requester's active window, is none.
    send_root_message(w, atom("_NET_ACTIVE_WINDOW"), 2, XCB_CURRENT_TIME, 0);
}

QImage Desktop::grab_screen() {
    // The root window's size is the size of the whole screen.
    auto g = reply(xcb_get_geometry_reply(connection_, xcb_get_geometry(connection_, root_), nullptr));
    if (!g) return {};
    auto r = reply(xcb_get_image_reply(
        connection_,
        xcb_get_image(connection_, XCB_IMAGE_FORMAT_Z_PIXMAP, root_, 0, 0, g->width, g->height, ~0u),
        nullptr));
    // Only depth 24 is read, taken as four bytes per pixel in the layout Format_RGB32 expects.
    if (!r || r->depth != 24) return {};
    const int bytes = xcb_get_image_data_length(r.get());
    // A 1920x1080 screen needs at least 8294400 bytes; a shorter reply gives a null image.
    if (bytes < g->width * g->height * 4) return {};
    // The QImage only wraps the reply's bytes and does not own them.
    QImage image(xcb_get_image_data(r.get()), g->width, g->height, g->width * 4, QImage::Format_RGB32);
    return image.copy();  // the reply's bytes go with the reply
}

bool Desktop::save_screen(const QString &path) {
    const QImage image = grab_screen();
    // False when the grab gives a null image or the save fails; QImage::save picks the format from
    // the suffix.
    return !image.isNull() && image.save(path);
}

bool Desktop::wait_until(const std::function<bool()> &done, int timeoutMs) {
    QElapsedTimer clock;
    clock.start();
    while (!done()) {
        // done is tested before the clock, so a condition that already holds succeeds even with a
        // zero timeout.
        if (clock.elapsed() > timeoutMs) return false;
        // Events are handled only when a QCoreApplication exists. Each pass spends up to 20 ms on
        // events plus a 10 ms sleep.
        if (QCoreApplication::instance()) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        QThread::msleep(10);
    }
    return true;
}

}  // namespace x11test

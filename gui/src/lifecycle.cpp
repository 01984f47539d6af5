// Start and end of a program on the runtime.
#include "state.h"

#include <QApplication>

#include <cstdio>
#include <cstdlib>
#include <unistd.h>

namespace gui {
using namespace detail;

namespace detail {
void install_input_watch();  // events.cpp
void start_warm_up();        // start_up_warm_up.cpp

// Set by the music code; end_program calls it first, so audio stops before the other state is
// freed.
void (*music_teardown)() = nullptr;

// Only for an effective user id of 0. "--no-sandbox" is appended unless it is already present, and
// trimmed() drops the leading space when the variable was empty.
void allow_web_view_as_root() {
    // The flag is read when the first view is made.
    if (geteuid() != 0) return;
    const QByteArray flags = qgetenv("QTWEBENGINE_CHROMIUM_FLAGS");
    if (!flags.contains("--no-sandbox"))
        qputenv("QTWEBENGINE_CHROMIUM_FLAGS", (flags + " --no-sandbox").trimmed());
}
}  // namespace detail

namespace {

std::function<void(int)> &exit_handler() {
    // A function-local static, so the default that ends the process exists before any
    // set_exit_handler call.
    static std::function<void(int)> handler = [](int code) { std::exit(code); };
    return handler;
}

bool has_display() {
    // A variable counts only when it is set and non-empty.
    const auto set = [](const char *name) {
        const char *value = std::getenv(name);
        return value && *value;
    };
    // QT_QPA_PLATFORM also admits platforms such as offscreen that need neither X nor Wayland.
    return set("QT_QPA_PLATFORM") || set("DISPLAY") || set("WAYLAND_DISPLAY");
}

}  // namespace

void runtime_init(int argc, char **argv) {
    if (!qApp) {
        if (!has_display()) {
            std::fprintf(stderr,
                         "%s: no display found (neither DISPLAY nor WAYLAND_DISPLAY is set).\n"
                         "Run it on a desktop, or under a virtual X server:\n"
                         "    xvfb-run -a %s\n"
                         "or without any display: QT_QPA_PLATFORM=offscreen %s\n",
                         argc > 0 ? argv[0] : "program", argc > 0 ? argv[0] : "program",
                         argc > 0 ? argv[0] : "program");
            std::exit(1);
        }
        // Adds a variable: not while the warm-up thread reads the environment.
        allow_web_view_as_root();
        start_warm_up();
        // QApplication keeps references to argc and argv, so they are stored in statics that
        // outlive this call.
        static int storedArgc = argc;
        static char **storedArgv = argv;
        new QApplication(storedArgc, storedArgv);
    }
    // Closing the last window does not quit the event loop.
    QApplication::setQuitOnLastWindowClosed(false);
    install_input_watch();
}

void set_exit_handler(std::function<void(int)> handler) {
    // An empty handler brings back the default exit.
    exit_handler() = handler ? std::move(handler) : [](int code) { std::exit(code); };
}

void end_program(int exitCode) {
    if (music_teardown) music_teardown();
    // The current font and the current file are reset together with the containers that hold them.
    state().pictures.clear();
    close_all_help_viewers();
    free_all_windows();
    state().currentFont = nullptr;
    state().fonts.clear();
    state().defaultControlFont.reset();
    state().currentFile = nullptr;
    state().files.clear();
    state().events.clear();
    state().lastEvent = {};
    state().menuBar = nullptr;
    state().menuTitle = nullptr;
    state().loadPictureEntersProgramFolder = false;
    exit_handler()(exitCode);
    std::abort();  // an exit handler must not return
}

}  // namespace gui

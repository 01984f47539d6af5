// The yardstick: a bare Qt Widgets program that opens one empty window of
// the main menu's size and reports when it is shown and the loop is idle.
// Built twice: plain, and linked with the GUI runtime (BARE_WITH_RUNTIME),
// which shows what the runtime's libraries alone cost at start.
#include <QApplication>
#include <QTimer>
#include <QWidget>
#include <cstdlib>

#include "measure_report.h"
#ifdef BARE_WITH_RUNTIME
#include "gui/runtime.h"
#endif

int main(int argc, char **argv) {
#ifdef BARE_WITH_RUNTIME
    gui::runtime_init(argc, argv);
#else
    QApplication app(argc, argv);
#endif
    QWidget window;
    window.resize(795, 600);
    window.setWindowTitle("Bare window");
    window.show();
    QTimer::singleShot(0, [] {
        menu_bench::report("main-window-shown");
        std::_Exit(0);
    });
    return QApplication::exec();
}

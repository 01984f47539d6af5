// One start of the main menu, measured: runs the menu's main routine like
// mainmenu or mainmenu2 does, passes the splash with a button release as
// a user would, and reports when the splash and then MainWindow are shown
// with the event loop idle.
//   bench_menu_child mainmenu|mainmenu2
#include <QApplication>
#include <QMouseEvent>
#include <QTimer>
#include <QWidget>
#include <cstdlib>
#include <cstring>

#include "main_menu.h"
#include "measure_report.h"
#include "gui/runtime.h"

namespace {

QWidget *control(int number) { return reinterpret_cast<QWidget *>(gui::control_handle(number)); }

// Polls from the event loop the menu waits in: a window counts as shown
// once its last control exists and the loop has come back to idle.
void watch_for_splash();

void watch_for_main_window() {
    QTimer::singleShot(0, [] {
        QWidget *main = reinterpret_cast<QWidget *>(gui::window_handle(0));
        if (main && main->isVisible() && control(5)) {
            menu_bench::report("main-window-shown");
            std::_Exit(0);
        }
        watch_for_main_window();
    });
}

void watch_for_splash() {
    QTimer::singleShot(0, [] {
        QWidget *picture = control(0);
        if (!picture || !picture->isVisible()) {
            watch_for_splash();
            return;
        }
        menu_bench::report("splash-shown");
        QMouseEvent release(QEvent::MouseButtonRelease, QPointF(10, 10),
                            picture->mapToGlobal(QPointF(10, 10)), Qt::LeftButton, Qt::NoButton,
                            Qt::NoModifier);
        QApplication::sendEvent(picture, &release);
        watch_for_main_window();
    });
}

}  // namespace

int main(int argc, char **argv) {
    if (argc != 2 || (std::strcmp(argv[1], "mainmenu") && std::strcmp(argv[1], "mainmenu2"))) {
        std::fprintf(stderr, "usage: bench_menu_child mainmenu|mainmenu2\n");
        return 2;
    }
    const bool later = std::strcmp(argv[1], "mainmenu2") == 0;
    gui::runtime_init(argc, argv);
    watch_for_splash();
    menu::run_main_menu(later ? menu::kMainMenu2 : menu::kMainMenu);
}

// A window's menu bar: titles with numbered items giving EVENT_MENU.
#include "runtime_window.h"
#include "state.h"

#include <QMenu>
#include <QMenuBar>

namespace gui {
using namespace detail;

// Makes the window's menu bar and stores it as the target of later titles, together with the
// `menu` number. Returns the bar's pointer as its handle, or 0 for an unknown window.
Handle create_menu_bar(int menu, Handle window) {
    RuntimeWindow *w = find_window_by_handle(window);
    if (!w) return 0;
    auto *bar = new QMenuBar;
    // Non-native, so the bar stays inside the window instead of in a global menu.
    bar->setNativeMenuBar(false);
    w->attach_menu_bar(bar);
    state().menuBar = bar;
    state().menuTitle = nullptr;
    state().menuNumber = menu;
    return reinterpret_cast<Handle>(bar);
}

void add_menu_title(const std::string &text) {
    if (!state().menuBar) return;
    state().menuTitle = state().menuBar->addMenu(to_qt(text));
    // The window lays itself out again to make room for the bar.
    if (auto *window = qobject_cast<RuntimeWindow *>(state().menuBar->window())) window->layout_inside();
}

// Items go under the latest title; before any title they are dropped.
void add_menu_item(int item, const std::string &text) {
    QMenu *title = state().menuTitle;
    if (!title) return;
    QAction *action = title->addAction(to_qt(text));
    action->setProperty("gui_menu_item", item);
    QMenuBar *bar = state().menuBar;
    // The bar is captured when the item is added, so the event names that bar's window even after
    // another bar replaces state().menuBar.
    QObject::connect(action, &QAction::triggered, action, [item, bar] {
        post_event({EVENT_MENU, -1, item, window_number_of(bar)});
    });
}

}  // namespace gui

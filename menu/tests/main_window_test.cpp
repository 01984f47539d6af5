// MainWindow in both builds: its window, menu, EntryPanel, EntryList, the
// picture buttons, the entry selected at start and the window icon.
#include <QAbstractItemView>
#include <QScrollBar>
#include <QMenu>
#include <QMenuBar>

#include "menu_entries.h"
#include "menu_steps.h"
#include "gui/runtime.h"

using namespace menu_test;

namespace {

// Reads column 0 of every row of control 3's model, in row order.
QStringList entry_texts() {
    auto *list = qobject_cast<QAbstractItemView *>(control(3));
    QStringList texts;
    for (int row = 0; row < list->model()->rowCount(); ++row)
        texts << list->model()->index(row, 0).data().toString();
    return texts;
}

// Takes the first count texts of menu::kMenuEntries; count must not exceed the table's size.
QStringList expected_entries(int count) {
    QStringList texts;
    for (int i = 0; i < count; ++i) texts << QString::fromLatin1(menu::kMenuEntries[i].text);
    return texts;
}

// The seven entries fit the list: no scroll bars, the last row not cut.
void expect_every_entry_shown_whole() {
    // The last row's bottom must be no lower than the viewport's last pixel row: with a viewport
    // 120 high, a bottom of 119 passes and 120 fails.
    auto *list = qobject_cast<QAbstractItemView *>(control(3));
    ASSERT_NE(list, nullptr);
    EXPECT_FALSE(list->horizontalScrollBar()->isVisible());
    EXPECT_FALSE(list->verticalScrollBar()->isVisible());
    const int last = list->model()->rowCount() - 1;
    EXPECT_LE(list->visualRect(list->model()->index(last, 0)).bottom(), list->viewport()->height() - 1);
}

// Checks the family and boldness of the font.
void expect_arial_11_bold(QWidget *list) {
    EXPECT_EQ(list->font().family(), "Arial");
    EXPECT_TRUE(list->font().bold());
}

// The menu bar must hold exactly one title, Help, whose menu lists Help... then About..., in that
// order.
void expect_help_menu(QWidget *main) {
    auto *bar = main->findChild<QMenuBar *>();
    ASSERT_NE(bar, nullptr);
    ASSERT_EQ(bar->actions().size(), 1);
    QAction *title = bar->actions().first();
    EXPECT_EQ(title->text(), "Help");
    ASSERT_NE(title->menu(), nullptr);
    QStringList items;
    for (QAction *item : title->menu()->actions()) items << item->text();
    EXPECT_EQ(items, QStringList({"Help...", "About..."}));
}

// Fuller build: the window sits at the origin, is not maximised, and keeps its minimise and
// maximise buttons. Its inner size equals its outer size, and the list sits inside control 2,
// whose geometry contains it.
TEST(MainWindow, FullerBuildLayout) {
    CurrentDirectory inSuite(suite_dir());
    UserScript script;
    pass_splash(script).then("check the layout", [] {
        QWidget *main = runtime_window(0);
        EXPECT_EQ(main->pos(), QPoint(0, 0));
        EXPECT_FALSE(main->isMaximized());
        EXPECT_TRUE(main->windowFlags() & Qt::WindowMinimizeButtonHint);
        EXPECT_TRUE(main->windowFlags() & Qt::WindowMaximizeButtonHint);
        EXPECT_EQ(gui::window_inner_width(0), 795);
        EXPECT_EQ(gui::window_inner_height(0), 600);
        // The menu bar takes its height from the inside: the window does
        // not grow.
        EXPECT_EQ(main->size(), QSize(795, 600));
        expect_help_menu(main);

        EXPECT_EQ(control(2)->geometry(), QRect(130, 165, 542, 215));
        EXPECT_EQ(control(3)->geometry(), QRect(0, 0, 535, 130));
        EXPECT_TRUE(control(2)->isAncestorOf(control(3)));
        EXPECT_EQ(control(4)->geometry(), QRect(160, 145, 90, 48));
        EXPECT_EQ(control(5)->geometry(), QRect(270, 145, 90, 48));
        expect_arial_11_bold(control(3));
        EXPECT_EQ(entry_texts(), expected_entries(7));
        expect_every_entry_shown_whole();
        // The fuller build expects 0 here where the later build expects -1.
        EXPECT_EQ(gui::get_control_state(3), 0);
        // The fuller build sets no window icon.
        EXPECT_TRUE(main->windowIcon().isNull());
    });
    exit_menu(script);
    EXPECT_EQ(run_menu(menu::kMainMenu, script), 0);
}

// Later build: the window is maximised, control 2 fills the inner area, and the list and buttons
// are placed from its centre. For example, with w=1280 and h=720, the list is at (390,160),
// control 4 at (390,310) and control 5 at (540,310).
TEST(MainWindow, LaterBuildFillsTheMaximisedWindow) {
    CurrentDirectory inSuite(suite_dir());
    UserScript script;
    pass_splash(script).then("check the layout", [] {
        QWidget *main = runtime_window(0);
        EXPECT_TRUE(main->isMaximized());
        expect_help_menu(main);
        const int w = gui::window_inner_width(0);
        const int h = gui::window_inner_height(0);
        EXPECT_GT(w, 795);
        EXPECT_EQ(control(2)->geometry(), QRect(0, 0, w, h));
        // The panel's background colour must match exactly.
        EXPECT_EQ(control(2)->palette().color(QPalette::Window), QColor(254, 254, 177));
        EXPECT_EQ(control(3)->geometry(), QRect(w / 2 - 250, h / 2 - 200, 535, 130));
        EXPECT_EQ(control(4)->geometry(), QRect(w / 2 - 250, h / 2 - 50, 90, 48));
        EXPECT_EQ(control(5)->geometry(), QRect(w / 2 - 100, h / 2 - 50, 90, 48));
        expect_arial_11_bold(control(3));
        EXPECT_EQ(entry_texts(), expected_entries(5));
        EXPECT_EQ(gui::get_control_state(3), -1);

        const QIcon icon = main->windowIcon();
        ASSERT_FALSE(icon.isNull());
        // The icon must provide a 32x32 size.
        EXPECT_TRUE(icon.availableSizes().contains(QSize(32, 32)));
    });
    exit_menu(script);
    EXPECT_EQ(run_menu(menu::kMainMenu2, script), 0);
}

// The geometry is taken while maximised; after showNormal it must be unchanged, so restoring the
// window does not lay it out again.
TEST(MainWindow, LayoutIsMadeOnceAndKeptWhenRestored) {
    CurrentDirectory inSuite(suite_dir());
    QRect listBefore;
    UserScript script;
    pass_splash(script)
        .then("restore the window",
              [&] {
                  listBefore = control(3)->geometry();
                  runtime_window(0)->showNormal();
              })
        .pause(50)
        .then("check", [&] { EXPECT_EQ(control(3)->geometry(), listBefore); });
    exit_menu(script);
    EXPECT_EQ(run_menu(menu::kMainMenu2, script), 0);
}

// For each build, ownIcon says whether the variant sets a window icon. The splash (runtime window
// 2), the sub-window and the about box must each have an icon exactly when it does.
TEST(MainWindow, LaterBuildIconOnEveryWindowAndFullerBuildNone) {
    CurrentDirectory inSuite(suite_dir());
    for (const menu::MenuVariant *variant : {&menu::kMainMenu, &menu::kMainMenu2}) {
        const bool ownIcon = variant->windowIcon != nullptr;
        UserScript script;
        script
            .when("the splash", splash_shown,
                  [&] {
                      EXPECT_EQ(runtime_window(2)->windowIcon().isNull(), !ownIcon);
                      release_over_splash(Qt::LeftButton);
                  })
            .when("MainWindow", main_window_shown,
                  [] {
                      // Entry 3 and control 4 open the sub-window whose back control is 99.
                      click_entry(3);
                      click(control(4));
                  })
            .when(
                "the sub-window", [] { return open_sub_window() != nullptr; },
                [&] {
                    EXPECT_EQ(open_sub_window()->windowIcon().isNull(), !ownIcon);
                    choose_menu_item("About...");  // MainWindow is disabled: nothing
                    click(control(99));
                })
            .when(
                "MainWindow enabled", [] { return runtime_window(0)->isEnabled(); },
                [] { choose_menu_item("About..."); })
            .when(
                "the about box", [] { return open_message_box() != nullptr; },
                [&] {
                    EXPECT_EQ(open_message_box()->windowIcon().isNull(), !ownIcon);
                    press_ok(open_message_box());
                });
        exit_menu(script);
        // The variant's programName tells which build failed.
        EXPECT_EQ(run_menu(*variant, script), 0) << variant->programName;
    }
}

}  // namespace

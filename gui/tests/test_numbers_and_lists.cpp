// The numbered-object model and the control lists.
#include "fixture.h"

#include <QAbstractScrollArea>
#include <QPointer>
#include <QScreen>
#include <cmath>
#include <QTabWidget>

using namespace gui;
using gui::testing::control_widget;

class Numbers : public RuntimeTest {};

TEST_F(Numbers, OpeningUnderANumberInUseClosesTheOldWindow) {
    // The handle is cast straight to a widget pointer; QPointer turns null once that widget is
    // deleted, which shows whether the first window under number 3 was destroyed.
    QPointer<QWidget> old = reinterpret_cast<QWidget *>(open_window(3, 0, 0, 200, 100, "a", 0));
    const Handle second = open_window(3, 0, 0, 300, 100, "b", WINDOW_TITLE_BAR);
    EXPECT_TRUE(old.isNull());
    // Number 3 now finds the second window, and its inner width of 300 confirms which one it is.
    EXPECT_EQ(window_handle(3), second);
    EXPECT_EQ(window_inner_width(3), 300);
    close_window(3);
    // After close_window the number maps to no window, reported as 0.
    EXPECT_EQ(window_handle(3), 0);
}

TEST_F(Numbers, CreatingUnderAControlNumberInUseFreesTheOldControl) {
    open_test_window();
    QPointer<QWidget> old = reinterpret_cast<QWidget *>(create_button(7, 0, 0, 50, 20, "old"));
    // A text field created under 7 deletes the button already there, and the number then names the
    // new field.
    create_text_field(7, 0, 0, 50, 20, "new", 0);
    EXPECT_TRUE(old.isNull());
    EXPECT_EQ(get_control_text(7), "new");
}

TEST_F(Numbers, ControlNumbersAreOneSpaceAcrossWindows) {
    open_test_window(0);
    create_button(5, 0, 0, 50, 20, "in 0");
    open_test_window(1);
    create_button(5, 0, 0, 50, 20, "in 1");
    // Creating 5 in window 1 replaces the 5 of window 0, and the number then names the widget in
    // window 1.
    EXPECT_EQ(get_control_text(5), "in 1");
    EXPECT_EQ(control_widget(5)->window(), gui::testing::window_widget(1));
}

TEST_F(Numbers, ClosingAWindowFreesItsControls) {
    open_test_window(2);
    // Container 10 opens a control list, so button 11 is created inside it.
    create_container(10, 0, 0, 100, 100, 0);
    create_button(11, 0, 0, 50, 20, "inner");
    close_window(2);
    EXPECT_EQ(control_handle(10), 0);
    EXPECT_EQ(control_handle(11), 0);
    // With window 2 closed there is no control list to create into, so the button fails and gives
    // 0.
    EXPECT_EQ(create_button(12, 0, 0, 10, 10, "no list"), 0);
}

TEST_F(Numbers, LoadingAFontUnderANumberInUseReplacesItAndBecomesCurrent) {
    const Handle first = load_font(1, "Arial", 10);
    // Loading a font makes it the current font.
    EXPECT_EQ(current_font_handle(), first);
    load_font(2, "Arial", 12);
    // Reloading under number 1 replaces that font and makes the new one current, even though font
    // 2 was loaded in between.
    const Handle again = load_font(1, "Arial", 20, FONT_BOLD);
    EXPECT_EQ(current_font_handle(), again);
    open_test_window();
    create_button(3, 0, 0, 80, 30, "b");
    set_control_font(3, again);
    EXPECT_TRUE(control_widget(3)->font().bold());
    // Size 20 is in points, so the pixel size is font_pixel_height(20) and not 20.
    EXPECT_EQ(control_widget(3)->font().pixelSize(), font_pixel_height(20));
}

TEST_F(Numbers, FontPixelHeightIsPointsTimesDpiOver72) {
    const double dpi = QGuiApplication::primaryScreen()->logicalDotsPerInchY();
    // Example: at 96 dpi, 11 points gives 11 * 96 / 72 = 14.67, rounded to 15 pixels.
    for (int points : {8, 11, 14, 16})
        EXPECT_EQ(font_pixel_height(points), int(std::lround(points * dpi / 72.0))) << points;
}

TEST_F(Numbers, DefaultFontAppliesToControlsCreatedLater) {
    open_test_window();
    create_button(1, 0, 0, 80, 30, "before");
    const QFont before = control_widget(1)->font();
    // DEFAULT_FONT in place of a control number sets the font for controls created after the call;
    // control 1 keeps the font it had.
    set_control_font(DEFAULT_FONT, load_font(0, "Times New Roman", 30));
    create_button(2, 0, 0, 80, 30, "after");
    EXPECT_EQ(control_widget(1)->font(), before);
    EXPECT_EQ(control_widget(2)->font().pixelSize(), font_pixel_height(30));
}

class ControlLists : public RuntimeTest {};

TEST_F(ControlLists, ContainerNestsUntilClosed) {
    open_test_window();
    // Creating a container opens its control list, so later controls go inside it until
    // close_control_list.
    create_container(2, 30, 40, 200, 150, CONTAINER_RAISED_BORDER);
    create_button(3, 5, 6, 50, 20, "inside");
    close_control_list();
    create_button(4, 5, 6, 50, 20, "outside");
    QWidget *container = control_widget(2);
    EXPECT_TRUE(container->isAncestorOf(control_widget(3)));
    EXPECT_FALSE(container->isAncestorOf(control_widget(4)));
    // Positions are relative to the container's inside, past its border.
    const QPoint inWindow = control_widget(3)->mapTo(control_widget(3)->window(), QPoint(0, 0));
    // Example: with the container at (30, 40) and its inside starting (bx, by) past the border,
    // button (5, 6) lands at (35 + bx, 46 + by) in the window.
    EXPECT_EQ(inWindow, QPoint(30 + 5, 40 + 6) + container->contentsRect().topLeft());
    // The button created after the list was closed sits at its own coordinates in the window.
    EXPECT_EQ(control_widget(4)->mapTo(control_widget(4)->window(), QPoint(0, 0)), QPoint(5, 6));
}

TEST_F(ControlLists, ScrollAreaInsideContainerClosesOneLevelAtATime) {
    open_test_window();
    create_container(2, 0, 0, 300, 250, 0);
    // The scroll area opens a list nested in the container's, and each close_control_list pops one
    // level.
    create_scroll_area(6, 10, 10, 100, 100, 400, 400, 1);
    create_button(7, 0, 0, 50, 20, "in scroll");
    close_control_list();
    create_button(8, 0, 0, 50, 20, "in container");
    close_control_list();
    create_button(9, 0, 0, 50, 20, "in window");
    auto *area = qobject_cast<QAbstractScrollArea *>(control_widget(6));
    EXPECT_TRUE(area->isAncestorOf(control_widget(7)));
    EXPECT_TRUE(control_widget(2)->isAncestorOf(control_widget(8)));
    EXPECT_FALSE(area->isAncestorOf(control_widget(8)));
    EXPECT_FALSE(control_widget(2)->isAncestorOf(control_widget(9)));
    // Closing the window's own list leaves it current.
    close_control_list();
    EXPECT_NE(create_button(10, 0, 0, 50, 20, "still window"), 0);
}

TEST_F(ControlLists, EachTabPageTakesThePlaceOfThePreviousOne) {
    open_test_window(0, 600, 400);
    // Each appended item gets a page, and that page takes the controls created after it.
    create_tab_panel(0, 10, 10, 500, 350);
    add_control_item(0, ITEM_APPEND, "One");
    create_text_field(1, 10, 10, 100, 20, "page one", 0);
    create_scroll_area(2, 10, 50, 100, 100, 200, 200, 0);
    // This close ends only the scroll area's list, so controls go back onto page one and not onto
    // the window.
    close_control_list();
    add_control_item(0, ITEM_APPEND, "Two");
    create_text_field(5, 10, 10, 100, 20, "page two", 0);
    auto *tabs = qobject_cast<QTabWidget *>(control_widget(0));
    ASSERT_EQ(tabs->count(), 2);
    EXPECT_EQ(tabs->currentIndex(), 0);  // the first tab was selected at once
    EXPECT_EQ(control_widget(1)->parentWidget(), tabs->widget(0));
    EXPECT_EQ(control_widget(2)->parentWidget(), tabs->widget(0));
    EXPECT_EQ(control_widget(5)->parentWidget(), tabs->widget(1));
    EXPECT_TRUE(control_widget(1)->isVisible());
    EXPECT_FALSE(control_widget(5)->isVisible());
    // State 1 selects the second tab, hiding page one's controls and showing page two's.
    set_control_state(0, 1);
    EXPECT_FALSE(control_widget(1)->isVisible());
    EXPECT_TRUE(control_widget(5)->isVisible());
    EXPECT_EQ(get_control_state(0), 1);
}

TEST_F(ControlLists, NextTabReplacesAPageWithAListStillOpenInIt) {
    open_test_window(0, 600, 400);
    create_tab_panel(0, 10, 10, 500, 350);
    add_control_item(0, ITEM_APPEND, "One");
    create_scroll_area(2, 10, 50, 100, 100, 200, 200, 0);  // left open
    // The scroll area's list was never closed, yet appending tab Two still makes page two the
    // current list instead of nesting it in the scroll area.
    add_control_item(0, ITEM_APPEND, "Two");
    create_button(5, 0, 0, 50, 20, "on page two");
    // A single close after page two goes back to the window.
    close_control_list();
    create_button(6, 0, 0, 50, 20, "in window");
    auto *tabs = qobject_cast<QTabWidget *>(control_widget(0));
    EXPECT_EQ(control_widget(5)->parentWidget(), tabs->widget(1));
    // Button 6 sits two levels below the window widget and not on a tab page.
    EXPECT_EQ(control_widget(6)->parentWidget()->parentWidget(), gui::testing::window_widget(0));
}

TEST_F(ControlLists, UnknownHandleIsNoControlList) {
    // Handle 0 and a handle of no window give 0, while a live window's handle gives 1.
    EXPECT_EQ(create_control_list(0), 0);
    EXPECT_EQ(create_control_list(12345), 0);
    open_test_window();
    EXPECT_EQ(create_control_list(window_handle(0)), 1);
}

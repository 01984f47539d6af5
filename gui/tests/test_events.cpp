// Events: controls, menus, close requests and mouse-button releases.
#include "fixture.h"

#include <QLabel>
#include <QListWidget>
#include <QLineEdit>
#include <QMouseEvent>

using namespace gui;
using namespace gui::testing;

// Adds nothing to RuntimeTest; each test gets a fresh temporary folder and an emptied runtime
// afterwards.
class Events : public RuntimeTest {};

TEST_F(Events, ButtonClickGivesControlEventWithItsNumber) {
    open_test_window(4);
    create_button(9, 10, 10, 100, 30, "Play");
    // The click is set 20 ms ahead so that it comes while wait_input_event below is already
    // waiting.
    after(20, [] { click_control(9); });
    // The left release over the button comes first, then the click.
    EXPECT_EQ(wait_input_event(), EVENT_LEFT_BUTTON_UP);
    // event_window gives the window's number, 4, not its handle.
    EXPECT_EQ(event_window(), 4);
    EXPECT_EQ(wait_input_event(), EVENT_CONTROL);
    EXPECT_EQ(event_control(), 9);
    EXPECT_EQ(event_window(), 4);
}

TEST_F(Events, MenuItemGivesMenuEventWithItsNumber) {
    const Handle window = open_test_window(0);
    create_menu_bar(0, window);
    add_menu_title("Help");
    add_menu_item(4, "Help...");
    add_menu_item(5, "About...");
    // Item 5 is asked for by its number, not its place in the menu, and event_menu gives back that
    // same number.
    after(20, [] { trigger_menu_item(0, 5); });
    EXPECT_EQ(wait_input_event(), EVENT_MENU);
    EXPECT_EQ(event_menu(), 5);
    EXPECT_EQ(event_window(), 0);
    grab_window(0, QString::fromStdString(grab_path("menu-bar")));
}

TEST_F(Events, CloseRequestGivesCloseEventAndTheWindowStaysOpen) {
    open_test_window(2);
    after(20, [] { request_close(2); });
    // A close request only reports; the window stays until the program itself calls close_window,
    // after which window_handle gives 0.
    EXPECT_EQ(wait_input_event(), EVENT_CLOSE_WINDOW);
    EXPECT_EQ(event_window(), 2);
    ASSERT_NE(window_handle(2), 0);
    EXPECT_TRUE(window_widget(2)->isVisible());
    close_window(2);
    EXPECT_EQ(window_handle(2), 0);
}

// One row per button and target: code is the event expected on the release, overChild picks the
// picture box over the bare window.
struct ReleaseCase {
    const char *name;
    Qt::MouseButton button;
    int code;
    bool overChild;
};

class Releases : public RuntimeTest, public ::testing::WithParamInterface<ReleaseCase> {};

TEST_P(Releases, ReleaseAnywhereGivesItsRawCodeOnce) {
    const ReleaseCase &c = GetParam();
    open_test_window(2, 655, 500);
    create_picture_box(0, 0, 0, 300, 300, 0);
    QWidget *target = c.overChild ? control_widget(0) : window_widget(2);
    // The picture box covers 0 to 300 on both axes, so (500, 400) in the 655 x 500 window lies
    // outside it and the window itself is hit.
    const QPoint pos = c.overChild ? QPoint(50, 50) : QPoint(500, 400);
    // The press alone gives nothing but, over the picture, its notification.
    press(target, c.button, pos);
    process_events(10);
    while (const int code = take_pending_input_event()) EXPECT_NE(code, c.code);
    release(target, c.button, pos);
    EXPECT_EQ(wait_input_event(), c.code);
    EXPECT_EQ(event_window(), 2);
    EXPECT_EQ(take_pending_input_event(), 0);  // handed on to parents, counted once
}

// The last argument names each instance after its row, such as left_on_child.
INSTANTIATE_TEST_SUITE_P(
    Table, Releases,
    ::testing::Values(ReleaseCase{"left_on_window", Qt::LeftButton, EVENT_LEFT_BUTTON_UP, false},
                      ReleaseCase{"right_on_window", Qt::RightButton, EVENT_RIGHT_BUTTON_UP, false},
                      ReleaseCase{"left_on_child", Qt::LeftButton, EVENT_LEFT_BUTTON_UP, true},
                      ReleaseCase{"right_on_child", Qt::RightButton, EVENT_RIGHT_BUTTON_UP, true}),
    [](const auto &info) { return std::string(info.param.name); });

TEST_F(Events, DisabledWindowGivesNoReleases) {
    const Handle window = open_test_window(0);
    create_button(4, 10, 10, 90, 48, "Study");
    // enable_window takes the handle, unlike most calls here, which take the window's number.
    enable_window(window, false);
    click_control(4);
    click(window_widget(0), Qt::RightButton, QPoint(300, 200));
    process_events(10);
    // Whatever was queued while disabled may be drained, but none of it may be a release or a
    // control event.
    while (const int code = take_pending_input_event()) {
        EXPECT_NE(code, EVENT_LEFT_BUTTON_UP);
        EXPECT_NE(code, EVENT_RIGHT_BUTTON_UP);
        EXPECT_NE(code, EVENT_CONTROL);
    }
    enable_window(window, true);
    click_control(4);
    // Once enabled the same click gets through; next_event_is skips the left release that comes
    // before the control event.
    EXPECT_TRUE(next_event_is(EVENT_CONTROL));
}

TEST_F(Events, PictureBoxNotifiesOnThePress) {
    open_test_window();
    create_picture_box(3, 0, 0, 100, 100, 0);
    // A press alone, with no release, is enough for a picture box.
    press(control_widget(3));
    EXPECT_EQ(wait_input_event(), EVENT_CONTROL);
    EXPECT_EQ(event_control(), 3);
}

TEST_F(Events, ListBoxNotifiesOnUserSelectionAndDoubleClickOnly) {
    open_test_window();
    create_list_box(3, 0, 0, 300, 130);
    for (const char *entry : {"zero", "one", "two"}) add_control_item(3, ITEM_APPEND, entry);
    // -1 stands for no item chosen, as with a new list.
    EXPECT_EQ(get_control_state(3), -1);
    set_control_state(3, 0);  // the program's own choice: no event
    EXPECT_EQ(get_control_state(3), 0);
    process_events(5);
    EXPECT_EQ(take_pending_input_event(), 0);

    auto *list = qobject_cast<QListWidget *>(control_widget(3));
    const QPoint second = list->visualItemRect(list->item(1)).center();
    // A click at the centre of the second row chooses it, so the state becomes its index, 1.
    click(list->viewport(), Qt::LeftButton, second);
    EXPECT_TRUE(next_event_is(EVENT_CONTROL));
    EXPECT_EQ(event_control(), 3);
    EXPECT_EQ(get_control_state(3), 1);

    // Dropping the click's events makes sure the control event below comes from the double click;
    // the row and so the state stay 1.
    discard_pending_events();
    double_click(list->viewport(), second);
    EXPECT_TRUE(next_event_is(EVENT_CONTROL));
    EXPECT_EQ(get_control_state(3), 1);

    set_control_state(3, -1);
    EXPECT_EQ(get_control_state(3), -1);
}

TEST_F(Events, TextFieldNotifiesOnUserEditsOnly) {
    open_test_window();
    create_text_field(20, 10, 10, 70, 20, "", 0);
    set_control_text(20, "set by program");
    process_events(5);
    EXPECT_EQ(take_pending_input_event(), 0);
    auto *edit = qobject_cast<QLineEdit *>(control_widget(20));
    // Unlike set_control_text above, an edit made in the widget itself gives an event.
    edit->insert("x");
    EXPECT_EQ(wait_input_event(), EVENT_CONTROL);
    EXPECT_EQ(event_control(), 20);
}

TEST_F(Events, HyperlinkHoverColourHandPointerAndLeftRelease) {
    open_test_window(1, 400, 220);
    // The colour passed in is used only while the mouse is over the link; otherwise the text is
    // black.
    create_hyperlink(40, 20, 45, 320, 25, "Reading, Language, and Literature", rgb(255, 255, 0));
    QWidget *link = control_widget(40);
    EXPECT_EQ(link->cursor().shape(), Qt::PointingHandCursor);
    EXPECT_EQ(link->palette().color(QPalette::WindowText), QColor(Qt::black));
    enter(link);
    EXPECT_EQ(link->palette().color(QPalette::WindowText), QColor(255, 255, 0));
    grab_window(1, QString::fromStdString(grab_path("hyperlink-hover")));
    leave(link);
    EXPECT_EQ(link->palette().color(QPalette::WindowText), QColor(Qt::black));

    click(link, Qt::RightButton);
    EXPECT_EQ(wait_input_event(), EVENT_RIGHT_BUTTON_UP);
    EXPECT_EQ(take_pending_input_event(), 0);  // the right button does not follow links
    click(link);
    EXPECT_EQ(wait_input_event(), EVENT_LEFT_BUTTON_UP);
    EXPECT_EQ(wait_input_event(), EVENT_CONTROL);
    EXPECT_EQ(event_control(), 40);
    // A release outside the link (the press was on it) does not follow it.
    press(link);
    // (-5, -5) lies outside the link, so the press on it is not followed by a release on it.
    release(link, Qt::LeftButton, QPoint(-5, -5) + QPoint(0, 0));
    process_events(5);
    while (const int code = take_pending_input_event()) EXPECT_NE(code, EVENT_CONTROL);
}

TEST_F(Events, WaitCursorLastsUntilTheMouseMoves) {
    open_test_window();
    set_wait_cursor();
    EXPECT_TRUE(wait_cursor_shown());
    ASSERT_NE(QGuiApplication::overrideCursor(), nullptr);
    EXPECT_EQ(QGuiApplication::overrideCursor()->shape(), Qt::WaitCursor);
    // Any mouse move over a window ends the wait cursor and removes the override.
    move_mouse(window_widget(0));
    EXPECT_FALSE(wait_cursor_shown());
    EXPECT_EQ(QGuiApplication::overrideCursor(), nullptr);
}

TEST_F(Events, TwoReleasesWithTheSameTimeStampAreTwoReleases) {
    open_test_window(2, 655, 500);
    create_picture_box(0, 0, 0, 300, 300, 0);
    for (int i = 0; i < 2; ++i) {
        // Both events are built with no time stamp, so they share one; each must still be counted.
        QMouseEvent release(QEvent::MouseButtonRelease, QPointF(10, 10), QPointF(10, 10), Qt::LeftButton,
                            Qt::NoButton, Qt::NoModifier);
        QApplication::sendEvent(control_widget(0), &release);
    }
    // sendEvent delivers at once, so both releases are already queued without handling any events.
    EXPECT_EQ(take_pending_input_event(), EVENT_LEFT_BUTTON_UP);
    EXPECT_EQ(take_pending_input_event(), EVENT_LEFT_BUTTON_UP);
    EXPECT_EQ(take_pending_input_event(), 0);
}

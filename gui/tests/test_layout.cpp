// Geometry and behaviour of windows, splitters, scroll areas, tab panels
// and text fields.
#include "fixture.h"

#include <QAbstractItemView>
#include <QGuiApplication>
#include <QMenuBar>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QTabBar>
#include <QTabWidget>
#include <QTextBlock>
#include <QTextEdit>
#include <QWheelEvent>
#include <QWindow>

using namespace gui;
using namespace gui::testing;

namespace {
// Rectangles are given in the top-level window's coordinates, so controls nested in splitters or
// placed under a menu bar compare as plain numbers.
QRect rect_in_window(QWidget *w) { return QRect(w->mapTo(w->window(), QPoint(0, 0)), w->size()); }
}  // namespace

class Windows : public RuntimeTest {};

// With only a title bar and a system menu, the size given is the inside size. Equal minimum and
// maximum sizes keep it from being changed, and only the close box is shown.
TEST_F(Windows, InnerSizeIsExactAndFixedWithoutSizingBorder) {
    open_window(0, 0, 0, 795, 600, "Lesson", WINDOW_TITLE_BAR | WINDOW_SYSTEM_MENU);
    QWidget *w = window_widget(0);
    EXPECT_EQ(w->size(), QSize(795, 600));
    EXPECT_EQ(w->minimumSize(), QSize(795, 600));
    EXPECT_EQ(w->maximumSize(), QSize(795, 600));
    EXPECT_TRUE(w->windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(w->windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(w->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_EQ(w->windowTitle(), "Lesson");
}

TEST_F(Windows, SizingBorderAndBoxesFollowTheFlags) {
    // These flags give minimise and maximise boxes and a resizable window, since the maximum is no
    // longer the opening size.
    open_window(0, 0, 0, 795, 600, "Main", 0xCF0000);
    QWidget *w = window_widget(0);
    EXPECT_TRUE(w->windowFlags() & Qt::WindowMinimizeButtonHint);
    EXPECT_TRUE(w->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_NE(w->maximumSize(), QSize(795, 600));
    // Title bar only: no close box.
    open_window(1, 0, 0, 400, 220, "Sub", WINDOW_TITLE_BAR | WINDOW_SCREEN_CENTERED);
    // A title bar without a system menu keeps the title but drops the close box.
    EXPECT_FALSE(window_widget(1)->windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_TRUE(window_widget(1)->windowFlags() & Qt::WindowTitleHint);
}

TEST_F(Windows, CentredWindowStandsInTheMiddleOfTheScreen) {
    open_window(2, 0, 0, 655, 500, "Welcome", 0xC80001);
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    // frameGeometry includes the title bar and border, so it is the window as seen that gets
    // centred. One pixel of slack covers differences that cannot split evenly.
    const QRect frame = window_widget(2)->frameGeometry();
    EXPECT_LE(std::abs(frame.center().x() - screen.center().x()), 1);
    EXPECT_LE(std::abs(frame.center().y() - screen.center().y()), 1);
    grab_window(2, QString::fromStdString(grab_path("empty-splash-window")));
}

TEST_F(Windows, MaximisedWindowFillsTheScreenAndCountsItsMenuBar) {
    // Opened maximised with a menu bar, the window takes the screen's available width, the part
    // left over by panels and task bars.
    const Handle window = open_window(0, 0, 0, 795, 600, "Main", 0x1CF0000);
    create_menu_bar(0, window);
    add_menu_title("Help");
    add_menu_item(4, "Help...");
    // This lets the window system apply the maximised geometry before it is measured.
    process_events(20);
    QWidget *w = window_widget(0);
    const QRect available = QGuiApplication::primaryScreen()->availableGeometry();
    EXPECT_EQ(w->frameGeometry().width(), available.width());
    EXPECT_EQ(window_inner_width(0), w->width());
    // The height counts the menu bar: the inside plus the bar.
    const int bar = w->findChild<QMenuBar *>()->height();
    EXPECT_GT(bar, 0);
    // The inner height equals the whole widget height, menu bar included.
    EXPECT_EQ(window_inner_height(0), w->height());
    create_control_list(window);
    create_container(2, 0, 0, window_inner_width(0), window_inner_height(0), 0);
    // A container at y = 0, sized to the inner height, still starts below the bar: controls are
    // laid out from the bottom of the menu bar.
    EXPECT_EQ(rect_in_window(control_widget(2)).top(), bar);
}

TEST_F(Windows, MenuBarTakesItsHeightFromTheInside) {
    const Handle window = open_window(0, 0, 0, 795, 600, "Main", 0xCF0000);
    create_control_list(window);
    create_menu_bar(0, window);
    add_menu_title("Help");
    add_menu_item(4, "Help...");
    // The bar takes its space from the 600 pixels rather than adding to them.
    EXPECT_EQ(window_widget(0)->size(), QSize(795, 600));  // the window does not grow
    create_button(1, 0, 0, 10, 10, "x");
    const int bar = window_widget(0)->findChild<QMenuBar *>()->height();
    // A control created at (0, 0) lands at (0, bar height).
    EXPECT_EQ(rect_in_window(control_widget(1)).topLeft(), QPoint(0, bar));
}

TEST_F(Windows, OwnedWindowIsTransientForItsOwnerAndStaysEnabled) {
    const Handle main = open_test_window(0, 795, 600);
    enable_window(main, false);
    open_window(1, 0, 0, 400, 220, "Sub", 0xC00001, main);
    EXPECT_EQ(window_widget(1)->windowHandle()->transientParent(), window_widget(0)->windowHandle());
    EXPECT_TRUE(window_widget(1)->isEnabled());
    // Disabling the owner does not disable the owned window.
    EXPECT_FALSE(window_widget(0)->isEnabled());
    close_window(1);
    enable_window(main, true);
    EXPECT_TRUE(window_widget(0)->isEnabled());
}

TEST_F(Windows, TopmostPlacementKeepsTheWindowShown) {
    open_window(0, 0, 0, 795, 600, "Frogs", 0xC80001);
    set_window_topmost(0);
    // Changing window flags on a shown Qt widget hides it, so the test checks that the window is
    // still visible and has kept its size.
    EXPECT_TRUE(window_widget(0)->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_TRUE(window_widget(0)->isVisible());
    EXPECT_EQ(window_widget(0)->size(), QSize(795, 600));
}

class Splitter : public RuntimeTest {
protected:
    // The panes are created before the splitter that names them: 6 becomes the upper pane and 2
    // the lower. Their own positions are replaced by the splitter's layout.
    void build(std::uint32_t flags, int height = 550) {
        open_test_window(0, 795, 600);
        create_text_field(2, 10, 300, 780, 100, "second pane", TEXT_PANEL_FLAGS);
        create_scroll_area(6, 10, 10, 775, 100, 700, 400, 1);
        close_control_list();
        create_splitter(66, 10, 10, 775, height, 6, 2, flags);
    }
};

TEST_F(Splitter, SeparatorGivesA7PixelGapAndHalvesTheRest) {
    build(SPLITTER_SEPARATOR);
    // 550 minus the 7-pixel gap leaves 543, split 272 above and 271 below. The lower pane starts
    // at 10 + 272 + 7 = 289 and ends at 560, the splitter's bottom.
    EXPECT_EQ(rect_in_window(control_widget(6)), QRect(10, 10, 775, 272));
    EXPECT_EQ(rect_in_window(control_widget(2)), QRect(10, 289, 775, 271));
    grab_window(0, QString::fromStdString(grab_path("splitter")));
}

TEST_F(Splitter, WithoutSeparatorTheGapIs4) {
    build(0, 551);
    // floor((551 - 4) / 2) = 273 below, 274 above.
    EXPECT_EQ(control_widget(6)->height(), 274);
    // geometry() is in the splitter's coordinates, so the lower pane starts right after the upper
    // pane and the 4-pixel gap, at 278.
    EXPECT_EQ(control_widget(2)->geometry().top(), 274 + 4);
    EXPECT_EQ(control_widget(2)->height(), 273);
}

TEST_F(Splitter, DraggingTheGapMovesTheBorderDownToNothingAndBack) {
    build(SPLITTER_SEPARATOR);
    QWidget *splitter = control_widget(66);
    // Over the splitter, the mouse shows the vertical-split cursor.
    EXPECT_EQ(splitter->cursor().shape(), Qt::SplitVCursor);
    // y = 275 lies in the gap, which spans 272 to 278 in the splitter's coordinates.
    press(splitter, Qt::LeftButton, QPoint(100, 275));
    move_mouse(splitter, QPoint(100, -50), Qt::LeftButton);
    release(splitter, Qt::LeftButton, QPoint(100, -50));
    // Dragging above the top clamps at zero: the upper pane vanishes and the lower pane takes all
    // 543 pixels.
    EXPECT_EQ(control_widget(6)->height(), 0);
    EXPECT_EQ(control_widget(2)->height(), 543);
    // The gap now spans 0 to 6, so the press at y = 3 grabs it. Dragging past the bottom then
    // gives everything to the upper pane.
    press(splitter, Qt::LeftButton, QPoint(100, 3));
    move_mouse(splitter, QPoint(100, 600), Qt::LeftButton);
    release(splitter, Qt::LeftButton, QPoint(100, 600));
    EXPECT_EQ(control_widget(6)->height(), 543);
    EXPECT_EQ(control_widget(2)->height(), 0);
}

TEST_F(Splitter, SplitIsKeptAsAProportion) {
    build(SPLITTER_SEPARATOR);
    QWidget *splitter = control_widget(66);
    splitter->resize(775, 1093);  // twice the 543 pixels of panes, plus the gap
    // The 272:543 split is kept: 1,086 pixels of panes times 272 / 543 gives 544 above, leaving
    // 542 below.
    EXPECT_EQ(control_widget(6)->height(), 544);
    EXPECT_EQ(control_widget(2)->height(), 1093 - 7 - 544);
}

TEST_F(Splitter, PaneEventsStillReachTheLoop) {
    // Button 2 forms the lower pane. Button 9, created before close_control_list, goes inside the
    // scroll area that forms the upper pane.
    open_test_window(0, 795, 600);
    create_button(2, 0, 0, 10, 10, "lower");
    create_scroll_area(6, 0, 0, 10, 10, 300, 300, 1);
    create_button(9, 10, 10, 100, 30, "in scroll area");
    close_control_list();
    create_splitter(66, 10, 10, 775, 550, 6, 2, SPLITTER_SEPARATOR);
    click_control(9);
    EXPECT_TRUE(next_event_is(EVENT_CONTROL));
    // A click on a button nested in both the splitter and the scroll area still reports that
    // button's number.
    EXPECT_EQ(event_control(), 9);
}

class ScrollArea : public RuntimeTest {};

TEST_F(ScrollArea, StepZeroArrowsDoNotMoveTrackPagesWheelIgnored) {
    open_test_window(0, 795, 600);
    // The last argument sets the arrow step: 0 here and 1 in the next test.
    create_scroll_area(2, 210, 10, 350, 280, 500, 550, 0);
    create_picture_box(4, 5, 5, 0, 0, 0);
    close_control_list();
    process_events(20);
    auto *area = qobject_cast<QScrollArea *>(control_widget(2));
    QScrollBar *bar = area->verticalScrollBar();
    // The scrolled widget has the content size given, 500 by 550.
    EXPECT_EQ(area->widget()->size(), QSize(500, 550));
    EXPECT_EQ(bar->singleStep(), 0);
    // A page is one viewport height, so SliderPageStepAdd moves by exactly that.
    EXPECT_EQ(bar->pageStep(), area->viewport()->height());
    bar->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_EQ(bar->value(), 0);
    bar->triggerAction(QAbstractSlider::SliderPageStepAdd);
    EXPECT_EQ(bar->value(), area->viewport()->height());
    // Starting back at the top means any wheel movement would show as a non-zero value.
    bar->setValue(0);
    const QPoint centre = area->viewport()->rect().center();
    // One notch downward (angle delta -120) is sent to the viewport and then to the bar itself.
    // sendEvent delivers each event at once.
    QWheelEvent wheel(QPointF(centre), QPointF(area->viewport()->mapToGlobal(centre)), QPoint(),
                      QPoint(0, -120), Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(area->viewport(), &wheel);
    QWheelEvent wheelOnBar(QPointF(5, 5), QPointF(bar->mapToGlobal(QPoint(5, 5))), QPoint(), QPoint(0, -120),
                           Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
    QApplication::sendEvent(bar, &wheelOnBar);
    EXPECT_EQ(bar->value(), 0);
}

TEST_F(ScrollArea, StepOneMovesOnePixelPerArrow) {
    open_test_window(0, 795, 600);
    create_scroll_area(6, 10, 10, 775, 400, 680, 700, 1);
    auto *area = qobject_cast<QScrollArea *>(control_widget(6));
    area->verticalScrollBar()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
    EXPECT_EQ(area->verticalScrollBar()->value(), 1);
    EXPECT_EQ(area->horizontalScrollBar()->maximum(), 0);  // 680 fits in 775
}

class TabPanel : public RuntimeTest {};

TEST_F(TabPanel, SeventeenTabsStayInOneRow) {
    open_window(0, 0, 0, 795, 600, "Chemists", 0xC80001);
    create_control_list(window_handle(0));
    create_tab_panel(0, 10, 10, 770, 550);
    for (int k = 1; k <= 17; ++k) {
        // Tab k gets a text field numbered 4(k - 1) + 1, that is 1, 5, 9 and so on up to 65.
        add_control_item(0, ITEM_APPEND, "Scientist " + std::to_string(k));
        create_text_field(4 * (k - 1) + 1, 10, 300, 745, 200, "text " + std::to_string(k), TEXT_PANEL_FLAGS);
    }
    auto *tabs = qobject_cast<QTabWidget *>(control_widget(0));
    EXPECT_EQ(tabs->count(), 17);
    EXPECT_EQ(tabs->currentIndex(), 0);
    const int rowTop = tabs->tabBar()->tabRect(0).top();
    // Every tab shares the first tab's top edge, so none has wrapped to a second row.
    for (int i = 1; i < 17; ++i) EXPECT_EQ(tabs->tabBar()->tabRect(i).top(), rowTop) << i;
    grab_window(0, QString::fromStdString(grab_path("tab-panel")));
}

class TextFields : public RuntimeTest {};

TEST_F(TextFields, PanelIsReadOnlyMultiLineWithScrollBarAndCrLfLines) {
    open_test_window(0, 795, 600);
    create_text_field(2, 0, 420, 620, 150, "", TEXT_PANEL_FLAGS);
    // The leading CR LF makes an empty first line: three blocks, the first of them empty.
    set_control_text(2, "\r\nfirst line\r\nsecond line");
    auto *edit = qobject_cast<QTextEdit *>(control_widget(2));
    ASSERT_NE(edit, nullptr);
    EXPECT_TRUE(edit->isReadOnly());
    EXPECT_EQ(edit->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOn);
    EXPECT_EQ(edit->document()->blockCount(), 3);
    EXPECT_EQ(edit->document()->firstBlock().text(), "");
    // The text comes back with CR LF line breaks, exactly as set.
    EXPECT_EQ(get_control_text(2), "\r\nfirst line\r\nsecond line");
    // Being read-only does not stop text from being selected with the mouse.
    EXPECT_TRUE(edit->textInteractionFlags() & Qt::TextSelectableByMouse);
}

TEST_F(TextFields, TextIsWindows1252AndCappedAt31999Characters) {
    open_test_window();
    create_text_field(20, 0, 0, 70, 20, "", 0);
    set_control_text(20, "caf\xE9 \x93quoted\x94");
    // Bytes above 127 come back unchanged.
    EXPECT_EQ(get_control_text(20), "caf\xE9 \x93quoted\x94");
    create_text_field(21, 0, 30, 300, 200, "", TEXT_FIELD_MULTILINE);
    set_control_text(21, std::string(40000, 'q'));
    // Of the 40,000 characters set, 31,999 are kept.
    EXPECT_EQ(get_control_text(21).size(), 31999u);
}

TEST_F(TextFields, EveryKindOfControlInOneWindow) {
    // This is mostly a screenshot of every kind of control. Controls created after a container or
    // scroll area go into it until close_control_list.
    open_window(0, 0, 0, 640, 420, "Controls", 0xC80000);
    create_control_list(window_handle(0));
    create_frame(1, 10, 10, 300, 120, "Select");
    create_hyperlink(2, 20, 40, 250, 25, "A hyperlink", rgb(255, 255, 0));
    set_control_font(2, load_font(2, "Arial", 14, FONT_BOLD | FONT_UNDERLINE));
    create_hyperlink(3, 20, 80, 250, 25, "Another link", rgb(255, 255, 0));
    create_button(4, 330, 10, 120, 30, "Plain button");
    create_button(5, 330, 50, 295, 30, "Play Exposition", BUTTON_LEFT_ALIGNED);
    create_text_field(6, 330, 90, 140, 22, "one line", 0);
    create_text_field(7, 480, 90, 140, 22, "right", TEXT_FIELD_RIGHT);
    create_list_box(8, 10, 140, 300, 90);
    for (const char *e : {"Subtest I", "Subtest II", "Essay Helper"}) add_control_item(8, ITEM_APPEND, e);
    set_control_state(8, 1);
    create_container(9, 330, 130, 295, 100, CONTAINER_RAISED_BORDER);
    create_button(10, 10, 10, 90, 30, "Inside");
    close_control_list();
    create_container(11, 330, 240, 295, 60, 0);
    set_control_color(11, COLOR_BACK, rgb(254, 254, 177));
    close_control_list();
    create_text_field(12, 10, 240, 300, 170, "", TEXT_PANEL_FLAGS);
    set_control_text(12, "\r\nA lesson text panel\r\nwith lines that are shown"
                         " in a read-only field with a scroll bar.");
    create_scroll_area(13, 330, 310, 295, 100, 500, 300, 1);
    create_button(14, 10, 10, 200, 30, "In the scroll area");
    QImage picture(120, 60, QImage::Format_RGB32);
    picture.fill(QColor(40, 120, 200));
    // The picture is written to a PNG file first, since load_picture takes a path.
    picture.save(QString::fromStdString(temp_path("picture.png")));
    create_picture_box(15, 220, 10, 0, 0, load_picture(1, temp_path("picture.png")));
    close_control_list();
    EXPECT_EQ(control_widget(11)->palette().color(QPalette::Window), QColor(254, 254, 177));
    // A child widget paints its palette background only with autoFillBackground on, so both are
    // needed for the colour to show.
    EXPECT_TRUE(control_widget(11)->autoFillBackground());
    EXPECT_TRUE(grab_window(0, QString::fromStdString(grab_path("all-controls"))));
}

TEST_F(Splitter, PanesStartScrolledToTheTop) {
    build(SPLITTER_SEPARATOR);
    process_events(20);
    auto *area = qobject_cast<QScrollArea *>(control_widget(6));
    EXPECT_EQ(area->verticalScrollBar()->value(), 0);
    // The scroll range is the 400-pixel content height less the viewport's height.
    EXPECT_EQ(area->verticalScrollBar()->maximum(), 400 - area->viewport()->height());
}

TEST_F(Windows, ClosingAnOwnedWindowHandsActivationBackToItsOwner) {
    const Handle main = open_test_window(0, 795, 600);
    enable_window(main, false);
    open_window(1, 0, 0, 400, 220, "Sub", 0xC00001, main);
    // Activation comes from the window system later, so the test polls for it rather than checking
    // at once.
    ASSERT_TRUE(wait_until([] { return QApplication::activeWindow() == window_widget(1); }));
    close_window(1);
    enable_window(main, true);
    // Once the owned window is closed and the owner is enabled again, activation returns to the
    // owner.
    activate_window(0);
    EXPECT_TRUE(wait_until([] { return QApplication::activeWindow() == window_widget(0); }));
}

class ListBoxes : public RuntimeTest {};

// A list box shows no horizontal bar: a line wider than the list is cut at
// its right edge. Rows are as high as the font's lines, so the main menu's
// seven entries fit its 130-pixel list without a vertical bar either.
TEST_F(ListBoxes, NoHorizontalBarAndRowsAsHighAsTheFont) {
    struct Case {
        const char *what;
        int rows;
        bool verticalBar;
    };
    // Seven rows fit the 130-pixel list with no vertical bar; twelve rows need one.
    for (const Case &c : {Case{"seven rows", 7, false}, Case{"twelve rows", 12, true}}) {
        SCOPED_TRACE(c.what);
        open_test_window(0, 795, 600);
        create_list_box(3, 0, 0, 535, 130);
        set_control_font(3, load_font(1, "Arial", 11, FONT_BOLD));
        // Every third entry, starting with the first, is the longer text, which tests the cut at
        // the right edge.
        for (int i = 0; i < c.rows; ++i)
            add_control_item(3, ITEM_APPEND,
                             i % 3 ? "Subtest II: Science;Mathematics"
                                   : "Subtest III: Physical Education;Human Development;"
                                     "Visual/Performing Arts");
        auto *list = qobject_cast<QAbstractItemView *>(control_widget(3));
        ASSERT_NE(list, nullptr);
        process_events(10);
        EXPECT_FALSE(list->horizontalScrollBar()->isVisible());
        EXPECT_EQ(list->verticalScrollBar()->isVisible(), c.verticalBar);
        const QFontMetrics metrics(list->font());
        // For twelve rows this checks the seventh row, the same row that is checked in the
        // seven-row case.
        const QRect last = list->visualRect(list->model()->index(std::min(c.rows, 7) - 1, 0));
        // Rows stay within two pixels of the font's line height.
        EXPECT_LE(last.height(), metrics.height() + 2);
        if (!c.verticalBar) EXPECT_LE(last.bottom(), list->viewport()->height() - 1) << "the last row is cut";
        if (c.rows == 7)
            EXPECT_TRUE(grab_window(0, QString::fromStdString(grab_path("list-box-seven-rows"))));
        // Ending the program closes the window, so the next case reopens window 0 and list 3 from
        // scratch.
        run_main([] { end_program(0); });
    }
}

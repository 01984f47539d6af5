// The sub-windows of links: each entry's window with its title, size, frame,
// links and BackButton; MainWindow disabled while one is open; Back and
// reopening.
#include <QAbstractItemView>
#include <QApplication>
#include <QGroupBox>
#include <QLabel>
#include <QTest>
#include <QWindow>
#include <set>
#include <string>
#include <vector>

#include "gramcheck/categories.h"
#include "menu_steps.h"
#include "gui/runtime.h"
#include "sub_windows.h"

using namespace menu_test;

namespace {

// One link a sub-window should show: its control number, its text property and its geometry within
// its parent.
struct ExpectedLink {
    int control;
    QString label;
    QRect rect;
};

// Everything checked for one entry's sub-window. Entries 0 to 2 have a Select frame and 14-point
// links, and entry 3 has no frame and 8-point links.
struct ExpectedSubWindow {
    int entry;
    QString title;
    QSize size;
    int frameHeight;  // 0: no "Select" frame
    // Expected link font size in points, compared within 0.5.
    int points;
    std::vector<ExpectedLink> links;
    // Control number of the BackButton; backAt is its top-left corner, and its size is checked as
    // 90 x 38.
    int back;
    QPoint backAt;
};

// One column 15 pixels apart from y = 0; the widths as the layout gives them.
std::vector<ExpectedLink> topic_links() {
    // Widths repeat 180, 200, 250 through topic 27; topics 28 and 29 are both 250.
    const struct {
        const char *label;
        int width;
    } topics[29] = {{"1. Practice Writing Essay", 180},
                    {"2. Abbreviation", 200},
                    {"3. Archaic Words", 250},
                    {"4. Awkward Words and Phrases", 180},
                    {"5. Unbalanced Punctuation", 200},
                    {"6. Capitalization", 250},
                    {"7. Classifying Singular", 180},
                    {"8. Cliches", 200},
                    {"9. Commonly Confused Words", 250},
                    {"10. Confusing Words and Phrases", 180},
                    {"11. Contractions", 200},
                    {"12. Double Comparison", 250},
                    {"13. Double Negative", 180},
                    {"14. Gender Specific Pronouns", 200},
                    {"15. Jargon", 250},
                    {"16. Misused Words", 180},
                    {"17. Number Agreement", 200},
                    {"18. Number Form", 250},
                    {"19. Possessives", 180},
                    {"20. Qualifying Absolute", 200},
                    {"21. Quotation Marks", 250},
                    {"22. Redundant Words and Phrases", 180},
                    {"23. Run-on Sentences", 200},
                    {"24. Stilted Words and Phrases", 250},
                    {"25. Subject Verb Agreement", 180},
                    {"26. Syntax", 200},
                    {"27. Vague Adjectives and Adverbs", 250},
                    {"28. Verb Tense", 250},
                    {"29. Wordy Phrases", 250}};
    std::vector<ExpectedLink> links;
    // Controls 70 to 98 are the 29 topics. Control c sits at y = 15 * (c - 70), so control 72 ("3.
    // Archaic Words") is at (20, 30) with width 250.
    for (int c = 70; c <= 98; ++c)
        links.push_back({c, topics[c - 70].label, QRect(20, 15 * (c - 70), topics[c - 70].width, 15)});
    return links;
}

const std::vector<ExpectedSubWindow> &expected_sub_windows() {
    // Built on the first call and then reused. Element i describes entry i, and the parameterised
    // tests rely on that when they index it by entry.
    static const std::vector<ExpectedSubWindow> windows = {
        {0,
         "Quillmark the Corvane Subtest I",
         {400, 220},
         140,
         14,
         {{40, "Reading, Language, and Literature", {20, 45, 320, 25}},
          {41, "History and Social Science", {20, 95, 250, 25}}},
         42,
         {150, 170}},
        {1,
         "Quillmark the Corvane Subtest II",
         {400, 220},
         140,
         14,
         {{50, "Science", {20, 45, 320, 25}}, {51, "Mathematics", {20, 95, 250, 25}}},
         52,
         {150, 170}},
        {2,
         "Quillmark the Corvane Subtest III",
         {400, 270},
         180,
         14,
         {{60, "Physical Education", {20, 45, 180, 25}},
          {61, "Human Development", {20, 95, 200, 25}},
          {62, "Visual and Performing Arts", {20, 145, 250, 25}}},
         63,
         {150, 215}},
        {3, "Quillmark the Corvane Essay Helper", {450, 450}, 0, 8, topic_links(), 99, {300, 275}},
    };
    return windows;
}

// The font size in points, whichever way the runtime set it.
double points_of(const QFont &font, const QWidget *widget) {
    // A font set in points returns its size as is. A font set in pixels reports a pointSizeF of
    // -1, so its pixel size is converted: 19 px at 96 dpi gives 19 * 72 / 96 = 14.25, within 0.5
    // of 14.
    if (font.pointSizeF() > 0) return font.pointSizeF();
    return font.pixelSize() * 72.0 / widget->logicalDpiY();
}

void expect_sub_window(const ExpectedSubWindow &e) {
    QWidget *sub = visible_window(e.title);
    // ASSERT in a void helper returns only from this helper, skipping the rest of its checks when
    // no window has the title.
    ASSERT_NE(sub, nullptr) << e.title.toStdString();
    EXPECT_EQ(sub->size(), e.size);
    // Owned by MainWindow: kept in front of it by the window system.
    ASSERT_NE(sub->windowHandle(), nullptr);
    // The transient parent is MainWindow's native window, which is what the window system uses to
    // keep the sub-window in front of its owner.
    EXPECT_EQ(sub->windowHandle()->transientParent(), runtime_window(0)->windowHandle());
    // Neither a close box nor minimise or maximise buttons are offered; the BackButton is the only
    // way out.
    EXPECT_FALSE(sub->windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(sub->windowFlags() & Qt::WindowMinMaxButtonsHint);
    EXPECT_EQ(sub->minimumSize(), sub->maximumSize()) << "fixed size";
    // Centred on the screen.
    const QRect screen = sub->screen()->geometry();
    // The frame centre may be off by one pixel from the screen centre, allowing for rounding when
    // the sizes are odd.
    EXPECT_LE(std::abs(sub->frameGeometry().center().x() - screen.center().x()), 1);
    EXPECT_LE(std::abs(sub->frameGeometry().center().y() - screen.center().y()), 1);

    auto frames = sub->findChildren<QGroupBox *>();
    // A nonzero frameHeight means exactly one visible group box titled Select at (10, 15) with
    // width 380. Zero means the window has no group box at all.
    if (e.frameHeight) {
        ASSERT_EQ(frames.size(), 1);
        EXPECT_EQ(frames[0]->title(), "Select");
        EXPECT_EQ(frames[0]->geometry(), QRect(10, 15, 380, e.frameHeight));
        EXPECT_TRUE(frames[0]->isVisible());
    } else {
        EXPECT_TRUE(frames.isEmpty());
    }

    for (const ExpectedLink &link : e.links) {
        QWidget *w = control(link.control);
        ASSERT_NE(w, nullptr) << link.control;
        EXPECT_EQ(w->window(), sub);
        // Read through the text property, so any widget class that has one works; a widget without
        // it would give an empty string and fail.
        EXPECT_EQ(w->property("text").toString(), link.label) << link.control;
        EXPECT_EQ(w->geometry(), link.rect) << link.control;
        EXPECT_EQ(w->font().family(), "Arial");
        EXPECT_TRUE(w->font().bold());
        EXPECT_TRUE(w->font().underline());
        // points_of covers fonts that the runtime sized either in points or in pixels.
        EXPECT_NEAR(points_of(w->font(), w), e.points, 0.5) << link.control;
        EXPECT_TRUE(w->isVisible());
    }
    QWidget *back = control(e.back);
    ASSERT_NE(back, nullptr);
    EXPECT_EQ(back->window(), sub);
    EXPECT_EQ(back->geometry(), QRect(e.backAt, QSize(90, 38)));
}

// Parameters are the entry index and whether to run kMainMenu2 instead of kMainMenu.
class EachSubWindow : public ::testing::TestWithParam<std::tuple<int, bool>> {};

// Opens the entry's sub-window, checks it and MainWindow's state, then goes
// Back and checks MainWindow is enabled again with its selection kept.
TEST_P(EachSubWindow, OpensWithItsLayoutAndGoesBack) {
    // Indexes the table by entry, so the values 0 to 3 below must match the table's order.
    const ExpectedSubWindow &e = expected_sub_windows()[std::get<0>(GetParam())];
    const menu::MenuVariant &variant = std::get<1>(GetParam()) ? menu::kMainMenu2 : menu::kMainMenu;
    CurrentDirectory inSuite(suite_dir());
    UserScript script;
    pass_splash(script)
        .then("study", [&] { study(e.entry); })
        .when(
            "the sub-window",
            [&] { return open_sub_window() == visible_window(e.title) && open_sub_window(); },
            [&] {
                expect_sub_window(e);
                EXPECT_FALSE(runtime_window(0)->isEnabled());
                // Input to MainWindow has no effect now.
                study(e.entry == 0 ? 1 : 0);
                // While the sub-window is open, the exit click and the About item must not open a
                // message box; the back step checks that none did.
                click(control(5));
                choose_menu_item("About...");
            })
        .when("the sub-window active",
              [&] { return QApplication::activeWindow() == visible_window(e.title); })
        .pause(60)
        .then("back",
              [&] {
                  // After 60 ms the same sub-window is still open, so the input sent to the
                  // disabled MainWindow did not close or replace it.
                  EXPECT_EQ(open_sub_window(), visible_window(e.title));
                  EXPECT_EQ(open_message_box(), nullptr);
                  click(control(e.back));
              })
        .when(
            "MainWindow again", [] { return open_sub_window() == nullptr; },
            [&] {
                EXPECT_TRUE(runtime_window(0)->isEnabled());
                // The selection still equals the entry studied, so the other entry chosen while
                // MainWindow was disabled did not change it.
                EXPECT_EQ(gui::get_control_state(3), e.entry);
            })
        // Activation comes back from the window system a moment later.
        .when("MainWindow active", [] { return QApplication::activeWindow() == runtime_window(0); });
    exit_menu(script);
    EXPECT_EQ(run_menu(variant, script), 0);
}

// Four entries times two builds gives eight tests, named for example entry2_mainmenu2.
INSTANTIATE_TEST_SUITE_P(Entries, EachSubWindow,
                         ::testing::Combine(::testing::Values(0, 1, 2, 3), ::testing::Bool()),
                         [](const auto &info) {
                             return std::string("entry") + std::to_string(std::get<0>(info.param)) +
                                    (std::get<1>(info.param) ? "_mainmenu2" : "_mainmenu");
                         });

// A description of everything in the sub-window that a user can see.
QString describe(QWidget *sub) {
    // The first line holds the title and size, e.g. "Quillmark the Corvane Subtest I 400x220".
    QString text = sub->windowTitle() + QString(" %1x%2\n").arg(sub->width()).arg(sub->height());
    for (QWidget *w : sub->findChildren<QWidget *>()) {
        // Hidden widgets are left out. The lines follow findChildren's order, so two descriptions
        // match only when the same visible widgets come in the same order with the same class,
        // geometry, text and font.
        if (!w->isVisible()) continue;
        const QRect r = w->geometry();
        text += QString("%1 %2,%3 %4x%5 '%6' %7\n")
                    .arg(w->metaObject()->className())
                    .arg(r.x())
                    .arg(r.y())
                    .arg(r.width())
                    .arg(r.height())
                    .arg(w->property("text").toString(), w->font().toString());
    }
    return text;
}

TEST(SubWindow, BackAndReopenGivesAnIdenticalWindow) {
    CurrentDirectory inSuite(suite_dir());
    // Each entry gets its own run of the menu, from the splash to exit.
    for (int entry = 0; entry < 4; ++entry) {
        QString first;
        QImage firstLook;
        UserScript script;
        pass_splash(script)
            .then("study", [&] { study(entry); })
            .when(
                "the sub-window", [] { return open_sub_window() != nullptr; },
                [&] {
                    // The description and a pixel grab are taken before Back, so the reopened
                    // window can be compared on both counts.
                    first = describe(open_sub_window());
                    firstLook = open_sub_window()->grab().toImage();
                    click(control(expected_sub_windows()[entry].back));
                })
            .when(
                "MainWindow again", [] { return open_sub_window() == nullptr; }, [] { click(control(4)); })
            .when(
                "the sub-window again", [] { return open_sub_window() != nullptr; },
                [&] {
                    // The reopen clicked only control 4, relying on the list still holding the
                    // entry chosen before. Both the text description and the image must then match
                    // the first opening.
                    EXPECT_EQ(describe(open_sub_window()), first);
                    EXPECT_EQ(open_sub_window()->grab().toImage(), firstLook);
                    click(control(expected_sub_windows()[entry].back));
                })
            .when("MainWindow", [] { return open_sub_window() == nullptr; });
        exit_menu(script);
        EXPECT_EQ(run_menu(menu::kMainMenu, script), 0);
    }
}

TEST(SubWindow, FullerBuildStudiesEntryZeroAtOnce) {
    CurrentDirectory inSuite(suite_dir());
    UserScript script;
    pass_splash(script)
        .then("study without choosing", [] { click(control(4)); })
        .when(
            "Subtest I",
            [] {
                // The && keeps two null pointers from counting as a match when neither window is
                // open yet.
                return open_sub_window() == visible_window("Quillmark the Corvane Subtest I") &&
                       open_sub_window();
            },
            [] { click(control(42)); })
        .when("MainWindow", [] { return open_sub_window() == nullptr; });
    exit_menu(script);
    EXPECT_EQ(run_menu(menu::kMainMenu, script), 0);
}

TEST(SubWindow, LaterBuildStudyDoesNothingUntilAnEntryIsChosen) {
    CurrentDirectory inSuite(suite_dir());
    UserScript script;
    pass_splash(script)
        .then("study without choosing", [] { click(control(4)); })
        .pause(80)
        .then("choose Subtest II",
              [] {
                  // In the later build, 80 ms after the click nothing has opened and MainWindow is
                  // still enabled.
                  EXPECT_EQ(open_sub_window(), nullptr);
                  EXPECT_TRUE(runtime_window(0)->isEnabled());
                  study(1);
              })
        .when(
            "Subtest II",
            [] {
                return open_sub_window() == visible_window("Quillmark the Corvane Subtest II") &&
                       open_sub_window();
            },
            [] { click(control(52)); })
        .when("MainWindow", [] { return open_sub_window() == nullptr; });
    exit_menu(script);
    EXPECT_EQ(run_menu(menu::kMainMenu2, script), 0);
}

TEST(SubWindow, ChoosingAnEntryAloneDoesNothing) {
    CurrentDirectory inSuite(suite_dir());
    UserScript script;
    pass_splash(script)
        .then("double-click entries",
              [] {
                  // Neither a double-click, a click, nor the Return key may open a sub-window;
                  // only control 4 does.
                  double_click_entry(3);
                  click_entry(1);
                  QWidget *list = control(3);
                  list->setFocus();
                  // Down moves the selection from entry 1 to entry 2. The check below relies on
                  // that to show the keys reached the list.
                  QTest::keyClick(list, Qt::Key_Down);
                  QTest::keyClick(list, Qt::Key_Return);
              })
        .pause(80)
        .then("check", [] {
            EXPECT_EQ(open_sub_window(), nullptr);
            // Entry 2 is selected, yet no sub-window opened: choosing alone has no effect.
            EXPECT_EQ(gui::get_control_state(3), 2);
        });
    exit_menu(script);
    EXPECT_EQ(run_menu(menu::kMainMenu, script), 0);
}

TEST(SubWindow, LinkTurnsYellowUnderThePointer) {
    CurrentDirectory inSuite(suite_dir());
    UserScript script;
    pass_splash(script)
        .then("study", [] { study(2); })
        .when(
            "Subtest III", [] { return open_sub_window() != nullptr; },
            [] {
                QWidget *link = control(62);
                // Before the pointer enters, the link text is black and the cursor is a pointing
                // hand.
                EXPECT_EQ(link->palette().color(QPalette::WindowText), QColor(0, 0, 0));
                EXPECT_EQ(link->cursor().shape(), Qt::PointingHandCursor);
                // The enter event is sent straight to the link at local (5, 5). sendEvent is
                // handled before it returns, so the colour can be checked at once.
                QEnterEvent enter(QPointF(5, 5), QPointF(5, 5), link->mapToGlobal(QPointF(5, 5)));
                QApplication::sendEvent(link, &enter);
                EXPECT_EQ(link->palette().color(QPalette::WindowText), QColor(255, 255, 0));
                QEvent leave(QEvent::Leave);
                QApplication::sendEvent(link, &leave);
                EXPECT_EQ(link->palette().color(QPalette::WindowText), QColor(0, 0, 0));
                // Control 63 is the BackButton of Subtest III, which closes it before the exit
                // steps.
                click(control(63));
            })
        .when("MainWindow", [] { return open_sub_window() == nullptr; });
    exit_menu(script);
    EXPECT_EQ(run_menu(menu::kMainMenu, script), 0);
}

// The topic links start the same lesson programs that the essay helper
// starts for the problem categories, every one of them and no other.
TEST(SubWindow, TopicLinksStartTheTopicProgramsOfTheCategoryTable) {
    // The topic window is found through its BackButton, control 99, without running the menu.
    const menu::SubWindow *topics = menu::sub_window_of_back_button(99);
    ASSERT_NE(topics, nullptr);
    std::set<std::string> linked;
    for (int i = 0; i < topics->linkCount; ++i)
        if (topics->links[i].control != 70)
            linked.insert(topics->links[i].programFile);  // 70: the essay helper
    std::set<std::string> ofCategories;
    // Rows without a topic program are skipped.
    for (const gramcheck::CategoryRow &row : gramcheck::kCategoryRows)
        if (row.topicProgram) ofCategories.insert(row.topicProgram);
    // 28 distinct files means the 28 links other than control 70 share no program; set equality
    // then shows every category program is linked and no other.
    EXPECT_EQ(linked.size(), 28u);
    EXPECT_EQ(linked, ofCategories);
}

}  // namespace

// The help viewer (compiled help files read with chmlib) and MIDI music.
#include "one_note_midi.h"
#include "fixture.h"

#include <QAction>
#include <QDesktopServices>
#include <QTextBrowser>
#include <QTreeWidget>

#include <fstream>
#include <sys/stat.h>

using namespace gui;
using namespace gui::testing;

namespace {

// A viewer counts only while it is visible, so a hidden or closed viewer makes this and the
// helpers below return nullptr.
QWidget *viewer_window() {
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->objectName() == QLatin1String("help_viewer") && w->isVisible()) return w;
    return nullptr;
}

// The page the viewer shows.
QTextBrowser *viewer() {
    QWidget *window = viewer_window();
    return window ? window->findChild<QTextBrowser *>() : nullptr;
}

QTreeWidget *contents_pane() {
    QWidget *window = viewer_window();
    return window ? window->findChild<QTreeWidget *>() : nullptr;
}

// The match is on the action's exact text, so "Back" finds only an action labelled just that.
QAction *tool_action(const QString &text) {
    QWidget *window = viewer_window();
    if (window)
        for (QAction *action : window->findChildren<QAction *>())
            if (action->text() == text) return action;
    return nullptr;
}

// Records the web addresses handed to the desktop.
class DesktopBrowser : public QObject {
    Q_OBJECT
public:
    // Handlers for both schemes send QDesktopServices::openUrl calls to the open slot, so a link
    // handed to the desktop is recorded instead of starting a browser. A help page sent out under
    // its own scheme would be caught too.
    DesktopBrowser() {
        QDesktopServices::setUrlHandler("http", this, "open");
        QDesktopServices::setUrlHandler("chm", this, "open");
    }
    // Unsetting restores the system handlers, so the object must live for the whole test that
    // relies on it.
    ~DesktopBrowser() override {
        QDesktopServices::unsetUrlHandler("http");
        QDesktopServices::unsetUrlHandler("chm");
    }
    QList<QUrl> opened;
public slots:
    void open(const QUrl &url) { opened << url; }
};

// Only direct children are listed, in order, by their first column.
QStringList entry_names(QTreeWidgetItem *parent) {
    QStringList names;
    for (int i = 0; i < parent->childCount(); ++i) names << parent->child(i)->text(0);
    return names;
}

}  // namespace

class Help : public RuntimeTest {};

TEST_F(Help, ShowsTheTopicFromTheCompiledFileAndClosesAtTheEnd) {
    ASSERT_TRUE(help_available());
    // The help file is named without a folder, so it is looked up from within this scope's
    // directory.
    InDirectory here(GUI_TEST_DATA_DIR);
    open_help_topic("testhelp.chm", "introduction.html");
    ASSERT_NE(viewer(), nullptr);
    EXPECT_TRUE(viewer()->toPlainText().contains("Introduction to the test help"));
    // The title joins the topic's title and the help file's name.
    EXPECT_EQ(viewer_window()->windowTitle(), "Introduction - testhelp.chm");
    EXPECT_EQ(open_help_viewer_count(), 1);

    // Asking again for the topic shows it again, in the same window.
    viewer_window()->hide();
    // The hidden viewer is brought back rather than a second one opened, so the count stays at 1.
    open_help_topic("testhelp.chm", "introduction.html");
    ASSERT_NE(viewer(), nullptr);
    EXPECT_TRUE(viewer()->toPlainText().contains("Introduction to the test help"));
    EXPECT_EQ(open_help_viewer_count(), 1);

    // The viewer does not block the program's events.
    open_test_window();
    // A button click while the viewer is open still yields a control event.
    create_button(1, 0, 0, 50, 20, "b");
    click_control(1);
    EXPECT_TRUE(next_event_is(EVENT_CONTROL));

    // Ending the program closes the viewer as well.
    run_main([] { end_program(0); });
    EXPECT_EQ(open_help_viewer_count(), 0);
    EXPECT_EQ(viewer(), nullptr);
}

TEST_F(Help, ClickedLinksAreFollowedInsideTheViewerWithBackAndForward) {
    // It is created first so that every URL handed to the desktop during the test is recorded.
    DesktopBrowser desktop;
    InDirectory here(GUI_TEST_DATA_DIR);
    open_help_topic("testhelp.chm", "introduction.html");
    QTextBrowser *page = viewer();
    ASSERT_NE(page, nullptr);
    QAction *back = tool_action("Back");
    QAction *forward = tool_action("Forward");
    ASSERT_TRUE(back && forward);
    // No page has been left yet, so there is no history to go back to.
    EXPECT_FALSE(back->isEnabled());

    struct Step {
        const char *what;
        std::function<void()> act;
        const char *shows;
        const char *title;
    };
    // Links resolve against the page shown: from pages/third.html, "../second.html" leads back to
    // second.html at the top. Each row acts, and the loop then checks the page text and the window
    // title.
    const Step steps[] = {
        {"a link", [&] { ASSERT_TRUE(click_text_link(page, "second.html")); }, "The second page",
         "Second - testhelp.chm"},
        {"Back", [&] { back->trigger(); }, "Introduction to the test help", "Introduction - testhelp.chm"},
        {"Forward", [&] { forward->trigger(); }, "The second page", "Second - testhelp.chm"},
        {"Back again", [&] { back->trigger(); }, "Introduction to the test help",
         "Introduction - testhelp.chm"},
        {"a link into a folder", [&] { ASSERT_TRUE(click_text_link(page, "pages/third.html")); },
         "The third page", "Third - testhelp.chm"},
        {"a link out of it", [&] { ASSERT_TRUE(click_text_link(page, "../second.html")); }, "The second page",
         "Second - testhelp.chm"},
    };
    for (const Step &step : steps) {
        // Any failure is labelled with the step that caused it.
        SCOPED_TRACE(step.what);
        step.act();
        // This lets the navigation finish before the page is read.
        process_events(10);
        EXPECT_TRUE(page->toPlainText().contains(step.shows)) << page->toPlainText().toStdString();
        EXPECT_EQ(viewer_window()->windowTitle(), step.title);
    }
    EXPECT_TRUE(back->isEnabled());
    EXPECT_TRUE(desktop.opened.isEmpty()) << "a page of the file went to the desktop";

    // Saves a picture of the window for inspection. It asserts nothing.
    viewer_window()->grab().save(QString::fromStdString(grab_path("help-viewer-after-link")));

    // A web address is the desktop's browser's.
    back->trigger();
    // History is introduction, third, second, because the link from the introduction dropped the
    // forward entry. Two steps back therefore land on the introduction, which the web link must
    // leave in place.
    back->trigger();
    ASSERT_TRUE(click_text_link(page, "http://example.org/corvane"));
    EXPECT_EQ(desktop.opened, QList<QUrl>{QUrl("http://example.org/corvane")});
    EXPECT_TRUE(page->toPlainText().contains("Introduction to the test help"));
}

TEST_F(Help, ContentsPaneListsTheFilesContentsAndOpensTheirPages) {
    InDirectory here(GUI_TEST_DATA_DIR);
    open_help_topic("testhelp.chm", "introduction.html");
    QTreeWidget *contents = contents_pane();
    ASSERT_NE(contents, nullptr);
    EXPECT_TRUE(contents->isVisible());
    // The second top-level entry is a heading whose children are the pages Second and Third.
    EXPECT_EQ(entry_names(contents->invisibleRootItem()), QStringList({"Introduction", "More & more"}));
    QTreeWidgetItem *more = contents->topLevelItem(1);
    EXPECT_EQ(entry_names(more), QStringList({"Second", "Third"}));
    EXPECT_EQ(contents->currentItem(), contents->topLevelItem(0));  // the page shown

    // The click goes to the centre of the entry's rectangle, in viewport coordinates.
    click(contents->viewport(), Qt::LeftButton, contents->visualItemRect(more->child(1)).center());
    EXPECT_TRUE(viewer()->toPlainText().contains("The third page"));
    EXPECT_EQ(contents->currentItem(), more->child(1));
    // A heading without a page shows nothing new.
    click(contents->viewport(), Qt::LeftButton, contents->visualItemRect(more).center());
    EXPECT_TRUE(viewer()->toPlainText().contains("The third page"));
    // The heading click added no history, so one step back goes from the third page straight to
    // the introduction.
    tool_action("Back")->trigger();
    EXPECT_TRUE(viewer()->toPlainText().contains("Introduction to the test help"));
}

TEST_F(Help, MissingFileOrTopicShowsTheViewersOwnNotFoundPage) {
    InDirectory here(GUI_TEST_DATA_DIR);
    open_help_topic("testhelp.chm", "no-such-page.html");
    ASSERT_NE(viewer(), nullptr);
    EXPECT_TRUE(viewer()->toPlainText().contains("not found"));
    // Closing the first viewer makes the second request start without one.
    run_main([] { end_program(0); });
    open_help_topic("no-such-help.chm", "introduction.html");
    ASSERT_NE(viewer(), nullptr);
    EXPECT_TRUE(viewer()->toPlainText().contains("not found"));
}

TEST_F(Help, BrokenHelpFileShowsNotFound) {
    // The explicit length keeps the zero bytes inside the literal. The result is a 30-byte file
    // that does not hold a valid help file.
    write_file("broken.chm", std::string("ITSF\x03\x00\x00\x00 garbage garbage garbage", 30));
    write_file("empty.chm", "");
    InDirectory here(dir_.path().toStdString());
    // Opening the pipe must not wait for a writer, or the test would hang.
    ASSERT_EQ(mkfifo(temp_path("pipe.chm").c_str(), 0600), 0);
    for (const char *file : {"broken.chm", "empty.chm", "pipe.chm"}) {
        open_help_topic(file, "introduction.html");
        ASSERT_NE(viewer(), nullptr) << file;
        EXPECT_TRUE(viewer()->toPlainText().contains("not found")) << file;
        // Ending the program means each file is tried with no viewer already open.
        run_main([] { end_program(0); });
    }
}

namespace {

// One note of 480 ticks: five beats, about two seconds at the default tempo.
std::string tiny_midi() { return one_note_midi(std::string("\x83\x60", 2)); }

}  // namespace

class Music : public RuntimeTest {};

TEST_F(Music, BeforeInitEveryOperationDoesNothing) {
    const std::string file = write_file("a.mid", tiny_midi());
    // Before init_music, loading and playing report 0 and current_music reports -1.
    EXPECT_EQ(load_music(15, file), 0);
    EXPECT_EQ(play_music(15, 0), 0);
    stop_music();
    EXPECT_EQ(current_music(), -1);
}

TEST_F(Music, CurrentMusicFollowsLoadPlayAndFailedLoads) {
    if (!init_music()) GTEST_SKIP() << "no soundfont or audio output here";
    // Right after init_music no music is current, which is reported as 0.
    EXPECT_EQ(current_music(), 0);
    InDirectory here(dir_.path().toStdString());
    write_file("tavrin40a.mid", tiny_midi());
    write_file("tavrin40e.mid", tiny_midi());
    write_file("corrupt.mid", "MThd garbage that is not a track at all");
    EXPECT_EQ(load_music(15, "tavrin40a.mid"), 1);
    // A successful load makes its number current without starting it, as the check on 15 further
    // down shows.
    EXPECT_EQ(current_music(), 15);
    EXPECT_EQ(load_music(19, "tavrin40e.mid"), 1);
    EXPECT_EQ(load_music(17, "tavrin40c.mid"), 0);  // missing: its empty slot is current
    EXPECT_EQ(current_music(), 17);
    EXPECT_EQ(load_music(18, ""), 0);
    EXPECT_EQ(load_music(20, "corrupt.mid"), 1);  // loads; plays nothing sensible
    EXPECT_FALSE(music_playing(15));

    // Playing makes the number current and starts it.
    EXPECT_EQ(play_music(19, 0), 1);
    EXPECT_EQ(current_music(), 19);
    EXPECT_TRUE(music_playing(19));
    EXPECT_EQ(play_music(17, 0), 0);  // empty slot: nothing changes
    EXPECT_EQ(current_music(), 19);
    EXPECT_TRUE(music_playing(19));
    stop_music();
    EXPECT_FALSE(music_playing(19));
    // Playing again starts anew; a second play leaves one copy playing.
    EXPECT_EQ(play_music(15, 0), 1);
    // Two plays in a row both report 1.
    EXPECT_EQ(play_music(15, 0), 1);
    EXPECT_TRUE(music_playing(15));
    play_music(20, 0);  // a broken file must not crash the player
    // This gives the player time to run the broken file.
    process_events(50);
    // Reloading under a playing number stops it first.
    EXPECT_EQ(load_music(15, "tavrin40a.mid"), 1);
    EXPECT_FALSE(music_playing(15));
}

TEST_F(Music, EndProgramStopsAndFreesMusic) {
    if (!init_music()) GTEST_SKIP() << "no soundfont or audio output here";
    load_music(15, write_file("spider.midi", tiny_midi()));
    play_music(15, 0);
    // Ending the program returns music to its state before init_music: nothing is current and
    // playing fails.
    run_main([] { end_program(0); });
    EXPECT_EQ(current_music(), -1);
    EXPECT_EQ(play_music(15, 0), 0);
}

#include "test_help_and_music.moc"

// The help viewer (compiled help files read with chmlib) and MIDI music.
#include "fixture.h"

#include <QTextBrowser>

#include <fstream>
#include <sys/stat.h>

using namespace gui;
using namespace gui::testing;

namespace {

QTextBrowser *viewer() {
    for (QWidget *w : QApplication::topLevelWidgets())
        if (auto *browser = qobject_cast<QTextBrowser *>(w); browser && browser->isVisible())
            return browser;
    return nullptr;
}

}  // namespace

class Help : public RuntimeTest {};

TEST_F(Help, ShowsTheTopicFromTheCompiledFileAndClosesAtTheEnd) {
    ASSERT_TRUE(help_available());
    InDirectory here(GUI_TEST_DATA_DIR);
    open_help_topic("testhelp.chm", "introduction.html");
    ASSERT_NE(viewer(), nullptr);
    EXPECT_TRUE(viewer()->toPlainText().contains("Introduction to the test help"));
    EXPECT_EQ(viewer()->windowTitle(), "Introduction - testhelp.chm");
    EXPECT_EQ(open_help_viewer_count(), 1);
    viewer()->resize(500, 300);
    viewer()->grab().save(QString::fromStdString(grab_path("help-viewer")));

    // Following a link inside the file.
    viewer()->setSource(QUrl("chm:/second.html"));
    EXPECT_TRUE(viewer()->toPlainText().contains("The second page"));
    // Asking again for the topic shows it again, in the same window.
    viewer()->hide();
    open_help_topic("testhelp.chm", "introduction.html");
    ASSERT_NE(viewer(), nullptr);
    EXPECT_TRUE(viewer()->toPlainText().contains("Introduction to the test help"));
    EXPECT_EQ(open_help_viewer_count(), 1);

    // The viewer does not block the program's events.
    open_test_window();
    create_button(1, 0, 0, 50, 20, "b");
    click_control(1);
    EXPECT_TRUE(next_event_is(EVENT_CONTROL));

    run_main([] { end_program(0); });
    EXPECT_EQ(open_help_viewer_count(), 0);
    EXPECT_EQ(viewer(), nullptr);
}

TEST_F(Help, MissingFileOrTopicShowsTheViewersOwnNotFoundPage) {
    InDirectory here(GUI_TEST_DATA_DIR);
    open_help_topic("testhelp.chm", "no-such-page.html");
    ASSERT_NE(viewer(), nullptr);
    EXPECT_TRUE(viewer()->toPlainText().contains("not found"));
    run_main([] { end_program(0); });
    open_help_topic("no-such-help.chm", "introduction.html");
    ASSERT_NE(viewer(), nullptr);
    EXPECT_TRUE(viewer()->toPlainText().contains("not found"));
}

TEST_F(Help, BrokenHelpFileShowsNotFound) {
    write_file("broken.chm", std::string("ITSF\x03\x00\x00\x00 garbage garbage garbage", 30));
    write_file("empty.chm", "");
    InDirectory here(dir_.path().toStdString());
    ASSERT_EQ(mkfifo(temp_path("pipe.chm").c_str(), 0600), 0);
    for (const char *file : {"broken.chm", "empty.chm", "pipe.chm"}) {
        open_help_topic(file, "introduction.html");
        ASSERT_NE(viewer(), nullptr) << file;
        EXPECT_TRUE(viewer()->toPlainText().contains("not found")) << file;
        run_main([] { end_program(0); });
    }
}

namespace {

// A one-note MIDI file (format 0, one track) lasting about two seconds.
std::string tiny_midi() {
    const std::string track = std::string("\x00\xC0\x00", 3) +            // program 0
                              std::string("\x00\x90\x3C\x64", 4) +         // note on
                              std::string("\x83\x60\x80\x3C\x40", 5) +     // 480 ticks: off
                              std::string("\x00\xFF\x2F\x00", 4);          // end of track
    std::string midi = std::string("MThd\x00\x00\x00\x06\x00\x00\x00\x01\x00\x60", 14);
    midi += "MTrk";
    const auto n = std::uint32_t(track.size());
    midi += std::string{char(n >> 24), char(n >> 16), char(n >> 8), char(n)};
    return midi + track;
}

}  // namespace

class Music : public RuntimeTest {};

TEST_F(Music, BeforeInitEveryOperationDoesNothing) {
    const std::string file = write_file("a.mid", tiny_midi());
    EXPECT_EQ(load_music(15, file), 0);
    EXPECT_EQ(play_music(15, 0), 0);
    stop_music();
    EXPECT_EQ(current_music(), -1);
}

TEST_F(Music, CurrentMusicFollowsLoadPlayAndFailedLoads) {
    if (!init_music())
        GTEST_SKIP() << "no soundfont or audio output here";
    EXPECT_EQ(current_music(), 0);
    InDirectory here(dir_.path().toStdString());
    write_file("tavrin40a.mid", tiny_midi());
    write_file("tavrin40e.mid", tiny_midi());
    write_file("corrupt.mid", "MThd garbage that is not a track at all");
    EXPECT_EQ(load_music(15, "tavrin40a.mid"), 1);
    EXPECT_EQ(current_music(), 15);
    EXPECT_EQ(load_music(19, "tavrin40e.mid"), 1);
    EXPECT_EQ(load_music(17, "tavrin40c.mid"), 0);  // missing: its empty slot is current
    EXPECT_EQ(current_music(), 17);
    EXPECT_EQ(load_music(18, ""), 0);
    EXPECT_EQ(load_music(20, "corrupt.mid"), 1);    // loads; plays nothing sensible
    EXPECT_FALSE(music_playing(15));

    EXPECT_EQ(play_music(19, 0), 1);
    EXPECT_EQ(current_music(), 19);
    EXPECT_TRUE(music_playing(19));
    EXPECT_EQ(play_music(17, 0), 0);                // empty slot: nothing changes
    EXPECT_EQ(current_music(), 19);
    EXPECT_TRUE(music_playing(19));
    stop_music();
    EXPECT_FALSE(music_playing(19));
    // Playing again starts anew; a second play leaves one copy playing.
    EXPECT_EQ(play_music(15, 0), 1);
    EXPECT_EQ(play_music(15, 0), 1);
    EXPECT_TRUE(music_playing(15));
    play_music(20, 0);  // a broken file must not crash the player
    process_events(50);
    // Reloading under a playing number stops it first.
    EXPECT_EQ(load_music(15, "tavrin40a.mid"), 1);
    EXPECT_FALSE(music_playing(15));
}

TEST_F(Music, EndProgramStopsAndFreesMusic) {
    if (!init_music())
        GTEST_SKIP() << "no soundfont or audio output here";
    load_music(15, write_file("spider.midi", tiny_midi()));
    play_music(15, 0);
    run_main([] { end_program(0); });
    EXPECT_EQ(current_music(), -1);
    EXPECT_EQ(play_music(15, 0), 0);
}

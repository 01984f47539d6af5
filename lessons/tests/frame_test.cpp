// The lesson frame: lesson text line rules and limit, the error boxes, the
// page path and the end of a run.
#include <QDir>
#include <QWidget>

#include "bmi_lesson.h"
#include "lesson_fixture.h"
#include "lesson_frame.h"
#include "music_lessons.h"
#include "picture_text_lesson.h"
#include "gui/testing.h"

using namespace lessons_test;

namespace {

// The panel number the lessons use, so control_text reads the same panel here.
constexpr int kPanel = 2;

class LessonTextTest : public LessonTest {
protected:
    // Loads `bytes` as a lesson text into a panel of a plain window and
    // returns what the panel shows.
    std::string load(const QByteArray &bytes) {
        // Instead of a full lesson this builds only window 0, its control list and one panel. It
        // loads the file, reads the panel and ends without an event loop.
        put_in_startup("lesson.txt", bytes);
        std::string shown;
        const int code = gui::testing::run_main([&shown] {
            gui::open_window(0, 0, 0, 795, 600, "Lesson", lessons::kLessonCentred);
            gui::create_control_list(gui::window_handle(0));
            gui::create_text_field(kPanel, 0, 0, 600, 400, "", lessons::TEXT_PANEL_FLAGS);
            lessons::load_lesson_text("lesson.txt", kPanel);
            shown = control_text(kPanel);
            lessons::end_lesson();
        });
        EXPECT_EQ(code, 0);
        return shown;
    }
};

// Each line shows after a CR LF, so an empty file shows one CR LF. LF, CR LF, a lone CR and NUL
// each end a line, and a final line end adds nothing; an empty line before it stays. LF then CR
// counts as two ends.
TEST_F(LessonTextTest, LineRules) {
    const struct {
        const char *name;
        QByteArray file;
        std::string shown;
    } cases[] = {
        {"empty file", QByteArray(), "\r\n"},
        {"no line end", "abc", "\r\nabc"},
        {"CR LF at the end", "abc\r\n", "\r\nabc"},
        {"an empty last line stays", "abc\n\n", "\r\nabc\r\n"},
        {"a lone CR ends a line", "a\rb", "\r\na\r\nb"},
        {"a lone CR at the end", "abc\r", "\r\nabc"},
        {"CR before CR LF", "a\r\r\nb", "\r\na\r\n\r\nb"},
        {"a NUL ends a line", QByteArray("a\0b", 3), "\r\na\r\nb"},
        {"LF CR is two line ends", "a\n\rb", "\r\na\r\n\r\nb"},
    };
    for (const auto &c : cases) EXPECT_EQ(load(c.file), c.shown) << c.name;
}

// 639 lines of 98 letters and one of 97: with their CR LF pairs exactly
// 63,999 bytes.
QByteArray text_of_limit_size(std::string *expected) {
    // Each line repeats one letter, cycling through a to z, so a lost or moved line shows in a
    // failure. The file ends lines with LF only, which takes one byte less than the CR LF the
    // panel puts in front of each line.
    QByteArray file;
    expected->clear();
    for (int i = 0; i < 640; ++i) {
        const std::string line(i < 639 ? 98 : 97, char('a' + i % 26));
        file += QByteArray::fromStdString(line) + "\n";
        *expected += "\r\n" + line;
    }
    return file;
}

TEST_F(LessonTextTest, TextOfExactlyTheLimitLoadsWhole) {
    std::string expected;
    const QByteArray file = text_of_limit_size(&expected);
    // The test only means something if kLessonTextLimit is 63,999, so a different limit stops it
    // here.
    ASSERT_EQ(expected.size(), lessons::kLessonTextLimit);
    EXPECT_EQ(load(file), expected);
}

TEST_F(LessonTextTest, LongerTextIsCutAtTheLimit) {
    std::string expected;
    QByteArray file = text_of_limit_size(&expected);
    // The extra line starts past the limit, so none of it shows.
    file += "one line too many\n";
    const std::string shown = load(file);
    EXPECT_EQ(shown, expected);

    // A line break that does not fit whole is left out.
    std::string oneShort(lessons::kLessonTextLimit - 3, 'y');  // CR LF + this = limit - 1
    // After the first line one byte is left, too few for the second line's CR LF, so neither that
    // break nor the z appears.
    EXPECT_EQ(load(QByteArray::fromStdString(oneShort) + "\nz"), "\r\n" + oneShort);

    // One line longer than the limit by itself.
    const std::string huge(200000, 'x');
    const std::string cut = load(QByteArray::fromStdString(huge));
    EXPECT_EQ(cut.size(), lessons::kLessonTextLimit);
    // One line that is too long: its CR LF plus the first limit - 2 letters, exactly the limit in
    // all.
    EXPECT_EQ(cut, "\r\n" + huge.substr(0, lessons::kLessonTextLimit - 2));
}

TEST_F(LessonTextTest, HugeBinaryTextKeepsTheLessonResponsive) {
    // A megabyte of every byte value: the panel shows at most the limit and
    // the lesson still answers its close box.
    QByteArray binary;
    // 7919 is odd, so i * 7919 mod 256 runs through every byte value once in each 256 steps of i.
    for (int i = 0; i < (1 << 20); ++i) binary += char((i * 7919) & 0xFF);
    put_in_startup("lesson.txt", binary);
    std::size_t shownBytes = 0;
    // The condition is always true, so the close comes as soon as the test can send it, after the
    // panel's length is read.
    close_when([] { return true; }, [&shownBytes] { shownBytes = control_text(kPanel).size(); });
    const int code = gui::testing::run_main([] {
        gui::open_window(0, 0, 0, 795, 600, "Lesson", lessons::kLessonCentred);
        gui::create_control_list(gui::window_handle(0));
        gui::create_text_field(kPanel, 0, 0, 600, 400, "", lessons::TEXT_PANEL_FLAGS);
        lessons::load_lesson_text("lesson.txt", kPanel);
        // Unlike load(), this runs the event loop so that the close request has to be handled
        // after the large text is in.
        lessons::run_lesson_event_loop();
        lessons::end_lesson();
    });
    EXPECT_EQ(code, 0);
    EXPECT_GT(shownBytes, 0u);
    EXPECT_LE(shownBytes, lessons::kLessonTextLimit);
}

class ErrorBoxTest : public LessonTest {};

TEST_F(ErrorBoxTest, MissingLessonTextShowsTheBoxOverWhatWasBuiltThenEnds) {
    put_in_program_folder("lifefrog.png", picture_bytes("PNG", 300, 200, Qt::green));
    BoxSeen box;
    bool pictureShown = false, panelEmpty = false, windowDisabled = false;
    // The callback runs while the error box is open, so it sees the lesson as built up to that
    // point.
    answer_next_box(box, [&] {
        QWidget *pictureBox = gui::testing::control_widget(5);
        pictureShown = pictureBox && pictureBox->isVisible();
        panelEmpty = gui::testing::control_widget(kPanel) && control_text(kPanel).empty();
        // The window is disabled while the box is up.
        windowDisabled = !gui::testing::window_widget(0)->isEnabled();
        save_grab("frogcycle-missing-text");
    });
    EXPECT_EQ(gui::testing::run_main([] { lessons::run_picture_text_lesson(lessons::kFrogCycle); }), 0);
    EXPECT_TRUE(box.shown);
    EXPECT_EQ(box.title, "Error");
    EXPECT_EQ(box.text, "File for Reading cannot be opened.");
    EXPECT_TRUE(pictureShown);
    EXPECT_TRUE(panelEmpty);
    EXPECT_TRUE(windowDisabled);
    // Answering the box ends the lesson, and window 0 no longer exists.
    EXPECT_EQ(gui::testing::window_widget(0), nullptr);  // closed at the end
}

TEST_F(ErrorBoxTest, AFolderInPlaceOfTheLessonTextCannotBeRead) {
    // A folder with the text file's name exists but cannot be read as a file, and the lesson shows
    // the same box as for a missing file.
    ASSERT_TRUE(QDir(program_folder()).mkdir("greece.txt"));
    BoxSeen box;
    answer_next_box(box);
    const int code =
        gui::testing::run_main([] { lessons::run_picture_text_lesson(lessons::kAncientGreece); });
    // Removed right after the run, before any check, so later tests find the program folder
    // without it.
    QDir(program_folder()).rmdir("greece.txt");
    EXPECT_EQ(code, 0);
    EXPECT_EQ(box.text, "File for Reading cannot be opened.");
}

TEST_F(ErrorBoxTest, NoWebViewShowsTheBoxAndBuildsNothingMore) {
    // The test expects both lessons to reach their web-view error box while QM_NO_WEB_VIEW is set.
    qputenv("QM_NO_WEB_VIEW", "1");
    const struct {
        const char *name;
        void (*lesson)();
    } lessonsWithPages[] = {{"bmilesson", lessons::run_bmi_lesson},
                            {"sonataform", lessons::run_sonata_lesson}};
    for (const auto &l : lessonsWithPages) {
        BoxSeen box;
        bool builtMore = true;
        int music = 0;
        answer_next_box(box, [&] {
            // The sonata lesson creates its web view before init_music, the scroll area (6) and
            // the splitter (66), so after the failure none of them exist.
            builtMore = gui::testing::control_widget(6) || gui::testing::control_widget(66);
            music = gui::current_music();
        });
        EXPECT_EQ(gui::testing::run_main(l.lesson), 0) << l.name;
        EXPECT_EQ(box.title, "Error") << l.name;
        EXPECT_EQ(box.text, "ATL.dll not found") << l.name;
        EXPECT_FALSE(builtMore) << l.name;
        EXPECT_EQ(music, -1) << l.name << ": no music set up";
    }
    // Unset so that later tests in the same process get a web view again.
    qunsetenv("QM_NO_WEB_VIEW");
}

class PagePathTest : public LessonTest {};

TEST_F(PagePathTest, PageIsInTheCurrentDirectory) {
    // The page path is the current directory's canonical path joined with the name.
    EXPECT_EQ(lessons::local_page_path("fatchild.html"),
              QDir(startup_dir()).canonicalPath().toStdString() + "/fatchild.html");
    // ASSERT because the check below only holds at the root, where the path has no doubled slash.
    ASSERT_TRUE(QDir::setCurrent("/"));
    EXPECT_EQ(lessons::local_page_path("fatchild.html"), "/fatchild.html");
}

}  // namespace

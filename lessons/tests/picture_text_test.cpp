// frogcycle and ancientgreece: picture and lesson text from the program
// folder, whatever the start-up directory; the window kept on top.
#include <QFont>
#include <QWidget>

#include "lesson_fixture.h"
#include "picture_text_lesson.h"
#include "gui/testing.h"

using namespace lessons_test;

namespace {

// Adds nothing to LessonTest; the start-up directory and the program folder it prepares are the
// fixtures.
class PictureTextTest : public LessonTest {};

// Runs one pass per data set, each in its own window. The expected picture box and panel
// geometries are fixed per set, whatever size the picture file has.
TEST_F(PictureTextTest, BothDataSetsReadTheirFilesFromTheProgramFolder) {
    const struct {
        const lessons::PictureTextLesson *lesson;
        QRect pictureBox, panel;
    } sets[] = {{&lessons::kFrogCycle, QRect(0, 0, 795, 371), QRect(350, 0, 440, 570)},
                {&lessons::kAncientGreece, QRect(0, 0, 795, 475), QRect(0, 460, 795, 110)}};
    for (const auto &set : sets) {
        const QString title = set.lesson->title;
        // Same names in the start-up directory with other contents: never read.
        put_in_startup(set.lesson->lessonTextFile, "wrong folder");
        // The picture is 900 × 500, larger than either box, yet the expected box geometry stays
        // the same.
        put_in_program_folder(set.lesson->pictureFile, picture_bytes("PNG", 900, 500, Qt::cyan));
        // The same text serves both sets. The panel shows it after a leading line break, and
        // control_text gives its line ends back as CR LF.
        put_in_program_folder(set.lesson->lessonTextFile, "Tadpoles\r\nbecome frogs.");
        QRect pictureBox, panel;
        std::string text;
        bool onTop = false, pictureShown = false;
        int innerWidth = 0, innerHeight = 0;
        QString shownTitle, panelFont;
        // Ready as soon as window 0 is visible, since close_when also waits for the lesson to sit
        // idle in its event loop.
        close_when([] { return gui::testing::window_widget(0)->isVisible(); },
                   [&] {
                       QWidget *window = gui::testing::window_widget(0);
                       shownTitle = window->windowTitle();
                       onTop = window->windowFlags() & Qt::WindowStaysOnTopHint;
                       // An inner area of 795 × 600 is expected for both sets.
                       innerWidth = gui::window_inner_width(0);
                       innerHeight = gui::window_inner_height(0);
                       pictureBox = gui::testing::control_widget(5)->geometry();
                       pictureShown = gui::picture_handle(5) != 0;
                       panel = gui::testing::control_widget(2)->geometry();
                       panelFont = gui::testing::control_widget(2)->font().family();
                       text = control_text(2);
                       // For a pictureFile such as lifefrog.png, "%1-fixture" gives
                       // lifefrog.png-fixture. Dropping ".png" leaves lifefrog-fixture, which is
                       // saved as lesson-lifefrog-fixture.png.
                       save_grab(QString("%1-fixture").arg(set.lesson->pictureFile).replace(".png", ""));
                   });
        EXPECT_EQ(gui::testing::run_main([&set] { lessons::run_picture_text_lesson(*set.lesson); }), 0);
        EXPECT_EQ(shownTitle, title);
        EXPECT_TRUE(onTop) << title.toStdString();
        EXPECT_EQ(innerWidth, 795);
        EXPECT_EQ(innerHeight, 600);
        EXPECT_EQ(pictureBox, set.pictureBox) << title.toStdString();
        EXPECT_TRUE(pictureShown);
        EXPECT_EQ(panel, set.panel) << title.toStdString();
        EXPECT_EQ(panelFont, "Arial");
        EXPECT_EQ(text, "\r\nTadpoles\r\nbecome frogs.");
    }
}

// The picture file exists but holds no image, so the box is made with no picture while the text
// still loads. The ready check is always true, so the look runs once the lesson first waits for
// input.
TEST_F(PictureTextTest, AMissingPictureLeavesTheBoxEmptyAndTheLessonGoesOn) {
    put_in_program_folder("lifefrog.png", "not a picture at all");
    put_in_program_folder("lifefrog.txt", "Eggs");
    bool pictureEmpty = false;
    std::string text;
    close_when([] { return true; },
               [&] {
                   pictureEmpty = gui::picture_handle(5) == 0 && gui::testing::control_widget(5) != nullptr;
                   text = control_text(2);
               });
    EXPECT_EQ(gui::testing::run_main([] { lessons::run_picture_text_lesson(lessons::kFrogCycle); }), 0);
    EXPECT_TRUE(pictureEmpty);
    EXPECT_EQ(text, "\r\nEggs");
}

}  // namespace

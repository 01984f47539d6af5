// The lesson window of each kind of lesson: title, placement, kept on top,
// fixed size without minimise or maximise box, and the lessons' icon.
#include <QApplication>
#include <QDir>
#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include "bmi_lesson.h"
#include "gallery_lesson.h"
#include "label_quiz.h"
#include "lesson_fixture.h"
#include "music_lessons.h"
#include "picture_text_lesson.h"
#include "gui/testing.h"

using namespace lessons_test;

namespace {

class LessonWindowTest : public LessonTest {};

TEST_F(LessonWindowTest, TitlePlacementAndTopmostPerLesson) {
    const struct {
        const char *title;
        std::function<void()> main;
        const char *textInStartup;  // a text the lesson reads before its first picture
        const char *textInProgramFolder;
        bool centred, onTop;
        int lastControl;  // built last: once it exists the window is complete
    } windows[] = {
        {"Life Cycle of Frogs", [] { lessons::run_picture_text_lesson(lessons::kFrogCycle); }, nullptr,
         "lifefrog.txt", true, true, 2},
        {"Memorize the Parts of a Flower", lessons::run_flower_quiz, nullptr, "flower3.txt", true, true, 2},
        {"Metamorphic Rocks", [] { lessons::run_gallery_lesson(lessons::kMetamorphicRocks); }, "schist.txt",
         "gneiss.txt", true, false, 8},
        {"Analyzing Children's Sheet Music", lessons::run_sheet_music_lesson, "childsheet2.txt", nullptr,
         false, false, 4},
        {"BMI Score -- Helping the Overweight Child", lessons::run_bmi_lesson, nullptr, nullptr, false, false,
         66},
    };
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    for (const auto &w : windows) {
        if (w.textInStartup) put_in_startup(w.textInStartup, "text");
        if (w.textInProgramFolder) put_in_program_folder(w.textInProgramFolder, "text");
        QDir::setCurrent(startup_dir());
        QString title;
        QRect frame;
        QSize inner, minimum, maximum;
        Qt::WindowFlags flags;
        bool iconSet = false;
        // Look only once the lesson has built everything: the topmost placement
        // follows the window's opening, and a loaded machine may run the check
        // in between.
        const int last = w.lastControl;
        close_when([last] { return gui::testing::window_widget(0) && gui::testing::control_widget(last); },
                   [&] {
                       QWidget *window = gui::testing::window_widget(0);
                       title = window->windowTitle();
                       frame = window->frameGeometry();
                       inner = window->size();
                       minimum = window->minimumSize();
                       maximum = window->maximumSize();
                       flags = window->windowFlags();
                       iconSet = !QApplication::windowIcon().isNull();
                   });
        EXPECT_EQ(gui::testing::run_main(w.main), 0) << w.title;
        EXPECT_EQ(title, w.title);
        EXPECT_EQ(inner, QSize(795, 600)) << w.title;
        EXPECT_EQ(minimum, inner) << w.title << ": fixed size";
        EXPECT_EQ(maximum, inner) << w.title << ": fixed size";
        EXPECT_FALSE(flags & Qt::WindowMinimizeButtonHint) << w.title;
        EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint) << w.title;
        EXPECT_EQ(bool(flags & Qt::WindowStaysOnTopHint), w.onTop) << w.title;
        if (w.centred) EXPECT_LE((frame.center() - screen.center()).manhattanLength(), 2) << w.title;
        else EXPECT_EQ(frame.topLeft(), screen.topLeft()) << w.title;
        EXPECT_TRUE(iconSet) << w.title;
    }
}

}  // namespace

// bmilesson: the page from the start-up directory, the picture from the
// program folder, and the splitter's first layout.
#include <QDir>
#include <QScrollArea>
#include <QUrl>
#include <QVariant>
#include <QWidget>

#include "bmi_lesson.h"
#include "lesson_fixture.h"
#include "gui/testing.h"

using namespace lessons_test;

namespace {

class BmiLessonTest : public LessonTest {};

// The lesson is closed as soon as the splitter, control 66, exists. Just before that, the callback
// records where the scroll area (6) and web view (2) sit in window 0, what the scroll area holds,
// the page's file, whether picture 5 loaded and the stay-on-top flag.
TEST_F(BmiLessonTest, PanesStartAt272And271AndFilesComeFromTheirFolders) {
    put_in_startup("fatchild.html", "<html><body><p>Body mass index</p></body></html>");
    put_in_program_folder("overweight.png", picture_bytes("PNG", 900, 600, Qt::yellow));
    QRect top, bottom;
    QSize inner;
    QString page;
    // topmost starts true, so if the callback never ran, the EXPECT_FALSE at the end fails rather
    // than passing by default.
    bool pictureShown = false, topmost = true;
    close_when([] { return gui::testing::control_widget(66) != nullptr; },
               [&] {
                   QWidget *scroll = gui::testing::control_widget(6);
                   QWidget *web = gui::testing::control_widget(2);
                   top = QRect(scroll->mapTo(gui::testing::window_widget(0), QPoint(0, 0)), scroll->size());
                   bottom = QRect(web->mapTo(gui::testing::window_widget(0), QPoint(0, 0)), web->size());
                   // If control 6 is not a QScrollArea or holds no widget, inner stays an empty
                   // QSize and the size check fails.
                   if (auto *area = qobject_cast<QScrollArea *>(scroll); area && area->widget())
                       inner = area->widget()->size();
                   page = web->property("url").toUrl().toLocalFile();
                   pictureShown = gui::picture_handle(5) != 0;
                   topmost = gui::testing::window_widget(0)->windowFlags() & Qt::WindowStaysOnTopHint;
                   save_grab("bmilesson-fixture");
               });
    EXPECT_EQ(gui::testing::run_main(lessons::run_bmi_lesson), 0);
    // From y = 10 to 560 the two panes take 272 and 271 pixels and leave 7 between them, so the
    // web view starts at 10 + 272 + 7 = 289.
    EXPECT_EQ(top, QRect(10, 10, 775, 272));
    EXPECT_EQ(bottom, QRect(10, 289, 775, 271));
    // Compared with the canonical path, so a start-up directory reached through a symbolic link
    // still matches the page's file path.
    EXPECT_EQ(page, QDir(startup_dir()).canonicalPath() + "/fatchild.html");
    EXPECT_EQ(inner, QSize(800, 460));  // whatever the picture's size (900 x 600)
    EXPECT_TRUE(pictureShown);
    EXPECT_FALSE(topmost);
}

}  // namespace

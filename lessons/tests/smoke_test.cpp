// Each real program over the real install folder's data: it builds its
// window, runs until closed, and a grab of the window is saved to look at.
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include "bmi_lesson.h"
#include "gallery_lesson.h"
#include "label_quiz.h"
#include "lesson_fixture.h"
#include "music_lessons.h"
#include "picture_text_lesson.h"
#include "testing.h"

using namespace lessons_test;

namespace {

struct Program {
    const char *name;
    std::function<void()> main;
    const char *dataFile;  // one file that shows the data has landed
};

const Program kPrograms[] = {
    {"frogcycle", [] { lessons::run_picture_text_lesson(lessons::kFrogCycle); }, "lifefrog.txt"},
    {"ancientgreece", [] { lessons::run_picture_text_lesson(lessons::kAncientGreece); }, "greece.txt"},
    {"bmilesson", lessons::run_bmi_lesson, "fatchild.html"},
    {"flowerparts", lessons::run_flower_quiz, "flower3.txt"},
    {"stargazers", [] { lessons::run_gallery_lesson(lessons::kStargazers); }, "sagan.txt"},
    {"igneousrocks", [] { lessons::run_gallery_lesson(lessons::kIgneousRocks); }, "granite.txt"},
    {"labpioneers", [] { lessons::run_gallery_lesson(lessons::kLabPioneers); }, "scheele.txt"},
    {"metamorphicrocks", [] { lessons::run_gallery_lesson(lessons::kMetamorphicRocks); }, "gneiss.txt"},
    {"planets", [] { lessons::run_gallery_lesson(lessons::kPlanets); }, "pluto.txt"},
    {"lifescientists", [] { lessons::run_gallery_lesson(lessons::kLifeScientists); }, "watson.txt"},
    {"earthscientists", [] { lessons::run_gallery_lesson(lessons::kEarthScientists); }, "Wegener.txt"},
    {"sheetmusic", lessons::run_sheet_music_lesson, "childsheet2.txt"},
    {"sonataform", lessons::run_sonata_lesson, "sonotaform.html"},
};

void PrintTo(const Program &program, std::ostream *out) {
    *out << program.name;
}

class RealDataTest : public LessonTest, public ::testing::WithParamInterface<Program> {};

TEST_P(RealDataTest, RunsOverTheInstallFolderAndIsGrabbed) {
    const Program &program = GetParam();
    const QDir suite(LESSONS_SUITE_DIR);
    if (!QFile::exists(suite.filePath(program.dataFile)))
        GTEST_SKIP() << "the lesson data is not in " << LESSONS_SUITE_DIR << " yet";
    // The install folder's files stand in the program folder too, and the
    // lesson starts in the install folder, as when started from there.
    for (const QFileInfo &file : suite.entryInfoList(QDir::Files))
        QFile::link(file.absoluteFilePath(), QDir(program_folder()).filePath(file.fileName()));
    ASSERT_TRUE(QDir::setCurrent(suite.path()));

    bool boxShown = false;
    gui::testing::when_modal_box_opens([&boxShown](QMessageBox *) {
        boxShown = true;
        gui::testing::click_message_box_ok();
    });
    const QString name = program.name;
    gui::testing::after(800, [name] {  // time for a page to render
        save_grab(name);
        gui::testing::request_close(0);
    });
    EXPECT_EQ(gui::testing::run_main(program.main), 0);
    EXPECT_FALSE(boxShown) << "a message box came up";
}

INSTANTIATE_TEST_SUITE_P(Lessons, RealDataTest, ::testing::ValuesIn(kPrograms),
                         [](const ::testing::TestParamInfo<Program> &info) {
                             return std::string(info.param.name);
                         });

}  // namespace

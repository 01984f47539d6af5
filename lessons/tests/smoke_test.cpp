// Each real program over the real install folder's data: it builds its
// window, runs until closed, and a grab of the window is saved to look at.
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <vector>

#include "bmi_lesson.h"
#include "gallery_lesson.h"
#include "label_quiz.h"
#include "lesson_fixture.h"
#include "music_lessons.h"
#include "picture_text_lesson.h"
#include "gui/testing.h"

using namespace lessons_test;

namespace {

struct Program {
    const char *name;
    std::function<void()> main;
    const char *dataFile;  // one file that shows the data has landed
    const lessons::GalleryItemTable *gallery = nullptr;
};

// The picture numbers a lesson loads: 5, or in a gallery 3, 7, 11, ...
std::vector<int> picture_numbers(const Program &program) {
    if (!program.gallery) return {5};
    std::vector<int> numbers;
    for (std::size_t k = 0; k < program.gallery->itemCount; ++k) numbers.push_back(4 * int(k) + 3);
    return numbers;
}

const Program kPrograms[] = {
    {"frogcycle", [] { lessons::run_picture_text_lesson(lessons::kFrogCycle); }, "lifefrog.txt"},
    {"ancientgreece", [] { lessons::run_picture_text_lesson(lessons::kAncientGreece); }, "greece.txt"},
    {"bmilesson", lessons::run_bmi_lesson, "fatchild.html"},
    {"flowerparts", lessons::run_flower_quiz, "flower3.txt"},
    {"stargazers", [] { lessons::run_gallery_lesson(lessons::kStargazers); }, "sagan.txt",
     &lessons::kStargazers},
    {"igneousrocks", [] { lessons::run_gallery_lesson(lessons::kIgneousRocks); }, "granite.txt",
     &lessons::kIgneousRocks},
    {"labpioneers", [] { lessons::run_gallery_lesson(lessons::kLabPioneers); }, "scheele.txt",
     &lessons::kLabPioneers},
    {"metamorphicrocks", [] { lessons::run_gallery_lesson(lessons::kMetamorphicRocks); }, "gneiss.txt",
     &lessons::kMetamorphicRocks},
    {"planets", [] { lessons::run_gallery_lesson(lessons::kPlanets); }, "pluto.txt", &lessons::kPlanets},
    {"lifescientists", [] { lessons::run_gallery_lesson(lessons::kLifeScientists); }, "watson.txt",
     &lessons::kLifeScientists},
    {"earthscientists", [] { lessons::run_gallery_lesson(lessons::kEarthScientists); }, "Wegener.txt",
     &lessons::kEarthScientists},
    {"sheetmusic", lessons::run_sheet_music_lesson, "childsheet2.txt"},
    {"sonataform", lessons::run_sonata_lesson, "sonotaform.html"},
};

void PrintTo(const Program &program, std::ostream *out) { *out << program.name; }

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
    // Time for the window to paint, and for a page to load and render.
    const bool hasPage = name == "bmilesson" || name == "sonataform";
    const std::vector<int> pictures = picture_numbers(program);
    std::vector<int> missing;
    gui::testing::after(hasPage ? 3000 : 500, [name, pictures, &missing] {
        for (int picture : pictures)
            if (!gui::picture_handle(picture)) missing.push_back(picture);
        save_grab(name);
        gui::testing::request_close(0);
    });
    EXPECT_EQ(gui::testing::run_main(program.main), 0);
    EXPECT_FALSE(boxShown) << "a message box came up";
    EXPECT_TRUE(missing.empty()) << "pictures that did not load: " << ::testing::PrintToString(missing);
}

INSTANTIATE_TEST_SUITE_P(Lessons, RealDataTest, ::testing::ValuesIn(kPrograms),
                         [](const ::testing::TestParamInfo<Program> &info) {
                             return std::string(info.param.name);
                         });

}  // namespace

namespace {

// The built program files themselves: each starts from the install folder
// and is still running, its window up, a moment later.
class ProgramFileTest : public ::testing::TestWithParam<Program> {};

TEST_P(ProgramFileTest, StartsAndKeepsRunning) {
    const Program &program = GetParam();
    const QDir suite(LESSONS_SUITE_DIR);
    if (!QFile::exists(suite.filePath(program.dataFile)))
        GTEST_SKIP() << "the lesson data is not in " << LESSONS_SUITE_DIR << " yet";
    QProcess process;
    process.setWorkingDirectory(suite.path());
    process.setProgram(suite.filePath(program.name));
    process.setProcessChannelMode(QProcess::ForwardedErrorChannel);
    process.start();
    ASSERT_TRUE(process.waitForStarted(5000)) << program.name;
    EXPECT_FALSE(process.waitForFinished(1500))
        << program.name << " ended early with code " << process.exitCode();
    process.kill();
    process.waitForFinished(5000);
}

INSTANTIATE_TEST_SUITE_P(Lessons, ProgramFileTest, ::testing::ValuesIn(kPrograms),
                         [](const ::testing::TestParamInfo<Program> &info) {
                             return std::string(info.param.name);
                         });

}  // namespace

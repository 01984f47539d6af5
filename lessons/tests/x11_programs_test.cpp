// The lesson programs as processes of their own under a real X server with
// a window manager (run through tools/with-x11.sh): each starts from the
// install folder, is closed with its close box and ends with exit code 0;
// and the start-up error box of the lessons kept on top comes up in front of
// the lesson window that owns it.
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include "x11test/desktop_test.h"

using x11test::Desktop;
using x11test::ProgramProcess;

namespace {

const QStringList kQuietMusic = {"QM_AUDIO_DRIVER=file", "QM_AUDIO_FILE=/dev/null"};

using LessonX11 = x11test::DesktopTest;

struct Lesson {
    const char *program;
    bool hasPage;  // a web page that takes a while to come up
};

void PrintTo(const Lesson &lesson, std::ostream *out) { *out << lesson.program; }

const Lesson kLessons[] = {
    {"frogcycle", false},  {"ancientgreece", false},  {"bmilesson", true},        {"flowerparts", false},
    {"stargazers", false}, {"igneousrocks", false},   {"labpioneers", false},     {"metamorphicrocks", false},
    {"planets", false},    {"lifescientists", false}, {"earthscientists", false}, {"sheetmusic", false},
    {"sonataform", true},
};

class EveryLesson : public LessonX11, public ::testing::WithParamInterface<Lesson> {};

TEST_P(EveryLesson, ClosedWithItsCloseBoxEndsWithCodeZero) {
    const Lesson &lesson = GetParam();
    const QDir suite(LESSONS_SUITE_DIR);
    ProgramProcess program(suite.filePath(lesson.program), suite.path(), kQuietMusic);
    ASSERT_TRUE(program.started());
    std::vector<x11test::Window> windows;
    ASSERT_TRUE(
        Desktop::wait_until([&] { return !(windows = desktop_.windows_of(program.pid())).empty(); }, 20000))
        << "no window; the program " << program.how_it_ended().toStdString();
    // Time to build the rest (and for a page to load): no box may come up.
    Desktop::wait_until([] { return false; }, lesson.hasPage ? 2500 : 500);
    windows = desktop_.windows_of(program.pid());
    ASSERT_EQ(windows.size(), 1u) << "more than the lesson window: "
                                  << desktop_.title(windows.back()).toStdString();
    desktop_.request_close(windows.front());
    ASSERT_TRUE(program.wait_for_end(15000)) << lesson.program << " did not end when closed";
    EXPECT_EQ(program.exit_code(), 0) << program.how_it_ended().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Lessons, EveryLesson, ::testing::ValuesIn(kLessons),
                         [](const auto &info) { return std::string(info.param.program); });

// ---- The error box over a lesson kept on top ------------------------------------------

struct KeptOnTop {
    const char *program;
    const char *picture;   // shown behind the box
    const char *textFile;  // missing: the error box comes up
};

void PrintTo(const KeptOnTop &lesson, std::ostream *out) { *out << lesson.program; }

class MissingText : public LessonX11, public ::testing::WithParamInterface<KeptOnTop> {};

TEST_P(MissingText, ErrorBoxIsOwnedByTheLessonAndInFrontOfIt) {
    const KeptOnTop &lesson = GetParam();
    // The program and its picture in a folder of their own, without the
    // lesson text: the program looks for its files beside itself.
    const QDir suite(LESSONS_SUITE_DIR);
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QDir here(folder.path());
    ASSERT_TRUE(QFile::copy(suite.filePath(lesson.program), here.filePath(lesson.program)));
    ASSERT_TRUE(QFile::copy(suite.filePath(lesson.picture), here.filePath(lesson.picture)));
    ASSERT_FALSE(here.exists(lesson.textFile));

    ProgramProcess program(here.filePath(lesson.program), here.path(), kQuietMusic);
    ASSERT_TRUE(program.started());
    x11test::Window box = 0;
    ASSERT_TRUE(
        Desktop::wait_until([&] { return (box = desktop_.find_window(program.pid(), "Error")) != 0; }, 20000))
        << "no error box; the program " << program.how_it_ended().toStdString();
    x11test::Window lessonWindow = 0;
    for (x11test::Window w : desktop_.windows_of(program.pid()))
        if (w != box) lessonWindow = w;
    ASSERT_NE(lessonWindow, 0u);

    Desktop::wait_until([] { return false; }, 300);  // let both paint
    QDir().mkpath(LESSONS_GRABS_DIR);
    desktop_.save_screen(
        QDir(LESSONS_GRABS_DIR).filePath(QStringLiteral("lesson-x11-error-box-%1.png").arg(lesson.program)));
    EXPECT_EQ(desktop_.transient_for(box), lessonWindow);
    EXPECT_TRUE(desktop_.above(box, lessonWindow)) << "the box is behind the lesson window";

    ASSERT_TRUE(desktop_.press_key_in(box, x11test::kReturn));
    ASSERT_TRUE(program.wait_for_end(10000)) << "OK did not end the program";
    EXPECT_EQ(program.exit_code(), 0) << program.how_it_ended().toStdString();
}

INSTANTIATE_TEST_SUITE_P(Lessons, MissingText,
                         ::testing::Values(KeptOnTop{"frogcycle", "lifefrog.png", "lifefrog.txt"},
                                           KeptOnTop{"ancientgreece", "greece.png", "greece.txt"},
                                           KeptOnTop{"flowerparts", "flower3.png", "flower3.txt"}),
                         [](const auto &info) { return std::string(info.param.program); });

}  // namespace

// sheetmusic and sonataform: which music is current and playing after each
// click, and where the music files are looked up.
#include <QDir>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QWidget>

#include "lesson_fixture.h"
#include "music_lessons.h"
#include "gui/testing.h"
#include "gui/user_script.h"

using namespace lessons_test;

namespace {

struct MusicState {
    int current = -2;
    std::vector<int> playing;  // every music number from 15 to 23 that plays
};

MusicState music_state() {
    MusicState state;
    state.current = gui::current_music();
    for (int music = 15; music <= 23; ++music)
        if (gui::music_playing(music)) state.playing.push_back(music);
    return state;
}

class MusicLessonTest : public LessonTest {
protected:
    void SetUp() override {
        LessonTest::SetUp();
        if (QDir("/usr/share/sounds/sf2").entryList({"*.sf2"}).isEmpty())
            GTEST_SKIP() << "no music playback here (no soundfont)";
    }
};

TEST_F(MusicLessonTest, SonataExcerptsStopEachOtherAndStartAnew) {
    put_in_startup("sonotaform.html", "<html><body>Sonata form</body></html>");
    for (char letter = 'a'; letter <= 'i'; ++letter)
        if (letter != 'c')  // "Play Second Subject" has no file
            put_in_startup(QString("tavrin40%1.mid").arg(letter), long_midi());
    put_in_program_folder("tavrin.jpg", picture_bytes("JPEG", 300, 350, Qt::lightGray));

    std::vector<MusicState> states;
    // Exposition, Principal Subject, Principal Subject again, Second Subject
    // (no file), then Exposition once more.
    const std::vector<int> clicks = {13, 9, 9, 11, 13};
    gui::testing::UserScript user;
    user.pause(100);
    for (int button : clicks)
        user.then("note the music", [&states] { states.push_back(music_state()); })
            .then("click " + std::to_string(button), [button] { gui::testing::click_control(button); })
            .pause(150);
    user.then("note the music and close", [&states] {
        states.push_back(music_state());
        save_grab("sonataform-fixture");
        gui::testing::request_close(0);
    });
    EXPECT_EQ(gui::testing::run_main(lessons::run_sonata_lesson, user), 0);
    EXPECT_EQ(user.failure(), "");

    ASSERT_EQ(states.size(), clicks.size() + 1);
    const struct {
        int current;
        std::vector<int> playing;
    } expected[] = {
        {23, {}},    // before any click: the last loaded, not playing
        {19, {19}},  // Exposition
        {15, {15}},  // Principal Subject stops it
        {15, {15}},  // and again, anew
        {15, {}},    // Second Subject: stops, plays nothing
        {19, {19}},
    };
    for (std::size_t i = 0; i < states.size(); ++i) {
        EXPECT_EQ(states[i].current, expected[i].current) << "after click " << i;
        EXPECT_EQ(states[i].playing, expected[i].playing) << "after click " << i;
    }
}

TEST_F(MusicLessonTest, SheetMusicSongPlaysOnceFromTheStartUpDirectory) {
    put_in_startup("spider.midi", long_midi());
    put_in_startup("childsheet2.txt", "Read the score.");
    put_in_program_folder("childsheet.png", picture_bytes("PNG", 600, 650, Qt::white));
    std::vector<MusicState> states;
    std::string text;
    bool pictureShown = false;
    gui::testing::UserScript user;
    user.pause(100)
        .then("note the music", [&] { states.push_back(music_state()); })
        .then("click twice in quick succession",
              [] {
                  gui::testing::click_control(9);
                  gui::testing::click_control(9);
              })
        .pause(150)
        .then("note the music and close", [&] {
            states.push_back(music_state());
            text = control_text(2);
            pictureShown = gui::picture_handle(5) != 0;
            save_grab("sheetmusic-fixture");
            gui::testing::request_close(0);
        });
    EXPECT_EQ(gui::testing::run_main(lessons::run_sheet_music_lesson, user), 0);
    EXPECT_EQ(user.failure(), "");
    ASSERT_EQ(states.size(), 2u);
    EXPECT_EQ(states[0].current, 15);
    EXPECT_TRUE(states[0].playing.empty());
    EXPECT_EQ(states[1].playing, std::vector<int>({15}));
    EXPECT_EQ(text, "\r\nRead the score.");
    EXPECT_TRUE(pictureShown);
}

// Every button shows its whole caption on one line (a push button does not
// wrap it) and stays clear of its neighbours: sheetmusic's inside the window,
// sonataform's left of the picture at x = 370 in their scroll area.
struct ButtonLayout {
    const char *lesson;
    std::function<void()> run;
    std::vector<int> buttons;
    int rightLimit;
};

class ButtonCaptionTest : public LessonTest, public ::testing::WithParamInterface<ButtonLayout> {};

TEST_P(ButtonCaptionTest, CaptionsFitTheirButtons) {
    put_in_startup("spider.midi", long_midi());
    put_in_startup("childsheet2.txt", "Read the score.");
    put_in_startup("sonotaform.html", "<html><body>Sonata form</body></html>");
    const ButtonLayout &layout = GetParam();
    struct Seen {
        QString caption;
        int width = 0, needed = 0, right = 0;
    };
    std::vector<Seen> seen;
    close_when(
        [&layout] { return gui::testing::control_widget(layout.buttons.back()) != nullptr; },
        [&] {
            for (int control : layout.buttons) {
                auto *button = qobject_cast<QPushButton *>(gui::testing::control_widget(control));
                ASSERT_NE(button, nullptr) << control;
                // The caption takes its advance between the style's
                // margins (left-aligned) or the button's size hint.
                QStyleOptionButton option;
                option.initFrom(button);
                const int margin = button->style()->pixelMetric(QStyle::PM_ButtonMargin, &option, button);
                const int needed =
                    std::max(button->sizeHint().width(),
                             button->fontMetrics().horizontalAdvance(button->text()) + 2 * margin);
                seen.push_back({button->text(), button->width(), needed, button->geometry().right() + 1});
            }
            // The whole inner area, the buttons scrolled out of view included.
            gui::testing::control_widget(layout.buttons.back())
                ->parentWidget()
                ->grab()
                .save(QDir(grabs_dir()).filePath(QString("lesson-%1-buttons.png").arg(layout.lesson)));
        });
    EXPECT_EQ(gui::testing::run_main(layout.run), 0);
    ASSERT_EQ(seen.size(), layout.buttons.size());
    for (const Seen &button : seen) {
        EXPECT_GE(button.width, button.needed) << button.caption.toStdString() << " is cut off";
        EXPECT_LE(button.right, layout.rightLimit) << button.caption.toStdString();
    }
}

void PrintTo(const ButtonLayout &layout, std::ostream *out) { *out << layout.lesson; }

INSTANTIATE_TEST_SUITE_P(
    MusicLessons, ButtonCaptionTest,
    ::testing::Values(
        ButtonLayout{"sheetmusic", lessons::run_sheet_music_lesson, {9}, 795},
        ButtonLayout{"sonataform", lessons::run_sonata_lesson, {9, 10, 11, 12, 13, 14, 15, 16, 17}, 370}),
    [](const ::testing::TestParamInfo<ButtonLayout> &info) { return std::string(info.param.lesson); });

}  // namespace

// Damaged data files: a lesson never crashes on them; a picture that cannot
// be decoded stays empty, a song that cannot be read stays silent, and the
// rest of the lesson works.
#include <QDir>

#include "lesson_fixture.h"
#include "music_lessons.h"
#include "picture_text_lesson.h"
#include "gui/testing.h"
#include "gui/user_script.h"

using namespace lessons_test;

namespace {

// One damaged file: a name for failure messages, its bytes, and whether a picture decoder may
// still get an image out of it.
struct BrokenFile {
    const char *name;
    QByteArray bytes;
    bool mayDecode;  // a truncated picture may still show its first rows
};

// Keeps the leading share of the bytes, rounded down: half of a 1,001-byte file keeps 500.
QByteArray truncated(const QByteArray &bytes, double share) { return bytes.left(int(bytes.size() * share)); }

class BrokenFilesTest : public LessonTest {};

TEST_F(BrokenFilesTest, BrokenPicturesLeaveTheBoxEmptyAndTheTextLoads) {
    const QByteArray png = picture_bytes("PNG", 400, 300, Qt::red);
    QByteArray badChecksum = png;
    // XOR with 0x5A flips bits of byte 40, which lies after the 33 bytes of PNG signature and
    // header chunk, so the header still reads and some rows may decode.
    badChecksum[40] = char(badChecksum[40] ^ 0x5A);
    QByteArray hugeSize = png;  // width of 2^31 - 1 pixels in the header
    // Bytes 16 to 19 are the big-endian width field of the PNG header chunk, after the 8-byte
    // signature and the chunk's length and type.
    hugeSize.replace(16, 4, QByteArray::fromHex("7fffffff"));
    const BrokenFile pictures[] = {
        {"empty file", QByteArray(), false},
        {"text under a picture's name", "just some words", false},
        {"PNG signature only", png.left(8), false},
        {"PNG cut in half", truncated(png, 0.5), true},
        {"PNG with a damaged byte", badChecksum, true},
        {"PNG claiming a huge width", hugeSize, false},
        {"a megabyte of zeros", QByteArray(1 << 20, '\0'), false},
    };
    // Every case writes both files again before its run, so no case sees the previous case's
    // picture.
    for (const BrokenFile &broken : pictures) {
        put_in_program_folder("lifefrog.png", broken.bytes);
        put_in_program_folder("lifefrog.txt", "Eggs hatch.");
        // decoded starts true, so a case that must not decode fails if the callback never runs.
        bool decoded = true;
        std::string text;
        close_when([] { return true; },
                   [&] {
                       decoded = gui::picture_handle(5) != 0;
                       text = control_text(2);
                   });
        EXPECT_EQ(gui::testing::run_main([] { lessons::run_picture_text_lesson(lessons::kFrogCycle); }), 0)
            << broken.name;
        // For cases that may decode, only the exit code and the text are checked.
        if (!broken.mayDecode) EXPECT_FALSE(decoded) << broken.name;
        // The panel puts a CR LF before each line, so one line shows as CR LF plus the line.
        EXPECT_EQ(text, "\r\nEggs hatch.") << broken.name;
    }
}

TEST_F(BrokenFilesTest, BrokenSongsStaySilent) {
    // Without a soundfont, music_playing could be false for any song, so the test could not tell a
    // broken file from a silent player.
    if (QDir("/usr/share/sounds/sf2").entryList({"*.sf2"}).isEmpty())
        GTEST_SKIP() << "no music playback here (no soundfont)";
    const QByteArray midi = long_midi();
    QByteArray hugeTrack = midi;  // a track length far beyond the file
    // A MIDI header chunk takes 14 bytes, so bytes 14 to 17 are the first track's type and bytes
    // 18 to 21 its length.
    hugeTrack.replace(18, 4, QByteArray::fromHex("7ffffff0"));
    const BrokenFile songs[] = {
        {"empty file", QByteArray(), false},
        {"text under a song's name", "la la la", false},
        {"header only", midi.left(14), false},
        {"track length beyond the file", hugeTrack, false},
        {"a megabyte of 0xFF", QByteArray(1 << 20, '\xff'), false},
    };
    for (const BrokenFile &broken : songs) {
        put_in_startup("spider.midi", broken.bytes);
        put_in_startup("childsheet2.txt", "Listen.");
        // The sheet-music lesson reads its song and text from the directory current at start-up,
        // so that must be where the files were put.
        QDir::setCurrent(startup_dir());
        bool playing = true;
        gui::testing::UserScript user;
        // The script waits for the window, clicks Play (control 9), then gives the song 150 ms
        // before asking whether song 15 plays.
        user.pause(50)
            .then("play the song", [] { gui::testing::click_control(9); })
            .pause(150)
            .then("listen and close", [&playing] {
                playing = gui::music_playing(15);
                gui::testing::request_close(0);
            });
        EXPECT_EQ(gui::testing::run_main(lessons::run_sheet_music_lesson, user), 0) << broken.name;
        EXPECT_EQ(user.failure(), "") << broken.name;
        // playing starts true, so a script that never reached its last step also fails here.
        EXPECT_FALSE(playing) << broken.name;
    }
}

}  // namespace

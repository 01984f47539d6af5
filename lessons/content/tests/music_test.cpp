// The MIDI files of the music lessons, read back with a strict reader.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <sstream>

#include "midi_reader.h"
#include "note_list.h"

namespace {

std::vector<uint8_t> read_file(const std::string &path) {
    std::ifstream in(path, std::ios::binary);
    return std::vector<uint8_t>(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::string read_text(const std::string &path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

struct MusicCase {
    const char *name;
    size_t tracks;  // the conductor track and one per voice
    double min_seconds, max_seconds;
};

const MusicCase kMusic[] = {
    {"spider.midi", 3, 10, 30},    {"tavrin40a.mid", 4, 10, 60}, {"tavrin40b.mid", 4, 8, 60},
    {"tavrin40c.mid", 4, 8, 60},   {"tavrin40d.mid", 4, 8, 60},  {"tavrin40e.mid", 4, 40, 120},
    {"tavrin40f.mid", 4, 15, 90},  {"tavrin40g.mid", 4, 20, 90}, {"tavrin40h.mid", 4, 15, 90},
    {"tavrin40i.mid", 4, 90, 240},
};

void PrintTo(const MusicCase &c, std::ostream *out) { *out << c.name; }

class LessonMusic : public ::testing::TestWithParam<MusicCase> {};

TEST_P(LessonMusic, ParsesWithItsTracksEachEndingInEndOfTrack) {
    const MusicCase &c = GetParam();
    const std::vector<uint8_t> bytes = read_file(std::string(LESSON_SUITE_DIR) + "/" + c.name);
    midi_check::File file;
    std::string reason;
    ASSERT_TRUE(midi_check::read(bytes, file, reason)) << reason;
    EXPECT_EQ(file.format, 1);
    ASSERT_EQ(file.tracks.size(), c.tracks);
    EXPECT_TRUE(file.tracks[0].notes.empty()) << "the first track carries tempo and signatures only";
    EXPECT_GT(file.tracks[0].tempo_micros, 0);
    for (size_t t = 1; t < file.tracks.size(); ++t) {
        EXPECT_FALSE(file.tracks[t].notes.empty()) << "track " << t;
        EXPECT_EQ(file.tracks[t].end_tick, file.tracks[0].end_tick) << "tracks end together";
    }
    EXPECT_GE(file.seconds(), c.min_seconds);
    EXPECT_LE(file.seconds(), c.max_seconds);
}

INSTANTIATE_TEST_SUITE_P(Installed, LessonMusic, ::testing::ValuesIn(kMusic),
                         [](const ::testing::TestParamInfo<MusicCase> &info) {
                             std::string name = info.param.name;
                             for (char &ch : name)
                                 if (!isalnum(static_cast<unsigned char>(ch))) ch = '_';
                             return name;
                         });

// The song plays the notes that the sheet-music picture shows: both come
// from the melody of the note list.
TEST(LessonMusic, SpiderMelodyIsTheNoteListMelody) {
    lesson_music::NoteList list;
    std::string error;
    ASSERT_TRUE(lesson_music::parse_note_list(read_text(std::string(LESSON_NOTES_DIR) + "/spider.notes"),
                                              list, error))
        << error;
    std::vector<int> expected;
    for (const lesson_music::Note &note : list.sections.front().notes.at("melody"))
        expected.insert(expected.end(), note.keys.begin(), note.keys.end());

    midi_check::File file;
    ASSERT_TRUE(midi_check::read(read_file(std::string(LESSON_SUITE_DIR) + "/spider.midi"), file, error))
        << error;
    std::vector<int> played;
    for (const midi_check::NoteOn &note : file.tracks.at(1).notes) played.push_back(note.key);
    EXPECT_EQ(played, expected);
    EXPECT_EQ(expected.front(), 67);  // G4, the first note on the staff
    EXPECT_EQ(expected.back(), 60);   // middle C, the last
}

// The nine excerpts are cut from one movement: the exposition is the four
// sections before it, and the whole movement is the longest.
TEST(LessonMusic, ExcerptsAreTheSectionsOfTheMovement) {
    auto seconds = [](const char *name) {
        midi_check::File file;
        std::string reason;
        midi_check::read(read_file(std::string(LESSON_SUITE_DIR) + "/" + name), file, reason);
        return file.seconds();
    };
    EXPECT_NEAR(seconds("tavrin40e.mid"),
                seconds("tavrin40a.mid") + seconds("tavrin40b.mid") + seconds("tavrin40c.mid") +
                    seconds("tavrin40d.mid"),
                0.01);
    for (const char *part : {"tavrin40e.mid", "tavrin40f.mid", "tavrin40g.mid", "tavrin40h.mid"})
        EXPECT_LT(seconds(part), seconds("tavrin40i.mid")) << part;
}

// The reader refuses damaged files, so the checks above mean something.
TEST(MidiReader, RefusesDamagedFiles) {
    const std::vector<uint8_t> good = read_file(std::string(LESSON_SUITE_DIR) + "/spider.midi");
    midi_check::File file;
    std::string reason;
    ASSERT_TRUE(midi_check::read(good, file, reason)) << reason;

    struct Damage {
        const char *what;
        std::vector<uint8_t> bytes;
    };
    std::vector<Damage> damaged;
    damaged.push_back({"empty", {}});
    damaged.push_back({"header only", std::vector<uint8_t>(good.begin(), good.begin() + 14)});
    damaged.push_back({"cut in the last track", std::vector<uint8_t>(good.begin(), good.end() - 5)});
    std::vector<uint8_t> magic = good;
    magic[0] = 'X';
    damaged.push_back({"wrong magic", magic});
    std::vector<uint8_t> no_end = good;
    no_end.erase(no_end.end() - 3, no_end.end());  // drop FF 2F 00, keep the length
    damaged.push_back({"no end-of-track", no_end});
    std::vector<uint8_t> extra = good;
    extra.push_back(0);
    damaged.push_back({"trailing byte", extra});
    std::vector<uint8_t> long_track = good;
    long_track[14 + 7] += 1;  // the first track claims one byte more
    damaged.push_back({"track length too long", long_track});
    for (const Damage &d : damaged) EXPECT_FALSE(midi_check::read(d.bytes, file, reason)) << d.what;
}

}  // namespace

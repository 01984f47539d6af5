// The note-list reader that the lesson music and the sheet music come from.
#include <gtest/gtest.h>

#include <algorithm>

#include "midi_writer.h"
#include "note_list.h"

namespace {

using lesson_music::parse_note_list;
using lesson_music::parse_pitch;

const std::string kHead = "time 4 4\nunit 8\nvoice melody program 0 channel 0 velocity 90\n";

TEST(NoteList, PitchNames) {
    EXPECT_EQ(parse_pitch("C4"), 60);
    EXPECT_EQ(parse_pitch("A4"), 69);
    EXPECT_EQ(parse_pitch("Eb5"), 75);
    EXPECT_EQ(parse_pitch("F#3"), 54);
    EXPECT_EQ(parse_pitch("E#4"), 65);
    EXPECT_EQ(parse_pitch("Cb4"), 59);
    EXPECT_EQ(parse_pitch("C-1"), 0);
    EXPECT_EQ(parse_pitch("G9"), 127);
    for (const char *bad : {"", "C", "H4", "c4", "C#", "G#9", "Cb-1", "C10", "C4x"})
        EXPECT_EQ(parse_pitch(bad), -1) << bad;
}

TEST(NoteList, ReadsChordsRestsRepeatsAndSharpsNextToComments) {
    lesson_music::NoteList list;
    std::string error;
    ASSERT_TRUE(parse_note_list(kHead + "section a\nmelody: C4+E4/2 r/2 F#4/1*4 | # a comment\n"
                                        "lyrics: one two\npiece x.mid a\n",
                                list, error))
        << error;
    const auto &notes = list.sections[0].notes.at("melody");
    ASSERT_EQ(notes.size(), 6u);
    EXPECT_EQ(notes[0].keys, (std::vector<int>{60, 64}));
    EXPECT_TRUE(notes[1].keys.empty());
    EXPECT_EQ(notes[5].keys, std::vector<int>{66});
    EXPECT_EQ(lesson_music::section_units(list.sections[0]), 8);
    EXPECT_EQ(list.sections[0].lyrics, (std::vector<std::string>{"one", "two"}));
}

struct Fault {
    const char *text;  // appended to kHead
    const char *reason;
    int line;
};

// Each fault names its line, so a slip in a long list is found at once.
const Fault kFaults[] = {
    {"section a\nmelody: C4\npiece x.mid a\n", "without a duration", 5},
    {"section a\nmelody: H4/2\npiece x.mid a\n", "bad pitch", 5},
    {"section a\nmelody: C4/0\npiece x.mid a\n", "bad duration", 5},
    {"section a\nmelody: C4/2*0\npiece x.mid a\n", "bad repeat", 5},
    {"section a\nmelody: C4/2 | D4/6 |\npiece x.mid a\n", "not at the end of a bar", 5},
    {"section a\nbass: C4/8\npiece x.mid a\n", "unknown voice", 5},
    {"melody: C4/8\n", "outside a section", 4},
    {"section a\nmelody: C4/8\npiece x.mid b\n", "unknown section", 6},
    {"section a\nsection a\n", "declared twice", 5},
    {"tempo 0\n", "bad tempo", 4},
    {"time 3 3\n", "bad time signature", 4},
    {"sing loudly\n", "unknown statement", 4},
    {"section a\nmelody: C4/8\n", "no piece", 5},
    {"voice bass program 0 channel 1 velocity 90\nsection a\nmelody: C4/8\nbass: C3/4\npiece x.mid a\n",
     "has 4 units", 0},
    {"voice bass program 0 channel 1 velocity 90 volume 128\n", "bad voice", 4},
    {"voice bass program 0 channel 1 velocity 90 loudness 90\n", "bad voice", 4},
    {"voice bass program 0 channel 1 velocity 90 volume\n", "bad voice", 4},
};

TEST(NoteList, FaultsNameTheLineAndTheReason) {
    for (const Fault &fault : kFaults) {
        lesson_music::NoteList list;
        std::string error;
        EXPECT_FALSE(parse_note_list(kHead + fault.text, list, error)) << fault.text;
        EXPECT_NE(error.find(fault.reason), std::string::npos) << error;
        if (std::string(fault.reason) != "has 4 units") {  // found after the last line
            EXPECT_EQ(error.substr(0, error.find(':')), std::to_string(fault.line)) << error;
        }
    }
}

TEST(MidiWriter, WritesHeaderTracksAndTimedNotes) {
    lesson_music::NoteList list;
    std::string error;
    ASSERT_TRUE(parse_note_list("tempo 120\n" + kHead + "section a\nmelody: C4/2 r/2 D4/4\npiece x.mid a a\n",
                                list, error))
        << error;
    const std::vector<uint8_t> bytes = lesson_music::write_midi(list, list.pieces[0]);
    ASSERT_GE(bytes.size(), 22u);
    EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 4), "MThd");
    EXPECT_EQ(bytes[9], 1);   // format 1
    EXPECT_EQ(bytes[11], 2);  // conductor and melody
    EXPECT_EQ(bytes[12] << 8 | bytes[13], lesson_music::kTicksPerQuarter);
    // The file ends with the melody track's end-of-track, two bars in.
    EXPECT_EQ(std::vector<uint8_t>(bytes.end() - 3, bytes.end()), (std::vector<uint8_t>{0xFF, 0x2F, 0x00}));
}

// A voice's volume is its channel's volume from the start: controller 7 in
// its track before the first note; without one the synthesizer's own 100.
TEST(MidiWriter, VoiceVolumeIsTheChannelVolumeFromTheStart) {
    lesson_music::NoteList list;
    std::string error;
    ASSERT_TRUE(parse_note_list(kHead + "voice bass program 32 channel 1 velocity 90 volume 70\n"
                                        "section a\nmelody: C4/8\nbass: C3/8\npiece x.mid a\n",
                                list, error))
        << error;
    ASSERT_EQ(list.voices.size(), 2u);
    EXPECT_EQ(list.voices[0].volume, 100);
    EXPECT_EQ(list.voices[1].volume, 70);
    const std::vector<uint8_t> bytes = lesson_music::write_midi(list, list.pieces[0]);
    auto position = [&bytes](std::vector<uint8_t> event) {
        return std::search(bytes.begin(), bytes.end(), event.begin(), event.end()) - bytes.begin();
    };
    const long size = long(bytes.size());
    EXPECT_LT(position({0xB0, 7, 100}), position({0x90, 60})) << "melody volume before its note";
    EXPECT_LT(position({0xB1, 7, 70}), position({0x91, 48})) << "bass volume before its note";
    EXPECT_LT(position({0x91, 48}), size);
}

}  // namespace

// The note lists that the lesson music is written in, and the reader for them.
//
// A note list is a small text file (music/*.notes). Each line is one statement;
// "#" at the start of a line or after a blank starts a comment; inside a
// word it is a sharp.
//
//   title Spider in the Bath      name stored in the file's first track
//   tempo 112                     quarter notes per minute
//   time 4 4                      time signature
//   key 0                         sharps (+) or flats (-) of the key signature
//   minor                         the key is minor (default major)
//   unit 8                        a duration of 1 is an eighth note
//   voice melody program 0 channel 0 velocity 96 [volume 110]
//                                 volume: the channel's volume (default 100);
//                                 with it pieces of different instruments
//                                 are evened out to one loudness
//   section verse                 following voice lines belong to this section
//   melody: G4/2 E4/1 r/2 C4+E4+G4/8 A4/1*4
//   lyrics: There's a spi- der     one syllable per sounding melody note
//   piece spider.midi verse       a MIDI file made of these sections in order
//
// A "|" among the notes is a bar line: the list is refused when the notes
// before it do not fill whole bars. A note token is pitches "/" duration [ "*" repeat ]: pitches is "r" (a
// rest) or note names joined by "+" (a chord); a note name is a letter A-G, any number of "#" or "b", and an
// octave (C4 is middle C, MIDI key 60).
#pragma once

#include <map>
#include <string>
#include <vector>

namespace lesson_music {

struct Note {
    std::vector<int> keys;  // MIDI keys sounding together; empty for a rest
    int units = 0;          // duration in units
};

struct Voice {
    std::string name;
    int program = 0;    // General MIDI program, 0-127
    int channel = 0;    // 0-15
    int velocity = 90;  // 1-127
    int volume = 100;   // channel volume (controller 7), 0-127; 100 is a synthesizer's own start value
};

struct Section {
    std::string name;
    std::map<std::string, std::vector<Note>> notes;  // by voice name
    std::vector<std::string> lyrics;
};

struct Piece {
    std::string file_name;
    std::vector<std::string> sections;
};

struct NoteList {
    std::string title;
    int tempo = 120;
    int time_numerator = 4;
    int time_denominator = 4;
    int key_accidentals = 0;
    bool minor = false;
    int unit = 8;
    std::vector<Voice> voices;
    std::vector<Section> sections;
    std::vector<Piece> pieces;

    const Section *find_section(const std::string &name) const;
};

// Reads a note list. On a fault returns false and sets error to
// "<line>: <reason>: <line text>".
bool parse_note_list(const std::string &text, NoteList &out, std::string &error);

// One note name ("Eb5", "F#4", "C4") as a MIDI key, or -1 when it is not one.
int parse_pitch(const std::string &name);

// Units of the longest voice of a section: the section's length.
int section_units(const Section &section);

}  // namespace lesson_music

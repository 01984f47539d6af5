// A strict reader of Standard MIDI Files for the tests: every chunk length,
// event and variable-length number is checked, and every track must end
// with exactly one end-of-track event.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace midi_check {

struct NoteOn {
    long tick;
    int channel;
    int key;
};

struct Track {
    long end_tick = 0;
    std::vector<NoteOn> notes;
    std::string name;
    int tempo_micros = 0;  // from a tempo event, 0 when none
};

struct File {
    int format = 0;
    int division = 0;
    std::vector<Track> tracks;
    double seconds() const;  // with the first tempo event (default 120 per minute)
};

// False with a reason when the bytes are not a well-formed MIDI file.
bool read(const std::vector<uint8_t> &bytes, File &file, std::string &reason);

}  // namespace midi_check

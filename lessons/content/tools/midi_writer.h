// Standard MIDI File (format 1) from a note list: a first track with the
// title, time signature, key signature and tempo, then one track per voice.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

#include "note_list.h"

namespace lesson_music {

constexpr int kTicksPerQuarter = 480;

// The bytes of the MIDI file of one piece of the list.
std::vector<uint8_t> write_midi(const NoteList &list, const Piece &piece);

}  // namespace lesson_music

// How loud a MIDI file plays: rendered offline by FluidSynth with a General
// MIDI soundfont at the synthesizer's own gain, as the lessons play it.
#pragma once

#include <string>

namespace midi_check {

struct Loudness {
    bool rendered = false;
    double seconds = 0;
    double peak_db = 0;  // the highest sample, dB relative to full scale
    double rms_db = 0;   // the whole file's mean power, dB relative to full scale
};

Loudness measure_loudness(const std::string &soundfont, const std::string &midi_file);

}  // namespace midi_check

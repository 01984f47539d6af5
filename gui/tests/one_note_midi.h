#pragma once
// A MIDI file for the music tests: format 0, one track, one middle C held
// for the given delta time (a variable-length quantity) at 96 ticks a beat.
#include <cstdint>
#include <string>

inline std::string one_note_midi(const std::string &lengthVlq) {
    const std::string track = std::string("\x00\xC0\x00", 3) +              // program 0
                              std::string("\x00\x90\x3C\x64", 4) +          // note on
                              lengthVlq + std::string("\x80\x3C\x40", 3) +  // note off
                              std::string("\x00\xFF\x2F\x00", 4);           // end of track
    std::string midi = std::string("MThd\x00\x00\x00\x06\x00\x00\x00\x01\x00\x60", 14);
    midi += "MTrk";
    const auto n = std::uint32_t(track.size());
    midi += std::string{char(n >> 24), char(n >> 16), char(n >> 8), char(n)};
    return midi + track;
}

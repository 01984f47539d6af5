/*
 * Parses a Standard MIDI File held in memory. read checks the header, then passes each MTrk chunk
 * to read_track, which walks it with a Cursor bounded to that chunk. Along the way it collects
 * note-ons, the track name, the first tempo and the end tick. Every failure returns false with a
 * reason. The File is reset first, so after a failure it holds only the tracks read before the
 * error.
 */
#include "midi_reader.h"

#include <algorithm>

namespace midi_check {
namespace {

// Reads only inside [at, end) of one chunk, even when the vector holds more bytes.
struct Cursor {
    const std::vector<uint8_t> &bytes;
    size_t at;
    size_t end;
    bool take(uint8_t &out) {
        if (at >= end) return false;
        out = bytes[at++];
        return true;
    }
    // A variable-length quantity carries 7 bits per byte, and a set high bit means another byte
    // follows: 0x81 0x48 gives (1 << 7) | 0x48 = 200.
    bool variable(uint32_t &value) {
        value = 0;
        for (int i = 0; i < 4; ++i) {
            uint8_t byte;
            if (!take(byte)) return false;
            value = (value << 7) | (byte & 0x7F);
            if (!(byte & 0x80)) return true;
        }
        return false;  // more than four bytes
    }
};

uint32_t be32(const std::vector<uint8_t> &b, size_t at) {
    return uint32_t(b[at]) << 24 | uint32_t(b[at + 1]) << 16 | uint32_t(b[at + 2]) << 8 | b[at + 3];
}

bool read_track(const std::vector<uint8_t> &bytes, size_t start, size_t end, Track &track,
                std::string &reason) {
    Cursor c{bytes, start, end};
    // The absolute tick is the running sum of the delta times.
    long tick = 0;
    // Running status: it is cleared after meta and sysex events, so a data byte that follows one
    // of them is refused.
    uint8_t status = 0;
    while (c.at < c.end) {
        uint32_t delta;
        if (!c.variable(delta)) return reason = "bad delta time", false;
        tick += delta;
        uint8_t byte;
        if (!c.take(byte)) return reason = "event missing", false;
        if (byte == 0xFF) {
            uint8_t type;
            uint32_t length;
            // Checking the length against the bytes left keeps c.at + length within the chunk.
            if (!c.take(type) || !c.variable(length) || length > c.end - c.at)
                return reason = "truncated meta event", false;
            if (type == 0x2F) {
                if (length != 0) return reason = "end-of-track with data", false;
                // With a zero length, end-of-track must be the last byte of the chunk.
                if (c.at + length != c.end) return reason = "events after end-of-track", false;
                track.end_tick = tick;
                return true;
            }
            if (type == 0x03)
                track.name.assign(bytes.begin() + long(c.at), bytes.begin() + long(c.at + length));
            // Only the first 3-byte tempo of a track is kept, in microseconds per quarter note,
            // big-endian.
            if (type == 0x51 && length == 3 && track.tempo_micros == 0)
                track.tempo_micros = int(bytes[c.at] << 16 | bytes[c.at + 1] << 8 | bytes[c.at + 2]);
            c.at += length;
            status = 0;
            continue;
        }
        if (byte == 0xF0 || byte == 0xF7) {
            uint32_t length;
            if (!c.variable(length) || length > c.end - c.at) return reason = "truncated sysex", false;
            c.at += length;
            status = 0;
            continue;
        }
        uint8_t first;
        if (byte & 0x80) {
            status = byte;
            if (!c.take(first)) return reason = "truncated event", false;
        } else {
            if (!status) return reason = "running status without a status", false;
            first = byte;
        }
        if (first & 0x80) return reason = "data byte with its high bit set", false;
        const int kind = status >> 4;
        // Program change (0xC) and channel pressure (0xD) carry one data byte; every other kind
        // carries two.
        const bool one_byte = kind == 0xC || kind == 0xD;
        uint8_t second = 0;
        if (!one_byte && !c.take(second)) return reason = "truncated event", false;
        if (second & 0x80) return reason = "data byte with its high bit set", false;
        // A note-on with velocity 0 is not recorded.
        if (kind == 0x9 && second > 0) track.notes.push_back({tick, status & 0x0F, first});
    }
    return reason = "track without end-of-track", false;
}

}  // namespace

// Uses the first track tempo found, or 500000 if there is none, and the latest end tick: 1920
// ticks at division 480 and tempo 500000 give 4 quarters of 0.5 s, which is 2 s.
double File::seconds() const {
    int tempo = 500000;
    long end = 0;
    for (const Track &track : tracks) {
        if (track.tempo_micros && tempo == 500000) tempo = track.tempo_micros;
        end = std::max(end, track.end_tick);
    }
    return division > 0 ? double(end) / division * tempo / 1e6 : 0;
}

bool read(const std::vector<uint8_t> &bytes, File &file, std::string &reason) {
    file = File();
    if (bytes.size() < 14 || std::string(bytes.begin(), bytes.begin() + 4) != "MThd" || be32(bytes, 4) != 6)
        return reason = "no MIDI header", false;
    file.format = bytes[8] << 8 | bytes[9];
    const int count = bytes[10] << 8 | bytes[11];
    file.division = bytes[12] << 8 | bytes[13];
    // SMPTE timing (high bit of the division set) and a zero division are refused.
    if (file.format > 2 || (file.division & 0x8000) || file.division == 0)
        return reason = "unsupported header", false;
    size_t at = 14;
    for (int i = 0; i < count; ++i) {
        if (bytes.size() - at < 8 ||
            std::string(bytes.begin() + long(at), bytes.begin() + long(at) + 4) != "MTrk")
            return reason = "track " + std::to_string(i) + " missing", false;
        const uint32_t length = be32(bytes, at + 4);
        if (length > bytes.size() - at - 8)
            return reason = "track " + std::to_string(i) + " truncated", false;
        Track track;
        if (!read_track(bytes, at + 8, at + 8 + length, track, reason)) return false;
        file.tracks.push_back(track);
        at += 8 + length;
    }
    // Bytes left after the last declared track make the file invalid.
    if (at != bytes.size()) return reason = "bytes after the last track", false;
    if (file.format == 0 && count != 1) return reason = "format 0 with several tracks", false;
    return true;
}

}  // namespace midi_check

#include "midi_writer.h"

#include <algorithm>

namespace lesson_music {
namespace {

struct Event {
    long tick;
    int order;  // at one tick: note-offs (0) before note-ons (1)
    std::vector<uint8_t> bytes;
};

void put_u32(std::vector<uint8_t> &out, uint32_t value) {
    for (int shift = 24; shift >= 0; shift -= 8) out.push_back(uint8_t(value >> shift));
}

void put_variable(std::vector<uint8_t> &out, uint32_t value) {
    uint8_t bytes[5];
    int count = 0;
    do {
        bytes[count++] = uint8_t(value & 0x7F);
        value >>= 7;
    } while (value);
    while (count--) out.push_back(uint8_t(bytes[count] | (count ? 0x80 : 0)));
}

std::vector<uint8_t> meta(uint8_t type, const std::vector<uint8_t> &data) {
    std::vector<uint8_t> bytes{0xFF, type};
    put_variable(bytes, uint32_t(data.size()));
    bytes.insert(bytes.end(), data.begin(), data.end());
    return bytes;
}

std::vector<uint8_t> text_bytes(const std::string &text) {
    return std::vector<uint8_t>(text.begin(), text.end());
}

// One MTrk chunk from events at absolute ticks; the end-of-track comes last.
std::vector<uint8_t> track_chunk(std::vector<Event> events, long end_tick) {
    std::stable_sort(events.begin(), events.end(), [](const Event &a, const Event &b) {
        return a.tick != b.tick ? a.tick < b.tick : a.order < b.order;
    });
    std::vector<uint8_t> body;
    long now = 0;
    for (const Event &event : events) {
        put_variable(body, uint32_t(event.tick - now));
        now = event.tick;
        body.insert(body.end(), event.bytes.begin(), event.bytes.end());
    }
    put_variable(body, uint32_t(std::max(0L, end_tick - now)));
    body.insert(body.end(), {0xFF, 0x2F, 0x00});
    std::vector<uint8_t> chunk{'M', 'T', 'r', 'k'};
    put_u32(chunk, uint32_t(body.size()));
    chunk.insert(chunk.end(), body.begin(), body.end());
    return chunk;
}

int log2_of(int power_of_two) {
    int result = 0;
    while ((1 << result) < power_of_two) ++result;
    return result;
}

}  // namespace

std::vector<uint8_t> write_midi(const NoteList &list, const Piece &piece) {
    const long ticks_per_unit = kTicksPerQuarter * 4L / list.unit;
    long piece_end = 0;
    for (const std::string &name : piece.sections)
        piece_end += section_units(*list.find_section(name)) * ticks_per_unit;

    std::vector<uint8_t> file{'M', 'T', 'h', 'd'};
    put_u32(file, 6);
    const uint16_t track_count = uint16_t(1 + list.voices.size());
    file.insert(file.end(), {0x00, 0x01, uint8_t(track_count >> 8), uint8_t(track_count),
                             uint8_t(kTicksPerQuarter >> 8), uint8_t(kTicksPerQuarter & 0xFF)});

    // Conductor track.
    const uint32_t micros_per_quarter = uint32_t(60000000L / list.tempo);
    std::vector<Event> conductor{
        {0, 0, meta(0x03, text_bytes(list.title))},
        {0, 0, meta(0x58, {uint8_t(list.time_numerator), uint8_t(log2_of(list.time_denominator)), 24, 8})},
        {0, 0, meta(0x59, {uint8_t(int8_t(list.key_accidentals)), uint8_t(list.minor ? 1 : 0)})},
        {0, 0,
         meta(0x51, {uint8_t(micros_per_quarter >> 16), uint8_t(micros_per_quarter >> 8),
                     uint8_t(micros_per_quarter)})},
    };
    const std::vector<uint8_t> first = track_chunk(conductor, piece_end);
    file.insert(file.end(), first.begin(), first.end());

    for (const Voice &voice : list.voices) {
        const uint8_t channel = uint8_t(voice.channel);
        std::vector<Event> events{
            {0, 0, meta(0x03, text_bytes(voice.name))},
            {0, 0, {uint8_t(0xC0 | channel), uint8_t(voice.program)}},
            {0, 0, {uint8_t(0xB0 | channel), 7, uint8_t(voice.volume)}},
        };
        long start = 0;
        for (const std::string &name : piece.sections) {
            const Section &section = *list.find_section(name);
            long tick = start;
            const auto found = section.notes.find(voice.name);
            if (found != section.notes.end()) {
                for (const Note &note : found->second) {
                    const long length = note.units * ticks_per_unit;
                    // A short breath between notes keeps repeated notes apart.
                    const long sounding = length - std::min(30L, length / 8);
                    for (int key : note.keys) {
                        events.push_back(
                            {tick, 1, {uint8_t(0x90 | channel), uint8_t(key), uint8_t(voice.velocity)}});
                        events.push_back({tick + sounding, 0, {uint8_t(0x80 | channel), uint8_t(key), 0x40}});
                    }
                    tick += length;
                }
            }
            start += section_units(section) * ticks_per_unit;
        }
        const std::vector<uint8_t> chunk = track_chunk(events, piece_end);
        file.insert(file.end(), chunk.begin(), chunk.end());
    }
    return file;
}

}  // namespace lesson_music

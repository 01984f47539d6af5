/*
 * Reads a note list line by line into a NoteList, then checks the whole result. Each line is cut
 * at its comment, split into words and handled by its first word: settings overwrite fields,
 * voice, section and piece lines append, and "name:" lines add notes or lyrics to the last section
 * declared. Statements depend on order: a voice must be declared before its notes, a section
 * before the pieces naming it, and time and unit before the bar lines that use them. Note tokens
 * pass through parse_token, parse_pitch and to_int, and the first fault stops the read with the
 * line's number and text.
 */
#include "note_list.h"

#include <algorithm>
#include <cctype>
#include <cstdlib>
#include <sstream>

namespace lesson_music {
namespace {

// Splits on any run of whitespace; an empty or all-blank line gives no words, and the reader skips
// it.
std::vector<std::string> split_words(const std::string &line) {
    std::istringstream in(line);
    std::vector<std::string> words;
    std::string word;
    while (in >> word) words.push_back(word);
    return words;
}

// Accepts an optional '-' and then digits only, six characters at most, so atoi cannot overflow;
// "-", "+3" and "1.5" are refused. value is written before the range test, so "500" for a tempo
// leaves 500 in the target while returning false.
bool to_int(const std::string &text, int low, int high, int &value) {
    if (text.empty() || text.size() > 6) return false;
    size_t i = text[0] == '-' ? 1 : 0;
    if (i == text.size()) return false;
    for (; i < text.size(); ++i)
        if (!std::isdigit(static_cast<unsigned char>(text[i]))) return false;
    value = std::atoi(text.c_str());
    return value >= low && value <= high;
}

// getline drops a trailing empty field, hence the extra push: "C4+" gives {"C4", ""}, and the
// empty name then fails as a pitch. An empty text gives no parts.
std::vector<std::string> split_on(const std::string &text, char separator) {
    std::vector<std::string> parts;
    std::string part;
    std::istringstream in(text);
    while (std::getline(in, part, separator)) parts.push_back(part);
    if (!text.empty() && text.back() == separator) parts.push_back("");
    return parts;
}

// "C4+E4/2*3" -> three notes; false when the token is malformed.
bool parse_token(const std::string &token, std::vector<Note> &notes, std::string &reason) {
    const size_t slash = token.find('/');
    if (slash == std::string::npos) {
        reason = "note without a duration '" + token + "'";
        return false;
    }
    std::string duration = token.substr(slash + 1);
    // Without a '*' the repeat stays 1; in "A4/1*4" the part after the star is the repeat (1-256)
    // and "1" before it is the duration (1-4096).
    int repeat = 1;
    const size_t star = duration.find('*');
    if (star != std::string::npos) {
        if (!to_int(duration.substr(star + 1), 1, 256, repeat)) {
            reason = "bad repeat in '" + token + "'";
            return false;
        }
        duration = duration.substr(0, star);
    }
    Note note;
    if (!to_int(duration, 1, 4096, note.units)) {
        reason = "bad duration in '" + token + "'";
        return false;
    }
    const std::string pitches = token.substr(0, slash);
    // Only the exact text "r" is a rest. An empty pitch part, as in "/2", splits into no names and
    // so also gives a note with no keys.
    if (pitches != "r") {
        for (const std::string &name : split_on(pitches, '+')) {
            const int key = parse_pitch(name);
            if (key < 0) {
                reason = "bad pitch '" + name + "'";
                return false;
            }
            note.keys.push_back(key);
        }
    }
    // Appending only here leaves notes unchanged when any part of the token fails.
    for (int i = 0; i < repeat; ++i) notes.push_back(note);
    return true;
}

}  // namespace

// Letters map to semitones above C; each '#' adds one and each 'b' takes one off; the octave (-1
// to 9) then adds (octave + 1) * 12. "Eb5" is 4 - 1 + 72 = 75, and "C-1" is 0. "B#9" (132), "Cb-1"
// (-1), names under two characters and names with no octave give -1.
int parse_pitch(const std::string &name) {
    static const int letter_steps[7] = {9, 11, 0, 2, 4, 5, 7};  // A B C D E F G
    if (name.size() < 2) return -1;
    const char letter = name[0];
    if (letter < 'A' || letter > 'G') return -1;
    int key = letter_steps[letter - 'A'];
    size_t i = 1;
    for (; i < name.size() && (name[i] == '#' || name[i] == 'b'); ++i) key += name[i] == '#' ? 1 : -1;
    int octave = 0;
    if (!to_int(name.substr(i), -1, 9, octave)) return -1;
    key += (octave + 1) * 12;
    return key >= 0 && key <= 127 ? key : -1;
}

// A voice with no line in the section has no map entry and is not counted; a section without notes
// has length 0.
int section_units(const Section &section) {
    int longest = 0;
    for (const auto &voice : section.notes) {
        int units = 0;
        for (const Note &note : voice.second) units += note.units;
        longest = std::max(longest, units);
    }
    return longest;
}

const Section *NoteList::find_section(const std::string &name) const {
    for (const Section &section : sections)
        if (section.name == name) return &section;
    return nullptr;
}

bool parse_note_list(const std::string &text, NoteList &out, std::string &error) {
    // out is reset first, so after a failure it holds only what was read before the faulty line.
    out = NoteList();
    std::istringstream in(text);
    std::string raw;
    int line_number = 0;
    Section *section = nullptr;
    // fail reads line_number and raw when it is called; the closing checks overwrite raw to name
    // the section instead of a line.
    auto fail = [&](const std::string &reason) {
        error = std::to_string(line_number) + ": " + reason + ": " + raw;
        return false;
    };
    while (std::getline(in, raw)) {
        ++line_number;
        if (!raw.empty() && raw.back() == '\r') raw.pop_back();
        // "#" starts a comment at the start of a line or after a blank; inside
        // a word it is a sharp.
        size_t comment = 0;
        // In "melody: F#4/2 # end" the scan stops at the '#' after the blank and keeps "F#4/2".
        while (comment < raw.size() &&
               !(raw[comment] == '#' &&
                 (comment == 0 || std::isspace(static_cast<unsigned char>(raw[comment - 1])))))
            ++comment;
        const std::string line = raw.substr(0, comment);
        const std::vector<std::string> words = split_words(line);
        if (words.empty()) continue;
        const std::string &head = words[0];
        if (head == "title") {
            // Only blanks can precede the first word, so find("title") finds the keyword itself.
            // The rest of the line keeps its inner spaces and loses trailing ones; "title" alone
            // gives an empty title.
            const size_t start = line.find_first_not_of(" \t", line.find("title") + 5);
            out.title = start == std::string::npos ? "" : line.substr(start);
            while (!out.title.empty() && std::isspace(static_cast<unsigned char>(out.title.back())))
                out.title.pop_back();
        } else if (head == "tempo") {
            if (words.size() != 2 || !to_int(words[1], 20, 400, out.tempo)) return fail("bad tempo");
        } else if (head == "time") {
            // d & (d - 1) is zero only for powers of two, so the denominator, like the unit below,
            // must be 1, 2, 4, 8, 16 or 32.
            if (words.size() != 3 || !to_int(words[1], 1, 32, out.time_numerator) ||
                !to_int(words[2], 1, 32, out.time_denominator) ||
                (out.time_denominator & (out.time_denominator - 1)) != 0)
                return fail("bad time signature");
        } else if (head == "key") {
            if (words.size() != 2 || !to_int(words[1], -7, 7, out.key_accidentals)) return fail("bad key");
        } else if (head == "minor") {
            out.minor = true;
        } else if (head == "unit") {
            if (words.size() != 2 || !to_int(words[1], 1, 64, out.unit) || (out.unit & (out.unit - 1)) != 0)
                return fail("bad unit");
        } else if (head == "voice") {
            Voice voice;
            // 8 words, or 10 with "volume N", with the keywords in this order; the name is checked
            // against earlier voices only after the numbers pass.
            if ((words.size() != 8 && words.size() != 10) || words[2] != "program" || words[4] != "channel" ||
                words[6] != "velocity" || !to_int(words[3], 0, 127, voice.program) ||
                !to_int(words[5], 0, 15, voice.channel) || !to_int(words[7], 1, 127, voice.velocity) ||
                (words.size() == 10 && (words[8] != "volume" || !to_int(words[9], 0, 127, voice.volume))))
                return fail("bad voice");
            voice.name = words[1];
            for (const Voice &other : out.voices)
                if (other.name == voice.name) return fail("voice declared twice");
            out.voices.push_back(voice);
        } else if (head == "section") {
            if (words.size() != 2) return fail("bad section");
            if (out.find_section(words[1])) return fail("section declared twice");
            out.sections.push_back(Section{words[1], {}, {}});
            // Re-pointed after every push_back, because growing the vector can move the sections;
            // notes always go to the newest section.
            section = &out.sections.back();
        } else if (head == "piece") {
            // Each named section must be declared above this line; the same section may be listed
            // more than once.
            if (words.size() < 3) return fail("piece without sections");
            Piece piece{words[1], std::vector<std::string>(words.begin() + 2, words.end())};
            for (const std::string &name : piece.sections)
                if (!out.find_section(name)) return fail("unknown section '" + name + "'");
            out.pieces.push_back(piece);
        } else if (head.size() > 1 && head.back() == ':') {
            if (!section) return fail("notes outside a section");
            const std::string name = head.substr(0, head.size() - 1);
            // Lyrics words from several lines are appended in order. This test comes before the
            // voice test, so "lyrics" needs no voice declaration.
            if (name == "lyrics") {
                section->lyrics.insert(section->lyrics.end(), words.begin() + 1, words.end());
                continue;
            }
            bool known = false;
            for (const Voice &voice : out.voices) known = known || voice.name == name;
            if (!known) return fail("unknown voice '" + name + "'");
            // A voice's notes accumulate over all its lines in the section, so bar checks count
            // from the section's start.
            std::vector<Note> &notes = section->notes[name];
            // Uses the time and unit in force at this line: time 4 4 with unit 8 gives 8 units a
            // bar, and time 6 8 gives 6. Integer division can give 0, e.g. time 1 4 with unit 1,
            // and then every bar line is refused.
            const int bar_units = out.time_numerator * out.unit / out.time_denominator;
            for (size_t i = 1; i < words.size(); ++i) {
                if (words[i] == "|") {  // a bar line: checks the count so far
                    int units = 0;
                    for (const Note &note : notes) units += note.units;
                    // With 8 units a bar, a "|" after 12 units fails, after 16 it passes, and one
                    // after 0 units also passes.
                    if (bar_units == 0 || units % bar_units != 0)
                        return fail("bar line after " + std::to_string(units) +
                                    " units is not at the end of a bar");
                    continue;
                }
                std::string reason;
                if (!parse_token(words[i], notes, reason)) return fail(reason);
            }
        } else {
            return fail("unknown statement '" + head + "'");
        }
    }
    if (out.voices.empty()) return fail("no voice");
    // Voices of a section must end together, or the parts drift apart.
    for (const Section &checked : out.sections) {
        const int length = section_units(checked);
        for (const auto &voice : checked.notes) {
            int units = 0;
            for (const Note &note : voice.second) units += note.units;
            // Each voice is measured against the longest: melody 16 and bass 12 gives "voice
            // 'bass' has 12 units, the section 16".
            if (units != length) {
                raw = "section " + checked.name;
                return fail("voice '" + voice.first + "' has " + std::to_string(units) +
                            " units, the section " + std::to_string(length));
            }
        }
    }
    // A list must yield at least one MIDI file, so it is refused without a piece line.
    if (out.pieces.empty()) return fail("no piece");
    return true;
}

}  // namespace lesson_music

/*
 * Normalises word spellings byte by byte so that variants compare equal. foldWord lower-cases
 * ASCII, turns several apostrophe-like bytes into a plain apostrophe, and replaces accented
 * Windows-1252 letters with plain ASCII through accentFree. allLetters tests whether a string is
 * non-empty lower-case ASCII.
 */
#include "lexicon/lexicon_text.h"

namespace gramcheck::lex {

namespace {

// Lower-case ASCII spelling of each Windows-1252 byte from 0x80 up; empty
// where the byte is no letter (it is then kept as it is).
const char *accentFree(unsigned char b) {
    // Paired labels mostly cover the upper- and lower-case byte of one letter, so case folds along
    // with the accent; results such as "oe", "ae", "th" and "ss" are two letters long.
    switch (b) {
    case 0x8A:
    case 0x9A: return "s";
    case 0x8C:
    case 0x9C: return "oe";
    case 0x8E:
    case 0x9E: return "z";
    case 0x9F:
    case 0xFF:
    case 0xDD:
    case 0xFD: return "y";
    case 0xC6:
    case 0xE6: return "ae";
    case 0xC7:
    case 0xE7: return "c";
    case 0xD0:
    case 0xF0: return "d";
    case 0xD1:
    case 0xF1: return "n";
    case 0xD8:
    case 0xF8: return "o";
    case 0xDE:
    case 0xFE: return "th";
    case 0xDF: return "ss";
    default: break;
    }
    // The remaining accented vowels come in two runs 0x20 apart, one per case, e.g. 0xC9 and 0xE9
    // both fall in the "e" ranges.
    if ((b >= 0xC0 && b <= 0xC5) || (b >= 0xE0 && b <= 0xE5)) return "a";
    if ((b >= 0xC8 && b <= 0xCB) || (b >= 0xE8 && b <= 0xEB)) return "e";
    if ((b >= 0xCC && b <= 0xCF) || (b >= 0xEC && b <= 0xEF)) return "i";
    if ((b >= 0xD2 && b <= 0xD6) || (b >= 0xF2 && b <= 0xF6)) return "o";
    if ((b >= 0xD9 && b <= 0xDC) || (b >= 0xF9 && b <= 0xFC)) return "u";
    return "";
}

}  // namespace

std::string foldWord(std::string_view word) {
    std::string out;
    // Only a hint: two-letter results make out longer than word.
    out.reserve(word.size());
    for (char c : word) {
        const auto b = static_cast<unsigned char>(c);
        if (c >= 'A' && c <= 'Z') {
            out += static_cast<char>(c - 'A' + 'a');
        } else if (b == 0x91 || b == 0x92 || b == 0xB4 || c == '`') {
            out += '\'';
        } else if (b >= 0x80) {
            const char *plain = accentFree(b);
            // Bytes at 0x80 or above with no plain spelling are copied unchanged.
            if (*plain) out += plain;
            else out += c;
        } else {
            out += c;
        }
    }
    return out;
}

bool allLetters(std::string_view s) {
    for (char c : s)
        if (!isAsciiLower(c)) return false;
    // An empty string counts as not all letters.
    return !s.empty();
}

}  // namespace gramcheck::lex

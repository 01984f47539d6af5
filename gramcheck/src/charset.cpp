/*
 * Case mapping and word keys for single Windows-1252 bytes: toLower and toUpper pair each capital
 * with its small letter, the copy functions map whole strings, and foldKey adds quote
 * straightening through a table built once.
 */
#include "charset.h"

#include <array>

namespace gramcheck {

char toLower(char ch) {
    unsigned char c = byteOf(ch);
    if (c >= 'A' && c <= 'Z') return static_cast<char>(c + 32);
    // Š Œ Ž lie 16 below their small forms (0x8A maps to 0x9A), while Ÿ pairs with 0xFF.
    if (c == 0x8A || c == 0x8C || c == 0x8E) return static_cast<char>(c + 16);
    if (c == 0x9F) return static_cast<char>(0xFF);
    // 0xC0 maps to 0xE0; 0xD7 is left alone, as isUpperLetter does not count it a letter.
    if (c >= 0xC0 && c <= 0xDE && c != 0xD7) return static_cast<char>(c + 32);
    return ch;
}

char toUpper(char ch) {
    unsigned char c = byteOf(ch);
    if (c >= 'a' && c <= 'z') return static_cast<char>(c - 32);
    if (c == 0x9A || c == 0x9C || c == 0x9E) return static_cast<char>(c - 16);
    if (c == 0xFF) return static_cast<char>(0x9F);
    if (c >= 0xE0 && c <= 0xFE && c != 0xF7) return static_cast<char>(c - 32);
    return ch;  // ß and ƒ have no single-byte capital
}

std::string lowerCopy(std::string_view s) {
    std::string out(s);
    for (char &c : out) c = toLower(c);
    return out;
}

std::string upperCopy(std::string_view s) {
    std::string out(s);
    for (char &c : out) c = toUpper(c);
    return out;
}

std::string foldKey(std::string_view s) {
    // Every token and pattern word is folded: one table look-up a byte.
    static const auto folded = [] {
        std::array<char, 256> t{};
        // Straightening comes first, so a curly quote folds to the same key as its straight form.
        for (int c = 0; c < 256; ++c) t[c] = toLower(straightened(static_cast<char>(c)));
        return t;
    }();
    std::string out(s);
    for (char &c : out) c = folded[byteOf(c)];
    return out;
}

}  // namespace gramcheck

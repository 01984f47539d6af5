// Windows-1252 character classes and case mapping. The engine works on
// single bytes; these helpers know which bytes are letters and how the
// letters pair up in upper and lower case.
#pragma once

#include <string>
#include <string_view>

namespace gramcheck {

inline unsigned char byteOf(char c) { return static_cast<unsigned char>(c); }

// Inline: the tokenizer and the checks ask about every byte.
inline bool isUpperLetter(char ch) {
    unsigned char c = byteOf(ch);
    if (c >= 'A' && c <= 'Z') return true;
    if (c == 0x8A || c == 0x8C || c == 0x8E || c == 0x9F) return true;  // Š Œ Ž Ÿ
    return c >= 0xC0 && c <= 0xDE && c != 0xD7;
}

inline bool isLowerLetter(char ch) {
    unsigned char c = byteOf(ch);
    if (c >= 'a' && c <= 'z') return true;
    if (c == 0x83 || c == 0x9A || c == 0x9C || c == 0x9E) return true;  // ƒ š œ ž
    return c >= 0xDF && c != 0xF7;
}

inline bool isLetter(char c) { return isUpperLetter(c) || isLowerLetter(c); }
inline bool isDigit(char c) { return c >= '0' && c <= '9'; }
inline bool isSpace(char c) {
    return c == ' ' || c == '\t' || c == '\n' || c == '\r' || c == '\v' || c == '\f' || byteOf(c) == 0xA0;
}
// ' and the curly single quotes 0x91, 0x92.
inline bool isApostrophe(char c) { return c == '\'' || byteOf(c) == 0x91 || byteOf(c) == 0x92; }
// " and the curly double quotes 0x93, 0x94.
inline bool isDoubleQuote(char c) { return c == '"' || byteOf(c) == 0x93 || byteOf(c) == 0x94; }

char toLower(char c);
char toUpper(char c);
std::string lowerCopy(std::string_view s);
std::string upperCopy(std::string_view s);
// The straight form of a curly quote or apostrophe, else c itself.
inline char straightened(char c) {
    unsigned char b = byteOf(c);
    if (b == 0x91 || b == 0x92) return '\'';
    if (b == 0x93 || b == 0x94) return '"';
    return c;
}
// Lower case with curly apostrophes and quotes straightened: the key under
// which words are compared.
std::string foldKey(std::string_view s);

}  // namespace gramcheck

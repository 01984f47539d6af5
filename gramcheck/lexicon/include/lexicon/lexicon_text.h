// Spelling helpers of the lexicon: the key a word is looked up under
// (lower case ASCII, accents dropped, curly apostrophes straightened) and
// letter classes used by the morphology and the syllable counter.
#pragma once

#include <string>
#include <string_view>

namespace gramcheck::lex {

// The lookup key of a Windows-1252 word: letters in lower case with their
// accents dropped ("Naïve" -> "naive", "Æon" -> "aeon"), 0x91/0x92/0xB4/`
// as ', other bytes unchanged.
std::string foldWord(std::string_view word);

inline bool isAsciiLower(char c) { return c >= 'a' && c <= 'z'; }
inline bool isAsciiDigit(char c) { return c >= '0' && c <= '9'; }
// a, e, i, o, u (y is decided by position where it matters).
inline bool isVowel(char c) { return c == 'a' || c == 'e' || c == 'i' || c == 'o' || c == 'u'; }
inline bool isConsonant(char c) { return isAsciiLower(c) && !isVowel(c); }
inline bool endsWith(std::string_view s, std::string_view tail) {
    return s.size() >= tail.size() && s.substr(s.size() - tail.size()) == tail;
}
// True when every byte of a folded word is a lower-case letter.
bool allLetters(std::string_view s);

}  // namespace gramcheck::lex

/*
 * Counts words, sentences, letter-and-digit characters and syllables over a tokenized text, taking
 * a word's syllables from the lexicon cache and a number's from reading its digits aloud by the
 * helpers below.
 */
#include "statistics.h"

#include "charset.h"

namespace gramcheck {
namespace {

// Syllables of 0-19 and of the tens read aloud.
const int kSmall[20] = {2, 1, 1, 1, 1, 1, 1, 2, 1, 1, 1, 3, 1, 2, 2, 2, 2, 3, 2, 2};
const int kTens[10] = {0, 1, 2, 2, 2, 2, 2, 3, 2, 2};

int below1000(int n) {
    int s = 0;
    if (n >= 100) {
        s += kSmall[n / 100] + 2;  // "hundred"
        n %= 100;
        if (n == 0) return s;
    }
    if (n < 20) return s + (s && n == 0 ? 0 : kSmall[n]);
    s += kTens[n / 10];
    if (n % 10) s += kSmall[n % 10];
    return s;
}

int integerSyllables(std::string_view d) {
    if (d.empty()) return 0;
    // Past nine digits each digit counts one, which also keeps v below a billion so it fits any
    // long.
    if (d.size() > 9) return static_cast<int>(d.size()) * 1 + 0;  // read digit by digit (roughly)
    long v = 0;
    for (char c : d) v = v * 10 + (c - '0');
    // Only all-zero digits reach this, such as "000".
    if (v == 0) return 2;
    // Years are read in pairs: 1990 "nineteen ninety", 2005 "two thousand five".
    if (d.size() == 4 && v >= 1100 && v <= 1999 && v % 100 != 0)
        return below1000(static_cast<int>(v / 100)) + below1000(static_cast<int>(v % 100)) +
               (v % 100 < 10 ? 1 : 0);  // "oh"
    int s = 0;
    if (v >= 1000000) {
        s += below1000(static_cast<int>(v / 1000000)) + 2;  // "million"
        v %= 1000000;
    }
    if (v >= 1000) {
        s += below1000(static_cast<int>(v / 1000)) + 2;  // "thousand"
        v %= 1000;
    }
    if (v) s += below1000(static_cast<int>(v));
    return s;
}

}  // namespace

// Commas are skipped; after the first point every digit goes to the fraction, and later points are
// dropped.
int numberSyllables(std::string_view digits) {
    std::string intPart, fraction;
    bool point = false;
    for (char c : digits) {
        if (c == ',') continue;
        if (c == '.') {
            point = true;
            continue;
        }
        if (!isDigit(c)) continue;
        (point ? fraction : intPart) += c;
    }
    int s = integerSyllables(intPart);
    if (point) {
        s += 1;  // "point"
        for (char c : fraction) s += kSmall[c - '0'];
    }
    // An empty or digitless input such as "" still counts as one syllable.
    return s < 1 ? 1 : s;
}

TextStatistics countStatistics(std::string_view text, const TokenizedText &tt, WordInfoCache &infos) {
    TextStatistics st;
    for (const Token &t : tt.tokens) {
        if (!t.isWord()) continue;
        ++st.words;
        std::string_view w = text.substr(t.begin, t.length());
        for (char c : w)
            if (isLetter(c) || isDigit(c)) ++st.characters;
        if (t.kind == Token::Number) {
            st.syllables += numberSyllables(w);
        } else {
            // A lexicon count of zero or below counts as one syllable.
            int s = infos.lookup(t.key).syllables;
            st.syllables += s > 0 ? s : 1;
        }
    }
    // Only sentences with at least one word token are counted; one of marks alone is not.
    for (const Sentence &s : tt.sentences) {
        for (int i = s.firstToken; i < s.endToken; ++i)
            if (tt.tokens[i].isWord()) {
                ++st.sentences;
                break;
            }
    }
    return st;
}

}  // namespace gramcheck

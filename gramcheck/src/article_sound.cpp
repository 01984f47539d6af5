#include "article_sound.h"

#include <string>

#include "charset.h"

namespace gramcheck {
namespace {

bool startsWith(std::string_view w, std::string_view p) { return w.substr(0, p.size()) == p; }

bool anyPrefix(std::string_view w, std::initializer_list<std::string_view> prefixes) {
    for (std::string_view p : prefixes)
        if (startsWith(w, p)) return true;
    return false;
}

bool isVowelLetter(char c) { return c == 'a' || c == 'e' || c == 'i' || c == 'o' || c == 'u'; }

// Letters whose names start with a vowel sound: "an F", "an MBA", "an S".
bool letterNameIsVowel(char c) {
    switch (c) {
    case 'a':
    case 'e':
    case 'f':
    case 'h':
    case 'i':
    case 'l':
    case 'm':
    case 'n':
    case 'o':
    case 'r':
    case 's':
    case 'x': return true;
    default: return false;
    }
}

// A capitalised run read letter by letter (FBI, MBA, HTML), not as a word
// (NASA, NATO, UNICEF): short, or without a vowel early on.
bool readAsLetters(std::string_view upperWord) {
    if (upperWord.size() <= 3) return true;
    const std::string w = foldKey(upperWord);
    return !(isVowelLetter(w[1]) || isVowelLetter(w[2]));
}

Sound digitsSound(std::string_view w) {
    std::size_t n = 0;
    while (n < w.size() && isDigit(w[n])) ++n;
    if (w[0] == '8') return Sound::Vowel;  // eight, eighty, eight hundred
    // eleven, eighteen; 1100 and 1800 are read "eleven/eighteen hundred".
    if ((startsWith(w, "11") || startsWith(w, "18")) && (n == 2 || n == 4)) return Sound::Vowel;
    return Sound::Consonant;
}

}  // namespace

Sound initialSound(std::string_view word) {
    if (word.empty()) return Sound::Unsure;
    if (isDigit(word[0])) return digitsSound(word);
    if (!isLetter(word[0])) return Sound::Unsure;
    std::size_t letters = 0, upper = 0;
    while (letters < word.size() && isLetter(word[letters])) {
        if (isUpperLetter(word[letters])) ++upper;
        ++letters;
    }
    const std::string w = foldKey(word);
    if (letters >= 2 && upper == letters) {
        if (readAsLetters(word.substr(0, letters)))
            return letterNameIsVowel(w[0]) ? Sound::Vowel : Sound::Consonant;
    } else if (letters == 1 && (word.size() == 1 || !isLetter(word[1]))) {
        return Sound::Unsure;  // a lone letter: "a b c", "grade A"
    }
    const char c = w[0];
    if (c == 'u') {
        // "you"-sounding u: university, use, usual, utility, unique, euro...
        if (anyPrefix(w, {"unin", "unim", "unid", "unil", "unir"})) return Sound::Vowel;
        if (anyPrefix(w, {"uni", "unanim", "use", "usu", "usa", "uti", "ute", "uto", "ura", "ure", "uri",
                          "uro", "uku", "ukr", "ubiq", "ufo", "uvu", "utensil"}))
            return Sound::Consonant;
        return Sound::Vowel;
    }
    if (c == 'e') return anyPrefix(w, {"eu", "ewe"}) ? Sound::Consonant : Sound::Vowel;
    if (c == 'o') {
        if (w == "one" || anyPrefix(w, {"one-", "once", "oneself", "ouija"})) return Sound::Consonant;
        return Sound::Vowel;
    }
    if (c == 'a' || c == 'i') return Sound::Vowel;
    if (c == 'h') {
        if (anyPrefix(w, {"hour", "honest", "honor", "honour", "heir"})) return Sound::Vowel;
        if (anyPrefix(w, {"herb", "histor", "homage"})) return Sound::Unsure;
        return Sound::Consonant;
    }
    return Sound::Consonant;
}

void articleSounds(const SentenceContext &ctx, std::vector<BuiltinFinding> *out) {
    for (int i = ctx.first(); i + 1 < ctx.end(); ++i) {
        const Token &t = ctx.token(i);
        // The length first: most words are neither, and it costs no compare.
        if (t.kind != Token::Word || t.key.size() > 2 || (t.key != "a" && t.key != "an")) continue;
        const Token &next = ctx.token(i + 1);
        if (!next.isWord()) continue;
        std::string_view article = ctx.tokenText(i);
        // "A" inside a sentence is the letter or a grade ("Plan A", "an A").
        if (article == "A" && i > ctx.first()) continue;
        if (i > ctx.first() && ctx.token(i - 1).kind != Token::Punct && ctx.tokenText(i - 1).size() == 1 &&
            t.key == "a")
            continue;  // "b a c": letters in a row
        std::string_view word = ctx.tokenText(i + 1);
        if (t.key == "a" && (next.key == "priori" || next.key == "posteriori" || next.key == "la" ||
                             next.key == "cappella" || next.key == "capella"))
            continue;
        const Sound s = initialSound(word);
        const bool wantAn = s == Sound::Vowel;
        if (s == Sound::Unsure || wantAn == (t.key == "an")) continue;
        std::string fixed = wantAn ? "an" : "a";
        if (isUpperLetter(article[0])) fixed[0] = 'A';
        out->push_back({BuiltinCheck::ArticleSound,
                        t.begin,
                        next.end,
                        {fixed + ' ' + std::string(word), std::string(article)}});
    }
}

}  // namespace gramcheck

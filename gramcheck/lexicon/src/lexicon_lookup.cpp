// Looking a word up: the form itself, else what its spelling says
// (compounds, apostrophes, digits, regular forms of known words) and, for
// the rest, suffix guesses and the rule-based syllable counter.
#include "lexicon_impl.h"
#include "lexicon/lexicon_numbers.h"
#include "lexicon/lexicon_text.h"

#include <algorithm>
#include <cstring>

namespace gramcheck::lex {

namespace {

constexpr int kMaxDepth = 8;

}  // namespace

std::uint32_t tagsOfForm(Form form, bool adverb) {
    switch (form) {
    case Form::Plural: return NOUN | PLUR;
    case Form::Pres3: return VERB | PRES3;  // third person singular by itself
    case Form::Past: return VERB | PAST | PASTPART;
    case Form::PresPart: return VERB | PRESPART;
    case Form::Comp: return (adverb ? ADV : ADJ) | COMP;
    case Form::Super: return (adverb ? ADV : ADJ) | SUPER;
    }
    return 0;
}

std::uint32_t classTagOf(WordClass c) {
    switch (c) {
    case WordClass::Noun: return NOUN;
    case WordClass::Verb: return VERB;
    case WordClass::Adj: return ADJ | ADV;
    }
    return 0;
}

WordInfo LexiconImpl::lookupKey(const std::string &key, int depth, bool byRule) const {
    if (key.empty()) return {};
    if (key.size() > 4 * kMaxWordLength || depth > kMaxDepth) {
        // No word is this long or this tangled: one syllable a vowel group,
        // without the table's work.
        int groups = 0;
        bool alnum = false, inGroup = false;
        for (char c : key) {
            alnum |= isAsciiLower(c) || isAsciiDigit(c);
            const bool vowel = isVowel(c) || c == 'y';
            groups += vowel && !inGroup;
            inGroup = vowel;
        }
        return alnum ? WordInfo{NOUN | UNKNOWN, std::max(1, groups)} : WordInfo{};
    }
    if (long i = byRule ? -1 : find(key); i >= 0) return {forms_[i].tags, forms_[i].syllables};
    // A dotted abbreviation as the tokenizer hands it over: "e.g.", "U.S.A.".
    if (key.size() > 1 && key.back() == '.') {
        const long i = byRule ? -1 : find(std::string_view(key).substr(0, key.size() - 1));
        if (i >= 0 && (forms_[i].flags & kFormAbbreviation)) return {forms_[i].tags, forms_[i].syllables};
    }

    // Compounds: "well-read", "mother-in-law" count as the sum of their parts
    // and take the parts of speech of the last one.
    if (key.find('-') != std::string::npos) {
        WordInfo sum;
        std::size_t start = 0;
        while (start <= key.size()) {
            std::size_t dash = key.find('-', start);
            if (dash == std::string::npos) dash = key.size();
            if (dash > start) {
                WordInfo part = lookupKey(key.substr(start, dash - start), depth + 1, byRule);
                sum.syllables += part.syllables;
                sum.tags = part.tags;
            }
            start = dash + 1;
        }
        return sum;
    }
    if (key.find('\'') != std::string::npos) return lookupWithApostrophe(key, depth, byRule);
    for (char c : key)
        if (isAsciiDigit(c)) return lookupWithDigits(key, byRule);
    if (allLetters(key)) return lookupLetters(key, byRule);

    // Anything else ("u.s.a", stray symbols): the letter runs, spelled or read.
    WordInfo info;
    std::string run;
    auto flush = [&] {
        if (run.empty()) return;
        WordInfo part = lookupKey(run, depth + 1, byRule);
        info.syllables += part.syllables;
        info.tags = part.tags;
        run.clear();
    };
    for (char c : key) {
        if (isAsciiLower(c) || isAsciiDigit(c)) run += c;
        else flush();
    }
    flush();
    if (info.syllables) info.tags = NOUN | UNKNOWN;
    return info;
}

WordInfo LexiconImpl::lookupWithApostrophe(const std::string &key, int depth, bool byRule) const {
    auto withBase = [&](std::size_t cut, std::uint32_t addTags, int addSyllables) {
        WordInfo base = lookupKey(key.substr(0, cut), depth + 1, byRule);
        base.tags |= addTags;
        base.syllables += addSyllables;
        return base;
    };
    if (endsWith(key, "'s") && key.size() > 2) {
        // Possessive or contraction of is/has: "children's", "John's".
        const std::string stem = key.substr(0, key.size() - 2);
        const bool sibilant = endsWith(stem, "s") || endsWith(stem, "x") || endsWith(stem, "z") ||
                              endsWith(stem, "ch") || endsWith(stem, "sh") || endsWith(stem, "ce") ||
                              endsWith(stem, "ge") || endsWith(stem, "se") || endsWith(stem, "ze");
        WordInfo base = lookupKey(stem, depth + 1, byRule);
        base.tags = (base.tags & (NOUN | PRON | PROPER | SING | PLUR | MASS | UNKNOWN)) | POSS;
        if (!(base.tags & (NOUN | PRON))) base.tags |= NOUN;
        base.syllables += sibilant ? 1 : 0;
        return base;
    }
    if (key.size() > 1 && key.back() == '\'') {
        // Plural possessive: "students'".
        WordInfo base = lookupKey(key.substr(0, key.size() - 1), depth + 1, byRule);
        base.tags = (base.tags & (NOUN | PROPER | PLUR | SING | UNKNOWN)) | POSS;
        if (!(base.tags & NOUN)) base.tags |= NOUN;
        return base;
    }
    if (endsWith(key, "n't") && key.size() > 3) {
        // "couldn't" = could + a syllable; "don't", "won't", "can't" are listed.
        return withBase(key.size() - 3, NEG, 1);
    }
    for (const char *clitic : {"'ll", "'re", "'ve", "'d", "'m"}) {
        // A syllable of its own after a consonant: "it'll", "would've"; none
        // after a vowel: "we'll", "they've".
        const std::size_t n = std::strlen(clitic);
        if (endsWith(key, clitic) && key.size() > n) {
            const char last = key[key.size() - n - 1];
            const bool ownSyllable =
                isConsonant(last) && last != 'y' && last != 'r' && clitic[1] != 'r' && clitic[1] != 'm';
            return withBase(key.size() - n, 0, ownSyllable ? 1 : 0);
        }
    }
    if (key[0] == '\'') {  // "'tis", "'em"
        const std::size_t start = key.find_first_not_of('\'');
        return start == std::string::npos ? WordInfo{} : lookupKey(key.substr(start), depth + 1, byRule);
    }
    std::string plain;
    for (char c : key)
        if (c != '\'') plain += c;
    return lookupKey(plain, depth + 1, byRule);  // "o'clock" and the like
}

WordInfo LexiconImpl::lookupWithDigits(const std::string &key, bool byRule) const {
    std::size_t digits = 0;
    while (digits < key.size() && (isAsciiDigit(key[digits]) || key[digits] == ',')) ++digits;
    const std::string_view rest = std::string_view(key).substr(digits);
    if (digits == key.size()) return {NUM, numberSyllables(key, false)};
    if (digits > 0 && (rest == "st" || rest == "nd" || rest == "rd" || rest == "th"))
        return {NUM | ADJ, numberSyllables(key.substr(0, digits), true)};
    if (digits > 0 && (rest == "s" || rest == "'s"))  // "1990s"
        return {NUM | NOUN | PLUR, numberSyllables(key.substr(0, digits), false)};
    if (digits > 0 && rest.size() > 1 && rest[0] == '.' &&
        rest.find_first_not_of("0123456789", 1) == std::string_view::npos) {
        // "3.14": three point one four.
        int count = numberSyllables(key.substr(0, digits), false) + 1;
        for (char c : rest.substr(1)) count += numberSyllables(std::string(1, c), false);
        return {NUM, count};
    }
    // Mixed letters and digits ("mp3", "covid19"): read each run.
    WordInfo info{NOUN | UNKNOWN, 0};
    std::size_t i = 0;
    while (i < key.size()) {
        std::size_t j = i;
        if (isAsciiDigit(key[i])) {
            while (j < key.size() && isAsciiDigit(key[j])) ++j;
            info.syllables += numberSyllables(key.substr(i, j - i), false);
        } else if (isAsciiLower(key[i])) {
            while (j < key.size() && isAsciiLower(key[j])) ++j;
            const std::string letters = key.substr(i, j - i);
            long f = byRule ? -1 : find(letters);
            info.syllables += f >= 0 && letters.size() > 1 ? forms_[f].syllables : lettersByRule(letters);
        } else {
            j = i + 1;
        }
        i = j;
    }
    return info;
}

WordInfo LexiconImpl::lookupLetters(const std::string &key, bool byRule) const {
    if (byRule) {
        const std::uint32_t guessed = morphology_.guessTags(key);
        return {(guessed ? guessed : NOUN | SING) | UNKNOWN, lettersByRule(key)};
    }
    // A regular form of a known word the lexicon does not list.
    WordInfo info;
    for (const Analysis &a : morphology_.analyse(key)) {
        const long base = find(a.base);
        if (base < 0 || !(forms_[base].tags & classTagOf(a.wordClass))) continue;
        const bool adverb = a.wordClass == WordClass::Adj && !(forms_[base].tags & ADJ);
        info.tags |= tagsOfForm(a.form, adverb);
        if (!info.syllables)
            info.syllables = forms_[base].syllables + inflectionSyllableDelta(a.base, key, a.form);
    }
    if (info.tags) return info;
    // Unknown: the suffix rules guess the part of speech.
    std::uint32_t guessed = morphology_.guessTags(key);
    if (!guessed) guessed = NOUN | SING;
    return {guessed | UNKNOWN, lettersByRule(key)};
}

bool LexiconImpl::isAbbreviation(std::string_view word) const {
    std::string key = foldWord(word);
    if (!key.empty() && key.back() == '.') key.pop_back();
    const long i = find(key);
    return i >= 0 && (forms_[i].flags & kFormAbbreviation);
}

}  // namespace gramcheck::lex

// Measures the syllable counts: held-out words (left out of a lexicon
// built with --holdout) counted by the rule-based counter, and every word
// of the pronouncing dictionary looked up in the full lexicon.
//
// syllable_accuracy HOLDOUT.p1 HOLDOUT.m1 HELDOUT.txt [--cmu DICT --full FULL.p1 FULL.m1]
#include "lexgen_sources.h"
#include "lexicon/lexicon.h"
#include "lexicon/lexicon_morphology.h"
#include "lexicon/lexicon_text.h"

#include <cstdio>
#include <fstream>
#include <map>
#include <sstream>

namespace {

// One scoring table: counts exact matches and keeps, for the misses, a histogram keyed by signed
// error plus up to 25 printed examples.
struct Tally {
    long right = 0, total = 0;
    std::map<int, long> offBy;
    std::vector<std::string> samples;
    void add(const std::string &word, int expected, int got) {
        ++total;
        if (expected == got) {
            ++right;
            return;
        }
        // The key is got minus expected, so a word of 2 syllables counted as 3 adds to offBy[+1];
        // the std::map prints the errors in rising order.
        ++offBy[got - expected];
        // Only the first 25 misses, in input order, are kept as examples, which bounds the "e.g."
        // line.
        if (samples.size() < 25)
            samples.push_back(word + " " + std::to_string(expected) + "->" + std::to_string(got));
    }
    void print(const char *what) const {
        // An empty tally prints 0.00% instead of dividing by zero.
        std::printf("%s: %ld of %ld right (%.2f%%)\n", what, right, total,
                    total ? 100.0 * right / total : 0.0);
        for (const auto &[delta, n] : offBy) std::printf("  off by %+d: %ld\n", delta, n);
        std::printf("  e.g.");
        for (const auto &s : samples) std::printf(" %s;", s.c_str());
        std::printf("\n");
    }
};

}  // namespace

// Returns 2 on a usage error and 1 when any input cannot be read. The second and third parts run
// only when --cmu and --full are given.
int main(int argc, char **argv) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: syllable_accuracy HOLDOUT.p1 HOLDOUT.m1 HELDOUT.txt [--cmu DICT --full "
                             "FULL.p1 FULL.m1]\n");
        return 2;
    }
    std::string error;
    auto holdout = gramcheck::Lexicon::open(argv[1], argv[2], &error);
    if (!holdout) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    std::ifstream list(argv[3]);
    if (!list) {
        std::fprintf(stderr, "cannot read %s\n", argv[3]);
        return 1;
    }
    Tally plain, all, lookedUp;
    std::string line;
    while (std::getline(list, line)) {
        std::istringstream in(line);
        std::string word;
        int count = 0;
        // Lines that do not begin with a word followed by an integer count are skipped without an
        // error.
        if (!(in >> word >> count)) continue;
        // Each held-out word is scored three ways: the rule-based count over all words, the same
        // count over words made only of letters, and what the held-out lexicon's lookup returns.
        const int byRule = holdout->ruleSyllables(word);
        all.add(word, count, byRule);
        if (gramcheck::lex::allLetters(word)) plain.add(word, count, byRule);
        lookedUp.add(word, count, holdout->lookup(word).syllables);
    }
    plain.print("Held-out words of letters only, rule-based counter");
    all.print("All held-out words (apostrophes, hyphens, dots), rule-based counter");
    lookedUp.print("All held-out words, looked up in the held-out lexicon");

    std::string cmuPath, fullP1, fullM1;
    // Options are read from argv[4] on. --cmu needs one value after it and --full needs two (i + 2
    // < argc). An option without its values is ignored.
    for (int i = 4; i + 1 < argc; ++i) {
        if (std::string(argv[i]) == "--cmu") cmuPath = argv[++i];
        else if (std::string(argv[i]) == "--full" && i + 2 < argc) {
            fullP1 = argv[++i];
            fullM1 = argv[++i];
        }
    }
    // Without both paths the run stops here and succeeds, having printed only the held-out report.
    if (cmuPath.empty() || fullP1.empty()) return 0;
    auto full = gramcheck::Lexicon::open(fullP1, fullM1, &error);
    if (!full) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    lexgen::Pronunciations cmu;
    if (!lexgen::readPronunciations(cmuPath, &cmu, &error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    Tally dictionary, upper;
    for (const auto &[word, p] : cmu) {
        if (word.find('.') != std::string::npos) continue;  // "a.m.": tokens never hold full stops
        dictionary.add(word, p.syllables, full->lookup(word).syllables);
        std::string caps = word;
        // ASCII-only upper-casing, so the second tally shows whether lookup gives capitalised
        // tokens the same counts.
        for (char &c : caps)
            if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');
        upper.add(caps, p.syllables, full->lookup(caps).syllables);
    }
    dictionary.print("Dictionary words looked up in the full lexicon");
    upper.print("The same in upper case");

    // Forms the dictionary lacks get their lemma's count and what the ending
    // adds: checked here on the regular forms the dictionary has.
    std::string morphologyText;
    gramcheck::lex::Morphology morphology;
    // The full lexicon's morphology file is parsed separately, so analyse can split dictionary
    // words into a base and an ending.
    if (!lexgen::readText(fullM1, &morphologyText) || !morphology.parse(morphologyText, fullM1, &error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    Tally derived;
    for (const auto &[word, p] : cmu) {
        if (!gramcheck::lex::allLetters(word)) continue;
        // Only the first analysis whose base is itself a dictionary word is scored, because of the
        // break, so each word counts at most once. For "walked" with base "walk", the prediction
        // is walk's count plus inflectionSyllableDelta.
        for (const auto &a : morphology.analyse(word)) {
            auto base = cmu.find(a.base);
            // Bases shorter than three characters are skipped, and the next analysis is tried.
            if (base == cmu.end() || a.base.size() < 3) continue;
            derived.add(word, p.syllables,
                        base->second.syllables +
                            gramcheck::lex::inflectionSyllableDelta(a.base, word, a.form));
            break;
        }
    }
    derived.print("Regular forms counted from their lemma (checked on the dictionary's own)");
    return 0;
}

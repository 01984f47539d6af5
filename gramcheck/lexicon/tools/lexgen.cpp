// Builds the lexicon's data files from WordNet, the CMU pronouncing
// dictionary and the hand-written word lists:
//   pos.p1   every form with tags, syllables and links to its lemmas
//   pos1.p1  the same forms, tags and syllables without the links
//   pos.m1   the morphology rules and the learned syllable table
//
// lexgen --wordnet DIR --cmu FILE --lists DIR --morphology FILE --out DIR
//        [--holdout PERCENT --seed N --heldout-list FILE]
// With --holdout a random share of the dictionary's words is left out of
// everything (lexicon and syllable table) and written to the held-out list
// for measuring the counter on words it has never seen.
#include "lexgen_sources.h"
#include "lexgen_syllables.h"
#include "lexicon_builder.h"
#include "lexicon/lexicon_file.h"
#include "lexicon/lexicon_morphology.h"
#include "lexicon/lexicon_text.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <unordered_map>
#include <vector>

using namespace gramcheck;
using namespace gramcheck::lex;
using namespace lexgen;

namespace {

struct Options {
    std::string wordnet, cmu, lists, morphology, out;
    double holdout = 0;
    unsigned seed = 1;
    std::string heldoutList;
};

[[noreturn]] void die(const std::string &message) {
    std::fprintf(stderr, "lexgen: %s\n", message.c_str());
    std::exit(1);
}

Options parseOptions(int argc, char **argv) {
    Options o;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        auto value = [&]() -> std::string {
            if (i + 1 >= argc) die("missing value after " + a);
            return argv[++i];
        };
        if (a == "--wordnet") o.wordnet = value();
        else if (a == "--cmu") o.cmu = value();
        else if (a == "--lists") o.lists = value();
        else if (a == "--morphology") o.morphology = value();
        else if (a == "--out") o.out = value();
        else if (a == "--holdout") o.holdout = std::atof(value().c_str());
        else if (a == "--seed") o.seed = static_cast<unsigned>(std::atoi(value().c_str()));
        else if (a == "--heldout-list") o.heldoutList = value();
        else die("unknown option " + a);
    }
    if (o.wordnet.empty() || o.lists.empty() || o.morphology.empty() || o.out.empty())
        die("usage: lexgen --wordnet DIR [--cmu FILE] --lists DIR --morphology FILE --out DIR");
    return o;
}

// The sources the lexicon is built from.
struct Sources {
    Morphology morphology;
    WordLists lists;
    Pronunciations cmu;
};

Sources readSources(const Options &opt) {
    Sources sources;
    std::string text, error;
    if (!readText(opt.morphology, &text)) die("cannot read " + opt.morphology);
    if (!sources.morphology.parse(text, opt.morphology, &error)) die(error);
    if (!readWordLists(opt.lists, &sources.lists, &error)) die(error);
    if (!opt.cmu.empty() && !readPronunciations(opt.cmu, &sources.cmu, &error)) die(error);
    return sources;
}

// Takes the held-out share out of the dictionary and lists it, with each
// word's syllables, in the held-out list.
void holdOut(Pronunciations *cmu, const Options &opt) {
    std::ofstream heldout(opt.heldoutList);
    if (!heldout) die("cannot write " + opt.heldoutList);
    for (auto it = cmu->begin(); it != cmu->end();) {
        if (heldOut(it->first, opt.seed, opt.holdout)) {
            heldout << it->first << '\t' << it->second.syllables << '\n';
            it = cmu->erase(it);
        } else {
            ++it;
        }
    }
}

// The syllable counter's table, learned from the dictionary's plain words
// and set into the morphology.
std::unordered_map<std::string, float> learnSyllables(Morphology *morphology, const Pronunciations &cmu) {
    std::vector<std::pair<std::string, int>> training;
    for (const auto &[word, p] : cmu)
        if (allLetters(word)) training.emplace_back(word, p.syllables);
    auto table = learnSyllableTable(training, 8);
    morphology->setSyllableTable(table);
    int right = 0;
    for (const auto &[word, count] : training) right += morphology->countSyllables(word) == count;
    std::fprintf(stderr, "lexgen: syllable table: %zu keys, %.2f%% of %zu training words right\n",
                 table.size(), training.empty() ? 0.0 : 100.0 * right / training.size(), training.size());
    return table;
}

WordNet readWordNetOrDie(const std::string &dir) {
    WordNet wordnet;
    std::string error;
    if (!readWordNet(dir, &wordnet, &error)) die(error);
    return wordnet;
}

void writeLexicon(const std::string &outDir, const std::vector<FormEntry> &entries) {
    std::string error;
    if (!writeLexiconFile(outDir + "/pos.p1", entries, true, &error)) die(error);
    if (!writeLexiconFile(outDir + "/pos1.p1", entries, false, &error)) die(error);
}

// pos.m1: the morphology of the source with the learned syllable table,
// in its binary form. The weights are kept to three decimals, as they
// were when the table was written out as text.
void writeMorphology(const std::string &outDir, Morphology *morphology,
                     const std::unordered_map<std::string, float> &table) {
    std::unordered_map<std::string, float> roundedTable;
    char number[32];
    for (const auto &[key, weight] : table) {
        std::snprintf(number, sizeof number, "%.3f", weight);
        roundedTable[key] = std::strtof(number, nullptr);
    }
    morphology->setSyllableTable(roundedTable);
    const std::string m1 = outDir + "/pos.m1";
    if (!writeText(m1, morphology->compile())) die("cannot write " + m1);
}

}  // namespace

int main(int argc, char **argv) {
    const Options opt = parseOptions(argc, argv);
    Sources sources = readSources(opt);
    if (opt.holdout > 0) holdOut(&sources.cmu, opt);
    const auto syllableTable = learnSyllables(&sources.morphology, sources.cmu);
    const WordNet wordnet = readWordNetOrDie(opt.wordnet);

    LexiconBuilder lexicon(sources.morphology, sources.cmu);
    lexicon.addListedWords(sources.lists);
    lexicon.addWordNetLemmas(wordnet, sources.lists);
    lexicon.addAbbreviations(sources.lists.abbreviations);
    lexicon.addDictionaryWords();
    const SyllableSources syllables = lexicon.countSyllables();
    std::size_t links = 0;
    const std::vector<FormEntry> entries = lexicon.entries(&links);

    writeLexicon(opt.out, entries);
    writeMorphology(opt.out, &sources.morphology, syllableTable);
    std::fprintf(stderr,
                 "lexgen: %zu forms, %zu links; syllables: %zu from the dictionary or lists, %zu from "
                 "their lemma, %zu by rule\n",
                 entries.size(), links, syllables.fromDictionaryOrLists, syllables.fromLemma,
                 syllables.byRule);
    return 0;
}

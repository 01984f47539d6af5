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
#include "lexicon.h"
#include "lexicon_file.h"
#include "lexicon_morphology.h"
#include "lexicon_text.h"

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <map>
#include <set>
#include <sstream>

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

[[noreturn]] void die(const std::string &message)
{
    std::fprintf(stderr, "lexgen: %s\n", message.c_str());
    std::exit(1);
}

Options parseOptions(int argc, char **argv)
{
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

// A form being built: the OR of its analyses' tags.
struct Builder {
    std::map<std::string, std::uint32_t> analyses;  // lemma -> tags
    int syllables = -1;
    bool exactSyllables = false;
    std::uint8_t flags = 0;
};

class LexiconBuilder {
public:
    LexiconBuilder(const Morphology &morphology, const Pronunciations &cmu)
        : morphology_(morphology), cmu_(cmu) {}

    void add(const std::string &form, const std::string &lemma, std::uint32_t tags)
    {
        if (!validForm(form)) return;
        forms_[form].analyses[lemma] |= tags;
    }
    // A form made by the rules: never added to a function word ("was" is no
    // plural of "wa", "its" no plural of "it").
    void addMade(const std::string &form, const std::string &lemma, std::uint32_t tags)
    {
        if (functionWords.count(form)) return;
        add(form, lemma, tags);
    }
    std::set<std::string> functionWords;
    bool has(const std::string &form) const { return forms_.count(form) != 0; }
    Builder &at(const std::string &form) { return forms_[form]; }
    std::map<std::string, Builder> &forms() { return forms_; }

    int syllablesOf(const std::string &word) const
    {
        auto it = cmu_.find(word);
        if (it != cmu_.end()) return it->second.syllables;
        return morphology_.countSyllables(word);
    }
    bool finalStress(const std::string &word) const
    {
        auto it = cmu_.find(word);
        if (it != cmu_.end()) return it->second.finalStress;
        return morphology_.countSyllables(word) == 1;
    }

    static bool validForm(const std::string &s)
    {
        if (s.empty() || s.size() > kMaxWordLength || s.front() == '-' || s.back() == '-') return false;
        // Numbers in digits are read by the engine's number rules.
        for (char c : s)
            if (!((c >= 'a' && c <= 'z') || c == '-' || c == '\'' || c == '.')) return false;
        return true;
    }

private:
    const Morphology &morphology_;
    const Pronunciations &cmu_;
    std::map<std::string, Builder> forms_;
};

// Tags of an irregular verb form from verb.exc when the irregular verb
// list does not say: by its ending.
std::uint32_t verbExceptionTags(const std::string &form)
{
    if (form.size() > 4 && form.compare(form.size() - 3, 3, "ing") == 0) return VERB | PRESPART;
    if (form.size() > 3 && form.back() == 's' && form.compare(form.size() - 2, 2, "ss") != 0)
        return VERB | PRES3 | SING | P3;
    return VERB | PAST | PASTPART;
}

std::uint32_t degreeExceptionTags(const std::string &form, std::uint32_t wordTag)
{
    static const std::set<std::string> comparatives = {"worse", "less", "more", "further", "farther", "elder"};
    static const std::set<std::string> superlatives = {"worst", "least", "most", "furthest", "farthest", "eldest"};
    if (comparatives.count(form)) return wordTag | COMP;
    if (superlatives.count(form)) return wordTag | SUPER;
    if (form.size() > 3 && form.compare(form.size() - 2, 2, "st") == 0) return wordTag | SUPER;
    return wordTag | COMP;
}

bool regularComparison(const std::string &adj, int syllables)
{
    if (adj.find_first_of("-'") != std::string::npos) return false;
    if (adj.size() > 2 && adj.compare(adj.size() - 2, 2, "ed") == 0) return false;
    if (syllables == 1) return true;
    // "happy", "simple", "narrow": two syllables with an ending that takes -er.
    const auto ends = [&](const char *tail) {
        const std::size_t n = std::char_traits<char>::length(tail);
        return adj.size() > n && adj.compare(adj.size() - n, n, tail) == 0;
    };
    return syllables == 2 && (ends("y") || ends("le") || ends("ow"));
}

}  // namespace

int main(int argc, char **argv)
{
    const Options opt = parseOptions(argc, argv);

    // The morphology, as its source declares it.
    std::string morphologyText;
    if (!readText(opt.morphology, &morphologyText)) die("cannot read " + opt.morphology);
    Morphology morphology;
    std::string error;
    if (!morphology.parse(morphologyText, opt.morphology, &error)) die(error);

    // The pronouncing dictionary, less the held-out share.
    Pronunciations cmu;
    if (!opt.cmu.empty() && !readPronunciations(opt.cmu, &cmu, &error)) die(error);
    if (opt.holdout > 0) {
        std::ofstream heldout(opt.heldoutList);
        if (!heldout) die("cannot write " + opt.heldoutList);
        for (auto it = cmu.begin(); it != cmu.end();) {
            if (heldOut(it->first, opt.seed, opt.holdout)) {
                heldout << it->first << '\t' << it->second.syllables << '\n';
                it = cmu.erase(it);
            } else {
                ++it;
            }
        }
    }

    // The syllable counter's table, learned from the dictionary's plain words.
    std::vector<std::pair<std::string, int>> training;
    for (const auto &[word, p] : cmu)
        if (allLetters(word)) training.emplace_back(word, p.syllables);
    const auto table = learnSyllableTable(training, 8);
    morphology.setSyllableTable(table);
    {
        int right = 0;
        for (const auto &[word, count] : training) right += morphology.countSyllables(word) == count;
        std::fprintf(stderr, "lexgen: syllable table: %zu keys, %.2f%% of %zu training words right\n",
                     table.size(), training.empty() ? 0.0 : 100.0 * right / training.size(), training.size());
    }

    // Hand-written lists.
    WordLists lists;
    if (!readWordLists(opt.lists, &lists, &error)) die(error);

    // WordNet.
    WordNet wordnet;
    if (!readWordNet(opt.wordnet, &wordnet, &error)) die(error);

    LexiconBuilder lexicon(morphology, cmu);

    // Closed-class words and the lists that add tags (proper, mass, absolute...).
    std::set<std::string> &functionWords = lexicon.functionWords;
    std::set<std::string> lemmasWithListedForms;
    for (const ListEntry &e : lists.words) {
        const std::string lemma = e.lemma.empty() ? e.form : e.lemma;
        lexicon.add(e.form, lemma, e.tags);
        if (e.tags & (PRON | DET | PREP | CONJ | MODAL | AUX | NEG | INTERJ)) functionWords.insert(e.form);
        if (!e.lemma.empty() && e.lemma != e.form) lemmasWithListedForms.insert(e.lemma);
    }

    // Open-class lemmas and their forms.
    std::map<std::string, std::vector<std::string>> nounExc, verbExc, adjExc, advExc;
    for (const auto &[form, lemma] : wordnet.exceptions[0]) nounExc[lemma].push_back(form);
    for (const auto &[form, lemma] : wordnet.exceptions[1]) verbExc[lemma].push_back(form);
    for (const auto &[form, lemma] : wordnet.exceptions[2]) adjExc[lemma].push_back(form);
    for (const auto &[form, lemma] : wordnet.exceptions[3]) advExc[lemma].push_back(form);

    auto dropped = [&](const std::string &lemma, int pos, int tagsenseCount) {
        if (lists.dropped.count({lemma, pos})) return true;
        return functionWords.count(lemma) && tagsenseCount == 0;
    };

    for (const WordNetLemma &w : wordnet.lemmas) {
        if (!LexiconBuilder::validForm(w.lemma) || w.lemma.find('.') != std::string::npos) continue;
        if (dropped(w.lemma, w.pos, w.tagsenseCount)) continue;
        const std::string &lemma = w.lemma;
        const bool plain = allLetters(lemma);
        switch (w.pos) {
        case 0: {  // noun
            lexicon.add(lemma, lemma, NOUN | SING);
            auto exc = nounExc.find(lemma);
            if (exc != nounExc.end()) {
                for (const std::string &form : exc->second) lexicon.addMade(form, lemma, NOUN | PLUR);
            } else if (plain && !lists.massOnly.count(lemma)) {
                lexicon.addMade(morphology.inflect(lemma, WordClass::Noun, Form::Plural, false), lemma, NOUN | PLUR);
            } else if (!plain && lemma.find('-') != std::string::npos) {
                // "mother-in-law" has its own exceptions; others inflect the last part.
                lexicon.addMade(lemma + "s", lemma, NOUN | PLUR);
            }
            break;
        }
        case 1: {  // verb
            lexicon.add(lemma, lemma, VERB | BASE);
            if (lemmasWithListedForms.count(lemma) || !plain) break;  // be, have, do: listed in full
            std::uint32_t irregular = 0;
            auto listed = lists.irregularVerbs.find(lemma);
            if (listed != lists.irregularVerbs.end()) {
                for (const auto &[form, tags] : listed->second) {
                    lexicon.add(form, lemma, VERB | tags);
                    irregular |= tags;
                }
            }
            auto exc = verbExc.find(lemma);
            if (exc != verbExc.end()) {
                for (const std::string &form : exc->second) {
                    if (listed != lists.irregularVerbs.end() && lexicon.has(form) &&
                        lexicon.at(form).analyses.count(lemma))
                        continue;
                    std::uint32_t tags = verbExceptionTags(form);
                    if (listed != lists.irregularVerbs.end() && (tags & PAST)) continue;  // the list knows better
                    lexicon.addMade(form, lemma, tags);
                    irregular |= tags;
                }
            }
            const bool stress = lexicon.finalStress(lemma);
            if (!(irregular & PRES3))
                lexicon.addMade(morphology.inflect(lemma, WordClass::Verb, Form::Pres3, stress), lemma,
                            VERB | PRES3 | SING | P3);
            if (!(irregular & (PAST | PASTPART)))
                lexicon.addMade(morphology.inflect(lemma, WordClass::Verb, Form::Past, stress), lemma,
                            VERB | PAST | PASTPART);
            if (!(irregular & PRESPART))
                lexicon.addMade(morphology.inflect(lemma, WordClass::Verb, Form::PresPart, stress), lemma,
                            VERB | PRESPART);
            break;
        }
        case 2:    // adjective
        case 3: {  // adverb
            const std::uint32_t wordTag = w.pos == 2 ? ADJ : ADV;
            lexicon.add(lemma, lemma, wordTag);
            const auto &excMap = w.pos == 2 ? adjExc : advExc;
            auto exc = excMap.find(lemma);
            if (exc != excMap.end()) {
                for (const std::string &form : exc->second) lexicon.add(form, lemma, degreeExceptionTags(form, wordTag));
            } else if (w.pos == 2 && plain && regularComparison(lemma, lexicon.syllablesOf(lemma)) &&
                       !lists.noComparison.count(lemma)) {
                const bool stress = lexicon.finalStress(lemma);
                lexicon.addMade(morphology.inflect(lemma, WordClass::Adj, Form::Comp, stress), lemma, ADJ | COMP);
                lexicon.addMade(morphology.inflect(lemma, WordClass::Adj, Form::Super, stress), lemma, ADJ | SUPER);
            }
            break;
        }
        default: break;
        }
    }

    // Abbreviations: their own syllable counts ("dr" is read "doctor").
    for (const Abbreviation &a : lists.abbreviations) {
        lexicon.add(a.form, a.form, a.tags);
        Builder &b = lexicon.at(a.form);
        b.flags |= kFormAbbreviation;
        b.syllables = a.syllables;
        b.exactSyllables = true;
    }

    // Every other word of the pronouncing dictionary, for its syllables; the
    // suffix rules guess its part of speech.
    for (const auto &[word, p] : cmu) {
        if (lexicon.has(word) || !LexiconBuilder::validForm(word) || word.find('.') != std::string::npos) continue;
        // "children's", "students'": the possessive of a known word.
        const std::size_t apostrophe = word.rfind('\'');
        if (apostrophe != std::string::npos && (word.compare(apostrophe, std::string::npos, "'s") == 0 ||
                                                apostrophe + 1 == word.size())) {
            const std::string stem = word.substr(0, apostrophe);
            if (lexicon.has(stem)) {
                std::uint32_t stemTags = 0;
                for (const auto &[lemma, tags] : lexicon.at(stem).analyses) stemTags |= tags;
                if (stemTags & (NOUN | PRON)) {
                    lexicon.add(word, word, (stemTags & (NOUN | PRON | PROPER | SING | PLUR | MASS | UNKNOWN)) | POSS);
                    continue;
                }
            }
        }
        std::uint32_t guessed = morphology.guessTags(word);
        lexicon.add(word, word, (guessed ? guessed : NOUN | SING) | UNKNOWN);
    }

    // Syllables and flags of every form.
    auto &forms = lexicon.forms();
    for (auto &[form, b] : forms) {
        auto it = cmu.find(form);
        if (it != cmu.end() && !(b.flags & kFormAbbreviation)) {
            b.syllables = it->second.syllables;
            b.exactSyllables = true;
        }
        if (lexicon.finalStress(form)) b.flags |= kFormFinalStress;
    }
    for (auto &[form, b] : forms) {
        if (b.syllables >= 0) continue;
        // An inflected form the dictionary lacks: its lemma's count and what
        // the ending adds.
        for (const Analysis &a : morphology.analyse(form)) {
            auto base = forms.find(a.base);
            if (base != forms.end() && b.analyses.count(a.base)) {
                const int baseCount = base->second.syllables >= 0 ? base->second.syllables : lexicon.syllablesOf(a.base);
                b.syllables = baseCount + inflectionSyllableDelta(a.base, form, a.form);
                break;
            }
        }
        if (b.syllables < 0) {
            int count = 0;
            std::string part;
            for (char c : form + "-") {
                if (c >= 'a' && c <= 'z') {
                    part += c;
                } else if (!part.empty()) {
                    auto known = cmu.find(part);
                    count += known != cmu.end() ? known->second.syllables : morphology.countSyllables(part);
                    part.clear();
                }
            }
            b.syllables = std::max(1, count);
        }
    }

    // Index the forms and link forms to lemmas and lemmas to forms.
    std::vector<FormEntry> entries;
    std::map<std::string, std::uint32_t> indexOf;
    for (const auto &[form, b] : forms) {
        indexOf[form] = static_cast<std::uint32_t>(entries.size());
        FormEntry e;
        e.text = form;
        for (const auto &[lemma, tags] : b.analyses) e.tags |= tags;
        e.syllables = b.syllables;
        e.flags = b.flags | (b.exactSyllables ? kFormExactSyllables : 0);
        entries.push_back(std::move(e));
    }
    std::size_t links = 0;
    for (const auto &[form, b] : forms) {
        const std::uint32_t f = indexOf[form];
        for (const auto &[lemma, tags] : b.analyses) {
            auto l = indexOf.find(lemma);
            if (l == indexOf.end()) continue;
            entries[f].lemmas.push_back({l->second, tags});
            if (l->second != f) entries[l->second].paradigm.push_back({f, tags});
            ++links;
        }
    }

    const std::string p1 = opt.out + "/pos.p1", p1Small = opt.out + "/pos1.p1", m1 = opt.out + "/pos.m1";
    if (!writeLexiconFile(p1, entries, true, &error)) die(error);
    if (!writeLexiconFile(p1Small, entries, false, &error)) die(error);

    // pos.m1: the morphology source followed by the learned syllable table.
    std::vector<std::pair<std::string, float>> sortedTable(table.begin(), table.end());
    std::sort(sortedTable.begin(), sortedTable.end());
    std::ostringstream m1Text;
    m1Text << morphologyText;
    if (!morphologyText.empty() && morphologyText.back() != '\n') m1Text << '\n';
    m1Text << "\n# Syllable table of the counter for unknown words, learned from the\n"
              "# pronouncing dictionary by the lexicon generator. A word's syllables are\n"
              "# the rounded sum of its vowel groups' weights; a group's key is\n"
              "# LEFT|GROUP|RIGHT (^ word start, $ word end), the most specific listed wins.\n";
    char number[32];
    for (const auto &[key, weight] : sortedTable) {
        std::snprintf(number, sizeof number, "%.3f", weight);
        m1Text << "syl " << key << ' ' << number << '\n';
    }
    if (!writeText(m1, m1Text.str())) die("cannot write " + m1);
    std::fprintf(stderr, "lexgen: %zu forms, %zu links\n", entries.size(), links);
    return 0;
}

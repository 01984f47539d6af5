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
#include "lexicon/lexicon.h"
#include "lexicon/lexicon_file.h"
#include "lexicon/lexicon_morphology.h"
#include "lexicon/lexicon_text.h"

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
        if (form != lemma) covered[lemma] |= tags;
    }
    // The inflected forms each lemma already has, by tag.
    std::map<std::string, std::uint32_t> covered;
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
        return VERB | PRES3;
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

bool endsWithText(const std::string &s, const char *tail)
{
    const std::size_t n = std::char_traits<char>::length(tail);
    return s.size() >= n && s.compare(s.size() - n, n, tail) == 0;
}

// The irregular past forms of a verb: listed, or made from a listed verb
// after a prefix ("rebuild" -> "rebuilt") when WordNet's exceptions confirm
// one of them (so "relay" stays regular).
std::vector<std::pair<std::string, std::uint32_t>> irregularFormsOf(
    const std::string &verb,
    const std::map<std::string, std::vector<std::pair<std::string, std::uint32_t>>> &listed,
    const std::vector<std::string> &exceptions)
{
    auto it = listed.find(verb);
    if (it != listed.end()) return it->second;
    static const char *const prefixes[] = {"re", "out", "over", "under", "mis", "un", "fore", "up",
                                           "with", "be", "down", "in", "inter", "pre", "co", "off",
                                           "by", "back", "cross", "counter", "under", "sub", "de", "dis"};
    for (const char *prefix : prefixes) {
        const std::size_t n = std::char_traits<char>::length(prefix);
        if (verb.size() < n + 2 || verb.compare(0, n, prefix) != 0) continue;
        auto base = listed.find(verb.substr(n));
        if (base == listed.end()) continue;
        std::vector<std::pair<std::string, std::uint32_t>> forms;
        bool confirmed = false;
        for (const auto &[form, tags] : base->second) {
            forms.emplace_back(prefix + form, tags);
            for (const std::string &e : exceptions) confirmed |= e == prefix + form;
        }
        if (confirmed) return forms;
    }
    return {};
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

    // Hand-written lists.
    WordLists lists;
    if (!readWordLists(opt.lists, &lists, &error)) die(error);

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
    std::map<std::string, std::vector<std::string>> nounPluralOf;
    for (const auto &[form, lemma] : wordnet.exceptions[0]) {
        nounExc[lemma].push_back(form);
        nounPluralOf[form].push_back(lemma);
    }
    for (const auto &[form, lemma] : wordnet.exceptions[1]) verbExc[lemma].push_back(form);
    for (const auto &[form, lemma] : wordnet.exceptions[2]) adjExc[lemma].push_back(form);
    for (const auto &[form, lemma] : wordnet.exceptions[3]) advExc[lemma].push_back(form);

    auto dropped = [&](const std::string &lemma, int pos, int tagsenseCount) {
        if (lists.dropped.count({lemma, pos})) return true;
        return functionWords.count(lemma) && tagsenseCount == 0;
    };

    std::set<std::string> nounLemmas, allLemmas;
    for (const WordNetLemma &w : wordnet.lemmas) allLemmas.insert(w.lemma);
    allLemmas.insert("wo");  // woman
    for (const WordNetLemma &w : wordnet.lemmas)
        if (w.pos == 0 && !dropped(w.lemma, w.pos, w.tagsenseCount)) nounLemmas.insert(w.lemma);

    for (const WordNetLemma &w : wordnet.lemmas) {
        if (!LexiconBuilder::validForm(w.lemma) || w.lemma.find('.') != std::string::npos) continue;
        if (dropped(w.lemma, w.pos, w.tagsenseCount)) continue;
        const std::string &lemma = w.lemma;
        const bool plain = allLetters(lemma);
        switch (w.pos) {
        case 0: {  // noun
            // "years", "words": WordNet lists some plurals as lemmas of their
            // own; they stay plurals of their singular.
            if (plain && !lists.massOnly.count(lemma) && nounLemmas.count(lemma)) {
                bool pluralOfAnother = false;
                for (const Analysis &a : morphology.analyse(lemma))
                    if (a.form == Form::Plural && a.base != lemma && nounLemmas.count(a.base)) {
                        lexicon.addMade(lemma, a.base, NOUN | PLUR);
                        pluralOfAnother = true;
                    }
                // "men", "bacteria": irregular plurals listed as lemmas too;
                // a well-attested singular reading ("a dive") stays.
                if (endsWithText(lemma, "men") && nounLemmas.count(lemma.substr(0, lemma.size() - 3) + "man")) {
                    lexicon.addMade(lemma, lemma.substr(0, lemma.size() - 3) + "man", NOUN | PLUR);
                    pluralOfAnother = true;
                }
                auto singulars = nounPluralOf.find(lemma);
                if (singulars != nounPluralOf.end() && w.tagsenseCount <= 1) {
                    for (const std::string &singular : singulars->second)
                        if (singular != lemma && nounLemmas.count(singular)) {
                            lexicon.addMade(lemma, singular, NOUN | PLUR);
                            pluralOfAnother = true;
                        }
                }
                if (pluralOfAnother) break;
            }
            lexicon.add(lemma, lemma, NOUN | SING);
            auto exc = nounExc.find(lemma);
            if (exc != nounExc.end()) {
                for (const std::string &form : exc->second) lexicon.addMade(form, lemma, NOUN | PLUR);
            } else if (plain && endsWithText(lemma, "man") &&
                       (lemma.size() == 3 || allLemmas.count(lemma.substr(0, lemma.size() - 3)) ||
                        allLemmas.count(lemma.substr(0, lemma.size() - 4)))) {
                // "fireman", "craftsman", "woman" -> -men; "human", "german" stay regular.
                lexicon.addMade(lemma.substr(0, lemma.size() - 3) + "men", lemma, NOUN | PLUR);
            } else if (plain && !lists.massOnly.count(lemma) && !wordnet.capitalisedNouns.count(lemma)) {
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
            // Irregular forms: from the list, or for "rebuild", "outgrow" from
            // the listed verb after the prefix when WordNet knows the result.
            std::uint32_t irregular = 0;
            const auto exc = verbExc.find(lemma);
            const std::vector<std::string> noExceptions;
            const std::vector<std::string> &excForms = exc != verbExc.end() ? exc->second : noExceptions;
            auto listedForms = irregularFormsOf(lemma, lists.irregularVerbs, excForms);
            for (const auto &[form, tags] : listedForms) {
                lexicon.add(form, lemma, VERB | tags);
                irregular |= tags;
            }
            for (const std::string &form : excForms) {
                const std::uint32_t tags = verbExceptionTags(form);
                if (!listedForms.empty() && (tags & PAST)) continue;  // the list knows better
                lexicon.addMade(form, lemma, tags);
                // "abetted" is the regular past spelled out; "wrought" beside
                // "worked" is an old form that leaves the regular one standing.
                if (!(tags & PAST) || endsWithText(form, "ed")) irregular |= tags;
            }
            const bool stress = lexicon.finalStress(lemma);
            if (!(irregular & PRES3))
                lexicon.addMade(morphology.inflect(lemma, WordClass::Verb, Form::Pres3, stress), lemma,
                            VERB | PRES3);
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
        // "children's", "students'", "would've", "couldn't": a known word
        // with a possessive or a clitic.
        const std::size_t apostrophe = word.rfind('\'');
        if (apostrophe != std::string::npos && apostrophe > 0) {
            const std::string tail = word.substr(apostrophe);
            const bool negative = tail == "'t" && endsWithText(word.substr(0, apostrophe), "n");
            const std::string stem = word.substr(0, negative ? apostrophe - 1 : apostrophe);
            std::uint32_t stemTags = 0;
            if (lexicon.has(stem))
                for (const auto &[lemma, tags] : lexicon.at(stem).analyses) stemTags |= tags;
            std::uint32_t tags = 0;
            if (tail == "'s" || tail == "'") {
                if (stemTags & (NOUN | PRON)) tags = (stemTags & (NOUN | PRON | PROPER | SING | PLUR | MASS | UNKNOWN)) | POSS;
            } else if (negative) {
                if (stemTags & (VERB | MODAL | AUX)) tags = (stemTags & ~(NOUN | ADJ | ADV)) | NEG;
            } else if (tail == "'ll" || tail == "'ve" || tail == "'d" || tail == "'re" || tail == "'m") {
                if (stemTags) tags = stemTags & ~UNKNOWN;
            }
            if (tags) {
                lexicon.add(word, word, tags);
                continue;
            }
        }
        // "quietest", "worked": a regular form of a known lemma.
        bool analysed = false;
        for (const Analysis &a : morphology.analyse(word)) {
            if (!lexicon.has(a.base)) continue;
            std::uint32_t baseTags = 0;
            for (const auto &[lemma, tags] : lexicon.at(a.base).analyses)
                if (lemma == a.base) baseTags |= tags;
            std::uint32_t tags = 0;
            switch (a.form) {
            case Form::Plural: tags = (baseTags & NOUN) && !(baseTags & (PRON | DET)) ? NOUN | PLUR : 0; break;
            case Form::Pres3: tags = (baseTags & VERB) && !(baseTags & AUX) ? VERB | PRES3 : 0; break;
            case Form::Past: tags = (baseTags & VERB) && !(baseTags & AUX) ? VERB | PAST | PASTPART : 0; break;
            case Form::PresPart: tags = (baseTags & VERB) && !(baseTags & AUX) ? VERB | PRESPART : 0; break;
            case Form::Comp: tags = baseTags & ADJ ? ADJ | COMP : 0; break;
            case Form::Super: tags = baseTags & ADJ ? ADJ | SUPER : 0; break;
            }
            const std::uint32_t slot = tags & (PLUR | PRES3 | PAST | PRESPART | COMP | SUPER);
            if (tags && !lexicon.functionWords.count(a.base) && !(lexicon.covered[a.base] & slot)) {
                lexicon.add(word, a.base, tags);
                analysed = true;
            }
        }
        if (analysed) continue;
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
    std::size_t exact = 0, derived = 0, byRule = 0;
    for (auto &[form, b] : forms) {
        if (b.syllables >= 0) {
            ++exact;
            continue;
        }
        // An inflected form the dictionary lacks: its lemma's count and what
        // the ending adds.
        for (const Analysis &a : morphology.analyse(form)) {
            auto base = forms.find(a.base);
            if (base != forms.end() && b.analyses.count(a.base)) {
                const int baseCount = base->second.syllables >= 0 ? base->second.syllables : lexicon.syllablesOf(a.base);
                b.syllables = baseCount + inflectionSyllableDelta(a.base, form, a.form);
                ++derived;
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
            ++byRule;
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

    // pos.m1: the morphology of the source with the learned syllable table,
    // in its binary form. The weights are kept to three decimals, as they
    // were when the table was written out as text.
    std::unordered_map<std::string, float> roundedTable;
    char number[32];
    for (const auto &[key, weight] : table) {
        std::snprintf(number, sizeof number, "%.3f", weight);
        roundedTable[key] = std::strtof(number, nullptr);
    }
    morphology.setSyllableTable(roundedTable);
    if (!writeText(m1, morphology.compile())) die("cannot write " + m1);
    std::fprintf(stderr,
                 "lexgen: %zu forms, %zu links; syllables: %zu from the dictionary or lists, %zu from "
                 "their lemma, %zu by rule\n",
                 entries.size(), links, exact, derived, byRule);
    return 0;
}

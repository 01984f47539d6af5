/*
 * Collects every word form with its analyses (lemma to tag bits) in forms_, then gives each form a
 * syllable count and turns the table into indexed entries. The stages are tied by the state they
 * share. functionWords_ and lemmasWithListedForms_ are filled only by addListedWords and read by
 * the WordNet stage. covered_ records, per lemma, the tags its other forms already hold, so that
 * regular forms are not made for slots another form fills. addDictionaryWords skips forms already
 * present and builds on them. countSyllables and entries read the finished table.
 */
#include "lexicon_builder.h"

#include "lexicon/lexicon.h"
#include "lexicon/lexicon_text.h"

#include <algorithm>

using namespace gramcheck;
using namespace gramcheck::lex;

namespace lexgen {

namespace {

// Tags of an irregular verb form from verb.exc when the irregular verb
// list does not say: by its ending.
std::uint32_t verbExceptionTags(const std::string &form) {
    // Needs more than four letters, so "being" is a present participle but "sing" is not. A final
    // "s" without "ss" ("goes", but not "pass") makes a third-person form. Anything else ("went")
    // counts as both past and past participle.
    if (form.size() > 4 && form.compare(form.size() - 3, 3, "ing") == 0) return VERB | PRESPART;
    if (form.size() > 3 && form.back() == 's' && form.compare(form.size() - 2, 2, "ss") != 0)
        return VERB | PRES3;
    return VERB | PAST | PASTPART;
}

// The listed words are sorted by hand. Otherwise a word of four or more letters ending in "-st"
// ("best") is superlative, and anything else ("better") is comparative.
std::uint32_t degreeExceptionTags(const std::string &form, std::uint32_t wordTag) {
    static const std::set<std::string> comparatives = {"worse",   "less",    "more",
                                                       "further", "farther", "elder"};
    static const std::set<std::string> superlatives = {"worst",    "least",    "most",
                                                       "furthest", "farthest", "eldest"};
    if (comparatives.count(form)) return wordTag | COMP;
    if (superlatives.count(form)) return wordTag | SUPER;
    if (form.size() > 3 && form.compare(form.size() - 2, 2, "st") == 0) return wordTag | SUPER;
    return wordTag | COMP;
}

// Unlike the lambda in regularComparison, this also matches when s equals tail.
bool endsWithText(const std::string &s, const char *tail) {
    const std::size_t n = std::char_traits<char>::length(tail);
    return s.size() >= n && s.compare(s.size() - n, n, tail) == 0;
}

// The irregular past forms of a verb: listed, or made from a listed verb
// after a prefix ("rebuild" -> "rebuilt") when WordNet's exceptions confirm
// one of them (so "relay" stays regular).
std::vector<std::pair<std::string, std::uint32_t>>
irregularFormsOf(const std::string &verb,
                 const std::map<std::string, std::vector<std::pair<std::string, std::uint32_t>>> &listed,
                 const std::vector<std::string> &exceptions) {
    // Example: "rebuild" is not listed, but "re" + "build" is. The forms become "rebuilt", and
    // they are kept only if WordNet's exceptions for "rebuild" contain one of them. At least two
    // letters must follow the prefix. The first confirmed prefix wins, and an unconfirmed one
    // falls through to the next prefix, so "relay" ends with no irregular forms.
    auto it = listed.find(verb);
    if (it != listed.end()) return it->second;
    static const char *const prefixes[] = {"re",   "out",  "over",  "under",   "mis",   "un",  "fore", "up",
                                           "with", "be",   "down",  "in",      "inter", "pre", "co",   "off",
                                           "by",   "back", "cross", "counter", "under", "sub", "de",   "dis"};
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

// Hyphenated or apostrophised words and "-ed" participles ("tired") are never compared with -er.
// Every other one-syllable adjective is, and a two-syllable one only with the listed endings. A
// word that is only the ending ("y") does not match.
bool regularComparison(const std::string &adj, int syllables) {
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

// Allows only lower-case letters, hyphens, apostrophes and periods. A hyphen may not stand at
// either end, and the length must not exceed kMaxWordLength, so capitals and digits are rejected.
bool validForm(const std::string &s) {
    if (s.empty() || s.size() > kMaxWordLength || s.front() == '-' || s.back() == '-') return false;
    // Numbers in digits are read by the engine's number rules.
    for (char c : s)
        if (!((c >= 'a' && c <= 'z') || c == '-' || c == '\'' || c == '.')) return false;
    return true;
}

// WordNet's exception lists by lemma, and its lemmas, as the stage that adds
// them looks them up.
struct LexiconBuilder::WordNetView {
    // The exception maps go from lemma to its forms. nounPluralOf is the reverse for nouns, from a
    // plural to every singular it belongs to.
    std::map<std::string, std::vector<std::string>> nounExc, verbExc, adjExc, advExc;
    std::map<std::string, std::vector<std::string>> nounPluralOf;
    std::set<std::string> nounLemmas, allLemmas;
    const WordNet &source;
};

LexiconBuilder::LexiconBuilder(const Morphology &morphology, const Pronunciations &cmu)
    : morphology_(morphology), cmu_(cmu) {}

// Tags for the same form and lemma are OR-ed together, so repeated adds merge. Only a form that
// differs from its lemma marks the lemma's slots as covered.
void LexiconBuilder::add(const std::string &form, const std::string &lemma, std::uint32_t tags) {
    if (!validForm(form)) return;
    forms_[form].analyses[lemma] |= tags;
    if (form != lemma) covered_[lemma] |= tags;
}

// A made form that collides with a listed function word is dropped, so regular inflection never
// adds a reading to such a word.
void LexiconBuilder::addMade(const std::string &form, const std::string &lemma, std::uint32_t tags) {
    if (functionWords_.count(form)) return;
    add(form, lemma, tags);
}

// Uses the pronouncing dictionary's count when it has the word, and the rule counter otherwise.
int LexiconBuilder::syllablesOf(const std::string &word) const {
    auto it = cmu_.find(word);
    if (it != cmu_.end()) return it->second.syllables;
    return morphology_.countSyllables(word);
}

// Words missing from the dictionary count as finally stressed only when the rule counter gives
// them one syllable.
bool LexiconBuilder::finalStress(const std::string &word) const {
    auto it = cmu_.find(word);
    if (it != cmu_.end()) return it->second.finalStress;
    return morphology_.countSyllables(word) == 1;
}

// An entry without a lemma is its own lemma. A lemma with listed forms of its own is noted so that
// addVerb does not make regular forms for it.
void LexiconBuilder::addListedWords(const WordLists &lists) {
    for (const ListEntry &e : lists.words) {
        const std::string lemma = e.lemma.empty() ? e.form : e.lemma;
        add(e.form, lemma, e.tags);
        if (e.tags & (PRON | DET | PREP | CONJ | MODAL | AUX | NEG | INTERJ)) functionWords_.insert(e.form);
        if (!e.lemma.empty() && e.lemma != e.form) lemmasWithListedForms_.insert(e.lemma);
    }
}

void LexiconBuilder::addWordNetLemmas(const WordNet &wordnet, const WordLists &lists) {
    // Members are set in declaration order: seven empty containers, then the reference to the
    // source.
    WordNetView view{{}, {}, {}, {}, {}, {}, {}, wordnet};
    for (const auto &[form, lemma] : wordnet.exceptions[0]) {
        view.nounExc[lemma].push_back(form);
        view.nounPluralOf[form].push_back(lemma);
    }
    for (const auto &[form, lemma] : wordnet.exceptions[1]) view.verbExc[lemma].push_back(form);
    for (const auto &[form, lemma] : wordnet.exceptions[2]) view.adjExc[lemma].push_back(form);
    for (const auto &[form, lemma] : wordnet.exceptions[3]) view.advExc[lemma].push_back(form);

    // A sense is left out when the lists drop it, or when the lemma is a listed function word and
    // WordNet has no tagged senses for it.
    auto dropped = [&](const std::string &lemma, int pos, int tagsenseCount) {
        if (lists.dropped.count({lemma, pos})) return true;
        return functionWords_.count(lemma) && tagsenseCount == 0;
    };

    for (const WordNetLemma &w : wordnet.lemmas) view.allLemmas.insert(w.lemma);
    // Lets the "-man" rule in addNoun find "wo" for "woman", so it gets "women".
    view.allLemmas.insert("wo");  // woman
    for (const WordNetLemma &w : wordnet.lemmas)
        if (w.pos == 0 && !dropped(w.lemma, w.pos, w.tagsenseCount)) view.nounLemmas.insert(w.lemma);

    // Lemmas with periods or invalid characters are skipped. Positions 2 and 3 share one method,
    // and unknown positions add nothing.
    for (const WordNetLemma &w : wordnet.lemmas) {
        if (!validForm(w.lemma) || w.lemma.find('.') != std::string::npos) continue;
        if (dropped(w.lemma, w.pos, w.tagsenseCount)) continue;
        switch (w.pos) {
        case 0: addNoun(w, lists, view); break;
        case 1: addVerb(w.lemma, lists, view); break;
        case 2:  // adjective
        case 3: addAdjectiveOrAdverb(w, lists, view); break;
        default: break;
        }
    }
}

// Example: WordNet's "years" analyses as a plural of "year", a noun lemma. It is then added only
// as that plural, and the early return gives it no singular entry or plural of its own.
void LexiconBuilder::addNoun(const WordNetLemma &w, const WordLists &lists, const WordNetView &wordnet) {
    const std::string &lemma = w.lemma;
    const bool plain = allLetters(lemma);
    // "years", "words": WordNet lists some plurals as lemmas of their
    // own; they stay plurals of their singular.
    if (plain && !lists.massOnly.count(lemma) && wordnet.nounLemmas.count(lemma)) {
        bool pluralOfAnother = false;
        for (const Analysis &a : morphology_.analyse(lemma))
            if (a.form == Form::Plural && a.base != lemma && wordnet.nounLemmas.count(a.base)) {
                addMade(lemma, a.base, NOUN | PLUR);
                pluralOfAnother = true;
            }
        // "men", "bacteria": irregular plurals listed as lemmas too;
        // a well-attested singular reading ("a dive") stays.
        if (endsWithText(lemma, "men") &&
            wordnet.nounLemmas.count(lemma.substr(0, lemma.size() - 3) + "man")) {
            addMade(lemma, lemma.substr(0, lemma.size() - 3) + "man", NOUN | PLUR);
            pluralOfAnother = true;
        }
        auto singulars = wordnet.nounPluralOf.find(lemma);
        // A lemma with more than one tagged sense keeps its own singular reading even when it also
        // appears as an irregular plural.
        if (singulars != wordnet.nounPluralOf.end() && w.tagsenseCount <= 1) {
            for (const std::string &singular : singulars->second)
                if (singular != lemma && wordnet.nounLemmas.count(singular)) {
                    addMade(lemma, singular, NOUN | PLUR);
                    pluralOfAnother = true;
                }
        }
        if (pluralOfAnother) return;
    }
    // The plural is chosen in this order: WordNet's exceptions, then the "-man" rule, then the
    // regular plural (not for mass or capitalised nouns), then a plain "s" for hyphenated lemmas.
    // A non-letter lemma without a hyphen gets no plural.
    add(lemma, lemma, NOUN | SING);
    auto exc = wordnet.nounExc.find(lemma);
    if (exc != wordnet.nounExc.end()) {
        for (const std::string &form : exc->second) addMade(form, lemma, NOUN | PLUR);
    } else if (plain && endsWithText(lemma, "man") &&
               (lemma.size() == 3 || wordnet.allLemmas.count(lemma.substr(0, lemma.size() - 3)) ||
                wordnet.allLemmas.count(lemma.substr(0, lemma.size() - 4)))) {
        // "fireman", "craftsman", "woman" -> -men; "human", "german" stay regular.
        addMade(lemma.substr(0, lemma.size() - 3) + "men", lemma, NOUN | PLUR);
    } else if (plain && !lists.massOnly.count(lemma) && !wordnet.source.capitalisedNouns.count(lemma)) {
        // Noun plurals are made without final stress.
        addMade(morphology_.inflect(lemma, WordClass::Noun, Form::Plural, false), lemma, NOUN | PLUR);
    } else if (!plain && lemma.find('-') != std::string::npos) {
        // "mother-in-law" has its own exceptions; others inflect the last part.
        addMade(lemma + "s", lemma, NOUN | PLUR);
    }
}

void LexiconBuilder::addVerb(const std::string &lemma, const WordLists &lists, const WordNetView &wordnet) {
    add(lemma, lemma, VERB | BASE);
    // Listed-form verbs and multi-word or hyphenated verbs get only their base form here.
    if (lemmasWithListedForms_.count(lemma) || !allLetters(lemma)) return;  // be, have, do: listed in full
    // Irregular forms: from the list, or for "rebuild", "outgrow" from
    // the listed verb after the prefix when WordNet knows the result.
    std::uint32_t irregular = 0;
    const auto exc = wordnet.verbExc.find(lemma);
    // An empty list, so that excForms can bind to a reference in both cases.
    const std::vector<std::string> noExceptions;
    const std::vector<std::string> &excForms = exc != wordnet.verbExc.end() ? exc->second : noExceptions;
    auto listedForms = irregularFormsOf(lemma, lists.irregularVerbs, excForms);
    for (const auto &[form, tags] : listedForms) {
        add(form, lemma, VERB | tags);
        irregular |= tags;
    }
    for (const std::string &form : excForms) {
        const std::uint32_t tags = verbExceptionTags(form);
        // When the irregular list gave forms, past forms from WordNet are not added or used.
        if (!listedForms.empty() && (tags & PAST)) continue;  // the list knows better
        addMade(form, lemma, tags);
        // "abetted" is the regular past spelled out; "wrought" beside
        // "worked" is an old form that leaves the regular one standing.
        if (!(tags & PAST) || endsWithText(form, "ed")) irregular |= tags;
    }
    // Regular forms are made only for slots no irregular form filled. Stress is passed on to the
    // inflector.
    const bool stress = finalStress(lemma);
    if (!(irregular & PRES3))
        addMade(morphology_.inflect(lemma, WordClass::Verb, Form::Pres3, stress), lemma, VERB | PRES3);
    if (!(irregular & (PAST | PASTPART)))
        addMade(morphology_.inflect(lemma, WordClass::Verb, Form::Past, stress), lemma,
                VERB | PAST | PASTPART);
    if (!(irregular & PRESPART))
        addMade(morphology_.inflect(lemma, WordClass::Verb, Form::PresPart, stress), lemma, VERB | PRESPART);
}

void LexiconBuilder::addAdjectiveOrAdverb(const WordNetLemma &w, const WordLists &lists,
                                          const WordNetView &wordnet) {
    const std::string &lemma = w.lemma;
    // Exception forms go in with add, not addMade, so they are kept even for function words. Only
    // adjectives get regular -er/-est forms; an adverb without exceptions gets none.
    const std::uint32_t wordTag = w.pos == 2 ? ADJ : ADV;
    add(lemma, lemma, wordTag);
    const auto &excMap = w.pos == 2 ? wordnet.adjExc : wordnet.advExc;
    auto exc = excMap.find(lemma);
    if (exc != excMap.end()) {
        for (const std::string &form : exc->second) add(form, lemma, degreeExceptionTags(form, wordTag));
    } else if (w.pos == 2 && allLetters(lemma) && regularComparison(lemma, syllablesOf(lemma)) &&
               !lists.noComparison.count(lemma)) {
        const bool stress = finalStress(lemma);
        addMade(morphology_.inflect(lemma, WordClass::Adj, Form::Comp, stress), lemma, ADJ | COMP);
        addMade(morphology_.inflect(lemma, WordClass::Adj, Form::Super, stress), lemma, ADJ | SUPER);
    }
}

void LexiconBuilder::addAbbreviations(const std::vector<Abbreviation> &abbreviations) {
    for (const Abbreviation &a : abbreviations) {
        // The list's syllable count is marked exact. countSyllables will not replace it with the
        // dictionary's count because of the abbreviation flag.
        add(a.form, a.form, a.tags);
        FormInProgress &b = forms_[a.form];
        b.flags |= kFormAbbreviation;
        b.syllables = a.syllables;
        b.exactSyllables = true;
    }
}

// Adds each dictionary word that is still unknown, in the unordered map's order. A stem or base
// found here is only one already in forms_ at that moment.
void LexiconBuilder::addDictionaryWords() {
    for (const auto &[word, p] : cmu_) {
        if (has(word) || !validForm(word) || word.find('.') != std::string::npos) continue;
        // "children's", "students'", "would've", "couldn't": a known word
        // with a possessive or a clitic.
        const std::size_t apostrophe = word.rfind('\'');
        // Examples: "couldn't" has tail "'t" and "couldn" ends in n, so the stem is "could" and
        // the word gets its verb tags plus NEG. "children's" and "students'" take the noun tags of
        // their stem plus POSS. A leading apostrophe is not split.
        if (apostrophe != std::string::npos && apostrophe > 0) {
            const std::string tail = word.substr(apostrophe);
            const bool negative = tail == "'t" && endsWithText(word.substr(0, apostrophe), "n");
            const std::string stem = word.substr(0, negative ? apostrophe - 1 : apostrophe);
            std::uint32_t stemTags = 0;
            if (has(stem))
                for (const auto &[lemma, tags] : forms_.at(stem).analyses) stemTags |= tags;
            std::uint32_t tags = 0;
            if (tail == "'s" || tail == "'") {
                if (stemTags & (NOUN | PRON))
                    tags = (stemTags & (NOUN | PRON | PROPER | SING | PLUR | MASS | UNKNOWN)) | POSS;
            } else if (negative) {
                if (stemTags & (VERB | MODAL | AUX)) tags = (stemTags & ~(NOUN | ADJ | ADV)) | NEG;
            } else if (tail == "'ll" || tail == "'ve" || tail == "'d" || tail == "'re" || tail == "'m") {
                // Other clitics copy the stem's tags without UNKNOWN. When no tags result, the
                // word goes on to the analysis below.
                if (stemTags) tags = stemTags & ~UNKNOWN;
            }
            if (tags) {
                add(word, word, tags);
                continue;
            }
        }
        // "quietest", "worked": a regular form of a known lemma.
        bool analysed = false;
        // Only the base's own lemma reading counts, so a base that is just an inflected form of
        // something else gives no tags. Pronouns and determiners get no plurals, and auxiliaries
        // no verb forms.
        for (const Analysis &a : morphology_.analyse(word)) {
            if (!has(a.base)) continue;
            std::uint32_t baseTags = 0;
            for (const auto &[lemma, tags] : forms_.at(a.base).analyses)
                if (lemma == a.base) baseTags |= tags;
            std::uint32_t tags = 0;
            switch (a.form) {
            case Form::Plural:
                tags = (baseTags & NOUN) && !(baseTags & (PRON | DET)) ? NOUN | PLUR : 0;
                break;
            case Form::Pres3: tags = (baseTags & VERB) && !(baseTags & AUX) ? VERB | PRES3 : 0; break;
            case Form::Past:
                tags = (baseTags & VERB) && !(baseTags & AUX) ? VERB | PAST | PASTPART : 0;
                break;
            case Form::PresPart: tags = (baseTags & VERB) && !(baseTags & AUX) ? VERB | PRESPART : 0; break;
            case Form::Comp: tags = baseTags & ADJ ? ADJ | COMP : 0; break;
            case Form::Super: tags = baseTags & ADJ ? ADJ | SUPER : 0; break;
            }
            const std::uint32_t slot = tags & (PLUR | PRES3 | PAST | PRESPART | COMP | SUPER);
            // The form is skipped when the base already has a form in that slot, such as an
            // irregular past, or is a function word.
            if (tags && !functionWords_.count(a.base) && !(covered_[a.base] & slot)) {
                add(word, a.base, tags);
                analysed = true;
            }
        }
        if (analysed) continue;
        std::uint32_t guessed = morphology_.guessTags(word);
        // A word nothing explains becomes its own lemma, with guessed tags or a singular noun, and
        // is marked UNKNOWN.
        add(word, word, (guessed ? guessed : NOUN | SING) | UNKNOWN);
    }
}

SyllableSources LexiconBuilder::countSyllables() {
    // The dictionary's count replaces any count except an abbreviation's. Every form gets the
    // final-stress flag from finalStress.
    for (auto &[form, b] : forms_) {
        auto it = cmu_.find(form);
        if (it != cmu_.end() && !(b.flags & kFormAbbreviation)) {
            b.syllables = it->second.syllables;
            b.exactSyllables = true;
        }
        if (finalStress(form)) b.flags |= kFormFinalStress;
    }
    SyllableSources counted;
    for (auto &[form, b] : forms_) {
        // A count of zero or more is already known. A negative count is still to be found.
        if (b.syllables >= 0) {
            ++counted.fromDictionaryOrLists;
            continue;
        }
        // An inflected form the dictionary lacks: its lemma's count and what
        // the ending adds.
        for (const Analysis &a : morphology_.analyse(form)) {
            auto base = forms_.find(a.base);
            if (base != forms_.end() && b.analyses.count(a.base)) {
                const int baseCount =
                    base->second.syllables >= 0 ? base->second.syllables : syllablesOf(a.base);
                b.syllables = baseCount + inflectionSyllableDelta(a.base, form, a.form);
                ++counted.fromLemma;
                break;
            }
        }
        if (b.syllables < 0) {
            int count = 0;
            std::string part;
            // The trailing "-" flushes the last part. Example: "well-known" is "well" plus
            // "known", each counted from the dictionary or by rule, with one syllable at least.
            for (char c : form + "-") {
                if (c >= 'a' && c <= 'z') {
                    part += c;
                } else if (!part.empty()) {
                    auto known = cmu_.find(part);
                    count += known != cmu_.end() ? known->second.syllables : morphology_.countSyllables(part);
                    part.clear();
                }
            }
            b.syllables = std::max(1, count);
            ++counted.byRule;
        }
    }
    return counted;
}

// forms_ is ordered, so indices follow the forms' sorted order. Each form's tags are the union
// over its lemmas.
std::vector<FormEntry> LexiconBuilder::entries(std::size_t *links) const {
    std::vector<FormEntry> entries;
    std::map<std::string, std::uint32_t> indexOf;
    for (const auto &[form, b] : forms_) {
        indexOf[form] = static_cast<std::uint32_t>(entries.size());
        FormEntry e;
        e.text = form;
        for (const auto &[lemma, tags] : b.analyses) e.tags |= tags;
        e.syllables = b.syllables;
        e.flags = b.flags | (b.exactSyllables ? kFormExactSyllables : 0);
        entries.push_back(std::move(e));
    }
    *links = 0;
    // A lemma that is not itself a form gives no link. Each other analysis adds a lemma link to
    // the form, and a paradigm link back on the lemma unless the form is its own lemma. links
    // counts the lemma links, including those to the form itself.
    for (const auto &[form, b] : forms_) {
        const std::uint32_t f = indexOf[form];
        for (const auto &[lemma, tags] : b.analyses) {
            auto l = indexOf.find(lemma);
            if (l == indexOf.end()) continue;
            entries[f].lemmas.push_back({l->second, tags});
            if (l->second != f) entries[l->second].paradigm.push_back({f, tags});
            ++*links;
        }
    }
    return entries;
}

}  // namespace lexgen

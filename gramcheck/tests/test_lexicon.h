// A small lexicon for tests that must not depend on the generated data
// files: a handful of words with their tags and syllables, and a session
// opened on it through the session table, usable with the C interface.
#pragma once

#include <map>
#include <memory>
#include <string>

#include "charset.h"
#include "gramcheck/gramcheck.h"
#include "lexicon/lexicon.h"
#include "rule_file.h"
#include "session.h"
#include "session_table.h"

namespace gramcheck::testing {

class TestLexicon : public Lexicon {
public:
    TestLexicon() {
        add("the", DET, 1);
        add("a", DET, 1);
        add("cat", NOUN | SING, 1);
        add("cats", NOUN | PLUR, 1);
        add("dog", NOUN | SING, 1);
        add("went", VERB | PAST, 1);
        add("go", VERB | BASE, 1);
        add("goes", VERB | PRES3, 1);
        add("walk", NOUN | VERB | BASE, 1);
        add("walked", VERB | PAST | PASTPART, 1);
        add("better", ADJ | ADV | COMP, 2);
        add("good", ADJ, 1);
        add("more", ADJ | ADV | COMP, 1);
        add("happy", ADJ, 2);
        add("happier", ADJ | COMP, 3);
        add("monday", NOUN | PROPER, 2);
        add("english", ADJ | NOUN | PROPER, 2);
        add("may", MODAL | NOUN | PROPER, 1);
        add("beautiful", ADJ, 3);
        add("education", NOUN | SING, 4);
        add("children", NOUN | PLUR, 2);
        add("every", DET, 3);
        add("i", PRON | SUBJ | P1 | SING, 1);
        add("is", AUX | VERB | PRES3, 1);
        add("not", ADV | NEG, 1);
        add("never", ADV | NEG, 2);
        add("no", DET | NEG, 1);
        add("nothing", PRON | NEG, 2);
        add("one", NUM, 1);
        add("two", NUM, 1);
    }
    WordInfo lookup(std::string_view word) const override {
        auto it = words_.find(foldKey(word));
        if (it != words_.end()) return it->second;
        return {UNKNOWN | NOUN, ruleSyllables(word)};
    }
    std::string inflect(std::string_view word, std::uint32_t wanted) const override {
        std::string w = foldKey(word);
        if (w == "walk" && wanted == PAST) return "walked";
        if (w == "go" && wanted == PRES3) return "goes";
        if (w == "cat" && wanted == PLUR) return "cats";
        return std::string();
    }
    // Kept without override: the interface may or may not declare them.
    virtual bool isAbbreviation(std::string_view) const { return false; }
    virtual int ruleSyllables(std::string_view word) const {
        int groups = 0;
        bool in = false;
        for (char c : foldKey(word)) {
            bool v = c == 'a' || c == 'e' || c == 'i' || c == 'o' || c == 'u' || c == 'y';
            if (v && !in) ++groups;
            in = v;
        }
        return groups < 1 ? 1 : groups;
    }

private:
    void add(const char *w, std::uint32_t tags, int syllables) { words_[w] = {tags, syllables}; }
    std::map<std::string, WordInfo> words_;
};

inline std::shared_ptr<const Lexicon> testLexicon() {
    static auto lex = std::make_shared<TestLexicon>();
    return lex;
}

// A session on the test lexicon with the given pattern file text loaded;
// 0 when the text does not load.
inline SessionHandle openTestSession(const std::string &patternText = std::string()) {
    auto s = std::make_unique<Session>(testLexicon());
    if (!patternText.empty()) {
        RuleFile f = parseRuleText(patternText, "test.g1");
        if (f.status != LOAD_OK) return 0;
        s->addRules(std::move(f.rules));
    }
    return SessionTable::instance().add(std::move(s));
}

}  // namespace gramcheck::testing

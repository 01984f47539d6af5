// Drives the word-class narrowing and the sentence-level checks that use
// it: texts are strung together from words of every class (ambiguous ones
// above all), marks and random bytes, and checked with the repository's
// pattern files on a lexicon that knows those words.
#include <fuzzer/FuzzedDataProvider.h>

#include <dirent.h>

#include <algorithm>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "charset.h"
#include "context_tags.h"
#include "lexicon/lexicon.h"
#include "rule_file.h"
#include "session.h"

namespace {

using namespace gramcheck;

// A word of the fuzzer's vocabulary with its word-class bits.
struct Entry {
    const char *word;
    std::uint32_t tags;
};

// Words with several classes set are the ambiguous ones; entries with tags 0 are marks, placed in
// texts but left out of the lexicon. An entry whose foldKey matches an earlier one's replaces it
// in the map.
const Entry kWords[] = {
    {"the", DET},
    {"a", DET},
    {"an", DET},
    {"my", DET | POSS},
    {"this", DET | PRON | SING},
    {"these", DET | PRON | PLUR},
    {"every", DET},
    {"each", DET | PRON | SING},
    {"that", DET | PRON | CONJ},
    {"i", PRON | SUBJ | P1 | SING},
    {"we", PRON | SUBJ | P1 | PLUR},
    {"they", PRON | SUBJ | P3 | PLUR},
    {"he", PRON | SUBJ | P3 | SING},
    {"she", PRON | SUBJ | P3 | SING},
    {"it", PRON | SUBJ | OBJ | P3 | SING},
    {"you", PRON | SUBJ | OBJ | P2},
    {"everyone", PRON | SING},
    {"there", ADV | PRON},
    {"is", AUX | VERB | PRES3},
    {"are", AUX | VERB | PLUR},
    {"was", AUX | VERB | PAST | SING},
    {"were", AUX | VERB | PAST | PLUR},
    {"have", AUX | VERB | BASE | PLUR},
    {"has", AUX | VERB | PRES3},
    {"don't", AUX | VERB | BASE | NEG},
    {"did", AUX | VERB | PAST},
    {"could", MODAL},
    {"can", MODAL | NOUN | VERB | BASE},
    {"will", MODAL | NOUN | VERB | BASE},
    {"might", MODAL | NOUN},
    {"of", PREP},
    {"to", PREP},
    {"in", PREP | ADV},
    {"and", CONJ},
    {"but", CONJ},
    {"when", CONJ | ADV},
    {"because", CONJ},
    {"not", ADV | NEG},
    {"still", ADV | ADJ | NOUN | VERB | BASE},
    {"always", ADV},
    {"yesterday", ADV | NOUN},
    {"last", ADJ | ADV | NOUN | VERB | BASE},
    {"week", NOUN | SING},
    {"students", NOUN | PLUR},
    {"teacher", NOUN | SING},
    {"plays", NOUN | PLUR | VERB | PRES3},
    {"play", NOUN | SING | VERB | BASE},
    {"saw", NOUN | SING | VERB | BASE | PAST},
    {"went", VERB | PAST},
    {"go", VERB | BASE | NOUN},
    {"goes", VERB | PRES3},
    {"walked", VERB | PAST | PASTPART | ADJ},
    {"like", VERB | BASE | ADJ | PREP},
    {"good", ADJ | NOUN},
    {"old", ADJ | NOUN},
    {"hour", NOUN | SING},
    {"university", NOUN | SING},
    {"apple", NOUN | SING},
    {"one", NUM | PRON | SING},
    {"two", NUM | PLUR},
    {"many", DET | PRON | PLUR},
    {"math", NOUN | SING | MASS},
    {"way", NOUN | SING},
    {"said", VERB | PAST | PASTPART},
    {"list", NOUN | SING | VERB | BASE},
    {"names", NOUN | PLUR | VERB | PRES3},
    {"then", ADV},
    {",", 0},
    {".", 0},
    {"?", 0},
    {"\"", 0},
    {"(", 0},
    {";", 0},
    {"'", 0},
    {"MBA", NOUN | SING},
    {"8th", NUM},
    {"A", DET},
    {"An", DET},
    {"It", PRON},
    {"When", CONJ},
};

// A lexicon of the table's words only: lookup goes by folded key, inflect gives an empty string,
// nothing is an abbreviation and every word has one syllable.
class WordLexicon : public Lexicon {
public:
    WordLexicon() {
        for (const Entry &e : kWords)
            if (e.tags) words_[foldKey(e.word)] = {e.tags, 1};
    }
    WordInfo lookup(std::string_view word) const override {
        auto it = words_.find(foldKey(word));
        // Any word not in the table, random bytes included, comes back as NOUN | UNKNOWN.
        return it != words_.end() ? it->second : WordInfo{NOUN | UNKNOWN, 1};
    }
    std::string inflect(std::string_view, std::uint32_t) const override { return std::string(); }
    bool isAbbreviation(std::string_view) const override { return false; }
    int ruleSyllables(std::string_view) const override { return 1; }

private:
    std::map<std::string, WordInfo> words_;
};

// Reads all rules of the g1 files once per process, sorted by file name so the order is the same
// each run.
std::vector<Rule> &repositoryCoreRules() {
    static std::vector<Rule> rules = [] {
        std::vector<Rule> all;
        std::string dir = std::string(GRAMCHECK_PATTERN_SOURCES) + "/g1";
        std::vector<std::string> names;
        if (DIR *d = opendir(dir.c_str())) {
            while (dirent *e = readdir(d))
                if (std::string(e->d_name).find(".pat") != std::string::npos)
                    names.push_back(dir + "/" + e->d_name);
            closedir(d);
        }
        std::sort(names.begin(), names.end());
        for (const auto &n : names)
            for (auto &r : readRuleFile(n).rules) all.push_back(std::move(r));
        return all;
    }();
    return rules;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    // Static: one lexicon, built on the first input and shared by the session below.
    static const auto lexicon = std::make_shared<WordLexicon>();
    FuzzedDataProvider in(data, size);
    std::string text;
    constexpr int kCount = static_cast<int>(sizeof kWords / sizeof kWords[0]);
    // Stops when the input is used up or the text reaches 4000 characters; the last piece may go a
    // little past that.
    while (in.remaining_bytes() > 0 && text.size() < 4000) {
        // The last four of the kCount + 4 values take up to 8 random bytes instead of a word.
        int pick = in.ConsumeIntegralInRange<int>(0, kCount + 3);
        if (pick < kCount) {
            // Five times in six a space comes first; otherwise the piece is glued on, so "the"
            // then "," gives "the,".
            if (!text.empty() && in.ConsumeIntegralInRange<int>(0, 5) != 0) text += ' ';
            text += kWords[pick].word;
        } else {
            text += in.ConsumeRandomLengthString(8);
        }
    }
    // One session for all inputs: building the rule set is not the point.
    static const std::unique_ptr<Session> session = [] {
        auto made = std::make_unique<Session>(lexicon);
        made->addRules(repositoryCoreRules());
        return made;
    }();
    Session &s = *session;
    // A text setText refuses ends the input with nothing checked.
    if (s.setText(text.c_str()) != 0) return 0;
    for (const Finding &f : s.allFindings()) {
        // Each finding must lie inside the text with begin not after end; otherwise the trap makes
        // the fuzzer record a crash.
        if (f.begin < 0 || f.end > static_cast<int>(text.size()) || f.begin > f.end) __builtin_trap();
        // The results are discarded; the calls are made so they run on every finding.
        s.describe(f);
        s.alternatives(f);
    }
    // Narrowings are checked only against the text's bounds, not for begin after end.
    for (const Finding &f : s.allNarrowings())
        if (f.begin < 0 || f.end > static_cast<int>(text.size())) __builtin_trap();
    RunRecord r;
    // Runs the pass until run returns false; there is no cap on the number of calls.
    while (s.run(&r)) {
    }
    return 0;
}

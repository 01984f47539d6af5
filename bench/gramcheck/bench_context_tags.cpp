// Prints how well the word classes narrowed in context match a hand-tagged
// sample: for every word, whether the lexicon alone and then the narrowing
// blocks of grammar.g1 leave exactly its class (decided), leave it among
// others (open) or take it away (wrong). Run:
//   <build>/bench/gramcheck/bench_context_tags [SUITE [SAMPLE]] [--verbose]
#include <cstdio>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "charset.h"
#include "context_tags.h"
#include "lexicon/lexicon.h"
#include "session.h"
#include "tokenizer.h"

namespace {

using namespace gramcheck;

// Part-of-speech bits only; Tally masks tags with it, so any other bits a word carries are ignored
// when it is scored.
constexpr std::uint32_t kPartsOfSpeech =
    NOUN | VERB | ADJ | ADV | PRON | DET | PREP | CONJ | INTERJ | NUM | MODAL | AUX;

struct GoldWord {
    std::string word;
    // Set from the class after the last slash of a sample item; only words with a nonzero tag are
    // counted in words and the tallies.
    std::uint32_t tag = 0;  // 0: a punctuation mark, not scored
};

struct Tally {
    int decided = 0, open = 0, wrong = 0;
    // Each scored word lands in exactly one counter: gold NOUN against NOUN|VERB is open, against
    // NOUN alone decided, against VERB|ADJ wrong.
    void add(std::uint32_t tags, std::uint32_t gold) {
        const std::uint32_t pos = tags & kPartsOfSpeech;
        if (!(pos & gold)) ++wrong;
        else if (pos == gold) ++decided;
        else ++open;
    }
    // Percentages are of the scored word count, so the three figures add up to 100.
    void print(const char *what, int words) const {
        std::printf("%-28s decided right %5.1f%%  open (right one kept) %5.1f%%  wrong %5.1f%%\n", what,
                    100.0 * decided / words, 100.0 * open / words, 100.0 * wrong / words);
    }
};

// Joins the kTagNames entries of the set bits among the lowest bits bits with "|"; the verbose
// lines pass 32 so tags beyond the default 12 bits show too, and "-" marks none.
std::string classNames(std::uint32_t tags, int bits = 12) {
    std::string s;
    for (int b = 0; b < bits; ++b)
        if (tags & (1u << b)) s += std::string(s.empty() ? "" : "|") + kTagNames[b];
    return s.empty() ? "-" : s;
}

}  // namespace

int main(int argc, char **argv) {
    std::vector<std::string> args;
    bool verbose = false;
    for (int i = 1; i < argc; ++i) {
        std::string a = argv[i];
        if (a == "--verbose") verbose = true;
        else args.push_back(a);
    }
    // With no arguments the suite folder and the sample come from build-time defaults; --verbose
    // may stand anywhere among them.
    const std::string suite = args.size() > 0 ? args[0] : GRAMCHECK_SUITE_DIR;
    const std::string samplePath = args.size() > 1 ? args[1] : GRAMCHECK_TAGGED_SAMPLE;
    std::string error;
    auto lexicon = Lexicon::open(suite + "/pos.p1", suite + "/pos.m1", &error);
    if (!lexicon) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 2;
    }
    Session session(lexicon);
    if (session.loadPatternFile(suite + "/grammar.g1") != 0) {
        std::fprintf(stderr, "%s/grammar.g1: not loaded\n", suite.c_str());
        return 2;
    }
    std::ifstream in(samplePath);
    if (!in) {
        std::fprintf(stderr, "%s: cannot read\n", samplePath.c_str());
        return 2;
    }
    WordInfoCache infos(lexicon);
    Tally before, after;
    int words = 0, sentences = 0, misaligned = 0;
    std::string line;
    int lineNo = 0;
    while (std::getline(in, line)) {
        ++lineNo;
        // lineNo still counts skipped blank and '#' lines, so error and verbose messages name the
        // file's own line numbers.
        if (line.empty() || line[0] == '#') continue;
        // word/class ... ; a mark stands alone.
        std::vector<GoldWord> gold;
        std::string text, item;
        std::istringstream items(line);
        while (items >> item) {
            GoldWord g;
            std::size_t slash = item.rfind('/');
            // A slash first or last means no class: "/" keeps "/" and "./" keeps "." as the word.
            if (slash == 0 || slash + 1 == item.size()) slash = std::string::npos;  // "/" or "./": a mark
            g.word = slash == std::string::npos ? item.substr(0, item.size() > 1 ? item.size() - 1 : 1)
                                                : item.substr(0, slash);
            // An item with no slash at all, such as "," or "word", is kept whole and left
            // untagged.
            if (slash == std::string::npos && item.size() > 1 && item.back() != '/') g.word = item;
            if (slash != std::string::npos) {
                g.tag = tagFromName(item.substr(slash + 1));
                if (!(g.tag & kPartsOfSpeech)) {
                    std::fprintf(stderr, "%s:%d: not a part of speech: %s\n", samplePath.c_str(), lineNo,
                                 item.c_str());
                    return 2;
                }
            }
            // Rebuilding the line with single spaces lets the tokenizer see the gold words in
            // order, so the gold index g can follow the tokens.
            text += (text.empty() ? "" : " ") + g.word;
            gold.push_back(g);
        }
        TokenizedText t = tokenize(text, lexicon.get());
        std::size_t g = 0;
        for (const Sentence &sen : t.sentences) {
            ++sentences;
            SentenceContext ctx(text, t.tokens, sen.firstToken, sen.endToken, infos);
            ChosenClasses chosen(session.rules(), ctx);
            for (int i = sen.firstToken; i < sen.endToken; ++i, ++g) {
                // The token's key must equal the folded gold word; on a mismatch the rest of that
                // sentence is skipped and counted as misaligned.
                if (g >= gold.size() || t.tokens[i].key != foldKey(gold[g].word)) {
                    ++misaligned;
                    break;
                }
                // An untagged mark still takes its token, which keeps g in step.
                if (!gold[g].tag) continue;
                ++words;
                // The lexicon's classes give the before figure; ctx.chosen is read only after
                // ChosenClasses has been built on ctx with the session's rules.
                const std::uint32_t lex = ctx.info(i).tags, narrowed = ctx.chosen(i);
                before.add(lex, gold[g].tag);
                after.add(narrowed, gold[g].tag);
                // Only words left open or wrong are printed, with the lexicon and narrowed classes
                // in full.
                if (verbose && (narrowed & kPartsOfSpeech) != gold[g].tag)
                    std::printf("%d: %-14s gold %-6s lexicon %-24s narrowed %s\n", lineNo,
                                gold[g].word.c_str(), classNames(gold[g].tag).c_str(),
                                classNames(lex, 32).c_str(), classNames(narrowed, 32).c_str());
            }
        }
    }
    // Without a scored word the percentages would divide by zero, so this ends with status 2.
    if (!words) {
        std::fprintf(stderr, "%s: no tagged words\n", samplePath.c_str());
        return 2;
    }
    std::printf("tagged sample: %d words in %d sentences%s\n", words, sentences,
                misaligned ? " (some sentences cut differently, skipped)" : "");
    before.print("lexicon alone:", words);
    after.print("narrowed in context:", words);
    return 0;
}

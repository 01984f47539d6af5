// Drives random sequences of C interface calls with random texts, offsets,
// buffer sizes and pattern files against sessions on a small built-in
// lexicon and the repository's pattern files.
#include <fuzzer/FuzzedDataProvider.h>

#include <dirent.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "gramcheck/gramcheck.h"
#include "rule_file.h"
#include "test_lexicon.h"

namespace {

// Builds the rule list once per process, through a function-local static set by a lambda, and
// gives every caller the same vector by reference, so later inputs read no files.
std::vector<gramcheck::Rule> &repositoryRules() {
    static std::vector<gramcheck::Rule> rules = [] {
        std::vector<gramcheck::Rule> all;
        // sub[2] is the digit of "/g1" or "/g2"; for "/g1" the test below keeps every rule.
        for (const char *sub : {"/g1", "/g2"}) {
            std::string dir = std::string(GRAMCHECK_PATTERN_SOURCES) + sub;
            DIR *d = opendir(dir.c_str());
            // A folder that cannot be opened adds no rules and does not stop the fuzzer.
            if (!d) continue;
            std::vector<std::string> names;
            // Keeps names over four characters long that contain ".pat" anywhere in them, not only
            // at the end.
            while (dirent *e = readdir(d))
                if (std::string(e->d_name).size() > 4 &&
                    std::string(e->d_name).find(".pat") != std::string::npos)
                    names.push_back(dir + "/" + e->d_name);
            closedir(d);
            // readdir gives no fixed order, so sorting fixes the rule order and which list entries
            // the sampling keeps.
            std::sort(names.begin(), names.end());
            // All of the core file; of the long phrase lists, every tenth
            // rule keeps the inputs fast.
            int k = 0;
            // k restarts in each folder and counts only ListEntry rules outside g1; k++ % 10 == 0
            // keeps the 1st, 11th, 21st and so on, so 25 entries keep 3, while all other rules are
            // kept.
            for (const auto &n : names)
                for (auto &r : gramcheck::readRuleFile(n).rules)
                    if (sub[2] == '1' || r.kind != gramcheck::Rule::ListEntry || k++ % 10 == 0)
                        all.push_back(std::move(r));
        }
        return all;
    }();
    return rules;
}

// Each session gets the built-in test lexicon, and the repository rules only when withRules is
// true; the result is the handle from the process-wide session table.
SessionHandle openSession(bool withRules) {
    auto s = std::make_unique<gramcheck::Session>(gramcheck::testing::testLexicon());
    if (withRules) s->addRules(repositoryRules());
    return gramcheck::SessionTable::instance().add(std::move(s));
}

// Up to 2000 random bytes, given the format line in front half the time, so inputs with and
// without that line both reach the parser.
std::string patternFileFrom(FuzzedDataProvider &in) {
    std::string body = in.ConsumeRandomLengthString(2000);
    if (in.ConsumeBool()) body = "@format gramcheck-patterns 1\n" + body;
    return body;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t *data, size_t size) {
    FuzzedDataProvider in(data, size);
    // Session 0 always has the repository rules; session 1 has them only when the first consumed
    // bool is true.
    SessionHandle sessions[2] = {openSession(true), openSession(in.ConsumeBool())};
    std::string text;
    // 1100 bytes is more than the largest size passed below (1024), so no call is told the buffer
    // is larger than it is.
    char buf[1100];
    // The span of the last record Run gave, kept across steps so case 5 can substitute at or near
    // a reported problem.
    int32_t lastOffset = 0, lastLength = 0;
    for (int step = 0; step < 200 && in.remaining_bytes() > 0; ++step) {
        SessionHandle h = sessions[in.ConsumeIntegralInRange<int>(0, 1)];
        // About one step in 41 uses an arbitrary 16-bit handle, which is mostly not open.
        if (in.ConsumeIntegralInRange<int>(0, 40) == 0) h = in.ConsumeIntegral<uint16_t>();
        // Values 11 and 14 have no case and run the whole pass in default.
        switch (in.ConsumeIntegralInRange<int>(0, 14)) {
        case 0:
            text = in.ConsumeRandomLengthString(3000);
            GramCheck_SetText(h, text.c_str());
            break;
        case 1: GramCheck_SetTextOffset(h, in.ConsumeIntegral<int32_t>()); break;
        case 2:
        case 3: {
            ProblemHandle p = 0;
            ProblemCode c = 0;
            if (GramCheck_Run(h, &p, &c, &lastOffset, &lastLength) != GRAMMAR_RUN_DONE) {
                // Sizes from -2 to 1024 cover negative and zero sizes as well as ones that fit.
                int32_t n = in.ConsumeIntegralInRange<int32_t>(-2, 1024);
                // Half the time the handle is p + 1, the one after the reported problem.
                GramCheck_GetProblemDescription(h, in.ConsumeBool() ? p : p + 1, buf, n);
                GramCheck_GetProblemReplacement(h, p, buf, n);
            }
            break;
        }
        case 4:
            // The ignore value ranges over -1 to 2, so values other than 0 and 1 are passed too.
            GramCheck_IgnoreProblem(h, in.ConsumeIntegral<uint32_t>(),
                                    in.ConsumeIntegralInRange<int16_t>(-1, 2));
            break;
        case 5: {
            std::string t = in.ConsumeRandomLengthString(200);
            // Either within 3 of the last record, e.g. lastOffset 10 gives 7 to 13, or any 32-bit
            // value.
            int32_t off = in.ConsumeBool() ? lastOffset + in.ConsumeIntegralInRange<int32_t>(-3, 3)
                                           : in.ConsumeIntegral<int32_t>();
            int32_t len = in.ConsumeBool() ? lastLength + in.ConsumeIntegralInRange<int32_t>(-3, 3)
                                           : in.ConsumeIntegral<int32_t>();
            GramCheck_SubstituteText(h, off, len, t.c_str());
            break;
        }
        case 6: GramCheck_Undo(h); break;
        case 7: {
            int32_t n = in.ConsumeIntegralInRange<int32_t>(-1, 1024);
            // The results are discarded; only the calls themselves are exercised.
            GramCheck_GetUndoOffset(h);
            GramCheck_GetUndoNewText(h, buf, n);
            GramCheck_GetUndoOldText(h, buf, n);
            GramCheck_GetCanUndo(h);
            break;
        }
        case 8: {
            int32_t w, s, c, y;
            GramCheck_GetStatistics(h, &w, &s, &c, &y, nullptr);
            break;
        }
        case 9: {
            std::string body = patternFileFrom(in);
            // Parsed from memory; only a file that loads is added, to the session behind h.
            gramcheck::RuleFile f = gramcheck::parseRuleText(body, "fuzz.g1");
            if (f.status == gramcheck::LOAD_OK) {
                // A file that loads must also run.
                auto s = gramcheck::SessionTable::instance().acquire(h);
                if (s) s->addRules(std::move(f.rules));
            }
            break;
        }
        case 12: {
            // Through the file path, as the programs load them.
            static const std::string path = "/tmp/gramcheck_fuzz_" + std::to_string(getpid()) + ".g1";
            std::string body = patternFileFrom(in);
            if (FILE *f = std::fopen(path.c_str(), "wb")) {
                std::fwrite(body.data(), 1, body.size(), f);
                std::fclose(f);
                GramCheck_LoadPatternFile(h, path.c_str());
            }
            break;
        }
        case 13: {
            // A short run repeated into one long sentence: the cuts between
            // the pieces an over-long sentence is checked in.
            const std::string unit = in.ConsumeRandomLengthString(12);
            int times = in.ConsumeIntegralInRange<int>(1, 3000);
            text.clear();
            while (!unit.empty() && text.size() < 12000 && times-- > 0) text += unit;
            GramCheck_SetText(h, text.c_str());
            break;
        }
        case 10: {
            int k = in.ConsumeIntegralInRange<int>(0, 1);
            // The closed handle is replaced at once, so later steps pick a fresh session.
            GramCheck_CloseSession(sessions[k]);
            sessions[k] = openSession(in.ConsumeBool());
            break;
        }
        default: {
            // A whole pass, as the analyzer runs it.
            ProblemHandle p;
            ProblemCode c;
            int32_t o, l;
            // Capped at 100000 calls, so a pass that never ends cannot stall the fuzzer.
            for (int i = 0; i < 100000 && GramCheck_Run(h, &p, &c, &o, &l) != GRAMMAR_RUN_DONE; ++i) {
            }
            break;
        }
        }
    }
    // Both sessions are closed, so none outlive the input.
    GramCheck_CloseSession(sessions[0]);
    GramCheck_CloseSession(sessions[1]);
    return 0;
}

// A fake of the grammar engine for the tests of the programs that use it:
// it defines the whole C interface of gramcheck.h, delivers the records a
// test queues instead of reading the text, and logs the calls it gets.
// Link the object library gramcheck_fake instead of gramcheck. The engine
// contract test runs it next to the real engine, so that what it promises
// (handles, passes, buffers, substitution and undo, ignoring) stays the
// real engine's behaviour.
//
// One script serves every session: a test opens, say, one session per
// grading and the queue and logs are shared.
#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace gramcheck::fake {

// A record that GramCheck_Run delivers: its code, its position (absolute,
// as the caller sees it) and what the problem's texts read.
struct Record {
    std::uint32_t code;
    std::int32_t offset;
    std::int32_t length;
    std::string description;
    std::string replacement;
};

struct Substitution {
    std::int32_t offset;
    std::int32_t length;
    std::string newText;
    std::string oldText;
};

struct State {
    // What a test sets.
    std::deque<Record> records;                      // what Run delivers, in order, across passes
    std::map<std::string, std::int16_t> loadStatus;  // by the file's name without folder; 0 when absent
    bool openFails = false;                          // the data files cannot be opened: handle 0
    bool neverDone = false;  // a faulty engine: once the queue is empty, Run never ends the pass
    std::int32_t words = 0, sentences = 0, characters = 0, syllables = 0;

    // What the program called; every call counts, on open handles or not.
    int opens = 0;
    int closes = 0;
    int runCalls = 0;
    std::string p1File, m1File;
    std::vector<std::string> patternFiles;  // in load order
    std::vector<std::string> textsSet;
    std::vector<std::int32_t> offsetsSet;
    std::vector<std::pair<std::uint32_t, int>> ignoreCalls;

    // The engine's state in the open sessions.
    std::string text;  // the engine's copy
    std::int32_t offsetBase = 0;
    std::vector<Substitution> substitutions;  // the undo stack
    std::vector<Substitution> undone;         // the last undone first
};

State &state();
// Forgets the script, the logs and what is ignored; the sessions that the
// program holds stay open.
void reset();

}  // namespace gramcheck::fake

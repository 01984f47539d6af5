// A stand-in for the grammar engine, linked into test binaries only: it
// delivers the records a test queues and logs every call made to it.
#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <string>
#include <utility>
#include <vector>

namespace engine_double {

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
    int opens = 0;
    int closes = 0;
    std::vector<std::string> patternFiles;          // in load order
    std::map<std::string, std::int16_t> loadStatus;  // by file name; 0 when absent
    std::deque<Record> records;                      // what Run delivers, in order
    int runCalls = 0;
    std::string text;  // the engine's copy
    std::vector<std::string> textsSet;
    std::vector<std::int32_t> offsetsSet;
    std::int32_t offsetBase = 0;
    std::vector<std::pair<std::uint32_t, int>> ignoreCalls;
    std::vector<Substitution> substitutions;  // the undo stack
    std::vector<Substitution> undone;         // the last undone first
    std::int32_t words = 0, sentences = 0, characters = 0, syllables = 0;
};

State &state();
void reset();

}  // namespace engine_double

// A stand-in for the grammar engine, linked into the analyzer's dialog tests
// only: it counts sessions and calls and reports the statistics a test sets.
#pragma once

#include <cstdint>
#include <string>

namespace engine_double {

struct State {
    int opens = 0;
    int closes = 0;
    int runCalls = 0;
    std::string p1File, m1File, patternFile, text;
    std::int32_t syllables = 200;
    int recordsBeforeDone = 3;  // problem records before the pass ends
    bool neverDone = false;     // an engine that never reports the end
    bool openFails = false;     // the data files cannot be opened: handle 0
    std::int16_t loadStatus = 0;  // what loading the pattern file returns
};

State &state();
void reset();

}  // namespace engine_double

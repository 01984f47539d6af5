// The fake engine set up for the analyzer's dialog tests.
#pragma once

#include "gramcheck/fake_engine.h"

// The fake engine as a grading finds it: three problem records, then the
// end of the pass, and 200 syllables.
inline void resetEngine() {
    gramcheck::fake::reset();
    gramcheck::fake::State &engine = gramcheck::fake::state();
    for (int i = 0; i < 3; ++i) engine.records.push_back({26u << 24, 0, 1, "", ""});
    engine.words = engine.sentences = engine.characters = 1;
    engine.syllables = 200;
}

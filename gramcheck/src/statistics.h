// Counts of a text: words, sentences, characters and syllables, by the
// rules written down in STATISTICS.md.
#pragma once

#include <cstdint>
#include <string_view>

#include "tokenizer.h"
#include "word_info_cache.h"

namespace gramcheck {

struct TextStatistics {
    std::int32_t words = 0;
    std::int32_t sentences = 0;
    std::int32_t characters = 0;
    std::int32_t syllables = 0;
};

TextStatistics countStatistics(std::string_view text, const TokenizedText &tokens, WordInfoCache &infos);

// Syllables of a number written in digits, read aloud ("1990": nineteen
// ninety, 4; "3.5": three point five, 3).
int numberSyllables(std::string_view digits);

}  // namespace gramcheck

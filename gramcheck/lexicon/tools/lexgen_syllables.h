// Learns the syllable counter's table from the pronouncing dictionary: a
// weight for each vowel group in its letter context, fitted so that the
// weights of a word's groups add up to its syllable count.
#pragma once

#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

namespace lexgen {

// words: (lower-case letters, syllables). Returns key -> weight for the
// keys the counter will look up. minCount: fewer occurrences than this and
// a more general key is used.
std::unordered_map<std::string, float>
learnSyllableTable(const std::vector<std::pair<std::string, int>> &words, int minCount);

}  // namespace lexgen

#include "lexgen_syllables.h"

#include "lexicon_morphology.h"

#include <cmath>

namespace lexgen {

std::unordered_map<std::string, float> learnSyllableTable(
    const std::vector<std::pair<std::string, int>> &words, int minCount)
{
    using gramcheck::lex::VowelGroup;
    std::vector<std::vector<VowelGroup>> groupsOf(words.size());
    std::unordered_map<std::string, int> occurrences;
    for (std::size_t w = 0; w < words.size(); ++w) {
        groupsOf[w] = gramcheck::lex::vowelGroups(words[w].first);
        for (const VowelGroup &g : groupsOf[w])
            for (const std::string &key : g.keys) ++occurrences[key];
    }
    // Each group takes its most specific key seen often enough; the most
    // general one (the group's letters alone) when none is.
    std::unordered_map<std::string, int> keyIds;
    std::vector<std::string> keys;
    std::vector<float> weights;
    std::vector<std::vector<int>> keysOfWord(words.size());
    std::vector<std::vector<int>> wordsOfKey;
    for (std::size_t w = 0; w < words.size(); ++w) {
        for (const VowelGroup &g : groupsOf[w]) {
            int chosen = VowelGroup::kKeyCount - 1;
            for (int k = 0; k < VowelGroup::kKeyCount; ++k)
                if (occurrences[g.keys[k]] >= minCount) {
                    chosen = k;
                    break;
                }
            auto [it, added] = keyIds.emplace(g.keys[chosen], static_cast<int>(keys.size()));
            if (added) {
                keys.push_back(g.keys[chosen]);
                weights.push_back(g.defaultWeight);
                wordsOfKey.emplace_back();
            }
            keysOfWord[w].push_back(it->second);
            wordsOfKey[it->second].push_back(static_cast<int>(w));
        }
    }
    // Backfitting: each weight in turn becomes the mean of what its words
    // still miss, until the weights settle (least squares).
    std::vector<float> residual(words.size());
    for (std::size_t w = 0; w < words.size(); ++w) {
        float sum = 0;
        for (int k : keysOfWord[w]) sum += weights[k];
        residual[w] = static_cast<float>(words[w].second) - sum;
    }
    for (int round = 0; round < 40; ++round) {
        for (std::size_t k = 0; k < keys.size(); ++k) {
            const auto &list = wordsOfKey[k];
            double total = 0;
            for (int w : list) total += residual[w];
            const float delta = static_cast<float>(total / static_cast<double>(list.size()));
            weights[k] += delta;
            for (int w : list) residual[w] -= delta;
        }
    }
    std::unordered_map<std::string, float> table;
    for (std::size_t k = 0; k < keys.size(); ++k)
        table[keys[k]] = std::round(weights[k] * 1000.0f) / 1000.0f;
    return table;
}

}  // namespace lexgen

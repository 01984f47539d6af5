#include "lexgen_syllables.h"

#include "lexicon/lexicon_morphology.h"

#include <cmath>

namespace lexgen {

std::unordered_map<std::string, float>
learnSyllableTable(const std::vector<std::pair<std::string, int>> &words, int minCount) {
    using gramcheck::lex::VowelGroup;
    // Every key of every word, counted; keys seen fewer than minCount times
    // are left out (the more general keys of the group speak for them).
    std::vector<std::vector<std::string>> keysOfWordText(words.size());
    std::unordered_map<std::string, int> occurrences;
    for (std::size_t w = 0; w < words.size(); ++w) {
        auto &list = keysOfWordText[w];
        for (const VowelGroup &g : gramcheck::lex::vowelGroups(words[w].first))
            for (const std::string &key : g.keys) list.push_back(key);
        for (std::string &key : gramcheck::lex::wordKeys(words[w].first)) list.push_back(std::move(key));
        for (const std::string &key : list) ++occurrences[key];
    }
    std::unordered_map<std::string, int> keyIds;
    std::vector<std::string> keys;
    std::vector<std::vector<int>> keysOfWord(words.size()), wordsOfKey;
    for (std::size_t w = 0; w < words.size(); ++w) {
        for (const std::string &key : keysOfWordText[w]) {
            const bool groupOnly = key.size() > 2 && key[0] == '|' && key.back() == '|';
            if (occurrences[key] < minCount && !groupOnly) continue;
            auto [it, added] = keyIds.emplace(key, static_cast<int>(keys.size()));
            if (added) {
                keys.push_back(key);
                wordsOfKey.emplace_back();
            }
            keysOfWord[w].push_back(it->second);
            wordsOfKey[it->second].push_back(static_cast<int>(w));
        }
    }
    // Backfitting with a little shrinkage (ridge): each weight in turn moves
    // to what its words still miss, pulled towards 0 when seen rarely. The
    // group-only keys start at one syllable a group.
    std::vector<float> weights(keys.size(), 0.0f);
    for (std::size_t k = 0; k < keys.size(); ++k)
        if (keys[k][0] == '|' && keys[k].back() == '|') weights[k] = 1.0f;
    std::vector<float> residual(words.size());
    for (std::size_t w = 0; w < words.size(); ++w) {
        float sum = 0;
        for (int k : keysOfWord[w]) sum += weights[k];
        residual[w] = static_cast<float>(words[w].second) - sum;
    }
    constexpr double kShrink = 2.0;
    for (int round = 0; round < 30; ++round) {
        for (std::size_t k = 0; k < keys.size(); ++k) {
            const auto &list = wordsOfKey[k];
            double total = 0;
            for (int w : list) total += residual[w] + weights[k];
            const float fitted = static_cast<float>(total / (static_cast<double>(list.size()) + kShrink));
            const float delta = fitted - weights[k];
            weights[k] = fitted;
            for (int w : list) residual[w] -= delta;
        }
    }
    std::unordered_map<std::string, float> table;
    for (std::size_t k = 0; k < keys.size(); ++k) {
        const float rounded = std::round(weights[k] * 1000.0f) / 1000.0f;
        if (rounded != 0.0f) table[keys[k]] = rounded;
    }
    return table;
}

}  // namespace lexgen

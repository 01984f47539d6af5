/*
 * Turns a split response into counts in one hashing pass and then judges them: the word tests run
 * in a fixed order, and once they pass the engine's syllable count picks a band. Counts are
 * 64-bit, which holds the squares of large occurrence numbers.
 */
#include "grading.h"

#include <string>
#include <unordered_map>

WordCounts CountWords(const CStringArray &words, const CStringArray &keywords) {
    WordCounts counts;
    counts.wordCount = words.GetSize();

    std::unordered_map<std::string, std::int64_t> occurrences;
    occurrences.reserve(size_t(words.GetSize()));
    for (int i = 0; i < words.GetSize(); ++i) ++occurrences[words[i].str()];
    // Example: "a b a" gives a=2 and b=1, so pairs = 4 + 1 = 5.
    for (const auto &entry : occurrences) counts.repetitionPairs += entry.second * entry.second;

    std::unordered_map<std::string, std::int64_t> keywordCopies;
    for (int k = 0; k < keywords.GetSize(); ++k) ++keywordCopies[keywords[k].str()];
    for (const auto &entry : occurrences) {
        auto hit = keywordCopies.find(entry.first);
        // A word seen 3 times, with a keyword listed twice, adds 6.
        if (hit != keywordCopies.end()) counts.keywordHits += entry.second * hit->second;
    }

    if (counts.wordCount > 0) {
        counts.hasLastComparison = true;
        counts.lastWordA = words[words.GetSize() - 1];
        counts.lastWordB = words[words.GetSize() - 1];
    }
    return counts;
}

bool RatioExceedsMaximum(const WordCounts &counts) {
    if (counts.wordCount == 0) return false;
    // With n = 100 and 900 pairs the test is 800 > 800, which is false, so a ratio of exactly 8
    // passes.
    return counts.repetitionPairs - counts.wordCount > std::int64_t(MAX_REPETITION_RATIO) * counts.wordCount;
}

float RepetitionRatio(const WordCounts &counts) {
    if (counts.wordCount == 0) return 0.0f;
    return float(double(counts.repetitionPairs - counts.wordCount) / double(counts.wordCount));
}

WordTestOutcome DecideByWords(const WordCounts &counts) {
    // Repetition is tested before length, so 300 repeats of one word fail as repetitive, not as
    // too long.
    if (RatioExceedsMaximum(counts) || counts.wordCount < MIN_WORD_COUNT)
        return WordTestOutcome::RepetitiveOrShort;
    if (counts.wordCount > MAX_WORD_COUNT) return WordTestOutcome::TooLong;
    if (counts.keywordHits < MIN_KEYWORD_HITS) return WordTestOutcome::FewKeywords;
    return WordTestOutcome::PassedToEngine;
}

SyllableGrade GradeBySyllables(int syllables) {
    if (syllables < MARGINAL_PASS_SYLLABLES) return {2, "Marginal Fail"};
    if (syllables < PASS_SYLLABLES) return {3, "Marginal Pass"};
    return {4, "Pass"};
}

// The grading rules of the essay analyzer, apart from the dialog: the word
// counts, the order of the word tests and the syllable bands.
#pragma once

#include <cstdint>

#include "afxstr.h"

constexpr double MAX_REPETITION_RATIO = 8.0;
constexpr int MIN_WORD_COUNT = 100;
constexpr int MAX_WORD_COUNT = 220;
constexpr int MIN_KEYWORD_HITS = 6;
constexpr int MARGINAL_PASS_SYLLABLES = 180;
constexpr int PASS_SYLLABLES = 250;

struct WordCounts {
    std::int64_t wordCount = 0;        // n
    std::int64_t keywordHits = 0;      // pairs (word, keyword) that are equal
    std::int64_t repetitionPairs = 0;  // ordered pairs (i, j) of equal words, i = j included
    // The two words of the last comparison the pairwise loops make: the
    // last word twice when there are words; otherwise nothing changes.
    bool hasLastComparison = false;
    CString lastWordA;
    CString lastWordB;
};

// The counts of the pairwise comparisons, made in linear time by hashing:
// RepetitionPairs is the sum of the squares of the words' occurrences,
// KeywordHits the sum over the words of the number of equal keywords.
WordCounts CountWords(const CStringArray &words, const CStringArray &keywords);

// (RepetitionPairs - n) / n > MAX_REPETITION_RATIO, decided on the exact
// integers; false for no words.
bool RatioExceedsMaximum(const WordCounts &counts);
// The ratio as a float, 0 for no words.
float RepetitionRatio(const WordCounts &counts);

enum class WordTestOutcome {
    RepetitiveOrShort,  // score 1, first form of the score-1 text
    TooLong,            // score 1, the too-long text
    FewKeywords,        // score 1, second form of the score-1 text
    PassedToEngine,     // the syllable count decides
};

// The word tests in their order; the first that applies wins.
WordTestOutcome DecideByWords(const WordCounts &counts);

struct SyllableGrade {
    int score;
    const char *verdict;
};

// 2 "Marginal Fail" below 180 syllables (negative counts included),
// 3 "Marginal Pass" below 250, else 4 "Pass".
SyllableGrade GradeBySyllables(int syllables);

constexpr const char *kVerdictFail = "Fail";

// The problem categories, one row each: the one place where their numbers,
// names, option keys, option labels and topic lessons are declared. The
// essay helper shows the names and starts the lessons, its options dialog
// stores and labels the switches, and the pattern-file checks accept only
// the categories that are in use.
#pragma once

#include "gramcheck/gramcheck.h"

namespace gramcheck {

struct CategoryRow {
    int number;                // the ProblemCategory, bits 24-31 of a ProblemCode
    bool inUse;                // false for 0 and 23, which no rule reports
    const char *name;          // the name the check dialog shows
    const char *optionKey;     // the stored option's name; nullptr: no option
    const char *optionLabel;   // its check box's text in the options dialog
    const char *topicProgram;  // the topic lesson's program file name; nullptr: none
};

inline constexpr CategoryRow kCategoryRows[] = {
    {0, false, "Unknown category (0x00)", nullptr, nullptr, nullptr},
    {GRAMMAR_CATEGORY_ARCHAIC, true, "Archaic word or phrase", "Archaic", "Arc&haic words", "topic03"},
    {GRAMMAR_CATEGORY_AWKWARD, true, "Awkward or unusual usage", "Awkward", "Aw&kward usage", "topic04"},
    {GRAMMAR_CATEGORY_CLASSIFIED_SINGULAR, true, "Classifying a singular noun", "ClassifiedSingulars",
     "C&lassified singulars", "topic07"},
    {GRAMMAR_CATEGORY_CONFUSING, true, "Potentially confusing word or phrase", "Confusing", "Confusing terms",
     "topic10"},
    {GRAMMAR_CATEGORY_DOUBLE_COMPARISON, true, "Double comparison", "DoubleComparisons",
     "&Double comparisons", "topic12"},
    {GRAMMAR_CATEGORY_DOUBLE_NEGATIVE, true, "Double negative", "DoubleNegatives", "Double ne&gatives",
     "topic13"},
    {GRAMMAR_CATEGORY_JARGON, true, "Jargon", "Jargon", "&Jargon", "topic15"},
    {GRAMMAR_CATEGORY_CONFUSED_WORD, true, "Commonly confused word", "CommonlyConfusedWords",
     "Commonl&y confused words", "topic09"},
    {GRAMMAR_CATEGORY_MISUSED_WORD, true, "Misused word", "MisusedWords", "&Misused words", "topic16"},
    {GRAMMAR_CATEGORY_QUALIFIED_ABSOLUTE, true, "Qualified absolute", "QualifiedAbsolutes",
     "&Qualified absolutes", "topic20"},
    {GRAMMAR_CATEGORY_REDUNDANT, true, "Phrase containing redundant words", "RedundantPhrases",
     "&Redundant phrases", "topic22"},
    {GRAMMAR_CATEGORY_STILTED, true, "Stilted word or phrase", "StiltedTerms", "S&tilted words", "topic24"},
    {GRAMMAR_CATEGORY_VAGUE, true, "Vague word or phrase", "VagueModifiers", "Vague modifiers", "topic27"},
    {GRAMMAR_CATEGORY_WORDY, true, "Wordy phrase", "WordyPhrases", "W&ordy phrases", "topic29"},
    {GRAMMAR_CATEGORY_NUMBER_FORM, true, "Problem in number form", "NumberForm", "Number &form", "topic18"},
    {GRAMMAR_CATEGORY_NUMBER_AGREEMENT, true, "Number and modifier may not agree", "NumberAgreement",
     "&Number agreement", "topic17"},
    {GRAMMAR_CATEGORY_VERB_TENSE, true, "Different verb tenses used in same sentence", "VerbTense",
     "V&erb tense", "topic28"},
    {GRAMMAR_CATEGORY_POSSESSIVE, true, "Error in form or use of possessives", "Possessives", "&Possessives",
     "topic19"},
    {GRAMMAR_CATEGORY_RUN_ON, true, "Run-on sentence", nullptr, nullptr, "topic23"},
    {GRAMMAR_CATEGORY_SUBJECT_VERB, true, "Possible subject-verb mismatch", "SubjectVerbAgreement",
     "Subject-&Verb agreement", "topic25"},
    {GRAMMAR_CATEGORY_CAPITALIZATION, true, "Capitalization error", "Capitalization", "Capitali&zation",
     "topic06"},
    {GRAMMAR_CATEGORY_CLICHE, true, "Cliche or overworked phrase", "Cliche", "&Cliches", "topic08"},
    {23, false, "Unknown category (0x17)", nullptr, nullptr, nullptr},
    {GRAMMAR_CATEGORY_CONTRACTION, true, "Contraction", "Contractions", "Contractions", "topic11"},
    {GRAMMAR_CATEGORY_GENDER_SPECIFIC, true, "Gender-specific term", "GenderSpecificTerms",
     "Gender-specific terms", "topic14"},
    {GRAMMAR_CATEGORY_SYNTAX, true, "Syntax error", "Syntax", "Synta&x errors", "topic26"},
    {GRAMMAR_CATEGORY_ABBREVIATION, true, "Error in abbreviation form or use", "Abbreviations",
     "A&bbreviation form", "topic02"},
    {GRAMMAR_CATEGORY_UNUSUAL_COMBINATION, true, "Unusual word combination", "UnusualWordCombo",
     "Unusual &word combination", nullptr},
    {GRAMMAR_CATEGORY_DOUBLED_WORD, true, "Doubled word", nullptr, nullptr, nullptr},
    {GRAMMAR_CATEGORY_PUNCTUATION_INSIDE_QUOTES, true, "Punctuation placement", "PunctuationInsideQuotes",
     "Punctuation &inside quotes", "topic21"},
    {GRAMMAR_CATEGORY_PUNCTUATION_OUTSIDE_QUOTES, true, "Punctuation placement", "PunctuationOutsideQuotes",
     "Punctuation outside quotes", "topic21"},
    {GRAMMAR_CATEGORY_UNBALANCED_PUNCTUATION, true, "Unbalanced punctuation", "UnbalancedPunct",
     "&Unbalanced punctuation", "topic05"},
};

inline constexpr int kCategoryRowCount = int(sizeof kCategoryRows / sizeof kCategoryRows[0]);

// The row of a category number; nullptr for a number without one (33 and above).
constexpr const CategoryRow *categoryRow(unsigned number) {
    return number < unsigned(kCategoryRowCount) ? &kCategoryRows[number] : nullptr;
}

// Whether a pattern file may give its rules this category.
constexpr bool isCategoryInUse(unsigned number) {
    const CategoryRow *row = categoryRow(number);
    return row && row->inUse;
}

namespace detail {
constexpr bool rowsStandAtTheirNumbers() {
    for (int i = 0; i < kCategoryRowCount; ++i)
        if (kCategoryRows[i].number != i) return false;
    return true;
}
}  // namespace detail
static_assert(detail::rowsStandAtTheirNumbers(), "row i describes category i");

}  // namespace gramcheck

#include "problem_categories.h"

const char *const ProblemCategoryNames[kProblemCategoryCount] = {
    "Unknown category (0x00)",
    "Archaic word or phrase",
    "Awkward or unusual usage",
    "Classifying a singular noun",
    "Potentially confusing word or phrase",
    "Double comparison",
    "Double negative",
    "Jargon",
    "Commonly confused word",
    "Misused word",
    "Qualified absolute",
    "Phrase containing redundant words",
    "Stilted word or phrase",
    "Vague word or phrase",
    "Wordy phrase",
    "Problem in number form",
    "Number and modifier may not agree",
    "Different verb tenses used in same sentence",
    "Error in form or use of possessives",
    "Run-on sentence",
    "Possible subject-verb mismatch",
    "Capitalization error",
    "Cliche or overworked phrase",
    "Unknown category (0x17)",
    "Contraction",
    "Gender-specific term",
    "Syntax error",
    "Error in abbreviation form or use",
    "Unusual word combination",
    "Doubled word",
    "Punctuation placement",
    "Punctuation placement",
    "Unbalanced punctuation",
};

namespace {

// Indexed by category; nullptr where there is no lesson.
const char *const kTopicPrograms[kProblemCategoryCount] = {
    nullptr,   "topic03", "topic04", "topic07", "topic10", "topic12", "topic13", "topic15",
    "topic09", "topic16", "topic20", "topic22", "topic24", "topic27", "topic29", "topic18",
    "topic17", "topic28", "topic19", "topic23", "topic25", "topic06", "topic08", nullptr,
    "topic11", "topic14", "topic26", "topic02", nullptr,   nullptr,   "topic21", "topic21",
    "topic05",
};

}  // namespace

const char *ProblemCategoryName(unsigned category) {
    return category < unsigned(kProblemCategoryCount) ? ProblemCategoryNames[category] : "Unknown category";
}

const char *TopicProgramForCategory(unsigned category) {
    return category < unsigned(kProblemCategoryCount) ? kTopicPrograms[category] : nullptr;
}

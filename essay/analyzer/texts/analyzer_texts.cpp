// The essay analyzer's texts. Line breaks are LF; the result box and the
// saved file show the descriptions of the four scores as written here.
#include "analyzer_texts.h"

namespace analyzer_texts {

// One paragraph with no LF in it, unlike the rubric texts, which break their lines themselves.
const char *const DirectionsText =
    "Directions: Be sure to write about the assigned topics. Read each question "
    "carefully and plan your answer before you begin to write; a brief outline will keep "
    "your response focused and organized. Your response will be scored on how well you "
    "state a central idea, develop it with relevant examples and explanation, and "
    "express it in clear, correct English. Answer every part of the question: a response "
    "that leaves out a part of the question, or that writes about a topic other than the "
    "one assigned, will receive a low score no matter how well it is written. Use your "
    "own words; a response that simply repeats the question or lists unrelated facts "
    "does not show what you know. Write in complete sentences and paragraphs, and keep "
    "your response within the length the question suggests. Save a few minutes to reread "
    "your response and correct errors in spelling, grammar, and punctuation. Your "
    "response must be legible to be scored. Write clearly and neatly in the space "
    "provided, and use it well: do not skip lines, write in large letters, or leave wide "
    "margins.";

// Every saved file begins with this question, followed by two LF before the response.
const char *const EssayQuestion =
    "Using your knowlege of human development: Identify one change that typically occurs "
    "in children between the ages of 6 and 12.";

// Starts with the same first line as the score-1 texts, "SCORE 1 - FAIL", followed by LF and a
// blank. The 220 it names is the largest word count the word tests let through; 221 words are too
// long.
const char *const TooLongText =
    "SCORE 1 - FAIL\n"
    " This essay response is too long. You will not have enough time to respond to each "
    "essay if you write this much. Keep your essay response under 220 words. Please "
    "shorten your essay response and try again.";

// Seven lower-case keywords separated by single blanks. CWordSplitter with its blank delimiter
// splits this into seven pieces. Keyword matching compares whole strings, so a word with
// punctuation attached does not match.
const char *const EssayKeywords = "age ages egocentric social feelings children behavior";

namespace {

// Score 1 comes in two forms that differ only in a blank in front of the line
// of criterion I (form A has it), so the text is kept once in two halves.
#define QM_SCORE1_HEAD \
    "SCORE 1 - FAIL\n" \
    "A 1 is an inadequately formed writing sample that fails to communicate a message " \
    "about the assigned topic.\n"
// The two macros end in string literals that the compiler joins with their neighbours. Each form
// is therefore one array with one terminating NUL. The criteria end without LF, so the text stops
// at criterion VI. The #undef lines below keep both names out of the rest of the file.
#define QM_SCORE1_CRITERIA \
    "I. Central idea and focus: no main idea can be found, or the response is off the " \
    "topic or merely repeats the question.\n" \
    "II. Organization: ideas appear in no clear order; there is little or no " \
    "paragraphing and no sense of beginning or end.\n" \
    "III. Support: points are not developed; what support there is is missing, " \
    "irrelevant or simply a list of unrelated statements.\n" \
    "IV. Word choice: vocabulary is very limited or inaccurate, and sentence structure " \
    "is so flawed that meaning is often lost.\n" \
    "V. Conventions: serious and repeated errors in grammar, usage, spelling and " \
    "punctuation make the writing hard to read.\n" \
    "VI. Completeness: the response is too short to be judged, left unfinished, or does " \
    "not answer the question at all."

const char kScore1FormA[] = QM_SCORE1_HEAD " " QM_SCORE1_CRITERIA;
// Form B joins head and criteria directly. The saved file's score-1 copy is this form with one
// hard break added.
const char kScore1FormB[] = QM_SCORE1_HEAD QM_SCORE1_CRITERIA;

#undef QM_SCORE1_HEAD
#undef QM_SCORE1_CRITERIA

const char kScore2[] = "SCORE 2 - MARGINAL FAIL\n"
                       "A 2 is a partially formed writing sample that attempts the assigned topic but "
                       "communicates its message to the reader only in part.\n"
                       "I. Central idea and focus: the main idea is vague, unstated or only loosely "
                       "connected to the question, and the writer often loses focus.\n"
                       "II. Organization: the order of ideas is hard to follow; paragraphs lack unity and "
                       "the links between points are unclear.\n"
                       "III. Support: details are few, general or repetitive; some examples do not support "
                       "the point they follow, and explanation is missing where it is needed.\n"
                       "IV. Word choice: vocabulary is limited, vague or misused; sentences are monotonous, "
                       "choppy or confused, and the tone may not suit the reader.\n"
                       "V. Conventions: frequent errors in grammar, usage, spelling and punctuation "
                       "distract the reader and at times obscure meaning.\n"
                       "VI. Completeness: parts of the question are left unanswered or treated in a "
                       "sentence or two.";

// The box text for the middle-upper band, which GradeBySyllables gives for 180 to 249 syllables.
const char kScore3[] = "SCORE 3 - MARGINAL PASS\n"
                       "A 3 is an adequately formed writing sample that addresses the assigned topic and "
                       "communicates its message, if not always with full control.\n"
                       "I. Central idea and focus: a main idea is stated and generally kept in view, though "
                       "the writer may wander at times or treat one part lightly.\n"
                       "II. Organization: the overall plan is clear and mostly logical, but some paragraphs "
                       "are loosely joined or transitions are missing.\n"
                       "III. Support: most points are backed by examples or explanation, though some "
                       "support is general, thin or only partly relevant.\n"
                       "IV. Word choice: vocabulary is adequate and mostly appropriate; sentence structure "
                       "shows some variety, with occasional awkward or imprecise phrasing.\n"
                       "V. Conventions: errors in grammar, usage, spelling or punctuation appear, but they "
                       "seldom interfere with the reader's understanding.\n"
                       "VI. Completeness: the response answers the question as a whole, though one part may "
                       "be underdeveloped.";

// The highest band. RubricBoxText and RubricFileText both return it for 4 or any larger score.
const char kScore4[] = "SCORE 4 - PASS\n"
                       "A 4 is a well-formed writing sample that addresses the assigned topic with clear "
                       "purpose.\n"
                       "I. Central idea and focus: the response states one clear main idea, answers every "
                       "part of the question, and never drifts from it.\n"
                       "II. Organization: ideas follow a logical order, paragraphs are unified, and "
                       "transitions lead the reader smoothly from point to point.\n"
                       "III. Support: each point is developed with specific, relevant examples and "
                       "explanation drawn from knowledge of the subject.\n"
                       "IV. Word choice: vocabulary is precise and suited to the audience; sentences are "
                       "varied in length and structure.\n"
                       "V. Conventions: grammar, usage, spelling, capitalization and punctuation are "
                       "correct, with at most a few minor slips.\n"
                       "VI. Completeness: the response is finished and thorough; nothing that the question "
                       "asks for is left out.";

// The saved file's copies, hard-wrapped: a continuation line begins with the
// blank that stood at the break, so each break adds one LF byte and one line.
// 843 bytes of the box text (form B) + 1 break: 1 LF + 2 more blanks that
// indent the continuation to three = 846 bytes in 8 + 1 = 9 lines.
const char kFileScore1[] =
    "SCORE 1 - FAIL\n"
    "A 1 is an inadequately formed writing sample that fails to communicate a message "
    "about the assigned topic.\n"
    "I. Central idea and focus: no main idea can be found, or the response is off the "
    "topic or merely repeats the question.\n"
    "II. Organization: ideas appear in no clear order; there is little or no "
    "paragraphing and no sense of beginning or end.\n"
    "III. Support: points are not developed; what support there is is missing,\n"
    "   irrelevant or simply a list of unrelated statements.\n"
    "IV. Word choice: vocabulary is very limited or inaccurate, and sentence structure "
    "is so flawed that meaning is often lost.\n"
    "V. Conventions: serious and repeated errors in grammar, usage, spelling and "
    "punctuation make the writing hard to read.\n"
    "VI. Completeness: the response is too short to be judged, left unfinished, or does "
    "not answer the question at all.";

// 925 bytes of the box text + 3 breaks of 1 LF each = 928 bytes in
// 8 + 3 = 11 lines.
const char kFileScore2[] =
    "SCORE 2 - MARGINAL FAIL\n"
    "A 2 is a partially formed writing sample that attempts the assigned topic but "
    "communicates its message to the reader only in part.\n"
    "I. Central idea and focus: the main idea is vague, unstated or only loosely\n"
    " connected to the question, and the writer often loses focus.\n"
    "II. Organization: the order of ideas is hard to follow; paragraphs lack unity and "
    "the links between points are unclear.\n"
    "III. Support: details are few, general or repetitive; some examples do not\n"
    " support the point they follow, and explanation is missing where it is needed.\n"
    "IV. Word choice: vocabulary is limited, vague or misused; sentences are\n"
    " monotonous, choppy or confused, and the tone may not suit the reader.\n"
    "V. Conventions: frequent errors in grammar, usage, spelling and punctuation "
    "distract the reader and at times obscure meaning.\n"
    "VI. Completeness: parts of the question are left unanswered or treated in a "
    "sentence or two.";

// 949 bytes of the box text + 3 breaks of 1 LF each + 1 break inside
// "structure": hyphen, LF and a blank to begin the continuation like the
// others (3 bytes) = 955 bytes in 8 + 4 = 12 lines.
const char kFileScore3[] =
    "SCORE 3 - MARGINAL PASS\n"
    "A 3 is an adequately formed writing sample that addresses the assigned topic\n"
    " and communicates its message, if not always with full control.\n"
    "I. Central idea and focus: a main idea is stated and generally kept in view,\n"
    " though the writer may wander at times or treat one part lightly.\n"
    "II. Organization: the overall plan is clear and mostly logical, but some paragraphs "
    "are loosely joined or transitions are missing.\n"
    "III. Support: most points are backed by examples or explanation, though some "
    "support is general, thin or only partly relevant.\n"
    "IV. Word choice: vocabulary is adequate and mostly appropriate; sentence struc-\n"
    " ture shows some variety, with occasional awkward or imprecise phrasing.\n"
    "V. Conventions: errors in grammar, usage, spelling or punctuation appear, but\n"
    " they seldom interfere with the reader's understanding.\n"
    "VI. Completeness: the response answers the question as a whole, though one part may "
    "be underdeveloped.";

// 828 bytes of the box text + 4 breaks of 1 LF each + 1 more blank that
// indents the continuation of criterion I = 833 bytes in 8 + 4 = 12 lines.
const char kFileScore4[] =
    "SCORE 4 - PASS\n"
    "A 4 is a well-formed writing sample that addresses the assigned topic with clear "
    "purpose.\n"
    "I. Central idea and focus: the response states one clear main idea, answers\n"
    "  every part of the question, and never drifts from it.\n"
    "II. Organization: ideas follow a logical order, paragraphs are unified, and\n"
    " transitions lead the reader smoothly from point to point.\n"
    "III. Support: each point is developed with specific, relevant examples and\n"
    " explanation drawn from knowledge of the subject.\n"
    "IV. Word choice: vocabulary is precise and suited to the audience; sentences are "
    "varied in length and structure.\n"
    "V. Conventions: grammar, usage, spelling, capitalization and punctuation are\n"
    " correct, with at most a few minor slips.\n"
    "VI. Completeness: the response is finished and thorough; nothing that the question "
    "asks for is left out.";

}  // namespace

// The form flag matters only for score 1 and below; scores 2, 3 and 4 have one box text each. For
// example, RubricBoxText(0, true) returns form B of score 1, and RubricBoxText(7, false) returns
// score 4. The pointers refer to static arrays, so they stay valid for the whole run and must not
// be freed.
const char *RubricBoxText(int score, bool formB) {
    // Scores outside 1 to 4 cannot come from a grading; they take the nearest
    // description rather than a null pointer.
    if (score <= 1) return formB ? kScore1FormB : kScore1FormA;
    if (score == 2) return kScore2;
    if (score == 3) return kScore3;
    // Reached for 4 and every larger score.
    return kScore4;
}

// Has no form choice: the file copy of score 1 follows form B. The save tests compare saved bytes
// with these texts exactly, so any change here changes every saved file.
const char *RubricFileText(int score) {
    // Covers 1, 0 and negatives. Score 0 is what a save before any grading carries.
    if (score <= 1) return kFileScore1;
    if (score == 2) return kFileScore2;
    if (score == 3) return kFileScore3;
    // Reached for 4 and every larger score.
    return kFileScore4;
}

}  // namespace analyzer_texts

// The essay analyzer's texts: the directions, the question, and the
// descriptions of the four scores for the result box and the saved file.
// Windows-1252 bytes; line breaks are LF.
#pragma once

namespace analyzer_texts {

extern const char *const DirectionsText;  // one paragraph
extern const char *const EssayQuestion;
extern const char *const TooLongText;
// The seven keywords of the question, separated by single blanks.
extern const char *const EssayKeywords;

// score 1 to 4. Score 1 has two forms: form A (formB false) begins the
// line of criterion I with a blank, form B does not.
const char *RubricBoxText(int score, bool formB = false);
// The same descriptions hard-wrapped for the saved file (score 1 in form B).
// A score below 2 takes the score-1 text.
const char *RubricFileText(int score);

}  // namespace analyzer_texts

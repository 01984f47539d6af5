// The quality corpus: marked sentences per category and clean essays.
#pragma once

#include <string>
#include <vector>

namespace quality {

// One sentence of a category file with its problem marked <like this>.
struct MarkedSentence {
    std::string text;  // without the marks
    int begin = 0;     // the marked span, byte offsets into text
    int end = 0;
    int line = 0;  // line in its file
};

struct CategoryFile {
    int category = 0;  // from the file name "NN-name.txt"
    std::string path;
    std::vector<MarkedSentence> sentences;
};

struct CleanText {
    std::string path;
    std::string text;
};

// Reads corpus/positive/*.txt: one sentence a line; blank lines and lines
// starting with # are skipped. A line without exactly one <...> pair is an
// error, reported in *error as "file:line: reason".
bool readCategoryFiles(const std::string &folder, std::vector<CategoryFile> *out, std::string *error);
// Reads corpus/clean/*.txt whole.
bool readCleanTexts(const std::string &folder, std::vector<CleanText> *out, std::string *error);

// Words as a reader counts them: runs of letters and digits, with inner
// apostrophes and hyphens.
int countWords(const std::string &text);

}  // namespace quality

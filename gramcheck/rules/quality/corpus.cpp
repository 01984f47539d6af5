/*
 * Loads the quality corpus from folders of .txt files. Category files hold sentences that each
 * carry one <...> mark; these become text without the marks plus the marked span's byte offsets.
 * Clean texts are read whole. Both readers take files in sorted path order and stop at the first
 * error, leaving in *out the files already read. countWords supplies the word total that the
 * per-1000-words rates divide by.
 */
#include "corpus.h"

#include <algorithm>
#include <cctype>
#include <dirent.h>
#include <fstream>
#include <sstream>

#include "gramcheck/categories.h"

namespace quality {
namespace {

// A folder that cannot be opened yields an empty list, which both readers report as an error.
// Names must be longer than ".txt" alone, and sorting makes the order independent of readdir.
std::vector<std::string> textFiles(const std::string &folder) {
    std::vector<std::string> names;
    if (DIR *d = opendir(folder.c_str())) {
        while (dirent *e = readdir(d)) {
            std::string n = e->d_name;
            if (n.size() > 4 && n.compare(n.size() - 4, 4, ".txt") == 0) names.push_back(folder + "/" + n);
        }
        closedir(d);
    }
    std::sort(names.begin(), names.end());
    return names;
}

bool readFile(const std::string &path, std::string *out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream s;
    s << in.rdbuf();
    *out = s.str();
    return true;
}

// Besides ASCII letters and digits, every byte from 0xC0 up counts as a word character. The
// argument is unsigned so isalnum never sees a negative value.
bool isWordChar(unsigned char c) { return std::isalnum(c) || c >= 0xC0; }

}  // namespace

bool readCategoryFiles(const std::string &folder, std::vector<CategoryFile> *out, std::string *error) {
    std::vector<std::string> paths = textFiles(folder);
    if (paths.empty()) {
        *error = folder + ": no category files";
        return false;
    }
    for (const std::string &path : paths) {
        CategoryFile file;
        file.path = path;
        std::string base = path.substr(path.rfind('/') + 1);
        // atoi reads the leading digits of the file name, so "07-agreement.txt" gives 7 and a name
        // without leading digits gives 0.
        file.category = std::atoi(base.c_str());
        if (!gramcheck::isCategoryInUse(unsigned(file.category))) {
            *error = path + ": the name must start with the number of a category in use";
            return false;
        }
        std::ifstream in(path, std::ios::binary);
        std::string line;
        int lineNo = 0;
        while (std::getline(in, line)) {
            ++lineNo;
            // Drops a trailing CR, so files with CRLF line endings parse the same as LF ones.
            if (!line.empty() && line.back() == '\r') line.pop_back();
            if (line.empty() || line[0] == '#') continue;
            std::size_t open = line.find('<');
            std::size_t close = line.find('>', open == std::string::npos ? 0 : open);
            // A line is rejected when no '<' is followed by a '>', when a second '<' appears
            // before or after the '>', or when a second '>' follows it.
            if (open == std::string::npos || close == std::string::npos || line.find('<', open + 1) < close ||
                line.find('<', close) != std::string::npos ||
                line.find('>', close + 1) != std::string::npos) {
                *error = path + ":" + std::to_string(lineNo) + ": mark the problem once with <...>";
                return false;
            }
            MarkedSentence s;
            s.line = lineNo;
            // For "a <bc> d": open is 2 and close is 5, so text becomes "a bc d", begin is 2 and
            // end is 4. Removing '<' shifts the span left by one, which makes close - 1 one past
            // the last marked byte. An empty "<>" gives begin equal to end.
            s.text = line.substr(0, open) + line.substr(open + 1, close - open - 1) + line.substr(close + 1);
            s.begin = static_cast<int>(open);
            s.end = static_cast<int>(close - 1);
            file.sentences.push_back(std::move(s));
        }
        out->push_back(std::move(file));
    }
    return true;
}

bool readCleanTexts(const std::string &folder, std::vector<CleanText> *out, std::string *error) {
    std::vector<std::string> paths = textFiles(folder);
    if (paths.empty()) {
        *error = folder + ": no clean texts";
        return false;
    }
    for (const std::string &path : paths) {
        CleanText t;
        t.path = path;
        if (!readFile(path, &t.text)) {
            *error = path + ": cannot read";
            return false;
        }
        out->push_back(std::move(t));
    }
    return true;
}

// A word starts at each word character that follows a non-word one. An apostrophe, hyphen or byte
// 0x92 stays inside a word only between two word characters, so "don't" counts as 1 while "a--b"
// counts as 2.
int countWords(const std::string &text) {
    int words = 0;
    bool inWord = false;
    for (std::size_t i = 0; i < text.size(); ++i) {
        unsigned char c = static_cast<unsigned char>(text[i]);
        bool inner = (c == '\'' || c == '-' || c == 0x92) && inWord && i + 1 < text.size() &&
                     isWordChar(static_cast<unsigned char>(text[i + 1]));
        if (isWordChar(c) || inner) {
            if (!inWord) ++words;
            inWord = true;
        } else {
            inWord = false;
        }
    }
    return words;
}

}  // namespace quality

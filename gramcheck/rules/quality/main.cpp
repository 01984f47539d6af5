// gramcheck-quality --suite DIR --corpus DIR [--check] [--verbose]
//
// Prints, for every category in use (1-32 but 23; "-" where the corpus
// has no marked sentences), the share of its marked sentences in which the
// engine reports a problem of that category over the marked span (recall),
// and, for the clean essays, the reports per 1000 words of every category.
// With --check the exit status is 1 when a
// category's recall is below 80% or the clean essays give more than one
// report per 1000 words outside the style categories or a pattern file does
// not load; 77 when no session can be opened (no lexicon in the install
// folder). --verbose lists every missed sentence and every report on the
// clean essays.
#include <cstdio>
#include <cstring>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "corpus.h"
#include "gramcheck/categories.h"
#include "measure.h"

namespace {

constexpr double kMinRecall = 0.80;
constexpr double kMaxCleanReportsPer1000 = 1.0;
// Style categories may report on clean, edited prose.
const std::set<int> kStyleCategories = {GRAMMAR_CATEGORY_ARCHAIC, GRAMMAR_CATEGORY_AWKWARD,
                                        GRAMMAR_CATEGORY_JARGON,  GRAMMAR_CATEGORY_STILTED,
                                        GRAMMAR_CATEGORY_VAGUE,   GRAMMAR_CATEGORY_WORDY,
                                        GRAMMAR_CATEGORY_CLICHE,  GRAMMAR_CATEGORY_CONTRACTION};

bool overlaps(const quality::Problem &p, int begin, int end) {
    return p.offset < end && begin < p.offset + p.length;
}

std::string excerpt(const std::string &text, int offset, int length) {
    int from = offset > 30 ? offset - 30 : 0;
    int to = std::min<int>(static_cast<int>(text.size()), offset + length + 30);
    std::string s = text.substr(from, offset - from) + "[" + text.substr(offset, length) + "]" +
                    text.substr(offset + length, to - offset - length);
    for (char &c : s)
        if (c == '\n' || c == '\r') c = ' ';
    return s;
}

}  // namespace

int main(int argc, char **argv) {
    std::string suite = ".";
    std::string corpus = "corpus";
    bool check = false;
    bool verbose = false;
    for (int i = 1; i < argc; ++i) {
        if (!std::strcmp(argv[i], "--suite") && i + 1 < argc) suite = argv[++i];
        else if (!std::strcmp(argv[i], "--corpus") && i + 1 < argc) corpus = argv[++i];
        else if (!std::strcmp(argv[i], "--check")) check = true;
        else if (!std::strcmp(argv[i], "--verbose")) verbose = true;
        else {
            std::fprintf(stderr, "usage: gramcheck-quality --suite DIR --corpus DIR [--check] [--verbose]\n");
            return 2;
        }
    }

    std::vector<quality::CategoryFile> categories;
    std::vector<quality::CleanText> clean;
    std::string error;
    if (!quality::readCategoryFiles(corpus + "/positive", &categories, &error) ||
        !quality::readCleanTexts(corpus + "/clean", &clean, &error)) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 2;
    }
    quality::Checker checker(suite);
    if (checker.patternsFailed()) {
        std::fprintf(stderr, "%s\n", checker.error().c_str());
        return 1;
    }
    if (!checker.isOpen()) {
        std::printf("skipped: %s\n", checker.error().c_str());
        return 77;
    }

    bool failed = false;
    std::printf("Recall on marked sentences\n%-8s %9s %6s %7s\n", "category", "sentences", "found", "recall");
    // Every category the engine names is listed, those without marked
    // sentences too, so that a category nobody measures stands out.
    std::map<int, const quality::CategoryFile *> byCategory;
    for (const auto &file : categories) byCategory[file.category] = &file;
    for (const gramcheck::CategoryRow &row : gramcheck::kCategoryRows) {
        if (!row.inUse) continue;
        const int category = row.number;
        auto it = byCategory.find(category);
        if (it == byCategory.end()) {
            std::printf("%-8d %9s %6s %7s  no marked sentences\n", category, "-", "-", "-");
            continue;
        }
        const quality::CategoryFile &file = *it->second;
        int found = 0;
        for (const auto &s : file.sentences) {
            bool hit = false;
            for (const auto &p : checker.check(s.text))
                hit = hit || (p.category == file.category && overlaps(p, s.begin, s.end));
            if (hit) ++found;
            else if (verbose) std::printf("  missed %s:%d: %s\n", file.path.c_str(), s.line, s.text.c_str());
        }
        double recall = file.sentences.empty() ? 1.0 : double(found) / file.sentences.size();
        bool low = recall < kMinRecall;
        failed = failed || low;
        std::printf("%-8d %9zu %6d %6.1f%%%s\n", file.category, file.sentences.size(), found, recall * 100.0,
                    low ? "  BELOW 80%" : "");
    }

    std::map<int, int> reports;
    long words = 0;
    for (const auto &t : clean) {
        words += quality::countWords(t.text);
        for (const auto &p : checker.check(t.text)) {
            ++reports[p.category];
            if (verbose)
                std::printf("  report %s: category %d: %s\n      %s\n", t.path.c_str(), p.category,
                            excerpt(t.text, p.offset, p.length).c_str(), p.description.c_str());
        }
    }
    std::printf("\nReports on clean essays (%ld words)\n%-8s %7s %9s\n", words, "category", "reports",
                "per 1000");
    int nonStyle = 0;
    for (const auto &[category, count] : reports) {
        bool style = kStyleCategories.count(category) != 0;
        if (!style) nonStyle += count;
        std::printf("%-8d %7d %9.2f%s\n", category, count, words ? count * 1000.0 / words : 0.0,
                    style ? "  (style)" : "");
    }
    double nonStyleRate = words ? nonStyle * 1000.0 / words : 0.0;
    bool noisy = nonStyleRate > kMaxCleanReportsPer1000;
    failed = failed || noisy;
    std::printf("outside the style categories: %d reports, %.2f per 1000 words%s\n", nonStyle, nonStyleRate,
                noisy ? "  ABOVE 1.0" : "");
    return check && failed ? 1 : 0;
}

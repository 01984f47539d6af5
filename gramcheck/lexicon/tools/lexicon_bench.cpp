// Prints the lexicon's figures: the time of the first open (files read and
// checked) and of a cached one, lookups and inflections per second over a
// text's words, and the memory a loaded lexicon takes.
//
// lexicon_bench P1 M1 [TEXT...]
#include "lexicon/lexicon.h"

#include <chrono>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// Milliseconds from start to now on the steady clock, which changes to the wall clock do not
// shift.
double millisecondsSince(Clock::time_point start) {
    return std::chrono::duration<double, std::milli>(Clock::now() - start).count();
}

// VmRSS or VmHWM of this process, in KiB.
long statusKiB(const char *field) {
    // Finds the line that begins with field, e.g. "VmRSS:   5120 kB". atol skips the spaces after
    // the colon and stops at " kB", giving 5120. Returns -1 when the file or the line is missing.
    std::ifstream status("/proc/self/status");
    std::string line;
    while (std::getline(status, line))
        if (line.compare(0, std::strlen(field), field) == 0)
            return std::atol(line.c_str() + std::strlen(field) + 1);
    return -1;
}

// Letters, digits, apostrophes, hyphens and the listed high bytes stay in a word, and any other
// byte ends it. So "wasn't the students'" gives "wasn't", "the" and "students'".
std::vector<std::string> wordsOf(const std::string &text) {
    std::vector<std::string> words;
    std::string word;
    for (char c : text) {
        const auto b = static_cast<unsigned char>(c);
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9') || c == '\'' ||
            c == '-' || b >= 0xC0 || b == 0x92) {
            word += c;
        } else if (!word.empty()) {
            words.push_back(word);
            word.clear();
        }
    }
    if (!word.empty()) words.push_back(word);
    return words;
}

}  // namespace

int main(int argc, char **argv) {
    if (argc < 3) {
        std::fprintf(stderr, "usage: lexicon_bench P1 M1 [TEXT...]\n");
        return 2;
    }
    // Taken before any open, so the difference printed below is what the two open calls added.
    const long rssBefore = statusKiB("VmRSS:");
    std::string error;
    auto start = Clock::now();
    auto lexicon = gramcheck::Lexicon::open(argv[1], argv[2], &error);
    const double firstOpen = millisecondsSince(start);
    if (!lexicon) {
        std::fprintf(stderr, "%s\n", error.c_str());
        return 1;
    }
    // A second open of the same files, timed as the cached case. Its result is kept in again, and
    // the resident size is read only after it.
    start = Clock::now();
    auto again = gramcheck::Lexicon::open(argv[1], argv[2], &error);
    const double cachedOpen = millisecondsSince(start);
    const long rssAfter = statusKiB("VmRSS:");

    std::vector<std::string> words;
    for (int i = 3; i < argc; ++i) {
        std::ifstream in(argv[i], std::ios::binary);
        std::ostringstream text;
        text << in.rdbuf();
        for (std::string &w : wordsOf(text.str())) words.push_back(std::move(w));
    }
    // Used when no text files are given or they hold no words. It also keeps words.size() above
    // zero for the division below.
    if (words.empty())
        words = wordsOf("The children went to school early because their teachers had planned a trip to the "
                        "museum. Glorbification of the 1990s wasn't the students' favourite subject, but "
                        "they happily studied it anyway, and some of them wrote well-known essays.");
    // Lookups are timed on upper-case copies, inflections on the words as written.
    std::vector<std::string> upper = words;
    for (std::string &w : upper)
        for (char &c : w)
            if (c >= 'a' && c <= 'z') c = static_cast<char>(c - 'a' + 'A');

    long syllables = 0;
    // Aims at about two million lookups: 40 words give 50000 rounds, and more than two million
    // words still run one round.
    const int rounds = std::max<int>(1, static_cast<int>(2000000 / words.size()));
    start = Clock::now();
    for (int r = 0; r < rounds; ++r)
        for (const std::string &w : upper) syllables += lexicon->lookup(w).syllables;
    const double lookupMs = millisecondsSince(start);
    const double lookups = static_cast<double>(rounds) * static_cast<double>(words.size());

    start = Clock::now();
    std::size_t made = 0;
    // Inflection runs a tenth as many rounds, at least one.
    const int inflectRounds = std::max(1, rounds / 10);
    for (int r = 0; r < inflectRounds; ++r)
        for (const std::string &w : words) made += lexicon->inflect(w, gramcheck::PLUR).size();
    const double inflectMs = millisecondsSince(start);

    std::printf("lexicon %s + %s\n", argv[1], argv[2]);
    std::printf("first open:        %8.2f ms\n", firstOpen);
    std::printf("cached open:       %8.3f ms\n", cachedOpen);
    // Words per millisecond divided by 1000 gives millions per second.
    std::printf("lookups:           %8.2f million words/s (upper case, over %zu words of text)\n",
                lookups / lookupMs / 1000.0, words.size());
    std::printf("inflections:       %8.2f million/s\n",
                static_cast<double>(inflectRounds) * static_cast<double>(words.size()) / inflectMs / 1000.0);
    std::printf("memory of a loaded lexicon: %ld KiB resident after open (%ld KiB before); peak %ld KiB\n",
                rssAfter - rssBefore, rssBefore, statusKiB("VmHWM:"));
    // The exit status depends on both sums, so the timed loops' results are used. It is 1 only
    // when every lookup gave zero syllables and no inflection made a form.
    return syllables + static_cast<long>(made) > 0 ? 0 : 1;
}

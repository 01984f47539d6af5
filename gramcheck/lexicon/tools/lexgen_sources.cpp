/*
 * Reads the generator's sources into the lexgen structures. These are a pronouncing dictionary
 * with a quoted word and quoted phones on each line, WordNet's index, exception and noun data
 * files, and a directory of word lists that each start with an "@format KIND 1" line. Each reader
 * returns false with a message in the error string when a source cannot be opened or is malformed,
 * and the dictionary and WordNet readers also refuse a result under 1000 entries as the wrong
 * file. Dictionary words, capitalised-noun spellings and list fields pass through foldWord before
 * they are stored. writeText replaces a file in one step, and heldOut gives each word a repeatable
 * yes or no for a seed.
 */
#include "lexgen_sources.h"

#include "lexicon/lexicon.h"
#include "lexicon/lexicon_text.h"

#include <dirent.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <sstream>

namespace lexgen {

namespace {

// Splits on runs of whitespace, so no field is ever empty and a blank line gives no fields.
std::vector<std::string> fieldsOf(const std::string &line) {
    std::istringstream in(line);
    std::vector<std::string> fields;
    std::string f;
    while (in >> f) fields.push_back(f);
    return fields;
}

// Empty parts are dropped: "a..b" gives "a" and "b", and an empty string gives nothing.
std::vector<std::string> splitOn(const std::string &s, char sep) {
    std::vector<std::string> parts;
    std::string part;
    std::istringstream in(s);
    while (std::getline(in, part, sep))
        if (!part.empty()) parts.push_back(part);
    return parts;
}

// ORs the tag of each dotted name, as in "noun.sing". One unknown name fails the whole text, and
// text with no names fails because the result stays 0.
bool parseTags(const std::string &text, std::uint32_t *tags) {
    *tags = 0;
    for (const std::string &name : splitOn(text, '.')) {
        const std::uint32_t t = gramcheck::tagFromName(name);
        if (!t) return false;
        *tags |= t;
    }
    return *tags != 0;
}

// The index follows the order readWordNet uses for its files, noun 0 to adv 3; any other name
// gives -1.
int posOfName(const std::string &name) {
    static const char *const names[] = {"noun", "verb", "adj", "adv"};
    for (int i = 0; i < 4; ++i)
        if (name == names[i]) return i;
    return -1;
}

}  // namespace

bool readText(const std::string &path, std::string *out) {
    std::ifstream in(path, std::ios::binary);
    if (!in) return false;
    std::ostringstream s;
    s << in.rdbuf();
    *out = s.str();
    return true;
}

// Writes to path.tmp and renames it over path, so the old file stays whole until the new one is
// complete. The inner scope closes the stream before the rename.
bool writeText(const std::string &path, const std::string &text) {
    const std::string temp = path + ".tmp";
    {
        std::ofstream out(temp, std::ios::binary);
        if (!out || !(out << text) || !out.flush()) return false;
    }
    return std::rename(temp.c_str(), path.c_str()) == 0;
}

bool readPronunciations(const std::string &path, Pronunciations *out, std::string *error) {
    std::ifstream in(path);
    // The comma expression stores the message and then returns false.
    if (!in) return *error = path + ": cannot open", false;
    std::string line;
    while (std::getline(in, line)) {
        // A line counts only if it has four double quotes with a colon between the second and
        // third. The word is taken from the first pair and the phones from the second pair. Any
        // other line is skipped silently.
        const std::size_t q1 = line.find('"');
        if (q1 == std::string::npos) continue;
        const std::size_t q2 = line.find('"', q1 + 1);
        if (q2 == std::string::npos) continue;
        const std::size_t q3 = line.find('"', q2 + 1);
        const std::size_t q4 = q3 == std::string::npos ? q3 : line.find('"', q3 + 1);
        if (q4 == std::string::npos || line.find(':', q2) > q3) continue;
        const std::string word = line.substr(q1 + 1, q2 - q1 - 1);
        const std::string phones = line.substr(q3 + 1, q4 - q3 - 1);
        if (word.empty() || word.find('(') != std::string::npos) continue;
        Pronunciation p;
        char lastStress = '0';
        // Each stress digit 0 to 2 marks one vowel, so the digits give the syllables. The last
        // digit seen is the stress of the last vowel: "W AO1 K IH0 NG" gives 2 syllables, ending
        // on 0, so finalStress is false.
        for (char c : phones)
            if (c >= '0' && c <= '2') {
                ++p.syllables;
                lastStress = c;
            }
        // Phones without a stress digit give no syllable, and such a word is not stored.
        if (p.syllables == 0) continue;
        p.finalStress = lastStress != '0';
        out->emplace(gramcheck::lex::foldWord(word), p);
    }
    // Fewer than 1000 words is taken to mean the file is not a dictionary, even if every line
    // parsed.
    if (out->size() < 1000) return *error = path + ": not a pronouncing dictionary", false;
    return true;
}

// Hashes the word's bytes into a 64-bit value started from the seed and then scrambles it. The
// same word and seed always give the same answer, so the held-out share is the same on every run
// with that seed.
bool heldOut(const std::string &word, unsigned seed, double percent) {
    std::uint64_t h = 1469598103934665603ull ^ seed;
    for (char c : word) h = (h ^ static_cast<unsigned char>(c)) * 1099511628211ull;
    h ^= h >> 29;
    h *= 0xbf58476d1ce4e5b9ull;
    h ^= h >> 32;
    // The hash picks one of 100000 buckets. A percent of 5 admits buckets below 5000, which is
    // 5000 of the 100000.
    return static_cast<double>(h % 100000) < percent * 1000.0;
}

bool readWordNet(const std::string &dir, WordNet *out, std::string *error) {
    static const char *const posNames[] = {"noun", "verb", "adj", "adv"};
    for (int pos = 0; pos < 4; ++pos) {
        const std::string path = dir + "/index." + posNames[pos];
        std::ifstream in(path);
        if (!in) return *error = path + ": cannot open", false;
        std::string line;
        while (std::getline(in, line)) {
            if (line.empty() || line[0] == ' ') continue;  // licence header
            auto f = fieldsOf(line);
            // lemma pos synset_cnt p_cnt [ptr_symbol...] sense_cnt tagsense_cnt offsets...
            if (f.size() < 6) continue;
            // The pointer count in field 3 says how many pointer symbols follow, and the sense
            // count and tagsense count come after them. For "cat n 8 3 @ ~ #m 8 3" there are 3
            // pointers, so field 7 is the sense count and field 8 (3) is stored.
            const int pointers = std::atoi(f[3].c_str());
            const std::size_t tagsenseField = 4 + static_cast<std::size_t>(pointers) + 1;
            if (pointers < 0 || tagsenseField >= f.size()) continue;
            // Lemmas containing '_' are skipped.
            if (f[0].find('_') != std::string::npos) continue;  // phrases are not words
            out->lemmas.push_back({f[0], pos, std::atoi(f[tagsenseField].c_str())});
        }
        // Each exception line is an inflected form followed by one or more bases, and a pair is
        // stored for each base, as in ("mice", "mouse"). Unlike index lemmas, these are stored
        // without folding.
        const std::string excPath = dir + "/" + posNames[pos] + ".exc";
        std::ifstream exc(excPath);
        if (!exc) return *error = excPath + ": cannot open", false;
        while (std::getline(exc, line)) {
            auto f = fieldsOf(line);
            if (f.size() < 2 || f[0].find('_') != std::string::npos) continue;
            for (std::size_t i = 1; i < f.size(); ++i)
                if (f[i].find('_') == std::string::npos) out->exceptions[pos].emplace_back(f[0], f[i]);
        }
    }
    // Checked only after all four parts of speech are read, so this is the total over all of them.
    if (out->lemmas.size() < 1000) return *error = dir + ": WordNet index files look empty", false;

    // data.noun: offset lex_filenum ss_type w_cnt(hex) [word lex_id]...
    const std::string dataPath = dir + "/data.noun";
    std::ifstream data(dataPath);
    if (!data) return *error = dataPath + ": cannot open", false;
    // Each noun spelling goes into one of two sets depending on whether WordNet writes it with a
    // capital A to Z first letter. Both sets hold folded spellings so they can be compared.
    std::set<std::string> lowerCase, upperCase;
    std::string line;
    while (std::getline(data, line)) {
        if (line.empty() || line[0] == ' ') continue;
        auto f = fieldsOf(line);
        if (f.size() < 4) continue;
        // The word count is in hexadecimal. Each word is followed by a lex_id, so the words sit at
        // fields 4, 6, 8 and so on.
        const long count = std::strtol(f[3].c_str(), nullptr, 16);
        // The loop also stops at the end of the line, so a count larger than the fields present
        // reads no further.
        for (long i = 0; i < count && 4 + 2 * static_cast<std::size_t>(i) < f.size(); ++i) {
            const std::string &word = f[4 + 2 * static_cast<std::size_t>(i)];
            if (word.find('_') != std::string::npos || word.empty()) continue;
            (word[0] >= 'A' && word[0] <= 'Z' ? upperCase : lowerCase).insert(gramcheck::lex::foldWord(word));
        }
    }
    // A noun counts as capitalised only if it never appears in lower case. "Paris" seen only
    // capitalised is kept, while a spelling found both ways is not.
    for (const std::string &word : upperCase)
        if (!lowerCase.count(word)) out->capitalisedNouns.insert(word);
    return true;
}

// Reads every .txt file in the directory except CMakeLists.txt. The kind named in each file's
// header line decides how its later lines are parsed.
bool readWordLists(const std::string &dir, WordLists *out, std::string *error) {
    std::vector<std::string> files;
    if (DIR *d = opendir(dir.c_str())) {
        while (dirent *e = readdir(d)) {
            std::string name = e->d_name;
            if (name.size() > 4 && name.compare(name.size() - 4, 4, ".txt") == 0 && name != "CMakeLists.txt")
                files.push_back(dir + "/" + name);
        }
        closedir(d);
    } else {
        return *error = dir + ": cannot open", false;
    }
    // Sorting by path makes the order of entries the same whatever order readdir returns.
    std::sort(files.begin(), files.end());
    for (const std::string &path : files) {
        std::ifstream in(path);
        std::string line, kind;
        int lineNo = 0;
        // Reports the file, line number, reason and the offending line, then returns false for the
        // caller to pass on.
        auto fail = [&](const std::string &reason) {
            *error = path + ":" + std::to_string(lineNo) + ": " + reason + ": " + line;
            return false;
        };
        while (std::getline(in, line)) {
            ++lineNo;
            // Removes a carriage return so files with CRLF line ends parse the same way.
            if (!line.empty() && line.back() == '\r') line.pop_back();
            auto f = fieldsOf(line);
            // The very first line must be the header. A blank or comment line before it fails,
            // because it does not have exactly three fields.
            if (kind.empty()) {
                if (f.size() != 3 || f[0] != "@format" || f[2] != "1")
                    return fail("expected \"@format KIND 1\"");
                kind = f[1];
                continue;
            }
            // Testing the first character is possible because fieldsOf never returns an empty
            // field.
            if (f.empty() || f[0][0] == '#') continue;
            // In word lists an "=LEMMA" field keeps its '=' so the check below can find it; the
            // lemma is folded once the '=' is stripped.
            for (std::string &field : f)
                if (field[0] != '=' || kind != "gramcheck-words") field = gramcheck::lex::foldWord(field);
            if (kind == "gramcheck-words") {
                // form tags [=lemma]
                ListEntry e;
                e.form = f[0];
                if (f.size() < 2 || f.size() > 3 || !parseTags(f[1], &e.tags))
                    return fail("expected FORM TAGS [=LEMMA]");
                if (f.size() == 3) {
                    if (f[2][0] != '=' || f[2].size() < 2) return fail("expected =LEMMA");
                    e.lemma = gramcheck::lex::foldWord(f[2].substr(1));
                }
                out->words.push_back(std::move(e));
            } else if (kind == "gramcheck-irregular-verbs") {
                // base past[/past...] pastpart[/pastpart...]
                if (f.size() != 3) return fail("expected BASE PAST PASTPART");
                // Repeated lines for one base add to the same list. Slash-separated alternatives
                // give one entry each, so "build built built" gives built as PAST and built as
                // PASTPART.
                auto &forms = out->irregularVerbs[f[0]];
                for (const std::string &p : splitOn(f[1], '/')) forms.emplace_back(p, gramcheck::PAST);
                for (const std::string &p : splitOn(f[2], '/')) forms.emplace_back(p, gramcheck::PASTPART);
            } else if (kind == "gramcheck-abbreviations") {
                // abbreviation syllables tags
                Abbreviation a;
                if (f.size() != 3 || !parseTags(f[2], &a.tags))
                    return fail("expected ABBREVIATION SYLLABLES TAGS");
                a.form = f[0];
                // atoi gives 0 for text that is not a number, so such a field fails the range
                // check that follows.
                a.syllables = std::atoi(f[1].c_str());
                if (a.syllables < 1 || a.syllables > 20) return fail("bad syllable count");
                out->abbreviations.push_back(a);
            } else if (kind == "gramcheck-wordnet-drop") {
                // lemma pos...
                if (f.size() < 2) return fail("expected LEMMA POS...");
                for (std::size_t i = 1; i < f.size(); ++i) {
                    const int pos = posOfName(f[i]);
                    if (pos < 0) return fail("unknown part of speech " + f[i]);
                    // One line can drop a lemma from several parts of speech, one pair per name.
                    out->dropped.insert({f[0], pos});
                }
            } else if (kind == "gramcheck-mass-nouns") {
                if (f.size() != 1) return fail("expected one noun");
                out->massOnly.insert(f[0]);
                // A mass noun is both marked as mass-only and added as a word with no lemma,
                // tagged NOUN, SING and MASS.
                out->words.push_back({f[0], {}, gramcheck::NOUN | gramcheck::SING | gramcheck::MASS});
            } else if (kind == "gramcheck-no-comparison") {
                if (f.size() != 1) return fail("expected one adjective");
                out->noComparison.insert(f[0]);
            } else {
                return fail("unknown list kind " + kind);
            }
        }
        // kind is still empty only when the file had no lines at all, since a first line that is
        // not a header fails earlier.
        if (kind.empty()) return *error = path + ":1: empty list", false;
    }
    return true;
}

}  // namespace lexgen

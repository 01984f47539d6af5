/*
 * Loads, checks and queries a part-of-speech lexicon made of a memory-mapped form table and a
 * parsed morphology text. Lexicon::open caches each loaded lexicon by its two paths and their file
 * stamps, then LexiconImpl::load maps the table, validates it and points the record tables into
 * the map before any query can run. lookup and ruleSyllables fold the word and hand it to
 * lookupKey, which picks a path by the key's shape: listed form, dotted abbreviation, hyphen
 * compound, apostrophe, digits, plain letters or mixed runs. inflect finds the word's lemmas
 * through lemma links or morphological analysis, then takes the wanted form from paradigm links or
 * builds it with the morphology rules.
 */
#include "lexicon.h"

#include "lexicon_file.h"
#include "lexicon_morphology.h"
#include "lexicon_numbers.h"
#include "lexicon_text.h"

#include <fcntl.h>
#include <sys/mman.h>
#include <sys/stat.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <map>
#include <mutex>
#include <new>
#include <utility>
#include <vector>

namespace gramcheck {

namespace {

using lex::Analysis;
using lex::FileHeader;
using lex::Form;
using lex::FormRecord;
using lex::LinkRecord;
using lex::WordClass;

// Size caps: the form table may be mapped up to 512 MiB, and the morphology text read into memory
// up to 16 MiB; a larger file is refused before any read.
constexpr std::uint64_t kMaxLexiconBytes = 512ull << 20;
constexpr std::uint64_t kMaxMorphologyBytes = 16ull << 20;
// Recursion limit for lookupKey through compounds, clitics and letter runs; past it the
// vowel-group count answers instead.
constexpr int kMaxDepth = 8;

// Reads a whole regular file into *out, sized from fstat; an empty file succeeds with an empty
// vector. Errors use the same "path:0: reason" form as the mapped file, and a read shorter than
// the stat size counts as a read error.
bool readWholeFile(const std::string &path, std::uint64_t limit, std::vector<char> *out,
                   std::string *error)
{
    // The deleter closes the file on every return path.
    std::unique_ptr<FILE, int (*)(FILE *)> f(std::fopen(path.c_str(), "rb"), std::fclose);
    if (!f) {
        if (error) *error = path + ":0: cannot open: " + std::strerror(errno);
        return false;
    }
    struct stat st {};
    if (fstat(fileno(f.get()), &st) != 0 || !S_ISREG(st.st_mode)) {
        if (error) *error = path + ":0: not a regular file";
        return false;
    }
    if (static_cast<std::uint64_t>(st.st_size) > limit) {
        if (error) *error = path + ":0: file too large";
        return false;
    }
    out->resize(static_cast<std::size_t>(st.st_size));
    if (!out->empty() && std::fread(out->data(), 1, out->size(), f.get()) != out->size()) {
        if (error) *error = path + ":0: read error";
        return false;
    }
    return true;
}

// A read-only map of a whole file. The generator replaces data files by
// renaming a new file over the old one, so a mapped file never changes
// under a running program.
class MappedFile {
public:
    MappedFile() = default;
    MappedFile(const MappedFile &) = delete;
    MappedFile &operator=(const MappedFile &) = delete;
    // Only a mapping actually made is unmapped; an empty file leaves data_ null.
    ~MappedFile()
    {
        if (data_) munmap(data_, size_);
    }

    // Maps the file private and read-only. The descriptor is closed on every path, since a mapping
    // stays valid without it. An empty file succeeds with data() null and size() 0.
    bool open(const std::string &path, std::uint64_t limit, std::string *error)
    {
        auto fail = [&](const std::string &reason) {
            if (error) *error = path + ":0: " + reason;
            return false;
        };
        const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
        if (fd < 0) return fail(std::string("cannot open: ") + std::strerror(errno));
        struct stat st {};
        const bool statOk = fstat(fd, &st) == 0;
        if (!statOk || !S_ISREG(st.st_mode)) {
            ::close(fd);
            return fail("not a regular file");
        }
        if (static_cast<std::uint64_t>(st.st_size) > limit) {
            ::close(fd);
            return fail("file too large");
        }
        size_ = static_cast<std::size_t>(st.st_size);
        if (size_ > 0) {
            void *p = mmap(nullptr, size_, PROT_READ, MAP_PRIVATE, fd, 0);
            if (p == MAP_FAILED) {
                ::close(fd);
                // size_ is reset so that a failed open leaves the object as if never opened.
                size_ = 0;
                return fail(std::string("cannot map: ") + std::strerror(errno));
            }
            data_ = p;
        }
        ::close(fd);
        return true;
    }
    const char *data() const { return static_cast<const char *>(data_); }
    std::size_t size() const { return size_; }

private:
    void *data_ = nullptr;
    std::size_t size_ = 0;
};

// The tags a regular form adds to its base. Past carries both PAST and PASTPART, because a regular
// -ed form serves as both. Comp and Super take ADV instead of ADJ when the base is an adverb only.
// A Form not listed here yields 0.
std::uint32_t tagsOfForm(Form form, bool adverb)
{
    switch (form) {
    case Form::Plural: return NOUN | PLUR;
    case Form::Pres3: return VERB | PRES3;  // third person singular by itself
    case Form::Past: return VERB | PAST | PASTPART;
    case Form::PresPart: return VERB | PRESPART;
    case Form::Comp: return (adverb ? ADV : ADJ) | COMP;
    case Form::Super: return (adverb ? ADV : ADJ) | SUPER;
    }
    return 0;
}

// Adj maps to ADJ|ADV, so a base tagged only as an adverb is still accepted for the adjective
// rules.
std::uint32_t classTagOf(WordClass c)
{
    switch (c) {
    case WordClass::Noun: return NOUN;
    case WordClass::Verb: return VERB;
    case WordClass::Adj: return ADJ | ADV;
    }
    return 0;
}

// load must succeed before any query, because the record pointers stay null until validate sets
// them. Every query is const and reads only the map and the parsed morphology.
class LexiconImpl final : public Lexicon {
public:
    bool load(const std::string &p1Path, const std::string &m1Path, std::string *error);

    WordInfo lookup(std::string_view word) const override { return lookupKey(lex::foldWord(word), 0, false); }
    std::string inflect(std::string_view word, std::uint32_t wanted) const override;
    bool isAbbreviation(std::string_view word) const override;
    // Counts syllables as the rules alone would, skipping every table hit.
    int ruleSyllables(std::string_view word) const override
    {
        return lookupKey(lex::foldWord(word), 0, true).syllables;
    }


private:
    bool validate(const std::string &path, std::string *error);
    long find(std::string_view key) const;
    std::string_view textOf(std::uint32_t form) const
    {
        return {pool_ + forms_[form].text, forms_[form].length};
    }
    // byRule: as if the lexicon held no forms (the counter and guesses alone).
    WordInfo lookupKey(const std::string &key, int depth, bool byRule) const;
    WordInfo lookupLetters(const std::string &key, bool byRule) const;
    WordInfo lookupWithApostrophe(const std::string &key, int depth, bool byRule) const;
    WordInfo lookupWithDigits(const std::string &key, bool byRule) const;
    int lettersByRule(std::string_view letters) const { return morphology_.countSyllables(letters); }

    MappedFile file_;
    // formCount_ + 1 records sorted by text. The last one is an end record whose fields close the
    // ranges of the form before it.
    const FormRecord *forms_ = nullptr;
    // Form i's lemma links are [forms_[i].firstLemmaLink, forms_[i + 1].firstLemmaLink); the end
    // record makes this valid for the last form.
    const LinkRecord *lemmaLinks_ = nullptr;
    // Ranged the same way as lemmaLinks_, through firstParadigmLink.
    const LinkRecord *paradigmLinks_ = nullptr;
    // Text is addressed by offset and length, with no terminator.
    const char *pool_ = nullptr;
    std::uint32_t formCount_ = 0;
    // Set from bit 0 of the header flags. inflect reads it to decide that an adjective without a
    // listed -er form takes "more".
    bool hasLinks_ = false;
    lex::Morphology morphology_;
};

// The table is mapped and validated before the morphology is read. On any failure the object is
// half set up, and open discards it.
bool LexiconImpl::load(const std::string &p1Path, const std::string &m1Path, std::string *error)
{
    if (!file_.open(p1Path, kMaxLexiconBytes, error)) return false;
    if (!validate(p1Path, error)) return false;
    std::vector<char> text;
    if (!readWholeFile(m1Path, kMaxMorphologyBytes, &text, error)) return false;
    return morphology_.parse(std::string_view(text.data(), text.size()), m1Path, error);
}

// Checks the header and that the counts add up to exactly the file size, sets the table pointers,
// then checks every record before any lookup relies on them.
bool LexiconImpl::validate(const std::string &path, std::string *error)
{
    auto fail = [&](const std::string &reason) {
        if (error) *error = path + ":0: " + reason;
        return false;
    };
    if (file_.size() < sizeof(FileHeader)) return fail(file_.size() ? "truncated header" : "empty file");
    FileHeader h;
    std::memcpy(&h, file_.data(), sizeof h);
    if (std::memcmp(h.magic, lex::kLexiconMagic, sizeof h.magic) != 0) return fail("not a lexicon file");
    if (h.version != lex::kLexiconVersion)
        return fail("unsupported lexicon version " + std::to_string(h.version));
    if (h.headerSize != sizeof(FileHeader)) return fail("bad header size");
    // Header, formCount + 1 form records (the end record included), both link tables, then the
    // pool. For 3 forms, 2 lemma links, 1 paradigm link and 20 string bytes, that is the header +
    // 4 FormRecords + 3 LinkRecords + 20 bytes. Summed in 64 bits so that large 32-bit counts
    // cannot wrap.
    const std::uint64_t expected = std::uint64_t(sizeof(FileHeader)) +
                                   (std::uint64_t(h.formCount) + 1) * sizeof(FormRecord) +
                                   std::uint64_t(h.lemmaLinkCount) * sizeof(LinkRecord) +
                                   std::uint64_t(h.paradigmLinkCount) * sizeof(LinkRecord) + h.stringBytes;
    if (expected != file_.size())
        return fail(expected > file_.size() ? "truncated file (counts exceed its size)" : "trailing data");
    // The map starts on a page: aligned for the records' 4-byte fields.
    const char *base = file_.data();
    formCount_ = h.formCount;
    hasLinks_ = (h.flags & 1) != 0;
    forms_ = reinterpret_cast<const FormRecord *>(base + sizeof(FileHeader));
    lemmaLinks_ = reinterpret_cast<const LinkRecord *>(forms_ + formCount_ + 1);
    paradigmLinks_ = lemmaLinks_ + h.lemmaLinkCount;
    pool_ = reinterpret_cast<const char *>(paradigmLinks_ + h.paradigmLinkCount);

    std::string_view previous;
    // The loop visits the end record too. At i == formCount_, next aliases r itself.
    for (std::uint32_t i = 0; i <= formCount_; ++i) {
        const FormRecord &r = forms_[i];
        const FormRecord &next = forms_[i == formCount_ ? i : i + 1];
        if (i == formCount_) {
            // The end record must close all three ranges exactly at the pool size and the two link
            // counts.
            if (r.text != h.stringBytes || r.firstLemmaLink != h.lemmaLinkCount ||
                r.firstParadigmLink != h.paradigmLinkCount)
                return fail("bad end record");
            break;
        }
        // Written as a subtraction so that text + length cannot overflow. A zero length is also
        // refused.
        if (r.length == 0 || r.length > lex::kMaxWordLength || r.text > h.stringBytes ||
            h.stringBytes - r.text < r.length)
            return fail("form " + std::to_string(i) + ": text outside the file");
        // Link starts must not decrease and must stay within the counts. Together with the end
        // record, this keeps every form's range inside its table.
        if (next.firstLemmaLink < r.firstLemmaLink || next.firstParadigmLink < r.firstParadigmLink ||
            r.firstLemmaLink > h.lemmaLinkCount || r.firstParadigmLink > h.paradigmLinkCount)
            return fail("form " + std::to_string(i) + ": links out of order");
        std::string_view text(pool_ + r.text, r.length);
        // Strict order also forbids duplicates; find's binary search depends on both.
        if (i > 0 && !(previous < text)) return fail("form " + std::to_string(i) + ": forms not sorted");
        previous = text;
    }
    // A link must point at a real form, never at the end record.
    for (std::uint32_t i = 0; i < h.lemmaLinkCount; ++i)
        if (lemmaLinks_[i].form >= formCount_) return fail("lemma link outside the form table");
    for (std::uint32_t i = 0; i < h.paradigmLinkCount; ++i)
        if (paradigmLinks_[i].form >= formCount_) return fail("paradigm link outside the form table");
    return true;
}

// Binary search over the sorted texts in byte order, skipping the end record. Returns the index,
// or -1 when the key is not listed.
long LexiconImpl::find(std::string_view key) const
{
    std::uint32_t lo = 0, hi = formCount_;
    while (lo < hi) {
        const std::uint32_t mid = lo + (hi - lo) / 2;
        const std::string_view t = textOf(mid);
        if (t < key)
            lo = mid + 1;
        else if (key < t)
            hi = mid;
        else
            return static_cast<long>(mid);
    }
    return -1;
}

// Tries, in order: the over-long or over-deep fallback, an exact listed form, a listed
// abbreviation without its dot, hyphen compounds, apostrophes, digits, plain letters, and finally
// the letter runs of anything else. Only the first step that applies answers.
WordInfo LexiconImpl::lookupKey(const std::string &key, int depth, bool byRule) const
{
    if (key.empty()) return {};
    if (key.size() > 4 * lex::kMaxWordLength || depth > kMaxDepth) {
        // No word is this long or this tangled: one syllable a vowel group,
        // without the table's work.
        int groups = 0;
        bool alnum = false, inGroup = false;
        for (char c : key) {
            alnum |= lex::isAsciiLower(c) || lex::isAsciiDigit(c);
            const bool vowel = lex::isVowel(c) || c == 'y';
            // Counts the starts of vowel runs, y included: "beauty" has the runs "eau" and "y", so
            // 2.
            groups += vowel && !inGroup;
            inGroup = vowel;
        }
        // A key with no lowercase letter or digit gets an empty WordInfo. Otherwise it gets at
        // least one syllable.
        return alnum ? WordInfo{NOUN | UNKNOWN, std::max(1, groups)} : WordInfo{};
    }
    // With byRule, i is -1, so the table is never consulted.
    if (long i = byRule ? -1 : find(key); i >= 0) return {forms_[i].tags, forms_[i].syllables};
    // A dotted abbreviation as the tokenizer hands it over: "e.g.", "U.S.A.".
    if (key.size() > 1 && key.back() == '.') {
        // Drops one final dot: "e.g." is looked up as "e.g". The hit counts only if that form
        // carries the abbreviation flag; otherwise the key falls through.
        const long i = byRule ? -1 : find(std::string_view(key).substr(0, key.size() - 1));
        if (i >= 0 && (forms_[i].flags & lex::kFormAbbreviation)) return {forms_[i].tags, forms_[i].syllables};
    }

    // Compounds: "well-read", "mother-in-law" count as the sum of their parts
    // and take the parts of speech of the last one.
    if (key.find('-') != std::string::npos) {
        // Empty parts from leading, trailing or doubled dashes are skipped by dash > start. start
        // reaching key.size() + 1 ends the loop.
        WordInfo sum;
        std::size_t start = 0;
        while (start <= key.size()) {
            std::size_t dash = key.find('-', start);
            if (dash == std::string::npos) dash = key.size();
            if (dash > start) {
                WordInfo part = lookupKey(key.substr(start, dash - start), depth + 1, byRule);
                sum.syllables += part.syllables;
                sum.tags = part.tags;
            }
            start = dash + 1;
        }
        return sum;
    }
    // An apostrophe outranks digits, so "1990's" goes through the 's branch, with stem "1990".
    if (key.find('\'') != std::string::npos) return lookupWithApostrophe(key, depth, byRule);
    for (char c : key)
        if (lex::isAsciiDigit(c)) return lookupWithDigits(key, byRule);
    if (lex::allLetters(key)) return lookupLetters(key, byRule);

    // Anything else ("u.s.a", stray symbols): the letter runs, spelled or read.
    WordInfo info;
    // Runs of lowercase letters and digits, each looked up one level deeper.
    std::string run;
    auto flush = [&] {
        if (run.empty()) return;
        WordInfo part = lookupKey(run, depth + 1, byRule);
        info.syllables += part.syllables;
        info.tags = part.tags;
        run.clear();
    };
    for (char c : key) {
        if (lex::isAsciiLower(c) || lex::isAsciiDigit(c))
            run += c;
        else
            flush();
    }
    flush();
    // Any counted syllable makes the whole key NOUN|UNKNOWN, replacing the last run's tags. With
    // none, the result stays empty.
    if (info.syllables) info.tags = NOUN | UNKNOWN;
    return info;
}

// Tried in order: 's, a final apostrophe, n't, the clitics, leading apostrophes, and otherwise the
// key with every apostrophe removed. Each path looks up the remainder one level deeper.
WordInfo LexiconImpl::lookupWithApostrophe(const std::string &key, int depth, bool byRule) const
{
    auto withBase = [&](std::size_t cut, std::uint32_t addTags, int addSyllables) {
        WordInfo base = lookupKey(key.substr(0, cut), depth + 1, byRule);
        base.tags |= addTags;
        base.syllables += addSyllables;
        return base;
    };
    // The size check keeps the stem non-empty.
    if (lex::endsWith(key, "'s") && key.size() > 2) {
        // Possessive or contraction of is/has: "children's", "John's".
        const std::string stem = key.substr(0, key.size() - 2);
        // A stem ending in a hissing sound gains a syllable: "boss's" adds 1 to "boss", while
        // "john's" adds none.
        const bool sibilant = lex::endsWith(stem, "s") || lex::endsWith(stem, "x") ||
                              lex::endsWith(stem, "z") || lex::endsWith(stem, "ch") ||
                              lex::endsWith(stem, "sh") || lex::endsWith(stem, "ce") ||
                              lex::endsWith(stem, "ge") || lex::endsWith(stem, "se") ||
                              lex::endsWith(stem, "ze");
        WordInfo base = lookupKey(stem, depth + 1, byRule);
        // Keeps only the noun and pronoun tags and adds POSS. Verb or adjective readings of the
        // stem are dropped, and a stem with neither NOUN nor PRON is made a noun.
        base.tags = (base.tags & (NOUN | PRON | PROPER | SING | PLUR | MASS | UNKNOWN)) | POSS;
        if (!(base.tags & (NOUN | PRON))) base.tags |= NOUN;
        base.syllables += sibilant ? 1 : 0;
        return base;
    }
    // "students'" keeps the syllables of "students" and adds none.
    if (key.size() > 1 && key.back() == '\'') {
        // Plural possessive: "students'".
        WordInfo base = lookupKey(key.substr(0, key.size() - 1), depth + 1, byRule);
        base.tags = (base.tags & (NOUN | PROPER | PLUR | SING | UNKNOWN)) | POSS;
        if (!(base.tags & NOUN)) base.tags |= NOUN;
        return base;
    }
    if (lex::endsWith(key, "n't") && key.size() > 3) {
        // "couldn't" = could + a syllable; "don't", "won't", "can't" are listed.
        return withBase(key.size() - 3, NEG, 1);
    }
    for (const char *clitic : {"'ll", "'re", "'ve", "'d", "'m"}) {
        // A syllable of its own after a consonant: "it'll", "would've"; none
        // after a vowel: "we'll", "they've".
        const std::size_t n = std::strlen(clitic);
        if (lex::endsWith(key, clitic) && key.size() > n) {
            const char last = key[key.size() - n - 1];
            const bool ownSyllable = lex::isConsonant(last) && last != 'y' && last != 'r' && clitic[1] != 'r' &&
                                     clitic[1] != 'm';
            return withBase(key.size() - n, 0, ownSyllable ? 1 : 0);
        }
    }
    if (key[0] == '\'') {  // "'tis", "'em"
        // Strips every leading apostrophe. A key made only of apostrophes gives an empty WordInfo.
        const std::size_t start = key.find_first_not_of('\'');
        return start == std::string::npos ? WordInfo{} : lookupKey(key.substr(start), depth + 1, byRule);
    }
    std::string plain;
    for (char c : key)
        if (c != '\'') plain += c;
    return lookupKey(plain, depth + 1, byRule);  // "o'clock" and the like
}

// digits counts the leading digits and commas, so "1,000" is all digits.
WordInfo LexiconImpl::lookupWithDigits(const std::string &key, bool byRule) const
{
    std::size_t digits = 0;
    while (digits < key.size() && (lex::isAsciiDigit(key[digits]) || key[digits] == ',')) ++digits;
    const std::string_view rest = std::string_view(key).substr(digits);
    // "1,000" as a whole is read as a cardinal.
    if (digits == key.size()) return {NUM, lex::numberSyllables(key, false)};
    // "21st" counts "21" read as an ordinal, tagged NUM|ADJ.
    if (digits > 0 && (rest == "st" || rest == "nd" || rest == "rd" || rest == "th"))
        return {NUM | ADJ, lex::numberSyllables(key.substr(0, digits), true)};
    if (digits > 0 && (rest == "s" || rest == "'s"))  // "1990s"
        return {NUM | NOUN | PLUR, lex::numberSyllables(key.substr(0, digits), false)};
    // A decimal needs at least one digit after the dot: "3." falls through to the mixed reading.
    if (digits > 0 && rest.size() > 1 && rest[0] == '.' &&
        rest.find_first_not_of("0123456789", 1) == std::string_view::npos) {
        // "3.14": three point one four.
        int count = lex::numberSyllables(key.substr(0, digits), false) + 1;
        for (char c : rest.substr(1)) count += lex::numberSyllables(std::string(1, c), false);
        return {NUM, count};
    }
    // Mixed letters and digits ("mp3", "covid19"): read each run.
    WordInfo info{NOUN | UNKNOWN, 0};
    std::size_t i = 0;
    while (i < key.size()) {
        std::size_t j = i;
        if (lex::isAsciiDigit(key[i])) {
            while (j < key.size() && lex::isAsciiDigit(key[j])) ++j;
            info.syllables += lex::numberSyllables(key.substr(i, j - i), false);
        } else if (lex::isAsciiLower(key[i])) {
            while (j < key.size() && lex::isAsciiLower(key[j])) ++j;
            const std::string letters = key.substr(i, j - i);
            long f = byRule ? -1 : find(letters);
            // A listed run of two or more letters takes its table count. Single letters and
            // unlisted runs are counted by rule. Any other character is skipped one at a time.
            info.syllables += f >= 0 && letters.size() > 1 ? forms_[f].syllables : lettersByRule(letters);
        } else {
            j = i + 1;
        }
        i = j;
    }
    return info;
}

// Without byRule, tags come from every morphological analysis whose base is listed in the analysed
// class. Syllables come from the first analysis accepted. Failing all of that, the suffix guesses
// apply, with NOUN|SING as the default, and UNKNOWN is always added.
WordInfo LexiconImpl::lookupLetters(const std::string &key, bool byRule) const
{
    if (byRule) {
        const std::uint32_t guessed = morphology_.guessTags(key);
        return {(guessed ? guessed : NOUN | SING) | UNKNOWN, lettersByRule(key)};
    }
    // A regular form of a known word the lexicon does not list.
    WordInfo info;
    for (const Analysis &a : morphology_.analyse(key)) {
        const long base = find(a.base);
        // "walks" read as the Verb Pres3 of a listed verb "walk" is accepted; the same analysis
        // with a base listed only as a noun is not.
        if (base < 0 || !(forms_[base].tags & classTagOf(a.wordClass))) continue;
        // The Adj class also accepts ADV bases; a base without ADJ is adverb-only, so its Comp or
        // Super forms are tagged ADV.
        const bool adverb = a.wordClass == WordClass::Adj && !(forms_[base].tags & ADJ);
        info.tags |= tagsOfForm(a.form, adverb);
        // Later analyses add tags but keep the first syllable count.
        if (!info.syllables)
            info.syllables = forms_[base].syllables + lex::inflectionSyllableDelta(a.base, key, a.form);
    }
    if (info.tags) return info;
    // Unknown: the suffix rules guess the part of speech.
    std::uint32_t guessed = morphology_.guessTags(key);
    if (!guessed) guessed = NOUN | SING;
    return {guessed | UNKNOWN, lettersByRule(key)};
}

// Folds the word, drops one final dot, and is true only for a listed form that carries the
// abbreviation flag. No rule guesses are involved.
bool LexiconImpl::isAbbreviation(std::string_view word) const
{
    std::string key = lex::foldWord(word);
    if (!key.empty() && key.back() == '.') key.pop_back();
    const long i = find(key);
    return i >= 0 && (forms_[i].flags & lex::kFormAbbreviation);
}

// wanted must equal exactly one of the listed tags; a combination of bits returns an empty string.
// BASE and SING ask for the lemma itself. The other tags pick a word class and a form, which come
// first from the table links and then from the morphology rules.
std::string LexiconImpl::inflect(std::string_view word, std::uint32_t wanted) const
{
    WordClass wordClass;
    Form form = Form::Plural;
    bool wantsLemma = false;
    switch (wanted) {
    case BASE: wordClass = WordClass::Verb; wantsLemma = true; break;
    case PRES3: wordClass = WordClass::Verb; form = Form::Pres3; break;
    case PAST:
    case PASTPART: wordClass = WordClass::Verb; form = Form::Past; break;
    case PRESPART: wordClass = WordClass::Verb; form = Form::PresPart; break;
    case SING: wordClass = WordClass::Noun; wantsLemma = true; break;
    case PLUR: wordClass = WordClass::Noun; form = Form::Plural; break;
    case COMP: wordClass = WordClass::Adj; form = Form::Comp; break;
    case SUPER: wordClass = WordClass::Adj; form = Form::Super; break;
    default: return {};
    }
    const std::uint32_t classTag = classTagOf(wordClass);
    const std::string key = lex::foldWord(word);
    if (key.empty()) return {};

    // The lemmas of the word in the wanted class: (text, index or -1).
    std::vector<std::pair<std::string, long>> lemmas;
    const long self = find(key);
    if (self >= 0) {
        const FormRecord &r = forms_[self];
        // A listed word takes the lemmas whose link tags include the wanted class.
        for (std::uint32_t l = r.firstLemmaLink; l < forms_[self + 1].firstLemmaLink; ++l)
            if (lemmaLinks_[l].tags & classTag)
                lemmas.emplace_back(std::string(textOf(lemmaLinks_[l].form)), lemmaLinks_[l].form);
        // A listed form with no lemma links at all serves as its own lemma, provided it has the
        // class tag.
        if (lemmas.empty() && r.firstLemmaLink == forms_[self + 1].firstLemmaLink && (r.tags & classTag))
            lemmas.emplace_back(key, self);  // a lexicon without links
    } else {
        for (const Analysis &a : morphology_.analyse(key)) {
            const long base = find(a.base);
            // An unlisted word takes the analysed bases that are listed in the wanted class.
            if (base >= 0 && (forms_[base].tags & classTag)) lemmas.emplace_back(a.base, base);
        }
    }
    // As a last resort the word itself becomes a lemma with index -1, but only if it is unlisted
    // or listed as UNKNOWN, so rules alone inflect it.
    if (lemmas.empty() && (self < 0 || (forms_[self].tags & UNKNOWN))) lemmas.emplace_back(key, -1);

    // Lemmas are tried in link or analysis order. The first one that yields anything wins.
    for (const auto &[lemma, index] : lemmas) {
        if (wantsLemma) return lemma;
        if (index >= 0) {
            // The lemma itself may be the wanted form ("run" is its own participle).
            for (std::uint32_t l = forms_[index].firstLemmaLink; l < forms_[index + 1].firstLemmaLink; ++l) {
                const LinkRecord &link = lemmaLinks_[l];
                if (link.form == static_cast<std::uint32_t>(index) && (link.tags & wanted) && (link.tags & classTag))
                    return lemma;
            }
            // A paradigm link tagged with both the wanted form and the class gives the listed
            // form, for example an irregular one.
            for (std::uint32_t l = forms_[index].firstParadigmLink; l < forms_[index + 1].firstParadigmLink; ++l) {
                const LinkRecord &link = paradigmLinks_[l];
                if ((link.tags & wanted) && (link.tags & classTag)) return std::string(textOf(link.form));
            }
            // In the full lexicon every -er form is listed: an adjective
            // without one takes "more".
            if (wordClass == WordClass::Adj && hasLinks_) continue;
        }
        // A listed lemma takes its stored flag. An unlisted lemma counts as final-stressed when
        // the rules give it one syllable.
        const bool finalStress = index >= 0 ? (forms_[index].flags & lex::kFormFinalStress) != 0
                                            : lettersByRule(lemma) == 1;
        std::string made = morphology_.inflect(lemma, wordClass, form, finalStress);
        // An empty result means the rules could not form it, so the next lemma is tried.
        if (!made.empty()) return made;
    }
    return {};
}

// weak_ptr means the cache never keeps a lexicon alive. The stamps are (size, mtime in ns) of both
// files at load time.
struct CacheEntry {
    std::weak_ptr<const Lexicon> lexicon;
    std::pair<long long, long long> p1Stamp, m1Stamp;
};

// A missing file stamps as (-1, -1), which still compares. A rename over a file usually changes
// its size or mtime, which forces a reload. The mtime 5 s + 7 ns becomes 5000000007.
std::pair<long long, long long> stampOf(const std::string &path)
{
    struct stat st {};
    if (stat(path.c_str(), &st) != 0) return {-1, -1};
    return {static_cast<long long>(st.st_size), static_cast<long long>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec};
}

}  // namespace

// Under one process-wide mutex, returns the cached lexicon when both stamps still match and some
// holder keeps it alive; otherwise it loads anew and replaces the entry. Loading runs while the
// lock is held, so concurrent opens wait for each other. A failed load leaves the old entry in
// place. Exceptions become "path:0:" errors and a null result.
std::shared_ptr<const Lexicon> Lexicon::open(const std::string &p1Path, const std::string &m1Path,
                                             std::string *error)
{
    static std::mutex mutex;
    static std::map<std::pair<std::string, std::string>, CacheEntry> cache;
    try {
        std::lock_guard<std::mutex> lock(mutex);
        const auto key = std::make_pair(p1Path, m1Path);
        const auto p1Stamp = stampOf(p1Path), m1Stamp = stampOf(m1Path);
        auto it = cache.find(key);
        if (it != cache.end() && it->second.p1Stamp == p1Stamp && it->second.m1Stamp == m1Stamp)
            if (auto shared = it->second.lexicon.lock()) return shared;
        auto lexicon = std::make_shared<LexiconImpl>();
        if (!lexicon->load(p1Path, m1Path, error)) return nullptr;
        cache[key] = CacheEntry{lexicon, p1Stamp, m1Stamp};
        return lexicon;
    } catch (const std::bad_alloc &) {
        if (error) *error = p1Path + ":0: out of memory";
    } catch (const std::exception &e) {
        if (error) *error = p1Path + ":0: " + e.what();
    }
    return nullptr;
}

}  // namespace gramcheck

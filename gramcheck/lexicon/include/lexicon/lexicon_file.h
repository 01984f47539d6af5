// The binary lexicon file ("pos.p1", "pos1.p1"): a header, a sorted table
// of word forms, the links from forms to their lemmas and from lemmas to
// their forms, and a pool of the forms' letters. Written by the lexicon
// generator at build time, read in one piece and checked before use.
//
//   header (64 bytes)
//   FormRecord[formCount + 1]      sorted by text; the last one is a sentinel
//   LinkRecord[lemmaLinkCount]     form -> lemma, grouped by form
//   LinkRecord[paradigmLinkCount]  lemma -> form, grouped by lemma
//   char[stringBytes]              the texts of the forms, lower case
//
// Integers are little-endian. A form's links run from its firstX to the
// next record's firstX.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

namespace gramcheck::lex {

constexpr char kLexiconMagic[12] = {'G', 'C', 'L', 'E', 'X', 'I', 'C', 'O', 'N', '\r', '\n', '\x1a'};
constexpr std::uint32_t kLexiconVersion = 2;
constexpr std::uint32_t kMaxWordLength = 64;

struct FileHeader {
    char magic[12];
    std::uint32_t version;
    std::uint32_t headerSize;
    std::uint32_t flags;
    std::uint32_t formCount;
    std::uint32_t lemmaLinkCount;
    std::uint32_t paradigmLinkCount;
    std::uint32_t stringBytes;
    std::uint32_t checksumLow;  // contentChecksum of everything after the header
    std::uint32_t checksumHigh;
    std::uint32_t reserved[4];
};
static_assert(sizeof(FileHeader) == 64, "header layout");

// Form flags.
enum : std::uint8_t {
    kFormFinalStress = 1,    // last syllable stressed: a final consonant doubles
    kFormAbbreviation = 2,   // written with a full stop that does not end a sentence
    kFormExactSyllables = 4  // syllables from the pronouncing dictionary
};

struct FormRecord {
    std::uint32_t text;
    std::uint32_t tags;
    std::uint32_t firstLemmaLink;
    std::uint32_t firstParadigmLink;
    std::uint8_t length;
    std::uint8_t syllables;
    std::uint8_t flags;
    std::uint8_t reserved;
};
static_assert(sizeof(FormRecord) == 20, "form record layout");

struct LinkRecord {
    std::uint32_t form;  // the lemma (in the lemma table) or the form (in the paradigm table)
    std::uint32_t tags;  // the form's tags in this analysis
};
static_assert(sizeof(LinkRecord) == 8, "link record layout");

// A 64-bit checksum of the bytes after the header: any damage to the
// tables shows on load.
std::uint64_t contentChecksum(const char *data, std::size_t size);

// A form as the generator builds it, before writing.
struct FormEntry {
    std::string text;
    std::uint32_t tags = 0;
    int syllables = 0;
    std::uint8_t flags = 0;
    std::vector<LinkRecord> lemmas;    // .form: index of the lemma
    std::vector<LinkRecord> paradigm;  // .form: index of the inflected form
};

// Writes entries (sorted by text, unique) to path; false with *error set
// when the file cannot be written. withLinks false leaves both link tables
// empty.
bool writeLexiconFile(const std::string &path, const std::vector<FormEntry> &entries, bool withLinks,
                      std::string *error);

}  // namespace gramcheck::lex

// The lexicon behind gramcheck::Lexicon: the mapped form table of a
// "pos.p1" file and the morphology of a "pos.m1" file. Loading and checking
// (lexicon_load.cpp), lookup (lexicon_lookup.cpp) and inflection
// (lexicon_inflect.cpp) share this class.
#pragma once

#include "lexicon.h"
#include "lexicon_file.h"
#include "lexicon_morphology.h"
#include "lexicon_text.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace gramcheck::lex {

// A read-only map of a whole file. The generator replaces data files by
// renaming a new file over the old one, so a mapped file never changes
// under a running program.
class MappedFile {
public:
    MappedFile() = default;
    MappedFile(const MappedFile &) = delete;
    MappedFile &operator=(const MappedFile &) = delete;
    ~MappedFile();

    // False with *error ("path:0: reason") when the file cannot be mapped.
    bool open(const std::string &path, std::uint64_t limit, std::string *error);
    const char *data() const { return static_cast<const char *>(data_); }
    std::size_t size() const { return size_; }

private:
    void *data_ = nullptr;
    std::size_t size_ = 0;
};

// The tags a regular form gets: "walks" verb.pres3, "cities" noun.plur.
std::uint32_t tagsOfForm(Form form, bool adverb);
// The tag of the lemmas a word class's rules apply to.
std::uint32_t classTagOf(WordClass c);

class LexiconImpl final : public Lexicon {
public:
    bool load(const std::string &p1Path, const std::string &m1Path, std::string *error);

    WordInfo lookup(std::string_view word) const override { return lookupKey(foldWord(word), 0, false); }
    std::string inflect(std::string_view word, std::uint32_t wanted) const override;
    bool isAbbreviation(std::string_view word) const override;
    int ruleSyllables(std::string_view word) const override
    {
        return lookupKey(foldWord(word), 0, true).syllables;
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
    const FormRecord *forms_ = nullptr;
    const LinkRecord *lemmaLinks_ = nullptr;
    const LinkRecord *paradigmLinks_ = nullptr;
    const char *pool_ = nullptr;
    std::uint32_t formCount_ = 0;
    bool hasLinks_ = false;
    Morphology morphology_;
};

}  // namespace gramcheck::lex

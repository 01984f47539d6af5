// The lexicon behind gramcheck::Lexicon: the form table of a
// "pos.p1" file and the morphology of a "pos.m1" file. Loading and checking
// (lexicon_load.cpp), lookup (lexicon_lookup.cpp) and inflection
// (lexicon_inflect.cpp) share this class.
#pragma once

#include "lexicon/data_file.h"
#include "lexicon/lexicon.h"
#include "lexicon/lexicon_file.h"
#include "lexicon/lexicon_morphology.h"
#include "lexicon/lexicon_text.h"

#include <cstdint>
#include <string>
#include <string_view>

namespace gramcheck::lex {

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
    int ruleSyllables(std::string_view word) const override {
        return lookupKey(foldWord(word), 0, true).syllables;
    }

private:
    bool validate(const std::string &path, std::string *error);
    // Whether the tables hold only what fits the file (no early exit);
    // what is wrong when they do not.
    bool tablesLookSound(const FileHeader &h) const;
    std::string tableFault(const FileHeader &h) const;
    long find(std::string_view key) const;
    std::string_view textOf(std::uint32_t form) const {
        return {pool_ + forms_[form].text, forms_[form].length};
    }
    // byRule: as if the lexicon held no forms (the counter and guesses alone).
    WordInfo lookupKey(const std::string &key, int depth, bool byRule) const;
    WordInfo lookupLetters(const std::string &key, bool byRule) const;
    WordInfo lookupWithApostrophe(const std::string &key, int depth, bool byRule) const;
    WordInfo lookupWithDigits(const std::string &key, bool byRule) const;
    int lettersByRule(std::string_view letters) const { return morphology_.countSyllables(letters); }

    // The whole lexicon file, read into memory: a copy rewritten or cut
    // short on disk cannot touch a running session.
    DataFileBytes file_;
    const FormRecord *forms_ = nullptr;
    const LinkRecord *lemmaLinks_ = nullptr;
    const LinkRecord *paradigmLinks_ = nullptr;
    const char *pool_ = nullptr;
    std::uint32_t formCount_ = 0;
    bool hasLinks_ = false;
    Morphology morphology_;
};

}  // namespace gramcheck::lex

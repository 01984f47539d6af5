// Cuts a text into tokens (words, numbers and punctuation marks) and the
// tokens into sentences. The rules are written down in STATISTICS.md.
#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "token_key.h"

namespace gramcheck {

struct Token {
    enum Kind : std::uint8_t { Word, Number, Punct };
    std::int32_t begin = 0;  // byte index in the text
    std::int32_t end = 0;    // one past the last byte
    Kind kind = Punct;
    bool dotted = false;          // an abbreviation written with inner dots ("e.g.", "U.S.")
    bool paragraphStart = false;  // a blank line (or the text start) comes before it
    bool lineStart = false;       // a line break comes before it
    bool spaceBefore = false;     // whitespace directly before it
    std::uint8_t shape = 0;       // SpecialClass bits known from the text alone
    TokenKey key;                 // lower case, curly quotes straightened; kept by the text's TokenKeys

    bool isWord() const { return kind != Punct; }
    std::int32_t length() const { return end - begin; }
};

struct Sentence {
    std::int32_t firstToken = 0;
    std::int32_t endToken = 0;  // one past the last token
    std::int32_t begin = 0;     // byte range, from the first token to the last
    std::int32_t end = 0;
};

struct TokenizedText {
    std::vector<Token> tokens;
    std::vector<Sentence> sentences;
    // The tokens' keys: shared, as copies of the tokens point into it.
    std::shared_ptr<TokenKeys> keys = std::make_shared<TokenKeys>();
};

class Lexicon;

// With a lexicon, its abbreviations join the built-in lists of words after
// which a full stop may not end a sentence.
TokenizedText tokenize(std::string_view text, const Lexicon *lexicon = nullptr);

// The sentence that holds byte index pos (or the first one after it);
// sentences.size() when there is none.
std::size_t sentenceAt(const TokenizedText &t, std::int32_t pos);

}  // namespace gramcheck

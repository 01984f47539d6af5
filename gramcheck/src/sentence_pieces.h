// An over-long sentence is checked in pieces of a bounded number of tokens:
// what a check keeps of a sentence (its findings, its look-back) then stays
// bounded too, however long a hostile text's sentence runs. No real
// sentence comes near the bound.
#pragma once

#include <cstdint>

#include "tokenizer.h"

namespace gramcheck {

constexpr std::int32_t kMaxPieceTokens = 1000;

// The end token of the piece of sentence s that starts at token first. A
// piece ends after a comma, semicolon or colon in its last quarter where
// there is one, else after a word: the new piece's start looks like no
// sentence start to the checks.
std::int32_t pieceEnd(const TokenizedText &t, const Sentence &s, std::int32_t first);

// The first token of the piece of sentence s that holds token tok.
std::int32_t pieceStartOf(const TokenizedText &t, const Sentence &s, std::int32_t tok);

}  // namespace gramcheck

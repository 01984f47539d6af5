#include "sentence_pieces.h"

#include <algorithm>

namespace gramcheck {

namespace {

// A comma, semicolon or colon: what follows it is no sentence start to
// any check.
bool isClauseMark(const Token &t) {
    return t.kind == Token::Punct && (t.key == "," || t.key == ";" || t.key == ":");
}

}  // namespace

std::int32_t pieceEnd(const TokenizedText &t, const Sentence &s, std::int32_t first) {
    if (s.endToken - first <= kMaxPieceTokens) return s.endToken;
    const std::int32_t hard = first + kMaxPieceTokens;
    const std::int32_t from = hard - kMaxPieceTokens / 4;
    for (std::int32_t k = hard; k > from; --k)
        if (isClauseMark(t.tokens[k - 1])) return k;
    // Else after a word: a quote or bracket before the cut would look like
    // the end of a sentence to the sentence-start check.
    for (std::int32_t k = hard; k > from; --k)
        if (t.tokens[k - 1].isWord()) return k;
    return hard;
}

std::int32_t pieceStartOf(const TokenizedText &t, const Sentence &s, std::int32_t tok) {
    std::int32_t first = s.firstToken;
    for (;;) {
        const std::int32_t end = pieceEnd(t, s, first);
        if (tok < end || end >= s.endToken) return first;
        first = end;
    }
}

}  // namespace gramcheck

#include "sentence_pieces.h"

#include <algorithm>

namespace gramcheck {

std::int32_t pieceEnd(const TokenizedText &t, const Sentence &s, std::int32_t first)
{
    if (s.endToken - first <= kMaxPieceTokens) return s.endToken;
    const std::int32_t hard = first + kMaxPieceTokens;
    for (std::int32_t k = hard; k > hard - kMaxPieceTokens / 4; --k)
        if (!t.tokens[k - 1].isWord()) return k;
    return hard;
}

std::int32_t pieceStartOf(const TokenizedText &t, const Sentence &s, std::int32_t tok)
{
    std::int32_t first = s.firstToken;
    for (;;) {
        const std::int32_t end = pieceEnd(t, s, first);
        if (tok < end || end >= s.endToken) return first;
        first = end;
    }
}

}  // namespace gramcheck

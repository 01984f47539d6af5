// The lexicon's answer for each word token of a text, filled on first use:
// the rules ask about the same token many times. Only word tokens have a
// slot (8 bytes); a mark costs a bit and a share of a count, so that a text
// of nothing but quotes or brackets stays small.
#pragma once

#include <cstdint>
#include <vector>

#include "large_memory.h"
#include "lexicon/lexicon.h"
#include "tokenizer.h"

namespace gramcheck {

class TokenInfos {
public:
    TokenInfos() = default;
    // Throws (bad_alloc) and leaves nothing behind.
    explicit TokenInfos(const std::vector<Token> &tokens) {
        const std::size_t blocks = (tokens.size() + 63) / 64;
        isWord_.assign(blocks, 0);
        wordsBefore_.assign(blocks, 0);
        std::uint32_t words = 0;
        for (std::size_t i = 0; i < tokens.size(); ++i) {
            if (i % 64 == 0) wordsBefore_[i / 64] = words;
            if (!tokens[i].isWord()) continue;
            isWord_[i / 64] |= std::uint64_t{1} << (i % 64);
            ++words;
        }
        infos_.reserve(words);
        adviseHugePages(infos_.data(), infos_.capacity() * sizeof(WordInfo));
        infos_.assign(words, WordInfo{0, -1});
    }

    // The slot of token i (syllables -1: not asked yet); null for a token
    // that is no word or not in the text.
    WordInfo *slot(int i) {
        const std::size_t block = static_cast<std::size_t>(i) / 64;
        if (i < 0 || block >= isWord_.size()) return nullptr;
        const std::uint64_t bit = std::uint64_t{1} << (i % 64);
        if (!(isWord_[block] & bit)) return nullptr;
        const int wordsInBlock = bitsSet(isWord_[block] & (bit - 1));
        return &infos_[wordsBefore_[block] + static_cast<std::uint32_t>(wordsInBlock)];
    }

    void swap(TokenInfos &other) noexcept {
        isWord_.swap(other.isWord_);
        wordsBefore_.swap(other.wordsBefore_);
        infos_.swap(other.infos_);
    }

private:
    // Counted inline: without a popcnt instruction in the baseline
    // instruction set, __builtin_popcountll is a call into libgcc.
    static int bitsSet(std::uint64_t x) {
        x -= (x >> 1) & 0x5555555555555555u;
        x = (x & 0x3333333333333333u) + ((x >> 2) & 0x3333333333333333u);
        x = (x + (x >> 4)) & 0x0F0F0F0F0F0F0F0Fu;
        return static_cast<int>((x * 0x0101010101010101u) >> 56);
    }

    std::vector<std::uint64_t> isWord_;       // a bit per token
    std::vector<std::uint32_t> wordsBefore_;  // word tokens before each block of 64
    std::vector<WordInfo> infos_;             // per word token, in text order
};

}  // namespace gramcheck

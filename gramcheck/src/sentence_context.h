// What a check sees of one sentence: the text, its tokens and the lexicon's
// word information, looked up once per token when first needed.
#pragma once

#include <string_view>
#include <vector>

#include "charset.h"
#include "lexicon/lexicon.h"
#include "token_infos.h"
#include "tokenizer.h"
#include "word_info_cache.h"

namespace gramcheck {

class SentenceContext {
public:
    SentenceContext(std::string_view text, const std::vector<Token> &tokens, int first, int end,
                    WordInfoCache &infos, TokenInfos *tokenInfos = nullptr)
        : text_(text), tokens_(tokens), first_(first), end_(end), infos_(infos), tokenInfos_(tokenInfos) {}
    std::string_view text() const { return text_; }
    const Token &token(int i) const { return tokens_[i]; }
    std::string_view tokenText(int i) const {
        return text_.substr(tokens_[i].begin, tokens_[i].end - tokens_[i].begin);
    }
    int first() const { return first_; }
    int end() const { return end_; }
    int tokenCount() const { return static_cast<int>(tokens_.size()); }
    WordInfo info(int i) const;
    const Lexicon *lexicon() const;
    // The tags of word i narrowed in context (context_tags.h); the
    // lexicon's own while no narrowing is attached.
    std::uint32_t chosen(int i) const {
        if (chosen_ && i >= first_ && i < end_) return chosen_[i - first_];
        return info(i).tags;
    }
    // Tags per token from first() on; null detaches them.
    void attachChosen(const std::uint32_t *tags) const { chosen_ = tags; }
    // The rules' numbers of the words from first() on (wordIdsOf in
    // rules.h), so that a rule's word is compared as a number; null
    // detaches them.
    void attachWordIds(const int *ids) const { wordIds_ = ids; }
    bool hasWordIds() const { return wordIds_ != nullptr; }
    int wordId(int i) const { return wordIds_[i - first_]; }

    // Whether a sentence start (<start>) stands before token i, i in
    // [first(), end()]: only opening quotes and brackets come before it.
    // Worked out once per sentence, so that a run of thousands of opening
    // marks, each of which is such a place, costs no scan per question.
    bool startsSentence(int i) const {
        if (startRunEnd_ < 0) {
            startRunEnd_ = first_;
            while (startRunEnd_ < end_ && isOpeningMark(startRunEnd_)) ++startRunEnd_;
        }
        return i <= startRunEnd_;
    }
    // Whether the sentence ends before token i (<end>): only closing marks
    // (full stop, !, ?, quotes, brackets) come from i on.
    bool endsSentence(int i) const {
        if (endRunBegin_ < 0) {
            endRunBegin_ = end_;
            while (endRunBegin_ > first_ && isClosingMark(endRunBegin_ - 1)) --endRunBegin_;
        }
        return i >= endRunBegin_;
    }

private:
    std::string_view text_;
    const std::vector<Token> &tokens_;
    int first_;
    int end_;
    WordInfoCache &infos_;
    // Per word token of the text, filled on first use.
    TokenInfos *tokenInfos_;
    mutable const std::uint32_t *chosen_ = nullptr;
    mutable const int *wordIds_ = nullptr;
    mutable int startRunEnd_ = -1;  // the first token that is no opening mark; -1: not yet known
    mutable int endRunBegin_ = -1;  // one past the last token that is no closing mark

    bool isOpeningMark(int i) const {
        const Token &t = tokens_[i];
        if (t.kind != Token::Punct || t.length() != 1) return false;
        const char c = straightened(text_[t.begin]);
        return c == '"' || c == '\'' || c == '(' || c == '[';
    }
    bool isClosingMark(int i) const {
        const Token &t = tokens_[i];
        if (t.kind != Token::Punct) return false;
        const char c = straightened(text_[t.begin]);
        return c == '"' || c == '\'' || c == ')' || c == ']' || c == '.' || c == '!' || c == '?';
    }
};

inline WordInfo SentenceContext::info(int i) const {
    const Token &t = tokens_[i];
    if (!t.isWord()) return WordInfo{};
    if (WordInfo *w = tokenInfos_ ? tokenInfos_->slot(i) : nullptr) {
        if (w->syllables < 0) *w = infos_.lookup(t.key);
        return *w;
    }
    return infos_.lookup(t.key);
}

inline const Lexicon *SentenceContext::lexicon() const { return infos_.lexicon(); }

}  // namespace gramcheck

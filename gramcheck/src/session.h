// One engine session: its rules, its copy of the text, the pass over it,
// the undo stack of substitutions and the codes the caller ignores.
#pragma once

#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

#include "analysis.h"
#include "lexicon/lexicon.h"
#include "rules.h"
#include "statistics.h"
#include "token_infos.h"
#include "tokenizer.h"
#include "word_info_cache.h"

namespace gramcheck {

// What GramCheck_Run hands out.
struct RunRecord {
    std::uint32_t handle = 0;
    std::uint32_t code = 0;
    std::int32_t offset = 0;
    std::int32_t length = 0;
};

class Session {
public:
    static constexpr std::size_t kMaxText = 64u << 20;

    explicit Session(std::shared_ptr<const Lexicon> lexicon);

    // 0 loaded; -1 missing or unreadable; below -1 an error inside.
    int loadPatternFile(const std::string &path);
    void addRules(std::vector<Rule> rules);
    int setText(const char *text);
    int setTextOffset(std::int32_t base);
    // False at the end of the pass (and ever after, until the next text).
    bool run(RunRecord *out);
    TextStatistics statistics();
    // The pass over the text ended on a failure: its records and statistics
    // are not to be trusted.
    bool passFailed() const { return failed_; }
    // Texts of the last record; false when the handle is not the last one.
    bool description(std::uint32_t handle, std::string *out);
    bool replacement(std::uint32_t handle, std::string *out);
    void ignore(std::uint32_t code, bool on);
    int substitute(std::int32_t offset, std::int32_t length, const char *newText);
    int undo();
    bool canUndo() const { return !undoStack_.empty(); }
    bool hasUndone() const { return hasUndone_; }
    std::int32_t undoOffset() const { return base_ + undone_.index; }
    const std::string &undoNewText() const { return undone_.newText; }
    const std::string &undoOldText() const { return undone_.oldText; }

    // A pattern file this session has loaded; its rules until they go into
    // the session's rule set.
    struct LoadedFile {
        std::string stamp;  // path, time and size; empty when unknown
        std::string path;
        std::vector<Rule> rules;
        bool parsed = false;
    };

    // The rules of the loaded files, shared with every session that loaded
    // the same files in the same order.
    const RuleSet &rules() const { return ruleSet(); }
    const std::string &text() const { return text_; }
    const Lexicon *lexicon() const { return lexicon_.get(); }
    // Every finding of every rule in the text (examples harness, tools).
    std::vector<Finding> allFindings();
    // Every narrowing of a word class in the text: rule and token span.
    std::vector<Finding> allNarrowings();
    // Description and replacement of any finding.
    std::string describe(const Finding &f);
    std::vector<std::string> alternatives(const Finding &f);

private:
    struct Edit {
        std::int32_t index = 0;
        std::string oldText;
        std::string newText;
    };
    struct Reported {
        bool valid = false;
        bool info = false;
        std::uint32_t handle = 0;
        Finding finding;
    };

    bool nextRecord(RunRecord *out);
    // Makes text the session's text, with its tokens and whole-text
    // findings; throws (bad_alloc) with the session unchanged.
    void installText(std::string text);
    // Ends the pass as a failure: no more records, no statistics.
    void failPass();
    void resumeOrFail(std::int32_t index, std::int32_t minBegin, std::int32_t mustEndAfter);
    const RuleSet &ruleSet() const;
    // Checks tokens [first, end) of a sentence (the whole of it or one
    // piece of an over-long one) into the queue.
    void analyzePiece(std::int32_t first, std::int32_t end, std::int32_t minBegin, std::int32_t mustEndAfter);
    // Appends the findings of the piece [first, end) of a sentence, each
    // taking in the article before it where a replacement needs the other.
    void collectPiece(std::int32_t first, std::int32_t end, std::vector<Finding> *out);
    void resumeAt(std::int32_t index, std::int32_t minBegin, std::int32_t mustEndAfter);
    bool ignored(std::uint32_t code) const;
    void replaceText(std::int32_t index, std::int32_t length, const std::string &with);

    std::shared_ptr<const Lexicon> lexicon_;
    WordInfoCache infos_;
    // Pattern files are only collected by loadPatternFile; their rule set
    // is looked up (or built) on first use, so that a session opened with
    // two files builds one set, not two.
    mutable std::vector<LoadedFile> files_;
    bool ownRules_ = false;  // rules added directly: a set of this session's own
    mutable bool rulesStale_ = false;
    mutable std::shared_ptr<const RuleSet> rules_;
    std::string text_;
    std::int32_t base_ = 0;
    TokenizedText tokens_;
    TokenInfos tokenInfos_;
    mutable std::vector<bool> paragraphFindings_;  // per token: an unbalanced mark
    bool statsValid_ = false;
    TextStatistics stats_;

    // The pass.
    std::vector<Finding> queue_;
    std::size_t queueNext_ = 0;
    std::size_t nextSentence_ = 0;
    std::int32_t nextPieceToken_ = 0;  // within nextSentence_; its first token when 0
    bool statsReported_ = false;
    bool done_ = true;
    bool failed_ = false;  // the pass ended on a failure (memory), not at the text's end
    std::uint32_t handleCounter_ = 0;
    Reported last_;

    std::vector<Edit> undoStack_;
    std::size_t undoBytes_ = 0;  // old and new texts held by undoStack_
    Edit undone_;
    bool hasUndone_ = false;

    std::set<std::uint32_t> ignoredCodes_;
    std::set<std::uint32_t> ignoredCategories_;
};

}  // namespace gramcheck

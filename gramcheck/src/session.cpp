#include "session.h"

#include <sys/stat.h>

#include <algorithm>
#include <cstring>
#include <map>
#include <mutex>
#include <set>

#include "context_tags.h"
#include "render.h"
#include "rule_file.h"
#include "sentence_pieces.h"

namespace gramcheck {

namespace {
constexpr std::size_t kMaxUndo = 1000;
// The texts an undo stack may hold: a few whole-text substitutions of a
// large text would otherwise take gigabytes. The last change can always
// be undone, whatever its size.
constexpr std::size_t kMaxUndoBytes = 16u << 20;
constexpr std::uint32_t kStatisticsCode = (0x7Fu << 24) | 2u;
}  // namespace

Session::Session(std::shared_ptr<const Lexicon> lexicon) : lexicon_(lexicon), infos_(lexicon) {}

namespace {

// A pattern file as found on disk: its path, time and size. Empty when the
// file cannot be looked at.
std::string stampOf(const std::string &path) {
    struct stat st;
    if (::stat(path.c_str(), &st) != 0) return std::string();
    const std::int64_t mtime = static_cast<std::int64_t>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec;
    return path + '\0' + std::to_string(mtime) + '\0' + std::to_string(static_cast<std::int64_t>(st.st_size));
}

std::mutex cacheMutex;

// Files that have loaded without an error, as they were then: a session
// that loads one again needs not parse it when the rule set it is part of
// has been built before.
std::set<std::string> &goodFiles() {
    static std::set<std::string> files;
    return files;
}

bool knownGood(const std::string &stamp) {
    std::lock_guard<std::mutex> lock(cacheMutex);
    return !stamp.empty() && goodFiles().count(stamp) > 0;
}

void rememberGood(const std::string &stamp) {
    if (stamp.empty()) return;
    std::lock_guard<std::mutex> lock(cacheMutex);
    if (goodFiles().size() > 256) goodFiles().clear();
    goodFiles().insert(stamp);
}

// Rule sets built from a sequence of pattern files, shared by the sessions
// that load the same files in the same order: a later session open costs
// no parsing, copying or indexing of the rules. Rules this session parsed
// are moved into a new set; a file it did not parse (known good from an
// earlier session) is read again, which only a new sequence needs.
std::shared_ptr<const RuleSet> sharedRuleSet(std::vector<Session::LoadedFile> &files) {
    static std::map<std::string, std::shared_ptr<const RuleSet>> cache;
    std::string key;
    bool cacheable = true;
    for (const auto &f : files) {
        cacheable = cacheable && !f.stamp.empty();
        key += f.stamp + '\n';
    }
    if (cacheable) {
        std::lock_guard<std::mutex> lock(cacheMutex);
        auto it = cache.find(key);
        if (it != cache.end()) return it->second;
    }
    auto set = std::make_shared<RuleSet>();
    for (auto &f : files) {
        if (f.parsed) {
            set->append(std::move(f.rules));
        } else {
            RuleFile again = readRuleFile(f.path);
            if (again.status == LOAD_OK) set->append(std::move(again.rules));
        }
        f.rules = std::vector<Rule>();
        f.parsed = false;
    }
    if (cacheable) {
        std::lock_guard<std::mutex> lock(cacheMutex);
        if (cache.size() > 16) cache.clear();
        cache[key] = set;
    }
    return set;
}

std::shared_ptr<const RuleSet> emptyRuleSet() {
    static const auto empty = std::make_shared<const RuleSet>();
    return empty;
}

}  // namespace

int Session::loadPatternFile(const std::string &path) {
    const std::string stamp = stampOf(path);
    if (!ownRules_ && knownGood(stamp)) {
        files_.push_back({stamp, path, {}, false});
        rulesStale_ = true;
        return 0;
    }
    RuleFile f = readRuleFile(path);
    if (f.status != LOAD_OK) return f.status;
    if (ownRules_) {
        addRules(std::move(f.rules));
        return 0;
    }
    rememberGood(stamp);
    files_.push_back({stamp, path, std::move(f.rules), true});
    rulesStale_ = true;
    return 0;
}

const RuleSet &Session::ruleSet() const {
    if (rulesStale_) {
        auto set = sharedRuleSet(files_);
        std::vector<bool> marks;
        runParagraphChecks(*set, text_, tokens_.tokens, &marks);
        rules_ = std::move(set);
        rulesStale_ = false;
        paragraphFindings_.swap(marks);
    }
    if (!rules_) rules_ = emptyRuleSet();
    return *rules_;
}

void Session::addRules(std::vector<Rule> rules) {
    // A set of this session's own: the shared one stays as it is. The
    // copy is indexed afresh, as the index points into its own rules.
    auto set = std::make_shared<RuleSet>();
    set->append(ruleSet().rules);
    set->append(std::move(rules));
    rules_ = std::move(set);
    ownRules_ = true;
    files_.clear();
    paragraphFindings_.clear();
    runParagraphChecks(*rules_, text_, tokens_.tokens, &paragraphFindings_);
}

void Session::installText(std::string text) {
    // Everything that can fail comes first, aside from the session's state:
    // a failure leaves the old text and its pass as they were.
    const RuleSet &rules = ruleSet();
    TokenizedText tokens = tokenize(text, lexicon_.get());
    // The brackets' stack is gone before the word information is made.
    std::vector<bool> marks;
    runParagraphChecks(rules, text, tokens.tokens, &marks);
    TokenInfos infos(tokens.tokens);
    text_.swap(text);
    tokens_.tokens.swap(tokens.tokens);
    tokens_.sentences.swap(tokens.sentences);
    tokens_.keys.swap(tokens.keys);
    tokenInfos_.swap(infos);
    paragraphFindings_.swap(marks);
    statsValid_ = false;
}

int Session::setText(const char *text) {
    if (!text) return -2;
    std::size_t n = strnlen(text, kMaxText + 1);
    if (n > kMaxText) return -3;
    installText(std::string(text, n));
    base_ = 0;
    failed_ = false;
    queue_.clear();
    queueNext_ = 0;
    nextSentence_ = 0;
    nextPieceToken_ = 0;
    statsReported_ = false;
    done_ = false;
    last_ = Reported();
    undoStack_.clear();
    undoBytes_ = 0;
    hasUndone_ = false;
    undone_ = Edit();
    return 0;
}

int Session::setTextOffset(std::int32_t base) {
    if (base < 0 || static_cast<std::int64_t>(base) + static_cast<std::int64_t>(text_.size()) > INT32_MAX)
        return -2;
    base_ = base;
    return 0;
}

bool Session::ignored(std::uint32_t code) const {
    return ignoredCategories_.count(code >> 24) != 0 || ignoredCodes_.count(code & 0xFF00FFFFu) != 0;
}

void Session::ignore(std::uint32_t code, bool on) {
    std::uint32_t category = code >> 24;
    std::uint32_t sub = code & 0xFFFFu;
    if (sub == 0) {
        if (on) ignoredCategories_.insert(category);
        else ignoredCategories_.erase(category);
        // Reporting a category again covers its single codes too.
        if (!on)
            for (auto it = ignoredCodes_.begin(); it != ignoredCodes_.end();)
                it = (*it >> 24) == category ? ignoredCodes_.erase(it) : std::next(it);
        return;
    }
    if (on) ignoredCodes_.insert(code & 0xFF00FFFFu);
    else ignoredCodes_.erase(code & 0xFF00FFFFu);
}

void Session::analyzePiece(std::int32_t first, std::int32_t end, std::int32_t minBegin,
                           std::int32_t mustEndAfter) {
    std::vector<Finding> found;
    collectPiece(first, end, &found);
    // Ignored codes go first, so that another rule's report of the same
    // span is not lost to one the caller ignores.
    found.erase(std::remove_if(found.begin(), found.end(),
                               [&](const Finding &f) { return ignored(ruleSet().rules[f.rule].code()); }),
                found.end());
    orderFindings(&found, ruleSet());
    queue_.clear();
    queueNext_ = 0;
    for (Finding &f : found) {
        if (f.begin < minBegin) continue;
        if (f.begin < mustEndAfter && f.end <= mustEndAfter) continue;
        queue_.push_back(std::move(f));
    }
}

void Session::collectPiece(std::int32_t first, std::int32_t end, std::vector<Finding> *out) {
    SentenceContext ctx(text_, tokens_.tokens, first, end, infos_, &tokenInfos_);
    std::vector<BuiltinFinding> marks;
    markFindingsIn(text_, tokens_.tokens, paragraphFindings_, first, end, &marks);
    const std::size_t before = out->size();
    collectFindings(ruleSet(), ctx, marks, out);
    for (std::size_t i = before; i < out->size(); ++i)
        fitArticle(text_, ruleSet().rules[(*out)[i].rule], lexicon_.get(), &(*out)[i]);
}

bool Session::run(RunRecord *out) {
    try {
        return nextRecord(out);
    } catch (...) {
        // Out of memory in the middle of the pass: it ends for good, and
        // says so (passFailed), rather than skip on to its statistics.
        failPass();
        return false;
    }
}

bool Session::nextRecord(RunRecord *out) {
    last_ = Reported();
    if (done_) return false;
    for (;;) {
        while (queueNext_ < queue_.size()) {
            Finding &f = queue_[queueNext_++];
            std::uint32_t code = ruleSet().rules[f.rule].code();
            if (ignored(code)) continue;
            last_.valid = true;
            last_.handle = ++handleCounter_ == 0 ? ++handleCounter_ : handleCounter_;
            last_.finding = std::move(f);
            out->handle = last_.handle;
            out->code = code;
            out->offset = base_ + last_.finding.begin;
            out->length = last_.finding.end - last_.finding.begin;
            return true;
        }
        if (nextSentence_ < tokens_.sentences.size()) {
            const Sentence &sen = tokens_.sentences[nextSentence_];
            const std::int32_t first = std::max(nextPieceToken_, sen.firstToken);
            const std::int32_t end = pieceEnd(tokens_, sen, first);
            analyzePiece(first, end, 0, 0);
            if (end >= sen.endToken) {
                ++nextSentence_;
                nextPieceToken_ = 0;
            } else {
                nextPieceToken_ = end;
            }
            continue;
        }
        if (!statsReported_) {
            statsReported_ = true;
            last_.valid = true;
            last_.info = true;
            last_.handle = ++handleCounter_ == 0 ? ++handleCounter_ : handleCounter_;
            out->handle = last_.handle;
            out->code = kStatisticsCode;
            out->offset = base_;
            out->length = static_cast<std::int32_t>(text_.size());
            return true;
        }
        done_ = true;
        return false;
    }
}

TextStatistics Session::statistics() {
    if (!statsValid_) {
        stats_ = countStatistics(text_, tokens_, infos_);
        statsValid_ = true;
    }
    return stats_;
}

std::vector<std::string> Session::alternatives(const Finding &f) {
    const Rule &rule = ruleSet().rules[f.rule];
    return findingAlternatives(text_, rule, f, lexicon_.get());
}

std::string Session::describe(const Finding &f) {
    const Rule &rule = ruleSet().rules[f.rule];
    return renderMessage(rule, std::string_view(text_).substr(f.begin, f.end - f.begin), alternatives(f),
                         f.values, lexicon_.get());
}

bool Session::description(std::uint32_t handle, std::string *out) {
    if (!last_.valid || handle != last_.handle) return false;
    if (last_.info) {
        TextStatistics s = statistics();
        *out = "Statistics: " + std::to_string(s.words) + " words, " + std::to_string(s.sentences) +
               " sentences, " + std::to_string(s.characters) + " characters, " + std::to_string(s.syllables) +
               " syllables.";
        return true;
    }
    // The text may have changed under a shown problem: describe it only
    // while its span is still inside the text.
    if (last_.finding.end > static_cast<int>(text_.size())) return false;
    *out = describe(last_.finding);
    return true;
}

bool Session::replacement(std::uint32_t handle, std::string *out) {
    if (!last_.valid || handle != last_.handle) return false;
    if (last_.info) {
        out->clear();
        return true;
    }
    if (last_.finding.end > static_cast<int>(text_.size())) return false;
    *out = joinAlternatives(alternatives(last_.finding));
    return true;
}

void Session::replaceText(std::int32_t index, std::int32_t length, const std::string &with) {
    std::string changed;
    changed.reserve(text_.size() - static_cast<std::size_t>(length) + with.size());
    changed.append(text_, 0, static_cast<std::size_t>(index)).append(with);
    changed.append(text_, static_cast<std::size_t>(index) + static_cast<std::size_t>(length),
                   std::string::npos);
    installText(std::move(changed));
}

void Session::failPass() {
    done_ = true;
    failed_ = true;
    queue_.clear();
    queueNext_ = 0;
    last_ = Reported();
}

void Session::resumeOrFail(std::int32_t index, std::int32_t minBegin, std::int32_t mustEndAfter) {
    // The text has changed for good by now; a pass that cannot go on over it
    // ends as a failure rather than leave the change half done.
    try {
        resumeAt(index, minBegin, mustEndAfter);
    } catch (...) {
        failPass();
    }
}

// The pass goes on in the sentence that holds `index`, checked afresh:
// findings from minBegin on, and none that lies wholly before mustEndAfter.
void Session::resumeAt(std::int32_t index, std::int32_t minBegin, std::int32_t mustEndAfter) {
    if (done_ || statsReported_) return;  // a finished pass stays finished
    std::size_t s = sentenceAt(tokens_, index);
    if (s < tokens_.sentences.size() && tokens_.sentences[s].begin > index && s > 0 &&
        tokens_.sentences[s - 1].end >= index)
        --s;
    // The piece of that sentence that holds index: a change after the
    // piece in hand leaves the pass where it is.
    std::int32_t first = 0, end = 0;
    if (s < tokens_.sentences.size()) {
        const Sentence &sen = tokens_.sentences[s];
        const auto tok =
            std::lower_bound(tokens_.tokens.begin() + sen.firstToken, tokens_.tokens.begin() + sen.endToken,
                             index, [](const Token &t, std::int32_t p) { return t.end <= p; });
        first = pieceStartOf(tokens_, sen, static_cast<std::int32_t>(tok - tokens_.tokens.begin()));
        end = pieceEnd(tokens_, sen, first);
    }
    const bool pieceDone = s < nextSentence_ || (s == nextSentence_ && nextPieceToken_ > first);
    if (!pieceDone) return;
    queue_.clear();
    queueNext_ = 0;
    if (s < tokens_.sentences.size()) {
        analyzePiece(first, end, minBegin, mustEndAfter);
        const bool last = end >= tokens_.sentences[s].endToken;
        nextSentence_ = last ? s + 1 : s;
        nextPieceToken_ = last ? 0 : end;
    } else {
        nextSentence_ = tokens_.sentences.size();
        nextPieceToken_ = 0;
    }
}

int Session::substitute(std::int32_t offset, std::int32_t length, const char *newText) {
    if (!newText) return -2;
    std::int64_t index = static_cast<std::int64_t>(offset) - base_;
    if (index < 0 || index > static_cast<std::int64_t>(text_.size()) || length < 0 ||
        index + length > static_cast<std::int64_t>(text_.size()))
        return -3;
    std::size_t n = strnlen(newText, kMaxText + 1);
    if (text_.size() - static_cast<std::size_t>(length) + n > kMaxText) return -4;
    Edit e;
    e.index = static_cast<std::int32_t>(index);
    e.oldText = text_.substr(static_cast<std::size_t>(index), static_cast<std::size_t>(length));
    e.newText.assign(newText, n);
    if (static_cast<std::int64_t>(base_) + text_.size() - length + n > INT32_MAX) return -4;
    undoStack_.reserve(undoStack_.size() + 1);  // the push below cannot fail
    replaceText(e.index, length, e.newText);
    std::int32_t newEnd = e.index + static_cast<std::int32_t>(n);
    undoBytes_ += e.oldText.size() + e.newText.size();
    undoStack_.push_back(std::move(e));
    std::size_t drop = 0;
    while (undoStack_.size() - drop > 1 &&
           (undoStack_.size() - drop > kMaxUndo || undoBytes_ > kMaxUndoBytes)) {
        undoBytes_ -= undoStack_[drop].oldText.size() + undoStack_[drop].newText.size();
        ++drop;
    }
    undoStack_.erase(undoStack_.begin(), undoStack_.begin() + static_cast<std::ptrdiff_t>(drop));
    resumeOrFail(undoStack_.back().index, undoStack_.back().index, newEnd);
    return 0;
}

int Session::undo() {
    if (undoStack_.empty()) return -2;
    const Edit &top = undoStack_.back();
    if (static_cast<std::size_t>(top.index) + top.newText.size() > text_.size()) return -3;
    replaceText(top.index, static_cast<std::int32_t>(top.newText.size()), top.oldText);
    undoBytes_ -= top.oldText.size() + top.newText.size();
    undone_ = std::move(undoStack_.back());
    undoStack_.pop_back();
    hasUndone_ = true;
    resumeOrFail(undone_.index, undone_.index, 0);
    return 0;
}

std::vector<Finding> Session::allFindings() {
    std::vector<Finding> all;
    for (const Sentence &sen : tokens_.sentences) {
        for (std::int32_t first = sen.firstToken; first < sen.endToken;) {
            const std::int32_t end = pieceEnd(tokens_, sen, first);
            collectPiece(first, end, &all);
            first = end;
        }
    }
    return all;
}

std::vector<Finding> Session::allNarrowings() {
    std::vector<Finding> all;
    for (const Sentence &sen : tokens_.sentences) {
        SentenceContext ctx(text_, tokens_.tokens, sen.firstToken, sen.endToken, infos_, &tokenInfos_);
        std::vector<std::pair<int, int>> applied;
        ChosenClasses chosen(ruleSet(), ctx, &applied);
        for (const auto &[rule, tok] : applied)
            all.push_back({rule, tokens_.tokens[tok].begin, tokens_.tokens[tok].end, {}});
    }
    return all;
}

}  // namespace gramcheck

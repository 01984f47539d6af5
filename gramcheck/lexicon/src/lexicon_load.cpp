// Loading a lexicon: the form table read and checked, the morphology
// parsed, and the cache that shares a loaded pair between sessions.
#include "lexicon_impl.h"

#include <sys/stat.h>

#include <cstring>
#include <map>
#include <memory>
#include <mutex>
#include <new>
#include <utility>
#include <vector>

namespace gramcheck {
namespace lex {

namespace {

// Size caps handed to readDataFile: 512 << 20 is 536870912 bytes (512 MiB) for the lexicon and 16
// MiB for the morphology, and a larger file fails with TooLarge before any byte is copied.
constexpr std::uint64_t kMaxLexiconBytes = 512ull << 20;
constexpr std::uint64_t kMaxMorphologyBytes = 16ull << 20;

}  // namespace

// Each step stops the load at its first failure, with *error already set by that step. The
// morphology's bytes live in the local text and are released on return, so anything the Morphology
// keeps has to sit in its own strings and vectors.
bool LexiconImpl::load(const std::string &p1Path, const std::string &m1Path, std::string *error) {
    if (readDataFile(p1Path, kMaxLexiconBytes, &file_, error) != DataFileStatus::Ok) return false;
    if (!validate(p1Path, error)) return false;
    DataFileBytes text;
    if (readDataFile(m1Path, kMaxMorphologyBytes, &text, error) != DataFileStatus::Ok) return false;
    return morphology_.load(std::string_view(text.data(), text.size()), m1Path, error);
}

// The header is copied out with memcpy instead of being read in place. The checks run from cheap
// to costly: size, signature, version, header size, total size, checksum and then the table
// bounds.
bool LexiconImpl::validate(const std::string &path, std::string *error) {
    auto fail = [&](const std::string &reason) {
        if (error) *error = path + ":0: " + reason;
        return false;
    };
    if (file_.size() < sizeof(FileHeader)) return fail(file_.size() ? "truncated header" : "empty file");
    FileHeader h;
    std::memcpy(&h, file_.data(), sizeof h);
    if (std::memcmp(h.magic, lex::kLexiconMagic, sizeof h.magic) != 0) return fail("not a lexicon file");
    if (h.version != lex::kLexiconVersion)
        return fail("unsupported lexicon version " + std::to_string(h.version));
    if (h.headerSize != sizeof(FileHeader)) return fail("bad header size");
    // The sum is taken in 64 bits so that counts near 2^32 cannot wrap. For example, formCount 2
    // with no links and stringBytes 10 gives 64 + 3*20 + 10 = 134; a file of 133 bytes is
    // truncated and one of 135 has trailing data.
    const std::uint64_t expected = std::uint64_t(sizeof(FileHeader)) +
                                   (std::uint64_t(h.formCount) + 1) * sizeof(FormRecord) +
                                   std::uint64_t(h.lemmaLinkCount) * sizeof(LinkRecord) +
                                   std::uint64_t(h.paradigmLinkCount) * sizeof(LinkRecord) + h.stringBytes;
    if (expected != file_.size())
        return fail(expected > file_.size() ? "truncated file (counts exceed its size)" : "trailing data");
    // The bytes start on 8-byte alignment: fit for the records' 4-byte fields.
    const char *base = file_.data();
    formCount_ = h.formCount;
    hasLinks_ = (h.flags & 1) != 0;
    // The tables sit back to back. forms_ holds formCount_ + 1 records, and the last one is the
    // sentinel whose firstX values close the final form's link ranges.
    forms_ = reinterpret_cast<const FormRecord *>(base + sizeof(FileHeader));
    lemmaLinks_ = reinterpret_cast<const LinkRecord *>(forms_ + formCount_ + 1);
    paradigmLinks_ = lemmaLinks_ + h.lemmaLinkCount;
    pool_ = reinterpret_cast<const char *>(paradigmLinks_ + h.paradigmLinkCount);

    // The 64-bit stored checksum is rebuilt from its two 32-bit header halves.
    const std::uint64_t stored = (std::uint64_t(h.checksumHigh) << 32) | h.checksumLow;
    if (contentChecksum(base + sizeof(FileHeader), file_.size() - sizeof(FileHeader)) != stored)
        return fail("damaged file (checksum mismatch)");

    // The checksum vouches for the generator's output; these checks keep a
    // crafted file from reading outside the map. A first pass without an
    // early exit only tells whether anything is wrong (fast on the sound
    // file every open reads); the second, exact pass names the fault.
    if (!tablesLookSound(h)) return fail(tableFault(h));
    return true;
}

// Every condition is ORed into fault without branching, so the loop always visits each record.
// r.text + r.length is widened so that an offset near 2^32 cannot wrap past the bound. Link ranges
// need no upper check per record, because non-decreasing firstX values plus a sentinel equal to
// the counts bound them all.
bool LexiconImpl::tablesLookSound(const FileHeader &h) const {
    const FormRecord &end = forms_[formCount_];
    bool bad = end.text != h.stringBytes || end.firstLemmaLink != h.lemmaLinkCount ||
               end.firstParadigmLink != h.paradigmLinkCount;
    unsigned fault = 0;
    for (std::uint32_t i = 0; i < formCount_; ++i) {
        const FormRecord &r = forms_[i];
        const FormRecord &next = forms_[i + 1];
        fault |= unsigned(r.length == 0) | unsigned(r.length > lex::kMaxWordLength) |
                 unsigned(std::uint64_t(r.text) + r.length > h.stringBytes) |
                 unsigned(next.firstLemmaLink < r.firstLemmaLink) |
                 unsigned(next.firstParadigmLink < r.firstParadigmLink);
    }
    for (std::uint32_t i = 0; i < h.lemmaLinkCount; ++i) fault |= unsigned(lemmaLinks_[i].form >= formCount_);
    for (std::uint32_t i = 0; i < h.paradigmLinkCount; ++i)
        fault |= unsigned(paradigmLinks_[i].form >= formCount_);
    return !bad && !fault;
}

// This pass repeats the checks but returns the first fault met. The text bound is written as
// stringBytes - text < length so the test itself cannot overflow. It falls back to "damaged
// tables" when none of its checks matches.
std::string LexiconImpl::tableFault(const FileHeader &h) const {
    for (std::uint32_t i = 0; i <= formCount_; ++i) {
        const FormRecord &r = forms_[i];
        const FormRecord &next = forms_[i == formCount_ ? i : i + 1];
        if (i == formCount_) {
            if (r.text != h.stringBytes || r.firstLemmaLink != h.lemmaLinkCount ||
                r.firstParadigmLink != h.paradigmLinkCount)
                return "bad end record";
            break;
        }
        if (r.length == 0 || r.length > lex::kMaxWordLength || r.text > h.stringBytes ||
            h.stringBytes - r.text < r.length)
            return "form " + std::to_string(i) + ": text outside the file";
        if (next.firstLemmaLink < r.firstLemmaLink || next.firstParadigmLink < r.firstParadigmLink ||
            r.firstLemmaLink > h.lemmaLinkCount || r.firstParadigmLink > h.paradigmLinkCount)
            return "form " + std::to_string(i) + ": links out of order";
    }
    for (std::uint32_t i = 0; i < h.lemmaLinkCount; ++i)
        if (lemmaLinks_[i].form >= formCount_) return "lemma link outside the form table";
    for (std::uint32_t i = 0; i < h.paradigmLinkCount; ++i)
        if (paradigmLinks_[i].form >= formCount_) return "paradigm link outside the form table";
    return "damaged tables";
}

// Binary search over the formCount_ real records, leaving out the sentinel, using string_view's
// byte order; it is only right when the generator sorted the forms the same way. For forms "a",
// "b", "c" and key "b", the first mid is 1, which matches and is returned; a missing key ends with
// lo == hi and returns -1.
long LexiconImpl::find(std::string_view key) const {
    std::uint32_t lo = 0, hi = formCount_;
    while (lo < hi) {
        const std::uint32_t mid = lo + (hi - lo) / 2;
        const std::string_view t = textOf(mid);
        if (t < key) lo = mid + 1;
        else if (key < t) hi = mid;
        else return static_cast<long>(mid);
    }
    return -1;
}

}  // namespace lex

namespace {

// The weak_ptr keeps the cache from holding a lexicon alive: once the last session drops it,
// lock() fails and the next open loads the pair again.
struct CacheEntry {
    std::weak_ptr<const Lexicon> lexicon;
    std::pair<long long, long long> p1Stamp, m1Stamp;
};

// A stamp is the size plus the mtime in nanoseconds, so 10 s and 5 ns gives 10000000005. A path
// that stat cannot reach gives {-1, -1}.
std::pair<long long, long long> stampOf(const std::string &path) {
    struct stat st {};
    if (stat(path.c_str(), &st) != 0) return {-1, -1};
    return {static_cast<long long>(st.st_size),
            static_cast<long long>(st.st_mtim.tv_sec) * 1000000000 + st.st_mtim.tv_nsec};
}

}  // namespace

// The whole check-then-load runs under one static mutex, so concurrent opens of a pair load it
// once. A cached lexicon is reused only when both stamps are unchanged and it is still alive.
// After a rewrite, sessions holding the old copy keep it, and a failed load leaves the existing
// entry as it was.
std::shared_ptr<const Lexicon> Lexicon::open(const std::string &p1Path, const std::string &m1Path,
                                             std::string *error) {
    static std::mutex mutex;
    static std::map<std::pair<std::string, std::string>, CacheEntry> cache;
    try {
        std::lock_guard<std::mutex> lock(mutex);
        const auto key = std::make_pair(p1Path, m1Path);
        const auto p1Stamp = stampOf(p1Path), m1Stamp = stampOf(m1Path);
        auto it = cache.find(key);
        if (it != cache.end() && it->second.p1Stamp == p1Stamp && it->second.m1Stamp == m1Stamp)
            if (auto shared = it->second.lexicon.lock()) return shared;
        auto lexicon = std::make_shared<lex::LexiconImpl>();
        if (!lexicon->load(p1Path, m1Path, error)) return nullptr;
        cache[key] = CacheEntry{lexicon, p1Stamp, m1Stamp};
        return lexicon;
    } catch (const std::bad_alloc &) {
        if (error) *error = p1Path + ":0: out of memory";
    } catch (const std::exception &e) {
        if (error) *error = p1Path + ":0: " + e.what();
    }
    return nullptr;
}

}  // namespace gramcheck

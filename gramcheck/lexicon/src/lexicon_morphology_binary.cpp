// The binary form of the morphology ("pos.m1" as the generator writes it).
//
//   signature  8 bytes  "\x7fGCMORPH"
//   version    u32      1
//   size       u32      bytes of the payload that follows the header
//   checksum   u64      contentChecksum of the payload (a damaged byte never loads)
//   payload:
//     u32 rule count, each: u8 class, u8 form, u8 double, u8 pattern length,
//         pattern length x u32 letter set, u8 + REMOVE, u8 + ADD, u32 source line
//     u32 guess count, each: u8 + SUFFIX, u32 tags (longest suffix first)
//     u32 syllable entry count, u32 key bytes, the keys one after another
//         (sorted, unique), then per entry u8 key length and f32 weight
//
// All numbers little-endian. Everything the text parser refuses is refused
// here too, so that the two forms accept the same content.
#include "lexicon/lexicon_morphology.h"

#include "lexicon/lexicon_file.h"
#include "lexicon/lexicon_text.h"

#include <cmath>
#include <cstring>

namespace gramcheck::lex {

namespace {

// isCompiled checks for this prefix; any other input goes to the text parser.
constexpr char kSignature[8] = {'\x7f', 'G', 'C', 'M', 'O', 'R', 'P', 'H'};
constexpr std::uint32_t kVersion = 1;
// Signature, version (u32), payload size (u32) and checksum (u64): 24 bytes.
constexpr std::size_t kHeaderBytes = 8 + 4 + 4 + 8;
// The same letter mask as the text parser, one bit per lowercase letter.
constexpr std::uint32_t kAllLetters = (1u << 26) - 1;
// The same key length limit as the text parser; it also fits the one-byte length stored for each
// entry.
constexpr std::size_t kMaxKeyBytes = 64;

std::uint64_t checksumOf(std::string_view bytes) { return contentChecksum(bytes.data(), bytes.size()); }

class Writer {
public:
    // Keeps only the low eight bits of v; text() writes string lengths through this.
    void u8(std::uint32_t v) { out_ += static_cast<char>(v & 0xff); }
    // Little-endian: the lowest byte is written first.
    void u32(std::uint32_t v) {
        for (int i = 0; i < 4; ++i) u8(v >> (8 * i));
    }
    void u64(std::uint64_t v) {
        u32(static_cast<std::uint32_t>(v));
        u32(static_cast<std::uint32_t>(v >> 32));
    }
    // Stores the float's bit pattern, which Reader::f32 copies back unchanged.
    void f32(float v) {
        std::uint32_t bits;
        std::memcpy(&bits, &v, 4);
        u32(bits);
    }
    void text(std::string_view s) {
        u8(static_cast<std::uint32_t>(s.size()));
        out_ += s;
    }
    std::string &bytes() { return out_; }

private:
    std::string out_;
};

// Reads with bounds checks; after a read past the end every value is 0 and
// ok() is false.
class Reader {
public:
    // Holds a view only, so the caller's bytes must outlive the Reader.
    explicit Reader(std::string_view bytes) : bytes_(bytes) {}
    bool ok() const { return ok_; }
    bool atEnd() const { return pos_ == bytes_.size(); }
    std::size_t left() const { return bytes_.size() - pos_; }
    std::uint32_t u8() {
        if (!take(1)) return 0;
        return static_cast<unsigned char>(bytes_[pos_ - 1]);
    }
    std::uint32_t u32() {
        if (!take(4)) return 0;
        const auto *p = reinterpret_cast<const unsigned char *>(bytes_.data() + pos_ - 4);
        // p[3] is widened to 32 bits before the 24-bit shift, so its top bit lands in an unsigned
        // value.
        return p[0] | (p[1] << 8) | (p[2] << 16) | (static_cast<std::uint32_t>(p[3]) << 24);
    }
    std::uint64_t u64() {
        // A separate statement makes the low word be read before the high word.
        const std::uint64_t low = u32();
        return low | (static_cast<std::uint64_t>(u32()) << 32);
    }
    float f32() {
        const std::uint32_t bits = u32();
        float v;
        std::memcpy(&v, &bits, 4);
        return v;
    }
    // A one-byte length followed by that many bytes.
    std::string_view text() { return bytes(u8()); }
    std::string_view bytes(std::size_t n) {
        if (!take(n)) return {};
        return bytes_.substr(pos_ - n, n);
    }

private:
    // Failure sticks: once a read fails, every later read fails too and returns 0 or an empty
    // view, so one ok() check after a loop is enough.
    bool take(std::size_t n) {
        if (!ok_ || n > left()) return ok_ = false;
        pos_ += n;
        return true;
    }
    std::string_view bytes_;
    std::size_t pos_ = 0;
    bool ok_ = true;
};

bool lettersOnly(std::string_view s) {
    for (char c : s)
        if (!isAsciiLower(c)) return false;
    return true;
}

}  // namespace

// Looks only at the first eight bytes; shorter input is not compiled.
bool Morphology::isCompiled(std::string_view bytes) {
    return bytes.size() >= sizeof kSignature && std::memcmp(bytes.data(), kSignature, sizeof kSignature) == 0;
}

bool Morphology::load(std::string_view bytes, const std::string &name, std::string *error) {
    return isCompiled(bytes) ? loadCompiled(bytes, name, error) : parse(bytes, name, error);
}

// Writes the payload first so the header can hold its size and checksum. Rules keep their order,
// which inflect depends on. Syllable keys are written in entry order, so loadCompiled can rebuild
// each offset by adding up the lengths.
std::string Morphology::compile() const {
    Writer payload;
    payload.u32(static_cast<std::uint32_t>(rules_.size()));
    for (const InflectionRule &rule : rules_) {
        payload.u8(static_cast<std::uint32_t>(rule.wordClass));
        payload.u8(static_cast<std::uint32_t>(rule.form));
        payload.u8(rule.doubleFinal ? 1 : 0);
        payload.u8(static_cast<std::uint32_t>(rule.pattern.size()));
        for (std::uint32_t set : rule.pattern) payload.u32(set);
        payload.text(rule.remove);
        payload.text(rule.add);
        payload.u32(static_cast<std::uint32_t>(rule.line));
    }
    payload.u32(static_cast<std::uint32_t>(guesses_.size()));
    for (const SuffixGuess &guess : guesses_) {
        payload.text(guess.suffix);
        payload.u32(guess.tags);
    }
    payload.u32(static_cast<std::uint32_t>(syllableEntries_.size()));
    std::string keys;
    for (const SyllableEntry &e : syllableEntries_) keys += keyOf(e);
    payload.u32(static_cast<std::uint32_t>(keys.size()));
    payload.bytes() += keys;
    for (const SyllableEntry &e : syllableEntries_) {
        payload.u8(e.length);
        payload.f32(e.weight);
    }

    Writer file;
    file.bytes().append(kSignature, sizeof kSignature);
    file.u32(kVersion);
    file.u32(static_cast<std::uint32_t>(payload.bytes().size()));
    file.u64(checksumOf(payload.bytes()));
    return file.bytes() + payload.bytes();
}

bool Morphology::loadCompiled(std::string_view bytes, const std::string &name, std::string *error) {
    rules_.clear();
    guesses_.clear();
    syllableKeys_.clear();
    syllableEntries_.clear();
    auto fail = [&](const std::string &reason) {
        rules_.clear();
        guesses_.clear();
        syllableKeys_.clear();
        syllableEntries_.clear();
        if (error) *error = name + ":0: " + reason;
        return false;
    };

    // The header Reader sees at most 24 bytes, so shorter input leaves it not ok.
    Reader header(bytes.substr(0, kHeaderBytes));
    header.bytes(sizeof kSignature);
    const std::uint32_t version = header.u32();
    const std::uint32_t size = header.u32();
    const std::uint64_t checksum = header.u64();
    if (!header.ok()) return fail("truncated morphology file (header)");
    if (version != kVersion)
        return fail("unsupported binary morphology format version " + std::to_string(version));
    // Reached only after the header read worked, so bytes has at least kHeaderBytes and substr
    // stays in range.
    const std::string_view payload = bytes.substr(kHeaderBytes);
    if (payload.size() != size)
        return fail("morphology file of the wrong size (" + std::to_string(payload.size()) +
                    " bytes of payload, " + std::to_string(size) + " declared)");
    if (checksumOf(payload) != checksum) return fail("damaged morphology file (checksum mismatch)");

    // The checksum only says the bytes are as written; the content is
    // checked as strictly as the text form's.
    Reader in(payload);
    const std::uint32_t ruleCount = in.u32();
    // Each rule takes at least 9 bytes (four u8, two length bytes and a u32 line), so a larger
    // count cannot fit. This also limits the reserve.
    if (ruleCount > in.left() / 9) return fail("bad rule count");
    rules_.reserve(ruleCount);
    // After a failed read the values are 0 and the loop ends; the check after the syllable table
    // reports the truncation.
    for (std::uint32_t i = 0; i < ruleCount && in.ok(); ++i) {
        InflectionRule rule;
        const std::uint32_t wordClass = in.u8(), form = in.u8(), doubleFinal = in.u8(), length = in.u8();
        // Accepts only numeric values from 0 up to that of WordClass::Adj.
        if (wordClass > static_cast<std::uint32_t>(WordClass::Adj))
            return fail("unknown word class in a rule");
        if (form > static_cast<std::uint32_t>(Form::Super)) return fail("unknown form in a rule");
        if (doubleFinal > 1) return fail("bad rule flag");
        rule.wordClass = static_cast<WordClass>(wordClass);
        rule.form = static_cast<Form>(form);
        rule.doubleFinal = doubleFinal == 1;
        for (std::uint32_t j = 0; j < length; ++j) {
            const std::uint32_t set = in.u32();
            // A set must be non-zero and use only the 26 letter bits, as parsePattern produces.
            if (set == 0 || (set & ~kAllLetters)) return fail("bad letter set in a rule");
            rule.pattern.push_back(set);
        }
        const std::string_view remove = in.text(), add = in.text();
        // A doubling rule carries no REMOVE, as in the text form.
        if (!lettersOnly(remove) || !lettersOnly(add) || (rule.doubleFinal && !remove.empty()))
            return fail("bad letters in a rule");
        rule.remove = std::string(remove);
        rule.add = std::string(add);
        // The top bit is masked off so the line number fits in an int.
        rule.line = static_cast<int>(in.u32() & 0x7fffffff);
        rules_.push_back(std::move(rule));
    }
    const std::uint32_t guessCount = in.u32();
    // Each guess takes at least 5 bytes: a length byte and u32 tags.
    if (guessCount > in.left() / 5) return fail("bad guess count");
    guesses_.reserve(guessCount);
    for (std::uint32_t i = 0; i < guessCount && in.ok(); ++i) {
        SuffixGuess guess;
        const std::string_view suffix = in.text();
        guess.tags = in.u32();
        if (suffix.empty() || !lettersOnly(suffix) || guess.tags == 0) return fail("bad suffix guess");
        // Suffix lengths must not increase, which is the order parse's stable sort produces.
        if (!guesses_.empty() && guesses_.back().suffix.size() < suffix.size())
            return fail("suffix guesses out of order");
        guess.suffix = std::string(suffix);
        guesses_.push_back(std::move(guess));
    }
    const std::uint32_t entryCount = in.u32(), keyBytes = in.u32();
    // keyBytes is checked first so that left() - keyBytes cannot underflow. Each entry takes 5
    // bytes.
    if (keyBytes > in.left() || entryCount > (in.left() - keyBytes) / 5)
        return fail("bad syllable table size");
    syllableKeys_ = std::string(in.bytes(keyBytes));
    syllableEntries_.reserve(entryCount);
    std::uint32_t offset = 0;
    for (std::uint32_t i = 0; i < entryCount && in.ok(); ++i) {
        const std::uint32_t length = in.u8();
        const float weight = in.f32();
        // offset never exceeds keyBytes, so the subtraction cannot underflow, and every key stays
        // inside syllableKeys_.
        if (length == 0 || length > kMaxKeyBytes || length > keyBytes - offset)
            return fail("bad syllable key");
        if (!std::isfinite(weight) || weight < -4 || weight > 4) return fail("bad syllable weight");
        syllableEntries_.push_back({offset, length, weight});
        offset += length;
        // Keys must be strictly increasing, meaning sorted and unique, as parse ensures and
        // weightOf needs.
        if (i > 0 && !(keyOf(syllableEntries_[i - 1]) < keyOf(syllableEntries_[i])))
            return fail("syllable keys out of order or listed twice");
    }
    if (!in.ok()) return fail("truncated morphology file");
    // The key lengths must use up exactly keyBytes, and no bytes may follow the last entry.
    if (offset != keyBytes || !in.atEnd()) return fail("stray bytes in the morphology file");
    return true;
}

}  // namespace gramcheck::lex

// Broken lexicon and morphology files: every one gives a null lexicon and
// a message naming the file, never a crash or a read outside the data.
#include "lexicon/lexicon.h"
#include "lexicon/lexicon_file.h"
#include "lexicon/lexicon_morphology.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstdio>
#include <cstring>
#include <fstream>
#include <functional>
#include <random>
#include <sstream>
#include <unistd.h>

namespace gramcheck::test {
namespace {

// Smallest morphology text that parses; the lexicon cases open against it, so only the lexicon
// file can be blamed.
const char *const kGoodMorphology = "@format gramcheck-morphology 1\n"
                                    "inflect noun plur * - s\n"
                                    "guess ness noun.sing\n"
                                    "syl |a| 1.0\n";

// Whole file as bytes; a missing file yields an empty string.
std::string readAll(const std::string &path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream s;
    s << in.rdbuf();
    return s.str();
}

// Truncates first, so a shorter case fully replaces the one before it.
void writeAll(const std::string &path, const std::string &bytes) {
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

class BrokenFiles : public ::testing::Test {
protected:
    // Each test gets a fresh folder from mkdtemp and a three-form lexicon with links written by
    // the real writer; its bytes are kept in good_ as the base for the damaged copies.
    void SetUp() override {
        char pattern[] = "/tmp/gramcheck-lexicon-XXXXXX";
        ASSERT_NE(mkdtemp(pattern), nullptr);
        dir_ = pattern;
        std::vector<lex::FormEntry> entries(3);
        entries[0].text = "cat";
        entries[0].tags = NOUN | SING;
        entries[0].syllables = 1;
        // cat has one lemma link and one paradigm link, cats one lemma link, "the" none: two lemma
        // links and one paradigm link in all.
        entries[0].lemmas = {{0, NOUN | SING}};
        entries[0].paradigm = {{1, NOUN | PLUR}};
        entries[1].text = "cats";
        entries[1].tags = NOUN | PLUR;
        entries[1].syllables = 1;
        entries[1].lemmas = {{0, NOUN | PLUR}};
        entries[2].text = "the";
        entries[2].tags = DET;
        entries[2].syllables = 1;
        std::string error;
        ASSERT_TRUE(lex::writeLexiconFile(p1(), entries, true, &error)) << error;
        good_ = readAll(p1());
        writeAll(m1(), kGoodMorphology);
    }
    // Removes the folder together with every file the test wrote.
    void TearDown() override { std::system(("rm -rf '" + dir_ + "'").c_str()); }

    std::string p1() const { return dir_ + "/pos.p1"; }
    std::string m1() const { return dir_ + "/pos.m1"; }

    // Opens the pair and expects a clean failure naming `blamed`.
    void expectRefused(const std::string &blamed, const std::string &what) {
        std::string error;
        // Both files are passed, so the check is that the message names blamed, not just that
        // opening failed.
        auto lexicon = Lexicon::open(p1(), m1(), &error);
        EXPECT_EQ(lexicon, nullptr) << what;
        EXPECT_NE(error.find(blamed), std::string::npos) << what << ": " << error;
    }

    // The good file with a 32-bit field overwritten.
    std::string patched(std::size_t offset, std::uint32_t value) const {
        // Writes value over four bytes at offset in host byte order, the same order the writer
        // used for its fields.
        std::string bytes = good_;
        std::memcpy(&bytes[offset], &value, sizeof value);
        return bytes;
    }
    // The same with a checksum that fits again, as a crafted file would
    // have: the table checks behind the checksum must catch it.
    static std::string resealed(std::string bytes) {
        // Recomputes the sum over everything after the header, as the writer does, and stores its
        // low and high halves in their header fields.
        constexpr std::size_t header = sizeof(lex::FileHeader);
        const std::uint64_t sum = lex::contentChecksum(bytes.data() + header, bytes.size() - header);
        const std::uint32_t low = static_cast<std::uint32_t>(sum),
                            high = static_cast<std::uint32_t>(sum >> 32);
        std::memcpy(&bytes[offsetof(lex::FileHeader, checksumLow)], &low, 4);
        std::memcpy(&bytes[offsetof(lex::FileHeader, checksumHigh)], &high, 4);
        return bytes;
    }

    std::string dir_;
    std::string good_;
};

TEST_F(BrokenFiles, GoodFilesOpen) {
    std::string error;
    auto lexicon = Lexicon::open(p1(), m1(), &error);
    ASSERT_TRUE(lexicon) << error;
    EXPECT_EQ(lexicon->lookup("CATS").tags, NOUN | PLUR);
    EXPECT_EQ(lexicon->inflect("cat", PLUR), "cats");
}

TEST_F(BrokenFiles, LexiconFilesAreRefused) {
    // Forms start right after the header; three forms plus the end record make four records, so
    // lemma links begin at formsAt + 4 * record.
    constexpr std::size_t header = sizeof(lex::FileHeader);
    constexpr std::size_t formsAt = header, record = sizeof(lex::FormRecord);
    const std::size_t size = good_.size();
    // Cases up to "a changed letter" fail on size, header or checksum; the resealed ones carry a
    // matching checksum, so only the table checks can refuse them, e.g. cats' first lemma link 1
    // set to 5, past the two lemma links.
    const struct {
        const char *what;
        std::string bytes;
    } cases[] = {
        {"empty", ""},
        {"one byte", good_.substr(0, 1)},
        {"inside the magic", good_.substr(0, 7)},
        {"inside the header", good_.substr(0, header - 4)},
        {"after the header", good_.substr(0, header)},
        {"inside the forms", good_.substr(0, formsAt + record + 7)},
        {"inside the links", good_.substr(0, formsAt + 4 * record + 4)},
        {"one byte short", good_.substr(0, size - 1)},
        {"trailing data", good_ + "x"},
        {"wrong magic", "XX" + good_.substr(2)},
        {"a text file", "@format gramcheck-morphology 1\nhello\n"},
        {"wrong version", patched(12, lex::kLexiconVersion + 1)},
        {"wrong header size", patched(16, 48)},
        {"absurd form count", patched(24, 0xFFFFFFFFu)},
        {"absurd link count", patched(28, 0x40000000u)},
        {"absurd string size", patched(36, 0xFFFFFFF0u)},
        {"a changed tag", patched(formsAt + 4, NOUN)},
        {"a changed letter",
         [&] {
             // The pool ends with "the", so size - 2 is its "h" and the word becomes "txe"; only
             // the checksum can notice that.
             std::string b = good_;
             b[size - 2] = 'x';
             return b;
         }()},
        {"text outside the pool", resealed(patched(formsAt, 0x7FFFFFFFu))},
        {"text too long", resealed(patched(formsAt + 16, 0xFF))},
        {"links out of order", resealed(patched(formsAt + record + 8, 5))},
        {"paradigm beyond its table", resealed(patched(formsAt + 2 * record + 12, 9))},
        {"bad end record", resealed(patched(formsAt + 3 * record, 3))},
        {"link to a missing form", resealed(patched(formsAt + 4 * record, 77))},
    };
    // Each case overwrites pos.p1 while pos.m1 stays good, so the message must name the lexicon
    // file.
    for (const auto &c : cases) {
        writeAll(p1(), c.bytes);
        expectRefused(p1(), c.what);
    }
}

TEST_F(BrokenFiles, MissingOrUnreadableFiles) {
    std::string error;
    // A missing file on either side must be named in the message.
    EXPECT_EQ(Lexicon::open(dir_ + "/none.p1", m1(), &error), nullptr);
    EXPECT_NE(error.find("none.p1"), std::string::npos) << error;
    EXPECT_EQ(Lexicon::open(p1(), dir_ + "/none.m1", &error), nullptr);
    EXPECT_NE(error.find("none.m1"), std::string::npos) << error;
    // A directory and an empty path both fail; the last call passes no error string, so open must
    // work without one.
    EXPECT_EQ(Lexicon::open(dir_, m1(), &error), nullptr);  // a folder
    EXPECT_EQ(Lexicon::open("", "", nullptr), nullptr);     // no place for the message
}

TEST_F(BrokenFiles, MorphologyFilesAreRefusedWithTheirLine) {
    const struct {
        const char *what;
        std::string text;
        const char *where;
    } cases[] = {
        {"empty", "", ":1:"},
        {"no format line", "inflect noun plur * - s\n", ":1:"},
        {"wrong kind", "@format gramcheck-patterns 1\n", ":1:"},
        {"wrong version", "@format gramcheck-morphology 2\n", ":1:"},
        {"unknown statement", "@format gramcheck-morphology 1\n# fine\nreplace a b\n", ":3:"},
        {"short rule", "@format gramcheck-morphology 1\ninflect noun plur\n", ":2:"},
        {"unknown class", "@format gramcheck-morphology 1\ninflect pron plur * - s\n", ":2:"},
        {"unknown form", "@format gramcheck-morphology 1\ninflect noun dual * - s\n", ":2:"},
        {"bad pattern", "@format gramcheck-morphology 1\ninflect noun plur [sx - es\n", ":2:"},
        {"empty set", "@format gramcheck-morphology 1\ninflect noun plur [] - es\n", ":2:"},
        {"bad letters", "@format gramcheck-morphology 1\ninflect noun plur * - e5\n", ":2:"},
        {"unknown tag", "@format gramcheck-morphology 1\nguess ness noun.thing\n", ":2:"},
        {"weight not a number", "@format gramcheck-morphology 1\nsyl |a| one\n", ":2:"},
        {"weight not finite", "@format gramcheck-morphology 1\nsyl |a| nan\n", ":2:"},
        {"absurd weight", "@format gramcheck-morphology 1\nsyl |a| 1e30\n", ":2:"},
        {"weight beyond the range", "@format gramcheck-morphology 1\nsyl |a| -4.5\n", ":2:"},
        {"weight with two points", "@format gramcheck-morphology 1\nsyl |a| 1.2.3\n", ":2:"},
        {"weight only a sign", "@format gramcheck-morphology 1\nsyl |a| -\n", ":2:"},
        {"weight only a point", "@format gramcheck-morphology 1\nsyl |a| .\n", ":2:"},
        {"binary data", std::string("@format gramcheck-morphology 1\n\0\0\0", 34), ":1:"},
        {"truncated", std::string(kGoodMorphology).substr(0, 40), ":2:"},
    };
    for (const auto &c : cases) {
        writeAll(m1(), c.text);
        std::string error;
        EXPECT_EQ(Lexicon::open(p1(), m1(), &error), nullptr) << c.what;
        // Searching for path plus ":n:" checks both the file and the line.
        EXPECT_NE(error.find(m1() + c.where), std::string::npos) << c.what << ": " << error;
    }
}

// The binary morphology: signature, version, payload size and checksum in a
// 24-byte header, then the payload.
constexpr std::size_t kMorphologyHeader = 24;

// A letter set, a guess rule and two syllable weights, so the compiled form has every section the
// damage cases below touch.
const char *const kSmallMorphology = "@format gramcheck-morphology 1\n"
                                     "inflect noun plur [sx] - es\n"
                                     "guess ness noun.sing\n"
                                     "syl |a| 1.0\n"
                                     "syl |e| 0.5\n";

std::string compiledMorphology(const std::string &text) {
    lex::Morphology morphology;
    std::string error;
    EXPECT_TRUE(morphology.parse(text, "source", &error)) << error;
    return morphology.compile();
}

// The payload starts after the 24-byte header; the new sum goes little-endian into header bytes 16
// to 23, so damaged content gets past the checksum to the content checks.
std::string resealedMorphology(std::string bytes) {
    const std::uint64_t sum =
        lex::contentChecksum(bytes.data() + kMorphologyHeader, bytes.size() - kMorphologyHeader);
    for (int i = 0; i < 8; ++i) bytes[16 + i] = static_cast<char>(sum >> (8 * i));
    return bytes;
}

// Stores the low width bytes of value little-endian at position at; a width of 1 sets a single
// byte.
std::string patchedBytes(std::string bytes, std::size_t at, std::uint32_t value, int width = 1) {
    for (int i = 0; i < width; ++i) bytes[at + i] = static_cast<char>(value >> (8 * i));
    return bytes;
}

// The generator's file reads back to exactly what it wrote, and answers
// like the text it came from.
TEST_F(BrokenFiles, CompiledMorphologyReadsBackAsWritten) {
    // The shipped compiled morphology must load and compile back to the same bytes.
    const std::string real = readAll(std::string(GRAMCHECK_SUITE_DIR) + "/pos.m1");
    ASSERT_TRUE(lex::Morphology::isCompiled(real));
    lex::Morphology loaded;
    std::string error;
    ASSERT_TRUE(loaded.load(real, "pos.m1", &error)) << error;
    EXPECT_TRUE(loaded.hasSyllableTable());
    EXPECT_EQ(loaded.compile(), real);

    // Text and compiled forms of one source must agree on plurals, tag guesses and syllable
    // counts, for words that match a rule and words that match none.
    lex::Morphology fromText, fromBinary;
    ASSERT_TRUE(fromText.parse(kSmallMorphology, "text", &error)) << error;
    ASSERT_TRUE(fromBinary.load(fromText.compile(), "binary", &error)) << error;
    for (const char *word : {"box", "fox", "abae", "kindness", "seaside"}) {
        EXPECT_EQ(fromBinary.inflect(word, lex::WordClass::Noun, lex::Form::Plural, false),
                  fromText.inflect(word, lex::WordClass::Noun, lex::Form::Plural, false));
        EXPECT_EQ(fromBinary.guessTags(word), fromText.guessTags(word));
        EXPECT_EQ(fromBinary.countSyllables(word), fromText.countSyllables(word));
    }
}

TEST_F(BrokenFiles, DamagedCompiledMorphologyIsRefused) {
    const std::string good = compiledMorphology(kSmallMorphology);
    // Pinning the size catches layout changes that would move the patched offsets below.
    ASSERT_EQ(good.size(), 81u);  // the offsets below follow this layout
    writeAll(m1(), good);
    std::string error;
    // The good binary must open first, so each refusal below comes from the damage alone.
    ASSERT_NE(Lexicon::open(p1(), m1(), &error), nullptr) << error;

    // Cases without a reseal must fail on the header or checksum; resealed ones can only be caught
    // by the content checks.
    const struct {
        const char *what;
        std::string bytes;
    } cases[] = {
        {"only the signature", good.substr(0, 8)},
        {"cut in the header", good.substr(0, 20)},
        {"cut in the payload", good.substr(0, good.size() - 3)},
        {"a byte more", good + "x"},
        {"newer version", patchedBytes(good, 8, 2, 4)},
        {"wrong payload size", patchedBytes(good, 12, 1000, 4)},
        {"a changed byte", patchedBytes(good, 50, 'x')},
        {"a changed weight", patchedBytes(good, 79, 0x40)},
        // Past the checksum, to the content checks.
        {"huge rule count", resealedMorphology(patchedBytes(good, 24, 0xFFFFFFFFu, 4))},
        {"unknown word class", resealedMorphology(patchedBytes(good, 28, 9))},
        {"unknown form", resealedMorphology(patchedBytes(good, 29, 6))},
        {"bad doubling flag", resealedMorphology(patchedBytes(good, 30, 2))},
        {"letter set beyond z", resealedMorphology(patchedBytes(good, 35, 0xFF))},
        {"empty letter set", resealedMorphology(patchedBytes(good, 32, 0, 4))},
        {"digit in ADD", resealedMorphology(patchedBytes(good, 38, '5'))},
        {"guess without tags", resealedMorphology(patchedBytes(good, 53, 0, 4))},
        {"huge syllable table", resealedMorphology(patchedBytes(good, 57, 0x7FFFFFFFu, 4))},
        {"key beyond the keys", resealedMorphology(patchedBytes(good, 71, 60))},
        {"empty key", resealedMorphology(patchedBytes(good, 71, 0))},
        {"keys out of order", resealedMorphology(patchedBytes(good, 66, 'f'))},
        {"weight not a number", resealedMorphology(patchedBytes(good, 72, 0x7FC00000u, 4))},
        {"weight beyond the range", resealedMorphology(patchedBytes(good, 72, 0x41000000u, 4))},
    };
    for (const auto &c : cases) {
        writeAll(m1(), c.bytes);
        EXPECT_EQ(Lexicon::open(p1(), m1(), &error), nullptr) << c.what;
        EXPECT_NE(error.find(m1() + ":0:"), std::string::npos) << c.what << ": " << error;
    }

    // The real file cut anywhere or with a byte changed never loads.
    const std::string real = readAll(std::string(GRAMCHECK_SUITE_DIR) + "/pos.m1");
    // The fixed seed repeats the same damage on each run. Odd rounds cut the file to a random
    // shorter length; even rounds XOR one byte with 1 to 255, so that byte always changes.
    std::mt19937 random(11);
    for (int round = 0; round < 40; ++round) {
        std::string bytes = real;
        if (round % 2) {
            bytes.resize(random() % bytes.size());
        } else {
            const std::size_t at = random() % bytes.size();
            bytes[at] = static_cast<char>(bytes[at] ^ (1 + random() % 255));
        }
        writeAll(m1(), bytes);
        EXPECT_EQ(Lexicon::open(p1(), m1(), &error), nullptr) << "round " << round;
    }

    // Random damage behind a valid checksum: refused, or a morphology that
    // still answers safely.
    for (int round = 0; round < 300; ++round) {
        // One to three payload bytes (round % 3 + 1) get random values and the file is resealed; a
        // byte can get its old value back, so some rounds load an unchanged morphology.
        std::string bytes = good;
        for (int i = 0; i <= round % 3; ++i)
            bytes[kMorphologyHeader + random() % (bytes.size() - kMorphologyHeader)] =
                static_cast<char>(random());
        lex::Morphology morphology;
        if (!morphology.load(resealedMorphology(bytes), "fuzzed", &error)) {
            EXPECT_NE(error.find("fuzzed:0:"), std::string::npos) << error;
            continue;
        }
        for (const char *word : {"box", "kindness", "glorbification", "a"}) {
            morphology.analyse(word);
            morphology.guessTags(word);
            morphology.countSyllables(word);
            morphology.inflect(word, lex::WordClass::Noun, lex::Form::Plural, true);
        }
    }
}

// The real lexicon cut short anywhere, or with random bytes changed, is
// refused or, where the change keeps it consistent, still answers safely.
TEST_F(BrokenFiles, RealLexiconCutAndScrambled) {
    const std::string real = readAll(std::string(GRAMCHECK_SUITE_DIR) + "/pos.p1");
    ASSERT_GT(real.size(), 100000u);
    // The real file is over 100000 bytes, so each cut lies strictly inside it: 0.99999 drops more
    // than one byte.
    for (double share : {0.0001, 0.1, 0.5, 0.9, 0.99999}) {
        writeAll(p1(), real.substr(0, static_cast<std::size_t>(real.size() * share)));
        expectRefused(p1(), "cut at " + std::to_string(share));
    }
    // The small lexicon is scrambled with one to four random bytes per round; odd rounds are
    // resealed, so the table checks rather than the checksum must catch the damage.
    std::mt19937 random(7);
    const std::string small = good_;
    for (int round = 0; round < 300; ++round) {
        std::string bytes = small;
        const int flips = 1 + round % 4;
        for (int i = 0; i < flips; ++i) bytes[random() % bytes.size()] = static_cast<char>(random());
        if (round % 2) bytes = resealed(bytes);  // past the checksum, to the table checks
        writeAll(p1(), bytes);
        std::string error;
        auto lexicon = Lexicon::open(p1(), m1(), &error);
        // A refusal only needs some message; a file that still opens must answer lookups and
        // inflections, including "dogs", which it does not contain.
        if (!lexicon) {
            EXPECT_FALSE(error.empty());
            continue;
        }
        for (const char *word : {"cat", "cats", "the", "dogs"}) {
            lexicon->lookup(word);
            for (std::uint32_t wanted : {PLUR, SING, PAST, COMP}) lexicon->inflect(word, wanted);
        }
    }
}

}  // namespace
}  // namespace gramcheck::test

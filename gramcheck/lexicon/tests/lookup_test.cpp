// Words looked up in the built lexicon: parts of speech, features and
// syllables of closed-class words, irregular and regular forms, unknown
// words, and the spellings the engine hands over (upper case, curly
// apostrophes, accents, digits, compounds).
#include "lexicon_fixture.h"

#include <random>

namespace gramcheck::test {
namespace {

// Holds one expectation per word: every bit of mustHave must be among the tags, no bit of
// mustNotHave may be, and the syllable count must match exactly. A mask of 0 checks nothing.
struct LookupCase {
    const char *word;
    std::uint32_t mustHave;
    std::uint32_t mustNotHave;
    int syllables;
};

// Lets googletest show a parameter as its word in test names and failure messages instead of the
// struct's raw bytes.
void PrintTo(const LookupCase &c, std::ostream *os) { *os << c.word; }

class LookupTest : public ::testing::TestWithParam<LookupCase> {};

// Tags are checked as a subset, so readings beyond mustHave do not fail a case.
TEST_P(LookupTest, TagsAndSyllables) {
    const LookupCase &c = GetParam();
    const WordInfo info = builtLexicon().lookup(c.word);
    // Masking with mustHave and comparing to it passes only when all of its bits are set. For
    // "the", the tags must contain DET whatever else they hold.
    EXPECT_EQ(info.tags & c.mustHave, c.mustHave) << "tags: " << tagList(info.tags);
    EXPECT_EQ(info.tags & c.mustNotHave, 0u) << "tags: " << tagList(info.tags);
    EXPECT_EQ(info.syllables, c.syllables);
}

// Checks case folding apart from the expected values. Each word is compared with its own
// upper-cased spelling, for example "na\xEFve" with "NA\xCFVE".
TEST_P(LookupTest, UpperCaseGivesTheSame) {
    const LookupCase &c = GetParam();
    const WordInfo lower = builtLexicon().lookup(c.word);
    const WordInfo caps = builtLexicon().lookup(upper(c.word));
    EXPECT_EQ(caps.tags, lower.tags) << tagList(caps.tags) << " vs " << tagList(lower.tags);
    EXPECT_EQ(caps.syllables, lower.syllables);
}

// mustNotHave rules out readings these function words must not get, such as NOUN or UNKNOWN on
// "the" and SING on "them".
INSTANTIATE_TEST_SUITE_P(
    ClosedClass, LookupTest,
    ::testing::Values(
        LookupCase{"the", DET, NOUN | UNKNOWN, 1}, LookupCase{"a", DET | SING, NOUN, 1},
        LookupCase{"I", PRON | SUBJ | SING | P1, NOUN | ADJ, 1},
        LookupCase{"them", PRON | OBJ | PLUR | P3, SING, 1},
        LookupCase{"their", DET | POSS | PLUR | P3, 0, 1}, LookupCase{"could", MODAL, UNKNOWN, 1},
        LookupCase{"was", AUX | VERB | PAST | SING, PLUR, 1}, LookupCase{"are", AUX | PLUR, SING | NOUN, 1},
        LookupCase{"has", AUX | PRES3, PLUR, 1}, LookupCase{"not", NEG | ADV, 0, 1},
        LookupCase{"nobody", PRON | NEG, 0, 3}, LookupCase{"and", CONJ, NOUN, 1},
        LookupCase{"between", PREP, 0, 2}, LookupCase{"seventeen", NUM, UNKNOWN, 3},
        LookupCase{"two", NUM | PLUR, SING | NOUN, 1}, LookupCase{"twenty-first", NUM, UNKNOWN, 3},
        LookupCase{"Wednesday", NOUN | PROPER, 0, 2}, LookupCase{"japanese", ADJ | PROPER, 0, 3},
        LookupCase{"wouldn't", MODAL | NEG, 0, 2}, LookupCase{"they're", PRON | P3, 0, 1}));

// Past and past participle must stay apart where they differ, so "went" must lack PASTPART and
// "gone" must lack PAST. Irregular plurals such as "children" must lack SING.
INSTANTIATE_TEST_SUITE_P(
    Irregular, LookupTest,
    ::testing::Values(LookupCase{"went", VERB | PAST, PASTPART | UNKNOWN, 1},
                      LookupCase{"gone", VERB | PASTPART, PAST, 1},
                      LookupCase{"sang", VERB | PAST, PASTPART, 1},
                      LookupCase{"children", NOUN | PLUR, SING, 2}, LookupCase{"mice", NOUN | PLUR, 0, 1},
                      LookupCase{"men", NOUN | PLUR, SING, 1},  // WordNet lists "men" as a lemma
                      LookupCase{"firemen", NOUN | PLUR, SING, 2}, LookupCase{"people", NOUN | PLUR, SING, 2},
                      LookupCase{"better", ADJ | COMP, 0, 2}, LookupCase{"worst", SUPER, 0, 1}));

// UNKNOWN in mustNotHave means the form has to be found in the lexicon rather than guessed from
// its ending.
INSTANTIATE_TEST_SUITE_P(
    Regular, LookupTest,
    ::testing::Values(
        LookupCase{"walked", VERB | PAST | PASTPART, UNKNOWN, 1},
        LookupCase{"wanted", VERB | PAST, UNKNOWN, 2}, LookupCase{"stopped", VERB | PAST, UNKNOWN, 1},
        LookupCase{"admitted", VERB | PAST, UNKNOWN, 3},
        LookupCase{"studies", VERB | PRES3 | NOUN | PLUR, UNKNOWN, 2},
        LookupCase{"making", VERB | PRESPART, UNKNOWN, 2}, LookupCase{"happier", ADJ | COMP, UNKNOWN, 3},
        LookupCase{"biggest", ADJ | SUPER, UNKNOWN, 2}, LookupCase{"boxes", NOUN | PLUR, UNKNOWN, 2},
        LookupCase{"parents", NOUN | PLUR | VERB | PRES3, SING, 2},  // a verb's -s form is no singular
        LookupCase{"years", NOUN | PLUR, SING, 1},                   // WordNet lists "years" as a lemma
        LookupCase{"news", NOUN | SING, PLUR, 1}, LookupCase{"information", NOUN | MASS, UNKNOWN, 4},
        LookupCase{"unique", ADJ | ABSOLUTE, 0, 2}));

// These words are absent from the lexicon, so their tags come from their endings and always
// include UNKNOWN. For example, "-ly" gives ADV for "florpishly", and its syllables come from the
// counter.
INSTANTIATE_TEST_SUITE_P(Unknown, LookupTest,
                         ::testing::Values(LookupCase{"glorbification", NOUN | UNKNOWN, VERB, 5},
                                           LookupCase{"florpishly", ADV | UNKNOWN, NOUN, 3},
                                           LookupCase{"snorgified", VERB | PAST | UNKNOWN, 0, 3},
                                           LookupCase{"blenturous", ADJ | UNKNOWN, 0, 3},
                                           LookupCase{"zwibble", NOUN | UNKNOWN, 0, 2},
                                           LookupCase{"frobnicates", VERB | PRES3 | UNKNOWN, 0, 3}));

// Numbers count as read aloud, so "1990" has 4 syllables and "100" has 3. "mp3" must have 3
// syllables while any tags are accepted.
INSTANTIATE_TEST_SUITE_P(
    Spellings, LookupTest,
    ::testing::Values(LookupCase{"don\x92t", AUX | NEG, 0, 1},      // curly apostrophe
                      LookupCase{"children's", NOUN | POSS, 0, 2},  // as the dictionary has it
                      LookupCase{"teachers'", NOUN | PLUR | POSS, 0, 2},
                      LookupCase{"zwibble's", NOUN | POSS, 0, 2}, LookupCase{"class's", NOUN | POSS, 0, 2},
                      LookupCase{"shouldn\x92t", MODAL | NEG, 0, 2},
                      LookupCase{"na\xEFve", ADJ, 0, 2},  // naïve
                      LookupCase{"well-known", ADJ, 0, 2}, LookupCase{"mother-in-law", NOUN, 0, 4},
                      LookupCase{"self-glorbification", NOUN, 0, 6},  // sum of the parts
                      LookupCase{"1990", NUM, 0, 4}, LookupCase{"1990s", NUM | PLUR, 0, 4},
                      LookupCase{"2005", NUM, 0, 4}, LookupCase{"21st", NUM, 0, 3},
                      LookupCase{"100", NUM, 0, 3}, LookupCase{"3.14", NUM, 0, 4},
                      LookupCase{"1,000", NUM, 0, 3},
                      LookupCase{"e.g.", ADV, UNKNOWN, 2},  // dotted abbreviations as tokens
                      LookupCase{"U.S.A.", NOUN | PROPER, UNKNOWN, 3}, LookupCase{"j.r.r.", NOUN, 0, 3},
                      LookupCase{"mp3", 0, 0, 3}));

// Input with nothing to read gives 0 syllables, and empty input also gives no tags.
TEST(Lookup, NothingToLookUp) {
    EXPECT_EQ(builtLexicon().lookup("").syllables, 0);
    EXPECT_EQ(builtLexicon().lookup("").tags, 0u);
    EXPECT_EQ(builtLexicon().lookup("--").syllables, 0);
    // Junk far longer than any word: counted cheaply, still a word.
    const WordInfo junk = builtLexicon().lookup(std::string(5000, 'a') + "b" + std::string(5000, 'e'));
    EXPECT_EQ(junk.tags, NOUN | UNKNOWN);
    // The 5000 a's and 5000 e's make two vowel runs around the b, hence 2 syllables.
    EXPECT_EQ(junk.syllables, 2);
    // Hyphens alone, however many, contain no letter and so give no syllable.
    EXPECT_EQ(builtLexicon().lookup(std::string(5000, '-')).syllables, 0);
}

// Any run of bytes the tokenizer might hand over: a word with a letter has
// a syllable, and case never matters.
TEST(Lookup, RandomBytesGiveSaneAnswers) {
    // A fixed seed makes the 20000 words the same on every run, so a failure can be reproduced.
    std::mt19937 random(11);
    // Mixes lower- and upper-case letters, digits, punctuation, the apostrophe byte, an accented
    // letter in both cases and a space. This way upper() changes case in the middle of words and
    // the two lookups must still agree.
    const std::string alphabet = "abcdefghijklmnopqrstuvwxyzEIOU0123456789'-.,\x92\xE9\xC9 ";
    for (int round = 0; round < 20000; ++round) {
        std::string word;
        // Lengths run from 1 to 24 bytes.
        const int length = 1 + static_cast<int>(random() % 24);
        for (int i = 0; i < length; ++i) word += alphabet[random() % alphabet.size()];
        const WordInfo info = builtLexicon().lookup(word);
        // The letter set leaves out digits, punctuation and the apostrophe byte, so a word made
        // only of those is not required to have a syllable.
        const bool hasLetter =
            word.find_first_of("abcdefghijklmnopqrstuvwxyzEIOU\xE9\xC9") != std::string::npos;
        if (hasLetter) {
            EXPECT_GE(info.syllables, 1) << word;
        }
        EXPECT_GE(info.syllables, 0) << word;
        EXPECT_LE(info.syllables, 80) << word;
        const WordInfo caps = builtLexicon().lookup(upper(word));
        EXPECT_EQ(caps.syllables, info.syllables) << word;
        EXPECT_EQ(caps.tags, info.tags) << word;
        // Stops at the first failing round so one fault does not print thousands of messages.
        if (HasFailure()) break;
    }
}

// Abbreviations are recognised in any case and with or without dots, as "Dr", "dr.", "MRS" and
// "e.g" show. Ordinary words and the empty string are not.
TEST(Lookup, AbbreviationsAreKnown) {
    for (const char *word : {"Dr", "dr.", "MRS", "etc", "e.g", "i.e.", "vs"})
        EXPECT_TRUE(builtLexicon().isAbbreviation(word)) << word;
    for (const char *word : {"in", "the", "no", "sat", "glorb", ""})
        EXPECT_FALSE(builtLexicon().isAbbreviation(word)) << word;
}

// Opening the same pair of paths twice gives the same object, so a second open shares the lexicon
// instead of loading it again.
TEST(Lookup, OpenIsShared) {
    std::string error;
    const std::string dir = GRAMCHECK_SUITE_DIR;
    auto a = Lexicon::open(dir + "/pos.p1", dir + "/pos.m1", &error);
    auto b = Lexicon::open(dir + "/pos.p1", dir + "/pos.m1", &error);
    ASSERT_TRUE(a);
    EXPECT_EQ(a.get(), b.get());
}

// pos1.p1 holds the forms without lemma links. Read with the same morphology, it must give the
// same tags and syllables, here for upper-case words including a straight apostrophe.
TEST(Lookup, AnalyzerLexiconAgreesOnTagsAndSyllables) {
    std::string error;
    const std::string dir = GRAMCHECK_SUITE_DIR;
    auto small = Lexicon::open(dir + "/pos1.p1", dir + "/pos.m1", &error);
    ASSERT_TRUE(small) << error;
    for (const char *word : {"THE", "CHILDREN", "WENT", "HAPPIER", "DON'T", "1990", "GLORBIFICATION"}) {
        EXPECT_EQ(small->lookup(word).syllables, builtLexicon().lookup(word).syllables) << word;
        EXPECT_EQ(small->lookup(word).tags, builtLexicon().lookup(word).tags) << word;
    }
}

}  // namespace
}  // namespace gramcheck::test

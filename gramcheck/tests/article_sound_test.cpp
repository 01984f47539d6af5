// "a" or "an" by the sound of the next word: the spelling rules and their
// exceptions, and what the check reports in a sentence.
#include <gtest/gtest.h>

#include "article_sound.h"
#include "test_lexicon.h"

namespace {

using namespace gramcheck;

// The expected sounds go by how a word is read, not by its first letter: "one" and "university"
// take a consonant, while "hour", "MBA" and "8th" take a vowel. Words read either way, such as
// "herb", a lone capital letter and the empty string give Unsure.
TEST(ArticleSound, WordsBeginWithTheSoundTheyAreReadWith) {
    const struct {
        const char *word;
        Sound sound;
    } cases[] = {
        {"apple", Sound::Vowel},
        {"hour", Sound::Vowel},
        {"honest", Sound::Vowel},
        {"uncle", Sound::Vowel},
        {"unimportant", Sound::Vowel},
        {"usher", Sound::Vowel},
        {"university", Sound::Consonant},
        {"useful", Sound::Consonant},
        {"European", Sound::Consonant},
        {"one", Sound::Consonant},
        {"one-day", Sound::Consonant},
        {"once", Sound::Consonant},
        {"only", Sound::Vowel},
        {"house", Sound::Consonant},
        {"MBA", Sound::Vowel},
        {"FBI", Sound::Vowel},
        {"NASA", Sound::Consonant},
        {"USB", Sound::Consonant},
        {"8th", Sound::Vowel},
        {"11", Sound::Vowel},
        {"1800s", Sound::Vowel},
        {"110", Sound::Consonant},
        {"5", Sound::Consonant},
        {"herb", Sound::Unsure},
        {"historic", Sound::Unsure},
        {"A", Sound::Unsure},
        {"", Sound::Unsure},
    };
    for (const auto &c : cases) EXPECT_EQ(initialSound(c.word), c.sound) << c.word;
}

// Loads only the ARTICLE_SOUND check into a session over the test lexicon. Each finding is
// rendered as "[flagged text->first alternative]", joined in order, which gives "" when nothing is
// found. at(0) throws if a finding has no alternative.
std::string flagged(const std::string &sentence) {
    RuleFile f = parseRuleText(
        "@format gramcheck-patterns 1\ncheck ARTICLE_SOUND\ncategory 26\nmessage m\nend\n", "t");
    Session s(gramcheck::testing::testLexicon());
    s.addRules(std::move(f.rules));
    s.setText(sentence.c_str());
    std::string out;
    for (const Finding &fd : s.allFindings())
        out += "[" + sentence.substr(fd.begin, fd.end - fd.begin) + "->" + s.alternatives(fd).at(0) + "]";
    return out;
}

// The flagged span covers both the article and the next word, and the article keeps its capital
// ("An" becomes "A").
TEST(ArticleSound, TheCheckFlagsTheArticleWithItsWordAndKeepsTheCapital) {
    EXPECT_EQ(flagged("We waited a hour."), "[a hour->an hour]");
    EXPECT_EQ(flagged("An university is big."), "[An university->A university]");
    EXPECT_EQ(flagged("She got an A, and Plan A worked."), "");
    EXPECT_EQ(flagged("He spoke a priori of a. b."), "");
    EXPECT_EQ(flagged("It is a \"apple\"."), "");  // the next token is a quote
}

}  // namespace

// The rule language on small cases: each pattern element, marks, unless,
// replacement templates and the order of reports.
#include <gtest/gtest.h>

#include "context_tags.h"
#include "example_runner.h"
#include "test_lexicon.h"

namespace {

using namespace gramcheck;

// The flagged spans ("<...>" in the sentence) of a one-rule file.
std::string flag(const std::string &pattern, const std::string &sentence, const std::string &extra = "") {
    // Each case becomes a single rule R of category 14; extra lines such as mark, unless or
    // replace go between the pattern and the message, so a row adds block lines without writing a
    // whole file.
    std::string file = "@format gramcheck-patterns 1\nrule R\ncategory 14\npattern " + pattern + "\n" +
                       extra + "message m\nend\n";
    RuleFile f = parseRuleText(file, "t.g1");
    // A load failure comes back as text instead of failing the test, so a row can expect it; with
    // no diagnostics the text after the colon is empty.
    if (f.status != LOAD_OK) return "load error: " + (f.diagnostics.empty() ? "" : f.diagnostics[0].format());
    Session s(gramcheck::testing::testLexicon());
    s.addRules(std::move(f.rules));
    s.setText(sentence.c_str());
    std::string out = sentence;
    std::vector<Finding> found = s.allFindings();
    // Walking the findings from last to first keeps the offsets of earlier ones valid, as long as
    // they come in text order: an insert only shifts what lies after it.
    for (auto it = found.rbegin(); it != found.rend(); ++it) {
        // The closing mark goes in before the opening one, because inserting at begin first would
        // move end by one; for begin 8, end 20, '>' lands at 20 and then '<' at 8.
        out.insert(static_cast<std::size_t>(it->end), ">");
        out.insert(static_cast<std::size_t>(it->begin), "<");
    }
    return out;
}

// One table row: extra holds block lines placed after the pattern, and expected is the sentence
// with each flagged span in angle brackets.
struct Case {
    const char *pattern;
    const char *extra;
    const char *sentence;
    const char *expected;
};

class PatternTable : public ::testing::TestWithParam<Case> {};

TEST_P(PatternTable, Flags) {
    const Case &c = GetParam();
    // The pattern is streamed into the failure so that a broken row can be told apart among the
    // instantiated ones.
    EXPECT_EQ(flag(c.pattern, c.sentence, c.extra), c.expected) << "pattern " << c.pattern;
}

// The expected strings fix each element's meaning: plain words match in any case ("In Order To"),
// a leading = asks for the exact case ("May" but not "may"), | gives alternatives, <...> asks for
// a class with . joining features and ! negating one, and ? or (...)? makes a part optional. A
// mark line narrows the span to the numbered elements, e.g. "mark 2" flags only "happy".
INSTANTIATE_TEST_SUITE_P(
    Elements, PatternTable,
    ::testing::Values(Case{"in order to", "", "We left In Order To eat.", "We left <In Order To> eat."},
                      Case{"don't", "", "I don\x92t know.", "I <don\x92t> know."},
                      Case{"=May", "", "In May we may go.", "In <May> we may go."},
                      Case{"=\"I\"", "", "I and i.", "<I> and i."},
                      Case{"a|the cat", "", "A cat and the cat.", "<A cat> and <the cat>."},
                      Case{"<noun.plur>", "", "The cats and a dog.", "The <cats> and a dog."},
                      Case{"<verb.past|adj.comp>", "", "We went, better.", "We <went>, <better>."},
                      Case{"<noun.!proper.!unknown>", "", "Monday the cat zorbed.",
                           "Monday the <cat> zorbed."},
                      Case{"<cap> cat", "", "A cat. the cat.", "<A cat>. the cat."},
                      Case{"<upper>", "", "NASA is big", "<NASA> is big"},
                      Case{"<num> cats", "", "Two cats and 3 cats.", "<Two cats> and <3 cats>."},
                      Case{"the <word>", "", "the , the cat", "the , <the cat>"},
                      Case{"the <punct>", "", "the , the cat", "<the ,> the cat"},
                      Case{"<start> the", "", "The cat. \"The dog.\" See the cat.",
                           "<The> cat. \"<The> dog.\" See the cat."},
                      Case{"cat <end>", "", "The cat. The cat sat.", "The <cat>. The cat sat."},
                      // A sentence may open with a run of quotes and brackets, each of
                      // which stands where a sentence starts; closing marks may trail.
                      Case{"<start> (", "", "(((a", "<(><(><(>a"},
                      Case{"<start> !so *3 the cat", "", "\"([The cat", "<\"([The cat>"},
                      Case{"<start> !so *3 the cat", "", "So ([the cat", "So ([the cat"},
                      Case{"cat <end>", "", "The cat.\")]", "The <cat>.\")]"},
                      Case{"cat <end>", "", "The cat\") dog.", "The cat\") dog."},
                      // Words every match needs, counted with groups and optional parts.
                      Case{"(the cat)? dog", "", "a dog", "a <dog>"},
                      Case{"(the (big)? cat) sat", "", "the cat sat", "<the cat sat>"},
                      Case{"the !cat", "", "the cat the dog", "the cat <the dog>"},
                      Case{"the big? cat", "", "the cat, the big cat", "<the cat>, <the big cat>"},
                      Case{"not *2 never", "", "not at all never; not one two three never",
                           "<not at all never>; not one two three never"},
                      Case{"(very big)? cat", "", "a very big cat and a cat", "a <very big cat> and a <cat>"},
                      Case{"<word> @1", "", "so so good", "<so so> good"},
                      Case{"more <adj>", "mark 2\n", "more happy", "more <happy>"},
                      Case{"in order to <word>", "mark 1-3\nunless in order to be\n",
                           "in order to go; in order to be", "<in order to> go; in order to be"},
                      Case{"( cat )", "", "a ( cat ) b", "a <( cat )> b"},
                      Case{"e.g.", "", "Use e.g. this.", "Use <e.g.> this."},
                      Case{"...", "", "Wait... now", "Wait<...> now"},
                      Case{"!the cat", "", "a cat, the cat", "<a cat>, the cat"},
                      Case{"<noun|punct> cats", "", "the cats, dog cats", "the cats, <dog cats>"}));

// Words keep their lexicon classes wherever they stand among marks, which
// have no word information of their own.
TEST(PatternLanguage, WordClassesHoldAmongRunsOfMarks) {
    // The counts sit around 64 and 128 and go up to 300, so the class of "cats" is checked after
    // long runs of marks.
    for (int n : {1, 62, 63, 64, 65, 127, 128, 130, 300}) {
        const std::string marks(static_cast<std::size_t>(n), '(');
        // n % 70 puts a second run of quotes after "and", e.g. n = 130 gives 130 brackets up front
        // and 60 quotes there.
        const std::string more(static_cast<std::size_t>(n % 70), '"');
        EXPECT_EQ(flag("<noun.plur>", marks + "The cats and" + more + " a dog."),
                  marks + "The <cats> and" + more + " a dog.")
            << n << " marks";
    }
}

TEST(PatternLanguage, ReplacementTemplatesInflectAndKeepTheCase) {
    const char *file = R"(@format gramcheck-patterns 1
rule R
category 14
pattern did <verb.base>
message "%s": use "%r".
replace $2:past -OR- $2:pres3 -OR- $2:plur
end
)";
    RuleFile f = parseRuleText(file, "t.g1");
    ASSERT_EQ(f.status, LOAD_OK);
    Session s(gramcheck::testing::testLexicon());
    s.addRules(std::move(f.rules));
    // Each finding ends with one alternative, because forms the lexicon cannot give are dropped.
    // The template's case follows the flagged text: all capitals give "WALKED", a capital first
    // letter gives "Goes".
    s.setText("DID WALK. Did go.");
    auto found = s.allFindings();
    ASSERT_EQ(found.size(), 2u);
    EXPECT_EQ(s.alternatives(found[0]), (std::vector<std::string>{"WALKED"}));  // no pres3 of walk known
    EXPECT_EQ(s.alternatives(found[1]), (std::vector<std::string>{"Goes"}));
    // %s becomes the flagged words as written and %r the alternatives, here only "Goes".
    EXPECT_EQ(s.describe(found[1]), "\"Did go\": use \"Goes\".");
}

// A replacement that starts with another sound than the words it takes
// the place of brings the article that fits it, and the span takes the
// article in; an article that already fits is left outside the span.
TEST(PatternLanguage, AReplacementComesWithTheArticleThatFitsIt) {
    // In a list, a tab separates each phrase from its replacement.
    const char *file = "@format gramcheck-patterns 1\nlist L\ncategory 11\nmessage \"%s\": \"%r\".\n"
                       "example A <free gift>.\ncounter A gift.\nentries\n"
                       "advance warning\twarning\n"
                       "very old\told\n"
                       "free gift\tgift\n"
                       "end\n";
    RuleFile f = parseRuleText(file, "t.g1");
    ASSERT_EQ(f.status, LOAD_OK) << f.diagnostics[0].format();
    Session s(gramcheck::testing::testLexicon());
    s.addRules(std::move(f.rules));
    // Article handling, traced: "a very old" becomes "an old", so the span grows to take in "a".
    // "a free gift" becomes "gift", and "a" still fits, so the span starts at "free". "An advance
    // warning" becomes "A warning", keeping the capital of the article.
    const struct {
        const char *text, *flagged;
        std::vector<std::string> alternatives;
    } cases[] = {
        {"We got an advance warning.", "an advance warning", {"a warning"}},
        {"An advance warning came.", "An advance warning", {"A warning"}},
        {"It is a very old car.", "a very old", {"an old"}},
        {"We got a free gift.", "free gift", {"gift"}},
    };
    for (const auto &c : cases) {
        s.setText(c.text);
        auto found = s.allFindings();
        ASSERT_EQ(found.size(), 1u) << c.text;
        // begin and end are offsets into the text, so their difference is the flagged length.
        EXPECT_EQ(std::string(c.text).substr(found[0].begin, found[0].end - found[0].begin), c.flagged)
            << c.text;
        EXPECT_EQ(s.alternatives(found[0]), c.alternatives) << c.text;
    }
}

TEST(PatternLanguage, ListEntriesCarryTheirOwnReplacementMessageAndCode) {
    // An entry line is phrase, replacement and an optional message of its own, split by tabs; "-"
    // stands for no replacement.
    const char *file =
        "@format gramcheck-patterns 1\nlist L\ncategory 14\nmessage \"%s\" is wordy; consider \"%r\".\n"
        "example He stopped <at this point in time>.\ncounter At this point the path turns.\nentries\n"
        "at this point in time\tnow\n"
        "due to the fact that\tbecause -OR- since\n"
        "in the event that\t-\tSay \"if\".\n"
        "end\n";
    RuleFile f = parseRuleText(file, "t.g1");
    ASSERT_EQ(f.status, LOAD_OK) << f.diagnostics[0].format();
    // Each entry turns into its own rule with its own code, and sub is set, so the three can be
    // told apart.
    ASSERT_EQ(f.rules.size(), 3u);
    EXPECT_NE(f.rules[0].code(), f.rules[1].code());
    EXPECT_NE(f.rules[0].sub, 0);
    Session s(gramcheck::testing::testLexicon());
    s.addRules(std::move(f.rules));
    s.setText("Due to the fact that it rained, we stayed in the event that it rains.");
    auto found = s.allFindings();
    ASSERT_EQ(found.size(), 2u);
    // With two alternatives, %r quotes each and joins them with "or"; both take the capital of
    // "Due".
    EXPECT_EQ(s.describe(found[0]), "\"Due to the fact that\" is wordy; consider \"Because\" or \"Since\".");
    EXPECT_EQ(s.alternatives(found[1]), std::vector<std::string>{});
    // The entry's own message stands in for the block's, and "-" leaves no alternatives.
    EXPECT_EQ(s.describe(found[1]), "Say \"if\".");
}

TEST(PatternLanguage, ReportsComeInTextOrderLongerFirstAndOncePerSpanAndCategory) {
    const char *file = R"(@format gramcheck-patterns 1
rule A
category 14
pattern the cat
message A
end
rule B
category 14
pattern the cat
message B
end
rule C
category 11
pattern the cat
message C
end
rule D
category 14
pattern the cat sat
message D
end
)";
    RuleFile f = parseRuleText(file, "t.g1");
    ASSERT_EQ(f.status, LOAD_OK);
    Session s(gramcheck::testing::testLexicon());
    s.addRules(std::move(f.rules));
    // All four rules match "the cat", D over a longer span. D comes first as the longer span at
    // the same place. B is dropped because A already reports that span in category 14. C stays
    // because its category is 11. The statistics come last: 11 characters are the letters of "So",
    // "the", "cat" and "sat", without spaces or the stop.
    s.setText("So the cat sat.");
    std::vector<std::string> got;
    RunRecord r;
    // run fills the record and returns false once the pass has nothing more, so the statistics
    // record is the last one read.
    while (s.run(&r)) {
        std::string d;
        s.description(r.handle, &d);
        got.push_back(d);
    }
    EXPECT_EQ(got, (std::vector<std::string>{
                       "D", "A", "C", "Statistics: 4 words, 1 sentences, 11 characters, 4 syllables."}));
}

// GOOD and the WORDS list pass. WRONG_SPAN's example marks "cat" at 10, while its pattern flags
// "the cat" from 6. FLAGS_COUNTER flags its own counter at "a cat", offset 7. Each failure gives
// the line where its block opens (9 and 16) and the example without its brackets as offsets count.
TEST(RuleExamples, TheHarnessReportsEachKindOfFailureWithItsPlace) {
    const char *file = R"(@format gramcheck-patterns 1
rule GOOD
category 14
pattern the cat
message m
example I saw <the cat>.
counter I saw a cat.
end
rule WRONG_SPAN
category 14
pattern the cat
message m
example I saw the <cat>.
counter I saw a cat.
end
rule FLAGS_COUNTER
category 14
pattern a cat
message m
example I saw <a cat>.
counter It was a cat.
end
list WORDS
category 14
message m
example It is <a dog>.
counter It is a cat.
entries
a dog	-
the zebra fish	-
end
)";
    RuleFile f = parseRuleText(file, "t.g1");
    ASSERT_EQ(f.status, LOAD_OK);
    Session s(gramcheck::testing::testLexicon());
    s.addRules(std::move(f.rules));
    ExampleReport report = runRuleExamples(s);
    std::vector<std::string> got;
    for (const auto &fail : report.failures) got.push_back(fail.format());
    ASSERT_EQ(got.size(), 2u);
    EXPECT_EQ(got[0],
              "t.g1:9: WRONG_SPAN: expected <cat> at 10, flagged <the cat> at 6\n    I saw the <cat>.");
    EXPECT_EQ(got[1], "t.g1:16: FLAGS_COUNTER: counter example flagged: <a cat> at 7\n    It was a cat.");
    EXPECT_EQ(report.entries, 2);
}

// Narrowing blocks run before the rules; {class} asks for what they left,
// <class> still for every reading.
TEST(PatternLanguage, NarrowedClassesAreWhatBracesAsk) {
    // The narrow block keeps only the noun reading of a noun-and-verb word after "the", and
    // narrowAgain keeps the verb reading after "i". Only braces see the result. So with narrow,
    // {verb} no longer matches "the walk", while <verb> still does.
    const std::string narrow =
        "narrow N\npattern the <noun.verb>\nmark 2\nkeep noun\nexample x <y>\ncounter z\nend\n";
    const std::string narrowAgain =
        "narrow V\npattern i {noun.verb}\nmark 2\nkeep verb\nexample x <y>\ncounter z\nend\n";
    struct Row {
        std::string narrowing, pattern, sentence, expected;
    } rows[] = {
        {"", "{verb}", "the walk, I walk", "the <walk>, I <walk>"},
        {narrow, "{verb}", "the walk, I walk", "the walk, I <walk>"},
        {narrow, "<verb>", "the walk, I walk", "the <walk>, I <walk>"},
        {narrow, "{noun.!verb}", "the walk, I walk", "the <walk>, I walk"},
        {narrow + narrowAgain, "{noun}", "the walk, I walk", "the <walk>, I walk"},
        {narrow, "{noun.sing}", "the cat", "the <cat>"},
    };
    // Each row gets its own file and session, so the narrowing of one row never reaches the next.
    for (const Row &r : rows) {
        std::string file = "@format gramcheck-patterns 1\n" + r.narrowing + "rule R\ncategory 14\npattern " +
                           r.pattern + "\nmessage m\nend\n";
        RuleFile f = parseRuleText(file, "t.g1");
        ASSERT_EQ(f.status, LOAD_OK) << (f.diagnostics.empty() ? "" : f.diagnostics[0].format());
        Session s(gramcheck::testing::testLexicon());
        s.addRules(std::move(f.rules));
        s.setText(r.sentence.c_str());
        std::string out = r.sentence;
        std::vector<Finding> found = s.allFindings();
        for (auto it = found.rbegin(); it != found.rend(); ++it) {
            out.insert(static_cast<std::size_t>(it->end), ">");
            out.insert(static_cast<std::size_t>(it->begin), "<");
        }
        EXPECT_EQ(out, r.expected) << r.narrowing << r.pattern;
    }
}

TEST(PatternLanguage, SingPlurAndPastGiveTheNumberFormsOfBeHaveAndDo) {
    const struct {
        const char *sentence, *tmpl, *expected;
    } cases[] = {
        {"they are", "$2:sing", "is"},        {"we were", "$2:sing", "was"},
        {"you don't", "$2:sing", "does not"}, {"I haven't", "$2:sing", "has not"},
        {"it is", "$2:plur", "are"},          {"it wasn't", "$2:plur", "were not"},
        {"he does", "$2:plur", "do"},         {"she has", "$2:plur", "have"},
        {"we are", "$2:past", "were"},        {"he is", "$2:past", "was"},
        {"I am", "$2:past", "was"},           {"they aren't", "$2:past", "were not"},
    };
    for (const auto &c : cases) {
        // mark 2 puts the span on the second word, which $2 names in the template. The rows show
        // contractions coming back spelled out, e.g. "don't" with :sing gives "does not".
        std::string file =
            std::string("@format gramcheck-patterns 1\nrule R\ncategory 20\npattern <word> <word>\n"
                        "mark 2\nreplace ") +
            c.tmpl + "\nmessage m\nend\n";
        RuleFile f = parseRuleText(file, "t.g1");
        ASSERT_EQ(f.status, LOAD_OK);
        Session s(gramcheck::testing::testLexicon());
        s.addRules(std::move(f.rules));
        s.setText(c.sentence);
        std::vector<Finding> found = s.allFindings();
        ASSERT_EQ(found.size(), 1u) << c.sentence;
        std::vector<std::string> alts = s.alternatives(found[0]);
        ASSERT_EQ(alts.size(), 1u) << c.sentence;
        EXPECT_EQ(alts[0], c.expected) << c.sentence;
    }
}

TEST(PatternLanguage, NarrowingTakesTheFeaturesOfTheDroppedReadings) {
    // Features follow the classes they belong to: keeping NOUN keeps PLUR and drops PRES3, and
    // keeping VERB does the reverse.
    EXPECT_EQ(narrowTags(NOUN | VERB | PLUR | PRES3, NOUN), NOUN | PLUR);
    EXPECT_EQ(narrowTags(NOUN | VERB | PLUR | PRES3, VERB), VERB | PRES3);
    // Keeping every class the word has keeps every feature.
    EXPECT_EQ(narrowTags(AUX | VERB | SING | PAST, VERB | AUX), AUX | VERB | SING | PAST);
    // COMP goes with the dropped ADJ and ADV readings, so only NOUN is left.
    EXPECT_EQ(narrowTags(ADJ | ADV | NOUN | COMP, NOUN), NOUN);
    // Nothing of the word kept: it stays as it was, never empty.
    EXPECT_EQ(narrowTags(NOUN | SING, VERB), NOUN | SING);
    // UNKNOWN is kept whichever class remains.
    EXPECT_EQ(narrowTags(NOUN | VERB | UNKNOWN, VERB), VERB | UNKNOWN);
}

TEST(PatternLanguage, NarrowExamplesAreCheckedByTheHarness) {
    const char *file = R"(@format gramcheck-patterns 1
narrow GOOD
pattern the <noun.verb>
mark 2
keep noun
example We took the <walk> home.
counter I walk home.
end
narrow BAD
pattern i <noun.verb>
mark 2
keep verb
example The <walk> was long.
counter I walk home.
end
)";
    RuleFile f = parseRuleText(file, "t.g1");
    ASSERT_EQ(f.status, LOAD_OK);
    Session s(gramcheck::testing::testLexicon());
    s.addRules(std::move(f.rules));
    ExampleReport report = runRuleExamples(s);
    ASSERT_EQ(report.failures.size(), 2u);
    EXPECT_EQ(report.failures[0].id, "BAD");
    EXPECT_NE(report.failures[0].message.find("not narrowed"), std::string::npos);
    EXPECT_NE(report.failures[1].message.find("counter example narrowed"), std::string::npos);
}

}  // namespace

// A replacement that the engine itself would report where it lands is a
// failure of the rule that offers it ("alot" -> "a lot", then called
// vague); a problem elsewhere in the sentence is not.
TEST(RuleExamples, AReplacementThatMakesANewProblemFails) {
    // The SPELLING replacement turns the example into "a lot of", which VAGUE flags at offset 14,
    // where the replacement lands. FITS gives "good", and VAGUE still flags "big" in that
    // sentence, but away from the replacement, so FITS passes.
    const char *file = R"(@format gramcheck-patterns 1
rule SPELLING
category 9
pattern alot
message m
replace a lot
example The class had <alot> of fun.
counter The class had a lot of fun.
end
rule FITS
category 9
pattern gud
message m
replace good
example The cat was <gud> and the dog was big.
counter The cat was good.
end
list VAGUE
category 13
message m
example It was <a lot of> work.
counter It was much work.
example The dog was <big>.
counter The dog was huge.
entries
a lot of	much
big	huge
end
)";
    RuleFile f = parseRuleText(file, "t.g1");
    ASSERT_EQ(f.status, LOAD_OK);
    Session s(gramcheck::testing::testLexicon());
    s.addRules(std::move(f.rules));
    ExampleReport report = runRuleExamples(s);
    std::vector<std::string> got;
    for (const auto &fail : report.failures) got.push_back(fail.format());
    ASSERT_EQ(got.size(), 1u);
    EXPECT_EQ(got[0],
              "t.g1:2: SPELLING: replacement \"a lot\" gives \"The class had a lot of fun.\", where VAGUE "
              "(category 13) flags <a lot of> at 14\n    The class had <alot> of fun.");
}

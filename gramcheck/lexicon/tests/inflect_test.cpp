// Forms made by Lexicon::inflect from the built lexicon: irregular forms
// from the lists, regular ones with their spelling changes, and words the
// lexicon does not know.
#include "lexicon_fixture.h"

namespace gramcheck::test {
namespace {

// One row: the word given, the tag bits asked for, and the expected result, where an empty string
// means no form is made.
struct InflectCase {
    const char *word;
    std::uint32_t wanted;
    const char *expected;
};

// gtest prints each parameter through this overload, so a failing row shows the word and its tags.
void PrintTo(const InflectCase &c, std::ostream *os) { *os << c.word << ":" << tagList(c.wanted); }

class InflectTest : public ::testing::TestWithParam<InflectCase> {};

TEST_P(InflectTest, MakesTheForm) {
    const InflectCase &c = GetParam();
    EXPECT_EQ(builtLexicon().inflect(c.word, c.wanted), c.expected);
}

// Irregular rows start from any form, not only the base: "went" asked for BASE gives "go", and
// "goes" asked for PAST gives "went".
INSTANTIATE_TEST_SUITE_P(
    Irregular, InflectTest,
    ::testing::Values(InflectCase{"go", PRES3, "goes"}, InflectCase{"go", PAST, "went"},
                      InflectCase{"go", PASTPART, "gone"}, InflectCase{"went", BASE, "go"},
                      InflectCase{"goes", PAST, "went"}, InflectCase{"sing", PASTPART, "sung"},
                      InflectCase{"run", PASTPART, "run"}, InflectCase{"be", PRES3, "is"},
                      InflectCase{"was", BASE, "be"}, InflectCase{"has", PAST, "had"},
                      InflectCase{"child", PLUR, "children"}, InflectCase{"children", SING, "child"},
                      InflectCase{"mouse", PLUR, "mice"}, InflectCase{"good", COMP, "better"},
                      InflectCase{"good", SUPER, "best"}, InflectCase{"bad", COMP, "worse"}));

// Regular rows cover doubling (big, stop, admit), y to i (happy, try, city), a dropped e (nice,
// make), ie to y (die), the k in "panicked", an empty result where the comparative takes "more",
// and upper-case "WALK" giving "walked".
INSTANTIATE_TEST_SUITE_P(
    Regular, InflectTest,
    ::testing::Values(InflectCase{"big", COMP, "bigger"}, InflectCase{"big", SUPER, "biggest"},
                      InflectCase{"happy", COMP, "happier"}, InflectCase{"nice", SUPER, "nicest"},
                      InflectCase{"beautiful", COMP, ""},  // takes "more"
                      InflectCase{"stop", PRESPART, "stopping"}, InflectCase{"visit", PAST, "visited"},
                      InflectCase{"admit", PAST, "admitted"}, InflectCase{"try", PRES3, "tries"},
                      InflectCase{"watch", PRES3, "watches"}, InflectCase{"die", PRESPART, "dying"},
                      InflectCase{"see", PRESPART, "seeing"}, InflectCase{"make", PRESPART, "making"},
                      InflectCase{"panic", PAST, "panicked"}, InflectCase{"walked", PRES3, "walks"},
                      InflectCase{"box", PLUR, "boxes"}, InflectCase{"city", PLUR, "cities"},
                      InflectCase{"cities", SING, "city"}, InflectCase{"WALK", PAST, "walked"}));

// Unknown words still get regular endings, with doubling in "zwibbing"; asking for a class (NOUN),
// for two forms at once (PAST | PRES3), or inflecting an empty word gives an empty string.
INSTANTIATE_TEST_SUITE_P(Unknown, InflectTest,
                         ::testing::Values(InflectCase{"blorf", PLUR, "blorfs"},
                                           InflectCase{"blorf", PAST, "blorfed"},
                                           InflectCase{"zwib", PRESPART, "zwibbing"},
                                           InflectCase{"walk", NOUN, ""},
                                           InflectCase{"walk", PAST | PRES3, ""}, InflectCase{"", PLUR, ""}));

}  // namespace
}  // namespace gramcheck::test

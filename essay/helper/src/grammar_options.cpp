/*
 * Joins a placement table with the engine's category table to give the 29 grammar options, and
 * binds each options dialog's int members to them. GrammarOptionLayouts builds the joined table
 * once. The dialog's constructor pairs layout i with the i-th member pointer and sets every flag
 * to 1. LoadSettings and SaveSettings move the flags to and from the user's profile,
 * DoDataExchange moves them to and from the check boxes, and ApplyToSession turns each flag into
 * an ignore or report call on the engine, all in table order.
 */
#include "grammar_options.h"

#include <cstring>

#include "gramcheck/categories.h"
#include "resource.h"

const char *const kGrammarOptionsSection = "Grammar Options";

namespace {

// Where each option stands: the category it switches, its check box and the
// box's place; its key and label are the category's.
struct OptionPlace {
    int category;
    int checkBoxId;
    int x, y;  // dialog units
};

// Row i gives layout i and is paired with the i-th flag pointer in the constructor, so the two
// lists must stay in step. Rows are not sorted by position: number form (y 87) comes before
// capitalization (y 67), and the dialog template sorts its own copy.
constexpr OptionPlace kOptionPlaces[kGrammarOptionCount] = {
    {GRAMMAR_CATEGORY_SYNTAX, IDC_OPT_SYNTAX, 7, 7},
    {GRAMMAR_CATEGORY_MISUSED_WORD, IDC_OPT_MISUSED_WORDS, 7, 17},
    {GRAMMAR_CATEGORY_NUMBER_AGREEMENT, IDC_OPT_NUMBER_AGREEMENT, 7, 27},
    {GRAMMAR_CATEGORY_SUBJECT_VERB, IDC_OPT_SUBJECT_VERB, 7, 37},
    {GRAMMAR_CATEGORY_VERB_TENSE, IDC_OPT_VERB_TENSE, 7, 47},
    {GRAMMAR_CATEGORY_POSSESSIVE, IDC_OPT_POSSESSIVES, 7, 57},
    {GRAMMAR_CATEGORY_NUMBER_FORM, IDC_OPT_NUMBER_FORM, 7, 87},
    {GRAMMAR_CATEGORY_CAPITALIZATION, IDC_OPT_CAPITALIZATION, 7, 67},
    {GRAMMAR_CATEGORY_ABBREVIATION, IDC_OPT_ABBREVIATIONS, 7, 77},
    {GRAMMAR_CATEGORY_UNBALANCED_PUNCTUATION, IDC_OPT_UNBALANCED, 7, 97},
    {GRAMMAR_CATEGORY_UNUSUAL_COMBINATION, IDC_OPT_UNUSUAL_COMBO, 7, 107},
    {GRAMMAR_CATEGORY_CLASSIFIED_SINGULAR, IDC_OPT_CLASSIFIED_SINGULARS, 7, 117},
    {GRAMMAR_CATEGORY_QUALIFIED_ABSOLUTE, IDC_OPT_QUALIFIED_ABSOLUTES, 7, 127},
    {GRAMMAR_CATEGORY_DOUBLE_COMPARISON, IDC_OPT_DOUBLE_COMPARISONS, 7, 137},
    {GRAMMAR_CATEGORY_DOUBLE_NEGATIVE, IDC_OPT_DOUBLE_NEGATIVES, 7, 148},
    {GRAMMAR_CATEGORY_WORDY, IDC_OPT_WORDY_PHRASES, 178, 7},
    {GRAMMAR_CATEGORY_REDUNDANT, IDC_OPT_REDUNDANT_PHRASES, 178, 17},
    {GRAMMAR_CATEGORY_ARCHAIC, IDC_OPT_ARCHAIC, 178, 26},
    {GRAMMAR_CATEGORY_STILTED, IDC_OPT_STILTED, 178, 36},
    {GRAMMAR_CATEGORY_AWKWARD, IDC_OPT_AWKWARD, 178, 47},
    {GRAMMAR_CATEGORY_VAGUE, IDC_OPT_VAGUE, 178, 57},
    {GRAMMAR_CATEGORY_JARGON, IDC_OPT_JARGON, 178, 66},
    {GRAMMAR_CATEGORY_CLICHE, IDC_OPT_CLICHE, 178, 76},
    {GRAMMAR_CATEGORY_GENDER_SPECIFIC, IDC_OPT_GENDER, 178, 87},
    {GRAMMAR_CATEGORY_CONFUSING, IDC_OPT_CONFUSING, 178, 97},
    {GRAMMAR_CATEGORY_CONFUSED_WORD, IDC_OPT_CONFUSED_WORDS, 178, 106},
    {GRAMMAR_CATEGORY_CONTRACTION, IDC_OPT_CONTRACTIONS, 178, 116},
    {GRAMMAR_CATEGORY_PUNCTUATION_INSIDE_QUOTES, IDC_OPT_PUNCT_INSIDE, 178, 127},
    {GRAMMAR_CATEGORY_PUNCTUATION_OUTSIDE_QUOTES, IDC_OPT_PUNCT_OUTSIDE, 178, 137},
};

// Every placed category has an option in the category table.
constexpr bool everyPlaceHasAnOption() {
    for (const OptionPlace &place : kOptionPlaces) {
        const gramcheck::CategoryRow *row = gramcheck::categoryRow(unsigned(place.category));
        if (!row || !row->optionKey || !row->optionLabel) return false;
    }
    return true;
}
// Evaluated while compiling, so a category without a row, key or label fails the build; this is
// what lets GrammarOptionLayouts dereference the row unchecked.
static_assert(everyPlaceHasAnOption(), "each option switches a category that has a key and a label");

}  // namespace

const std::array<GrammarOptionLayout, kGrammarOptionCount> &GrammarOptionLayouts() {
    // A function-local static: the lambda runs once, on the first call, and every later call
    // returns the same table.
    static const std::array<GrammarOptionLayout, kGrammarOptionCount> table = [] {
        std::array<GrammarOptionLayout, kGrammarOptionCount> layouts{};
        for (size_t i = 0; i < layouts.size(); ++i) {
            const OptionPlace &place = kOptionPlaces[i];
            const gramcheck::CategoryRow &row = *gramcheck::categoryRow(unsigned(place.category));
            // The check box's text is the category's option label; the profile key comes from the
            // same row.
            layouts[i] = {row.optionKey, place.checkBoxId, row.optionLabel, place.x, place.y, place.category};
        }
        return layouts;
    }();
    return table;
}

BEGIN_MESSAGE_MAP(CGrammarOptionsDlg, CDialog)
END_MESSAGE_MAP()

CGrammarOptionsDlg::CGrammarOptionsDlg() : CDialog(IDD_GRAMMAR_OPTIONS, nullptr) {
    // These pointers follow kOptionPlaces order, not the order the members are declared in: entry
    // i here becomes the flag of layout i.
    int *const flags[kGrammarOptionCount] = {
        &m_bSyntax,
        &m_bMisusedWords,
        &m_bNumberAgreement,
        &m_bSubjectVerbAgreement,
        &m_bVerbTense,
        &m_bPossessives,
        &m_bNumberForm,
        &m_bCapitalization,
        &m_bAbbreviations,
        &m_bUnbalancedPunct,
        &m_bUnusualWordCombo,
        &m_bClassifiedSingulars,
        &m_bQualifiedAbsolutes,
        &m_bDoubleComparisons,
        &m_bDoubleNegatives,
        &m_bWordyPhrases,
        &m_bRedundantPhrases,
        &m_bArchaic,
        &m_bStiltedTerms,
        &m_bAwkward,
        &m_bVagueModifiers,
        &m_bJargon,
        &m_bCliche,
        &m_bGenderSpecificTerms,
        &m_bConfusing,
        &m_bCommonlyConfusedWords,
        &m_bContractions,
        &m_bPunctuationInsideQuotes,
        &m_bPunctuationOutsideQuotes,
    };
    const auto &layouts = GrammarOptionLayouts();
    for (int i = 0; i < kGrammarOptionCount; ++i) {
        *flags[i] = 1;
        GrammarOptionTable[size_t(i)] = {layouts[size_t(i)].key, flags[i], layouts[size_t(i)].checkBoxId,
                                         layouts[size_t(i)].category};
    }
}

CGrammarOptionsDlg::~CGrammarOptionsDlg() = default;

void CGrammarOptionsDlg::LoadSettings() {
    CWinApp *app = AfxGetApp();
    // A missing profile entry reads as 1, so a user with no stored settings gets every category
    // reported.
    for (const GrammarOption &option : GrammarOptionTable)
        *option.flag = int(app->GetProfileInt(kGrammarOptionsSection, option.key, 1));
}

void CGrammarOptionsDlg::SaveSettings() {
    CWinApp *app = AfxGetApp();
    for (const GrammarOption &option : GrammarOptionTable)
        app->WriteProfileInt(kGrammarOptionsSection, option.key, *option.flag);
}

void CGrammarOptionsDlg::ApplyToSession(CGrammarSession &session) {
    // With the category in bits 24 to 31 and zero below, the code names the whole category;
    // category 20 gives 0x14000000. The last argument is 1 to ignore the category when its flag is
    // 0, and 0 to report it again.
    for (const GrammarOption &option : GrammarOptionTable)
        GramCheck_IgnoreProblem(session.m_hSession, ProblemCode(option.category) << 24,
                                *option.flag == 0 ? 1 : 0);
}

void CGrammarOptionsDlg::DoDataExchange(CDataExchange *pDX) {
    CDialog::DoDataExchange(pDX);
    // DDX_Check writes the flags into the boxes when the dialog opens, and reads the boxes back
    // into the flags on OK.
    for (const GrammarOption &option : GrammarOptionTable) DDX_Check(pDX, option.checkBoxId, *option.flag);
}

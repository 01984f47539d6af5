#include "grammar_options.h"

#include <cstring>

#include "resource.h"

const char *const kGrammarOptionsSection = "Grammar Options";

const std::array<GrammarOptionLayout, kGrammarOptionCount> &GrammarOptionLayouts() {
    static const std::array<GrammarOptionLayout, kGrammarOptionCount> table = {{
        {"Syntax", IDC_OPT_SYNTAX, "Synta&x errors", 7, 7, 26},
        {"MisusedWords", IDC_OPT_MISUSED_WORDS, "&Misused words", 7, 17, 9},
        {"NumberAgreement", IDC_OPT_NUMBER_AGREEMENT, "&Number agreement", 7, 27, 16},
        {"SubjectVerbAgreement", IDC_OPT_SUBJECT_VERB, "Subject-&Verb agreement", 7, 37, 20},
        {"VerbTense", IDC_OPT_VERB_TENSE, "V&erb tense", 7, 47, 17},
        {"Possessives", IDC_OPT_POSSESSIVES, "&Possessives", 7, 57, 18},
        {"NumberForm", IDC_OPT_NUMBER_FORM, "Number &form", 7, 87, 15},
        {"Capitalization", IDC_OPT_CAPITALIZATION, "Capitali&zation", 7, 67, 21},
        {"Abbreviations", IDC_OPT_ABBREVIATIONS, "A&bbreviation form", 7, 77, 27},
        {"UnbalancedPunct", IDC_OPT_UNBALANCED, "&Unbalanced punctuation", 7, 97, 32},
        {"UnusualWordCombo", IDC_OPT_UNUSUAL_COMBO, "Unusual &word combination", 7, 107, 28},
        {"ClassifiedSingulars", IDC_OPT_CLASSIFIED_SINGULARS, "C&lassified singulars", 7, 117, 3},
        {"QualifiedAbsolutes", IDC_OPT_QUALIFIED_ABSOLUTES, "&Qualified absolutes", 7, 127, 10},
        {"DoubleComparisons", IDC_OPT_DOUBLE_COMPARISONS, "&Double comparisons", 7, 137, 5},
        {"DoubleNegatives", IDC_OPT_DOUBLE_NEGATIVES, "Double ne&gatives", 7, 148, 6},
        {"WordyPhrases", IDC_OPT_WORDY_PHRASES, "W&ordy phrases", 178, 7, 14},
        {"RedundantPhrases", IDC_OPT_REDUNDANT_PHRASES, "&Redundant phrases", 178, 17, 11},
        {"Archaic", IDC_OPT_ARCHAIC, "Arc&haic words", 178, 26, 1},
        {"StiltedTerms", IDC_OPT_STILTED, "S&tilted words", 178, 36, 12},
        {"Awkward", IDC_OPT_AWKWARD, "Aw&kward usage", 178, 47, 2},
        {"VagueModifiers", IDC_OPT_VAGUE, "Vague modifiers", 178, 57, 13},
        {"Jargon", IDC_OPT_JARGON, "&Jargon", 178, 66, 7},
        {"Cliche", IDC_OPT_CLICHE, "&Cliches", 178, 76, 22},
        {"GenderSpecificTerms", IDC_OPT_GENDER, "Gender-specific terms", 178, 87, 25},
        {"Confusing", IDC_OPT_CONFUSING, "Confusing terms", 178, 97, 4},
        {"CommonlyConfusedWords", IDC_OPT_CONFUSED_WORDS, "Commonl&y confused words", 178, 106, 8},
        {"Contractions", IDC_OPT_CONTRACTIONS, "Contractions", 178, 116, 24},
        {"PunctuationInsideQuotes", IDC_OPT_PUNCT_INSIDE, "Punctuation &inside quotes", 178, 127, 30},
        {"PunctuationOutsideQuotes", IDC_OPT_PUNCT_OUTSIDE, "Punctuation outside quotes", 178, 137, 31},
    }};
    return table;
}

BEGIN_MESSAGE_MAP(CGrammarOptionsDlg, CDialog)
END_MESSAGE_MAP()

CGrammarOptionsDlg::CGrammarOptionsDlg() : CDialog(IDD_GRAMMAR_OPTIONS, nullptr) {
    int *const flags[kGrammarOptionCount] = {
        &m_bSyntax, &m_bMisusedWords, &m_bNumberAgreement, &m_bSubjectVerbAgreement, &m_bVerbTense,
        &m_bPossessives, &m_bNumberForm, &m_bCapitalization, &m_bAbbreviations, &m_bUnbalancedPunct,
        &m_bUnusualWordCombo, &m_bClassifiedSingulars, &m_bQualifiedAbsolutes, &m_bDoubleComparisons,
        &m_bDoubleNegatives, &m_bWordyPhrases, &m_bRedundantPhrases, &m_bArchaic, &m_bStiltedTerms,
        &m_bAwkward, &m_bVagueModifiers, &m_bJargon, &m_bCliche, &m_bGenderSpecificTerms, &m_bConfusing,
        &m_bCommonlyConfusedWords, &m_bContractions, &m_bPunctuationInsideQuotes, &m_bPunctuationOutsideQuotes,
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
    for (const GrammarOption &option : GrammarOptionTable)
        *option.flag = int(app->GetProfileInt(kGrammarOptionsSection, option.key, 1));
}

void CGrammarOptionsDlg::SaveSettings() {
    CWinApp *app = AfxGetApp();
    for (const GrammarOption &option : GrammarOptionTable)
        app->WriteProfileInt(kGrammarOptionsSection, option.key, *option.flag);
}

void CGrammarOptionsDlg::ApplyToSession(CGrammarSession &session) {
    for (const GrammarOption &option : GrammarOptionTable)
        GramCheck_IgnoreProblem(session.m_hSession, ProblemCode(option.category) << 24, *option.flag == 0 ? 1 : 0);
}

void CGrammarOptionsDlg::DoDataExchange(CDataExchange *pDX) {
    CDialog::DoDataExchange(pDX);
    for (const GrammarOption &option : GrammarOptionTable) DDX_Check(pDX, option.checkBoxId, *option.flag);
}

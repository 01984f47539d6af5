// The grammar options: 29 problem categories the user switches on or off,
// stored per user in section "Grammar Options" and handed to the running
// engine session on OK.
#pragma once

#include <array>

#include "afxwin.h"
#include "essay/grammar_session.h"

constexpr int kGrammarOptionCount = 29;

// One option's fixed data: the profile entry, its check box and where the
// box stands in the options dialog, and the category it switches.
struct GrammarOptionLayout {
    const char *key;
    int checkBoxId;
    const char *text;
    int x, y;  // dialog units
    int category;
};

// The 29 options in table order (the order of loading, exchange, saving
// and engine calls).
const std::array<GrammarOptionLayout, kGrammarOptionCount> &GrammarOptionLayouts();

// An option of one dialog object: its flag is a member of that object.
struct GrammarOption {
    const char *key;
    int *flag;  // 1: reported, 0: ignored
    int checkBoxId;
    int category;
};

extern const char *const kGrammarOptionsSection;  // "Grammar Options"

class CGrammarOptionsDlg : public CDialog {
public:
    CGrammarOptionsDlg();
    ~CGrammarOptionsDlg() override;

    void LoadSettings();
    void SaveSettings();
    void ApplyToSession(CGrammarSession &session);

    const std::array<GrammarOption, kGrammarOptionCount> &Table() const { return GrammarOptionTable; }

    int m_bSyntax, m_bMisusedWords, m_bNumberAgreement, m_bSubjectVerbAgreement, m_bVerbTense, m_bPossessives,
        m_bNumberForm, m_bCapitalization, m_bAbbreviations, m_bUnbalancedPunct, m_bUnusualWordCombo,
        m_bArchaic, m_bAwkward, m_bClassifiedSingulars, m_bDoubleComparisons, m_bDoubleNegatives, m_bJargon,
        m_bCommonlyConfusedWords, m_bQualifiedAbsolutes, m_bRedundantPhrases, m_bStiltedTerms,
        m_bVagueModifiers, m_bWordyPhrases, m_bCliche, m_bContractions, m_bGenderSpecificTerms, m_bConfusing,
        m_bPunctuationInsideQuotes, m_bPunctuationOutsideQuotes;

protected:
    void DoDataExchange(CDataExchange *pDX) override;

private:
    std::array<GrammarOption, kGrammarOptionCount> GrammarOptionTable;

    DECLARE_MESSAGE_MAP()
};

// The application object of essaycoach: the registry key, the main frame,
// the one grammar-engine session and its pattern files.
#pragma once

#include "afxwin.h"
#include "essay/grammar_session.h"

class CGrammarApp : public CWinApp {
public:
    CGrammarApp();
    ~CGrammarApp() override;

    BOOL InitInstance() override;
    int ExitInstance() override;

    CGrammarSession *m_pSession = nullptr;
};

// Makes the program's menu, strings and dialogs known to the class library.
void RegisterGrammarHelperResources();

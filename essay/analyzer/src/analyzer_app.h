// The application object of essayscore: runs the main dialog once.
#pragma once

#include "afxwin.h"

class CEssayAnalyzerApp : public CWinApp {
public:
    CEssayAnalyzerApp();
    ~CEssayAnalyzerApp() override;

    BOOL InitInstance() override;

protected:
    DECLARE_MESSAGE_MAP()
};

// Makes the program's dialogs, strings and icon known to the class library.
void RegisterEssayAnalyzerResources();

// The one application object of essayscore.
#include "analyzer_app.h"

CEssayAnalyzerApp theApp;

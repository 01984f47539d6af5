// The one application object of essaycoach.
#include "grammar_app.h"

CGrammarApp theApp;

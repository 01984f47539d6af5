// Splitting the engine's replacement text into its alternatives, and where
// the check dialog moves so that it does not cover a highlighted problem.
#pragma once

#include "afxwin.h"

// Appends the alternatives joined by " -OR- " to out: an empty text gives
// one empty element, a separator at the very end adds none.
void SplitSuggestions(const CString &text, CStringArray &out);

// The dialog's new window rectangle when it covers point (screen
// coordinates): moved up to stand 20 pixels above the point when there is
// room above, else down to stand 30 pixels below it when that fits on the
// screen; unchanged otherwise.
CRect DialogRectClearOfPoint(const CRect &dialog, CPoint point, int screenHeight);

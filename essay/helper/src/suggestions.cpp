/*
 * Splits replacement text at " -OR- ", and moves the check dialog vertically off a point it
 * covers.
 */
#include "suggestions.h"

void SplitSuggestions(const CString &text, CStringArray &out) {
    static const char kSeparator[] = " -OR- ";
    constexpr int kSeparatorLength = 6;
    CString rest = text;
    do {
        int i = rest.Find(kSeparator);
        if (i < 0) i = rest.GetLength();
        out.Add(rest.Left(i));
        // For "there -OR- " the separator found at 5 ends at 11, the full length, so rest empties
        // and the loop ends with one element.
        rest = i + kSeparatorLength < rest.GetLength() ? rest.Mid(i + kSeparatorLength) : CString();
    } while (!rest.IsEmpty());
}

CRect DialogRectClearOfPoint(const CRect &dialog, CPoint point, int screenHeight) {
    CRect moved = dialog;
    if (!dialog.PtInRect(point)) return moved;
    const int height = dialog.Height();
    if (point.y > height) moved.OffsetRect(0, point.y - dialog.bottom - 20);
    else if (point.y + height < screenHeight) moved.OffsetRect(0, point.y - dialog.top + 30);
    return moved;
}

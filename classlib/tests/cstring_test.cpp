// CString and CStringArray: the byte-string operations the essay programs
// build on (finding, cutting, case, formatting, splitting at a separator).
#include <gtest/gtest.h>

#include "afxstr.h"

namespace {

// Splitting at a multi-byte separator with Find and Mid, the way the essay
// helper cuts an engine replacement into alternatives.
CStringArray splitAt(const CString &text, const char *separator) {
    // Empty text still yields one empty piece, because the loop body runs before the test. A
    // trailing separator adds no empty piece: for "a -OR- ", Find gives 1, "a" is added, and Mid(1
    // + 6) on the 7-byte string is empty, so the loop stops.
    CStringArray out;
    CString s = text;
    const int step = CString(separator).GetLength();
    do {
        int i = s.Find(separator);
        // With no separator left, the rest is taken whole, and Mid(length + step) lies past the
        // end and gives an empty string, which ends the loop.
        if (i < 0) i = s.GetLength();
        out.Add(s.Left(i));
        s = s.Mid(i + step);
    } while (!s.IsEmpty());
    return out;
}

TEST(CStringTest, FindCutAndClamp) {
    const CString s("abc -OR- def");
    EXPECT_EQ(s.Find(" -OR- "), 3);
    EXPECT_EQ(s.Find(" -OR- ", 4), -1);
    EXPECT_EQ(s.Find('d'), 9);
    EXPECT_EQ(s.Find('x'), -1);
    // A start index past the end finds nothing instead of failing.
    EXPECT_EQ(s.Find("abc", 100), -1);
    EXPECT_EQ(s.Mid(9), CString("def"));
    EXPECT_EQ(s.Mid(100), CString(""));        // past the end: empty
    EXPECT_EQ(s.Mid(9, 100), CString("def"));  // count clamped
    EXPECT_EQ(s.Left(100), s);
    EXPECT_EQ(s.Left(-1), CString(""));
    EXPECT_EQ(s.Right(3), CString("def"));
    // The dashes sit at 4 and 7 in "abc -OR- def"; the last one is found.
    EXPECT_EQ(s.ReverseFind('-'), 7);
}

TEST(CStringTest, CaseConversionTouchesOnlyAsciiLetters) {
    // The bytes above 0x7F must come through MakeUpper and MakeLower unchanged.
    CString s("Caf\xE9 \xE0 la mode, ages 6-12!");
    s.MakeUpper();
    EXPECT_EQ(s, CString("CAF\xE9 \xE0 LA MODE, AGES 6-12!"));
    s.MakeLower();
    EXPECT_EQ(s, CString("caf\xE9 \xE0 la mode, ages 6-12!"));
    // Adding 1 to the literal skips its dot, so the comparison is against "TXT".
    EXPECT_EQ(CString("Txt").CompareNoCase(".TXT" + 1), 0);
    EXPECT_LT(CString("a").Compare("b"), 0);
}

TEST(CStringTest, FormatReplaceAndTrim) {
    CString s;
    s.Format("Error %hd loading %s", short(-1), "grammar.g1");
    EXPECT_EQ(s, CString("Error -1 loading grammar.g1"));
    // 250 / 12 is 20.83..., which %.1f prints as 20.8.
    s.Format("%ld words, %.1f words/sentence", 250L, 250.0 / 12);
    EXPECT_EQ(s, CString("250 words, 20.8 words/sentence"));
    CString m("between %1 and %2.");
    EXPECT_EQ(m.Replace("%1", "0"), 1);
    m.Replace("%2", "1000");
    EXPECT_EQ(m, CString("between 0 and 1000."));
    CString t(" \t word \r\n");
    t.TrimLeft();
    t.TrimRight();
    EXPECT_EQ(t, CString("word"));
    EXPECT_EQ(CString("a\0b", 3).GetLength(), 3);  // bytes, not C strings
}

TEST(CStringTest, SplittingAtASeparatorTable) {
    struct Case {
        const char *text;
        std::vector<const char *> pieces;
    };
    // The last two cases show that only the exact separator splits: it needs its trailing space
    // and its capitals.
    const Case cases[] = {
        {"", {""}},
        {"a -OR- b", {"a", "b"}},
        {"a -OR- ", {"a"}},
        {" -OR- a", {"", "a"}},
        {"a -OR-  -OR- b", {"a", "", "b"}},
        {"a -OR-", {"a -OR-"}},
        {"a -or- b", {"a -or- b"}},
    };
    for (const Case &c : cases) {
        const CStringArray out = splitAt(c.text, " -OR- ");
        // ASSERT stops a case whose count is wrong before the loop indexes past the expected
        // pieces.
        ASSERT_EQ(out.GetSize(), int(c.pieces.size())) << c.text;
        for (int i = 0; i < out.GetSize(); ++i) EXPECT_EQ(out[i], CString(c.pieces[size_t(i)])) << c.text;
    }
}

TEST(CStringArrayTest, AddRemoveAndIndex) {
    CStringArray a;
    EXPECT_TRUE(a.IsEmpty());
    a.Add("one");
    a.Add("two");
    a.Add("three");
    EXPECT_EQ(a.GetSize(), 3);
    EXPECT_EQ(a.GetUpperBound(), 2);
    a.RemoveAt(1);
    EXPECT_EQ(a[1], CString("three"));
    a[0] = "zero";
    EXPECT_EQ(a.GetAt(0), CString("zero"));
    a.RemoveAll();
    EXPECT_EQ(a.GetCount(), 0);
}

}  // namespace

// The check dialog with the fake engine, which delivers exact records.
#include <QLabel>

#include "gramcheck/fake_engine.h"
#include "helper_fixture.h"

using gramcheck::fake::Record;
using gramcheck::fake::state;

namespace {

// The category fills bits 24 to 31 and the subcode the bits below: code(20) is 0x14000001, and
// code(8, 0x1234) is 0x08001234.
constexpr std::uint32_t code(unsigned category, unsigned sub = 1) { return (category << 24) | sub; }
// This is the record that carries the text statistics.
const std::uint32_t kStatistics = (std::uint32_t(GRAMMAR_CATEGORY_INFO) << 24) | GRAMMAR_INFO_STATISTICS;

class CheckDialog : public HelperFixture {
protected:
    // The fake engine's shared state is cleared before the fixture builds its windows, so records
    // and counters never carry over from an earlier test.
    void SetUp() override {
        gramcheck::fake::reset();
        HelperFixture::SetUp();
    }
    // Appends a record for the fake engine to deliver. Offset and length count characters of the
    // editor text, as the highlights below show.
    void queue(std::uint32_t c, int offset, int length, const char *description = "",
               const char *replacement = "") {
        state().records.push_back({c, offset, length, description, replacement});
    }
};

TEST_F(CheckDialog, ShowsTheProblemWithItsSpanHighlighted) {
    setEditorText(QStringLiteral("This are a test of the helper."));
    // Offset 5, length 3 is "are" in "This are a test". One replacement with no separator goes to
    // the single field.
    queue(code(20), 5, 3, "The verb may not agree with its subject.", "is");
    checkGrammar();
    ASSERT_NE(dlg(), nullptr);
    EXPECT_EQ(state().textsSet, std::vector<std::string>{"This are a test of the helper."});
    // Checking the whole document sets no start offset; one is set only when the text handed over
    // starts later in the document.
    EXPECT_TRUE(state().offsetsSet.empty());
    EXPECT_EQ(text(IDC_PROBLEM_CATEGORY), QStringLiteral("Possible subject-verb mismatch"));
    EXPECT_EQ(text(IDC_PROBLEM_DESCRIPTION), QStringLiteral("The verb may not agree with its subject."));
    EXPECT_EQ(text(IDC_PROBLEM_TEXT), QStringLiteral("are"));
    EXPECT_EQ(editorWidget()->textCursor().selectedText(), QStringLiteral("are"));
    EXPECT_EQ(text(IDC_SUGGESTION_TEXT), QStringLiteral("is"));
    EXPECT_TRUE(shown(IDC_SUGGESTION_TEXT));
    EXPECT_FALSE(shown(IDC_SUGGESTION_LIST));
    EXPECT_EQ(label(IDC_IGNORE), QStringLiteral("&Ignore"));
    EXPECT_EQ(label(IDC_CHANGE), QStringLiteral("Change"));
    // Undo stays disabled until a change has been made.
    EXPECT_FALSE(enabled(IDC_UNDO));
    dlgWidget()->grab().save(grabPath("check-single"));
}

// The dialog opens over the top-left of the editor, so a problem at the
// start of the text is covered: the dialog moves down below it. A problem
// it does not cover leaves it where it is.
TEST_F(CheckDialog, MovesClearOfACoveredHighlightOnly) {
    // A frame this size leaves room below the first line for the dialog to move down.
    frameWidget()->resize(700, 600);
    afx_testing::settle();
    QString essay = QStringLiteral("Start here.");
    for (int i = 0; i < 20; ++i) essay += QStringLiteral("\nline");
    setEditorText(essay);
    // "Start here." is 11 characters and each of the 20 "\nline" adds 5, so the text is 111 long.
    // far, at 107, is the start of the last "line".
    const int far = int(essay.size()) - 4;
    queue(code(13), 0, 5, "Vague.", "");
    queue(code(13), far, 4, "Vague.", "");
    checkGrammar();
    ASSERT_NE(dlg(), nullptr);
    CPoint point = frame->m_richEdit.PosFromChar(0);
    frame->m_richEdit.ClientToScreen(&point);
    CRect rect;
    dlg()->GetWindowRect(&rect);
    // The point's y is not greater than the dialog's height, so the dialog is moved down until its
    // top stands 30 pixels below the point.
    EXPECT_EQ(rect.top, point.y + 30);
    const CRect before = rect;
    CPoint farPoint = frame->m_richEdit.PosFromChar(UINT(far));
    frame->m_richEdit.ClientToScreen(&farPoint);
    click(IDC_IGNORE);
    dlg()->GetWindowRect(&rect);
    // This is only checked when the far word lies outside the dialog, which depends on the
    // screen's size.
    if (!before.PtInRect(farPoint)) EXPECT_EQ(rect, before);
}

TEST_F(CheckDialog, SecondCheckGrammarOnlyFocusesTheOpenDialog) {
    setEditorText(QStringLiteral("one two three"));
    queue(code(9), 0, 3);
    checkGrammar();
    CGrammarCheckDlg *first = dlg();
    ASSERT_NE(first, nullptr);
    checkGrammar();
    // It is the same dialog object, and the text still went to the engine just once.
    EXPECT_EQ(dlg(), first);
    EXPECT_EQ(state().textsSet.size(), 1u);
    // Counts visible top-level windows with the check dialog's title, so a second dialog created
    // and shown would be caught.
    int dialogs = 0;
    for (QWidget *w : QApplication::topLevelWidgets())
        if (w->isVisible() && w->windowTitle() == QStringLiteral("Quillmark the Corvane - Essay Helper"))
            ++dialogs;
    EXPECT_EQ(dialogs, 1);
}

TEST_F(CheckDialog, SelectionQuestionYesChecksOnlyTheSelectionAtItsTruePlace) {
    setEditorText(QStringLiteral("First sentence here. Second one is checked."));
    // Characters 21 to 43 are "Second one is checked.", 22 of them. The record at 28, length 3, is
    // "one" in whole-document positions.
    selectInEditor(21, 43);
    queue(code(14), 21 + 7, 3, "Wordy.", "");
    BoxSeen question;
    checkGrammar(QMessageBox::Yes, &question);
    EXPECT_EQ(question.caption, QStringLiteral("GramCheck"));
    EXPECT_EQ(question.text,
              QStringLiteral("Check only the selected text? (Click No to check the entire document.)"));
    EXPECT_EQ(question.icon, int(QMessageBox::Warning));
    EXPECT_EQ(state().textsSet, std::vector<std::string>{"Second one is checked."});
    // The selection goes over with its start, 21, so the engine's offsets match the document's and
    // the highlight lands on "one".
    EXPECT_EQ(state().offsetsSet, std::vector<std::int32_t>{21});
    EXPECT_EQ(editorWidget()->textCursor().selectedText(), QStringLiteral("one"));
}

TEST_F(CheckDialog, SelectionQuestionNoChecksTheWholeDocument) {
    setEditorText(QStringLiteral("Alpha beta gamma."));
    selectInEditor(6, 10);
    queue(code(9), 0, 5);
    // No checks the whole text despite the selection, with no start offset set.
    checkGrammar(QMessageBox::No);
    EXPECT_EQ(state().textsSet, std::vector<std::string>{"Alpha beta gamma."});
    EXPECT_TRUE(state().offsetsSet.empty());
}

TEST_F(CheckDialog, SelectionQuestionCancelMakesNoEngineCallAndCloses) {
    setEditorText(QStringLiteral("Alpha beta gamma."));
    selectInEditor(6, 10);
    queue(code(9), 0, 5);
    // Cancel ends the check before any text reaches the engine; the dialog is gone once posted
    // messages are handled.
    checkGrammar(QMessageBox::Cancel);
    afx_testing::settle();
    EXPECT_EQ(dlg(), nullptr);
    EXPECT_TRUE(state().textsSet.empty());
    EXPECT_EQ(state().runCalls, 0);
}

TEST_F(CheckDialog, EndOfTextClosesTheDialog) {
    setEditorText(QStringLiteral("Fine."));
    checkGrammar();
    // With no records the one search runs to the end, and the dialog closes once pending messages
    // are handled.
    afx_testing::settle();
    EXPECT_EQ(dlg(), nullptr);
    EXPECT_EQ(state().runCalls, 1);
}

struct SuggestionCase {
    const char *name;
    std::string replacement;
    QStringList listed;  // empty: the single field shows the whole text
};

class Suggestions : public CheckDialog, public ::testing::WithParamInterface<SuggestionCase> {};

TEST_P(Suggestions, ListOrSingleField) {
    const SuggestionCase &c = GetParam();
    setEditorText(QStringLiteral("The their problem."));
    queue(code(8), 4, 5, "Commonly confused.", c.replacement.c_str());
    checkGrammar();
    ASSERT_NE(dlg(), nullptr);
    if (c.listed.isEmpty()) {
        EXPECT_TRUE(shown(IDC_SUGGESTION_TEXT));
        EXPECT_FALSE(shown(IDC_SUGGESTION_LIST));
        EXPECT_EQ(text(IDC_SUGGESTION_TEXT), QString::fromStdString(c.replacement));
        EXPECT_EQ(list()->count(), 0);
    } else {
        EXPECT_TRUE(shown(IDC_SUGGESTION_LIST));
        EXPECT_FALSE(shown(IDC_SUGGESTION_TEXT));
        EXPECT_EQ(text(IDC_SUGGESTION_TEXT), QString());
        QStringList items;
        for (int i = 0; i < list()->count(); ++i) items << list()->item(i)->text();
        EXPECT_EQ(items, c.listed);
        // The first alternative starts selected, so Change without a choice takes it.
        EXPECT_EQ(list()->currentRow(), 0);
        dlgWidget()->grab().save(grabPath("check-list"));
    }
}

// An alternative of 40 characters still goes to the list; one of 41 sends the whole replacement to
// the single field.
const std::string k40(40, 'x');
const std::string k41(41, 'y');

// Empty and single replacements use the field. A separator at the very end gives one alternative,
// so the field shows "there -OR- " whole.
INSTANTIATE_TEST_SUITE_P(
    CheckDialog, Suggestions,
    ::testing::Values(SuggestionCase{"TwoShort", "there -OR- they're", {"there", "they're"}},
                      SuggestionCase{"Empty", "", {}}, SuggestionCase{"One", "there", {}},
                      SuggestionCase{"Forty", "there -OR- " + k40, {"there", QString::fromStdString(k40)}},
                      SuggestionCase{"FortyOne", "there -OR- " + k41, {}},
                      SuggestionCase{"TrailingSeparator", "there -OR- ", {}}),
    [](const ::testing::TestParamInfo<SuggestionCase> &info) { return std::string(info.param.name); });

struct CategoryCase {
    unsigned category;
    const char *name;
};

class CategoryNames : public CheckDialog, public ::testing::WithParamInterface<CategoryCase> {};

TEST_P(CategoryNames, ShownOnTheFirstLine) {
    setEditorText(QStringLiteral("Some words here."));
    queue(code(GetParam().category), 0, 4);
    checkGrammar();
    ASSERT_NE(dlg(), nullptr);
    EXPECT_EQ(text(IDC_PROBLEM_CATEGORY), QString::fromLatin1(GetParam().name));
}

// Categories 0 and 23 lie inside the table's 0 to 32 but show "Unknown category" with their number
// in hex. Categories 30 and 31 share one name. From 0x21 up the text is a plain "Unknown
// category".
INSTANTIATE_TEST_SUITE_P(
    CheckDialog, CategoryNames,
    ::testing::Values(CategoryCase{0, "Unknown category (0x00)"}, CategoryCase{23, "Unknown category (0x17)"},
                      CategoryCase{30, "Punctuation placement"}, CategoryCase{31, "Punctuation placement"},
                      CategoryCase{32, "Unbalanced punctuation"}, CategoryCase{0x21, "Unknown category"},
                      CategoryCase{0x80, "Unknown category"}, CategoryCase{0xFF, "Unknown category"}));

struct StatisticsCase {
    std::int32_t words, sentences, characters, syllables;
    const char *line;
};

class StatisticsLine : public CheckDialog, public ::testing::WithParamInterface<StatisticsCase> {};

TEST_P(StatisticsLine, ShownWhenTheSearchPassesIt) {
    const StatisticsCase &c = GetParam();
    state().words = c.words;
    state().sentences = c.sentences;
    state().characters = c.characters;
    state().syllables = c.syllables;
    setEditorText(QStringLiteral("Words and more words."));
    queue(code(13), 0, 5, "Vague.", "");
    // The first problem opens the dialog. The two records queued after it are met only by the
    // search that Ignore starts.
    checkGrammar();
    ASSERT_NE(dlg(), nullptr);
    queue(code(GRAMMAR_CATEGORY_INFO, 7), 0, 3);  // other information: nothing happens
    queue(kStatistics, 0, 5);
    // Ignore: the search passes the statistics record and reaches the end;
    // the line is on show until the posted close is handled.
    QTest::mouseClick(afx_testing::button(dlgWidget(), IDC_IGNORE), Qt::LeftButton);
    // The statistics stand in the description field while the problem text is empty.
    EXPECT_EQ(text(IDC_PROBLEM_DESCRIPTION), QString::fromLatin1(c.line));
    EXPECT_EQ(text(IDC_PROBLEM_TEXT), QString());
    // The caret rests at 5, the end of the 0-to-5 span, with nothing selected.
    EXPECT_EQ(editorWidget()->textCursor().position(), 5);
    EXPECT_FALSE(editorWidget()->textCursor().hasSelection());
    afx_testing::settle();
    EXPECT_EQ(dlg(), nullptr);
}

// 250 words over 12 sentences is 20.83, shown as 20.8; 1150 characters over 250 words is 4.6; 370
// syllables over 250 words is 1.48, shown as 1.5. All zeros give 0.0 for each ratio rather than
// failing.
INSTANTIATE_TEST_SUITE_P(
    CheckDialog, StatisticsLine,
    ::testing::Values(
        StatisticsCase{
            250, 12, 1150, 370,
            "250 words, 12 sentences, 20.8 words/sentence, 4.6 characters/word, 1.5 syllables/word"},
        StatisticsCase{0, 0, 0, 0,
                       "0 words, 0 sentences, 0.0 words/sentence, 0.0 characters/word, 0.0 syllables/word"}));

TEST_F(CheckDialog, ChangeWithTheListUsesTheSelectedItem) {
    setEditorText(QStringLiteral("I seen their car."));
    queue(code(8), 7, 5, "Confused.", "there -OR- they're");
    checkGrammar();
    // Row 1 is "they're". The engine is told of a substitution of the 5 characters at 7.
    list()->setCurrentRow(1);
    click(IDC_CHANGE);
    EXPECT_EQ(editorText(), QStringLiteral("I seen they're car."));
    ASSERT_EQ(state().substitutions.size(), 1u);
    EXPECT_EQ(state().substitutions[0].offset, 7);
    EXPECT_EQ(state().substitutions[0].length, 5);
    EXPECT_EQ(state().substitutions[0].newText, "they're");
}

TEST_F(CheckDialog, ChangeWithTheSingleFieldUsesItsTextAsEdited) {
    setEditorText(QStringLiteral("It was alot of fun."));
    queue(code(9), 7, 4, "Misused.", "a lot");
    checkGrammar();
    // Text typed into the single field is used as it stands at the time of the click.
    qobject_cast<QPlainTextEdit *>(control(IDC_SUGGESTION_TEXT))->setPlainText(QStringLiteral("lots"));
    click(IDC_CHANGE);
    EXPECT_EQ(editorText(), QStringLiteral("It was lots of fun."));
}

TEST_F(CheckDialog, ChangeWithAnEditedProblemTextUsesThatText) {
    setEditorText(QStringLiteral("I seen their car."));
    queue(code(8), 7, 5, "Confused.", "there -OR- they're");
    checkGrammar();
    // An edited problem text wins over the selected list item.
    problemField()->selectAll();
    QTest::keyClicks(problemField(), QStringLiteral("our"));
    click(IDC_CHANGE);
    EXPECT_EQ(editorText(), QStringLiteral("I seen our car."));
    ASSERT_EQ(state().substitutions.size(), 1u);
    EXPECT_EQ(state().substitutions[0].newText, "our");
}

TEST_F(CheckDialog, IgnoreAllTellsTheEngineTheWholeCodeAndSearchesOn) {
    setEditorText(QStringLiteral("I seen their car."));
    queue(code(8, 0x1234), 7, 5, "Confused.", "there");
    queue(code(13), 13, 3, "Vague.", "");
    checkGrammar();
    click(IDC_IGNORE_ALL);
    ASSERT_EQ(state().ignoreCalls.size(), 1u);
    // Ignore All hands the engine the full code, subcode 0x1234 included, with 1. The search then
    // goes on to "car" at 13.
    EXPECT_EQ(state().ignoreCalls[0], std::make_pair(code(8, 0x1234), 1));
    EXPECT_EQ(text(IDC_PROBLEM_TEXT), QStringLiteral("car"));
}

TEST_F(CheckDialog, DoubleClickOnAListItemReplacesAtOnce) {
    setEditorText(QStringLiteral("I seen their car."));
    queue(code(8), 7, 5, "Confused.", "there -OR- they're");
    checkGrammar();
    QListWidget *l = list();
    // This is the centre of item 0, "there".
    const QRect cell = l->visualItemRect(l->item(0));
    // A real double-click: press and release, then the second click.
    QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, cell.center());
    QTest::mouseDClick(l->viewport(), Qt::LeftButton, {}, cell.center());
    afx_testing::settle();
    EXPECT_EQ(editorText(), QStringLiteral("I seen there car."));
}

TEST_F(CheckDialog, ChangeReplacesTheProblemSpanEvenAfterTheSelectionMoved) {
    setEditorText(QStringLiteral("It was alot of fun."));
    queue(code(9), 7, 4, "Misused.", "a lot");
    checkGrammar();
    // Clicking into the editor and selecting 0 to 2 suspends the check. Resume with no edits keeps
    // the problem, so Change still replaces 7 to 11, not the new selection.
    activateEditor();
    selectInEditor(0, 2);
    activateDialog();
    click(IDC_IGNORE);  // Resume without edits
    click(IDC_CHANGE);
    EXPECT_EQ(editorText(), QStringLiteral("It was a lot of fun."));
}

// removedBefore is how many characters before the span the deletion also takes.
struct WideningCase {
    const char *name;
    QString before;  // the text before the span
    int removedBefore;
};

class DeletionWidening : public CheckDialog, public ::testing::WithParamInterface<WideningCase> {};

TEST_P(DeletionWidening, EmptiedProblemTextDeletesWithWhitespaceBefore) {
    const WideningCase &c = GetParam();
    setEditorText(c.before + QStringLiteral("very end"));
    const int offset = int(c.before.size());
    queue(code(13), offset, 4, "Vague.", "");
    checkGrammar();
    problemField()->selectAll();
    QTest::keyClick(problemField(), Qt::Key_Delete);
    afx_testing::settle();
    // An emptied problem text relabels Change as Delete.
    EXPECT_EQ(label(IDC_CHANGE), QStringLiteral("Delete"));
    click(IDC_CHANGE);
    // The span is widened back over the whitespace before it. For "a  " the offset 3 moves to 1
    // and the length 4 grows to 6, leaving "a end".
    const QString expected = c.before.left(offset - c.removedBefore) + QStringLiteral(" end");
    EXPECT_EQ(editorText(), expected);
    ASSERT_EQ(state().substitutions.size(), 1u);
    EXPECT_EQ(state().substitutions[0].offset, offset - c.removedBefore);
    EXPECT_EQ(state().substitutions[0].length, 4 + c.removedBefore);
    EXPECT_EQ(state().substitutions[0].newText, "");
}

// Widening stops at a non-blank (the "a") and at the start of the text, where both blanks of " \t"
// go. It also stops after 100 characters: of 120 blanks only 100 go, so the deletion starts at 50
// with length 104.
INSTANTIATE_TEST_SUITE_P(
    CheckDialog, DeletionWidening,
    ::testing::Values(WideningCase{"LetterStops", QStringLiteral("a  "), 2},
                      WideningCase{"AtMostAHundred", QString(30, 'b') + QString(120, ' '), 100},
                      WideningCase{"StartOfText", QStringLiteral(" \t"), 2},
                      WideningCase{"NoWhitespace", QStringLiteral("ab"), 0}),
    [](const ::testing::TestParamInfo<WideningCase> &info) { return std::string(info.param.name); });

TEST_F(CheckDialog, EmptySingleSuggestionDeletesWhileTheButtonReadsChange) {
    setEditorText(QStringLiteral("a  very end"));
    queue(code(13), 3, 4, "Vague.", "");
    checkGrammar();
    // An empty replacement deletes with the same widening, yet the label keeps reading Change.
    EXPECT_EQ(label(IDC_CHANGE), QStringLiteral("Change"));
    click(IDC_CHANGE);
    EXPECT_EQ(editorText(), QStringLiteral("a end"));
}

TEST_F(CheckDialog, TypingInTheProblemTextSwitchesToUndoEdit) {
    setEditorText(QStringLiteral("I seen their car."));
    queue(code(8), 7, 5, "Confused.", "there -OR- they're");
    checkGrammar();
    problemField()->setFocus();
    problemField()->moveCursor(QTextCursor::End);
    QTest::keyClick(problemField(), Qt::Key_S);
    afx_testing::settle();
    // One typed letter puts the dialog into edit mode: Ignore becomes Undo edit, and the list is
    // disabled until the edit is undone.
    EXPECT_EQ(label(IDC_IGNORE), QStringLiteral("Undo &edit"));
    EXPECT_FALSE(enabled(IDC_SUGGESTION_LIST));
    click(IDC_IGNORE);
    // Undo edit puts back the engine's wording, "their", and the usual Ignore label.
    EXPECT_EQ(text(IDC_PROBLEM_TEXT), QStringLiteral("their"));
    EXPECT_EQ(label(IDC_IGNORE), QStringLiteral("&Ignore"));
    EXPECT_TRUE(enabled(IDC_SUGGESTION_LIST));
    EXPECT_TRUE(shown(IDC_SUGGESTION_LIST));
}

TEST_F(CheckDialog, UndoRestoresTheOldTextAndKeepsTheModifyFlag) {
    setEditorText(QStringLiteral("It was alot of fun."));
    queue(code(9), 7, 4, "Misused.", "a lot");
    queue(code(13), 16, 3, "Vague.", "");
    checkGrammar();
    click(IDC_CHANGE);
    EXPECT_EQ(editorText(), QStringLiteral("It was a lot of fun."));
    EXPECT_TRUE(enabled(IDC_UNDO));
    // The modify flag is cleared by hand so the undo can show that it stays cleared.
    frame->m_richEdit.SetModify(FALSE);
    // This record is for the search that follows the undo.
    queue(code(9), 7, 4, "Misused.", "a lot");
    click(IDC_UNDO);
    EXPECT_EQ(editorText(), QStringLiteral("It was alot of fun."));
    EXPECT_FALSE(frame->m_richEdit.GetModify());
    EXPECT_FALSE(enabled(IDC_UNDO));
    // The fake engine's copy of the text is back to the old wording too.
    EXPECT_EQ(state().text, "It was alot of fun.");
}

TEST_F(CheckDialog, ClickingIntoTheEditorSuspendsAndResumeWithoutEditsShowsTheSameProblem) {
    setEditorText(QStringLiteral("I seen their car."));
    queue(code(8), 7, 5, "Confused.", "there -OR- they're");
    checkGrammar();
    activateEditor();
    ASSERT_TRUE(suspendedOnScreen());
    EXPECT_EQ(label(IDC_IGNORE), QStringLiteral("&Resume"));
    // While the check is suspended, Change, Undo, both problem fields and the list are disabled;
    // Ignore All, Learn More and Options stay usable.
    for (int id : {IDC_CHANGE, IDC_UNDO, IDC_PROBLEM_TEXT, IDC_SUGGESTION_LIST, IDC_SUGGESTION_TEXT})
        EXPECT_FALSE(enabled(id)) << id;
    EXPECT_TRUE(enabled(IDC_IGNORE_ALL));
    EXPECT_TRUE(enabled(IDC_LEARN_MORE));
    EXPECT_TRUE(enabled(IDC_OPTIONS));
    dlgWidget()->grab().save(grabPath("check-suspended"));
    const int runsBefore = state().runCalls;
    activateDialog();
    EXPECT_TRUE(suspendedOnScreen());  // activation alone does not resume
    click(IDC_IGNORE);
    EXPECT_FALSE(suspendedOnScreen());
    // Resuming with no edits runs no new search and shows the same problem.
    EXPECT_EQ(state().runCalls, runsBefore);
    EXPECT_EQ(label(IDC_IGNORE), QStringLiteral("&Ignore"));
    EXPECT_EQ(text(IDC_PROBLEM_TEXT), QStringLiteral("their"));
    EXPECT_TRUE(shown(IDC_SUGGESTION_LIST));
    EXPECT_TRUE(enabled(IDC_SUGGESTION_LIST));
}

TEST_F(CheckDialog, ResumeAfterAProblemTextEditReturnsToUndoEdit) {
    setEditorText(QStringLiteral("I seen their car."));
    queue(code(8), 7, 5, "Confused.", "there");
    checkGrammar();
    problemField()->moveCursor(QTextCursor::End);
    QTest::keyClick(problemField(), Qt::Key_S);
    activateEditor();
    ASSERT_TRUE(suspendedOnScreen());
    activateDialog();
    click(IDC_IGNORE);
    // The pending edit of the problem text survives the suspension.
    EXPECT_EQ(label(IDC_IGNORE), QStringLiteral("Undo &edit"));
}

struct ResumeCase {
    const char *name;
    int caret;         // where the user types
    int expectedBase;  // where the engine's new text starts
};

class ResumeAfterEdits : public CheckDialog, public ::testing::WithParamInterface<ResumeCase> {};

TEST_P(ResumeAfterEdits, TextIsHandedOverFromTheWhitespaceBeforeTheCaretWord) {
    const ResumeCase &c = GetParam();
    setEditorText(QStringLiteral("First words here and more."));
    queue(code(13), 12, 4, "Vague.", "");
    checkGrammar();
    const bool modifiedBefore = frame->m_richEdit.GetModify();
    activateEditor();
    ASSERT_TRUE(suspendedOnScreen());
    selectInEditor(c.caret, c.caret);
    QTest::keyClick(editorWidget(), Qt::Key_X);
    const QString typed = editorText();
    activateDialog();
    // This record lies one past the new base, so the search after resuming finds a problem.
    queue(code(13), c.expectedBase + 1, 2, "Vague.", "");
    click(IDC_IGNORE);
    ASSERT_EQ(state().textsSet.size(), 2u);
    EXPECT_EQ(QString::fromStdString(state().textsSet[1]), typed.mid(c.expectedBase));
    EXPECT_EQ(state().offsetsSet.back(), c.expectedBase);
    EXPECT_FALSE(suspendedOnScreen());
    // Handing the text over again leaves the editor's modify flag as it was.
    EXPECT_EQ(frame->m_richEdit.GetModify(), modifiedBefore);
}

// In "First words here and more." an x typed at 14, inside "here", hands the text over from 11,
// the blank before that word. Typed at 2, in the first word, the text starts at 0.
INSTANTIATE_TEST_SUITE_P(CheckDialog, ResumeAfterEdits,
                         ::testing::Values(ResumeCase{"MiddleOfAWord", 14, 11},
                                           ResumeCase{"FirstWord", 2, 0}),
                         [](const ::testing::TestParamInfo<ResumeCase> &info) {
                             return std::string(info.param.name);
                         });

TEST_F(CheckDialog, IgnoreAllWhileSuspendedResumesAndSearchesOn) {
    setEditorText(QStringLiteral("I seen their car."));
    queue(code(8, 4), 7, 5, "Confused.", "there");
    queue(code(13), 13, 3, "Vague.", "");
    checkGrammar();
    activateEditor();
    ASSERT_TRUE(suspendedOnScreen());
    activateDialog();
    // Ignore All both resumes the check and ignores the whole code 0x08000004, then moves on to
    // "car".
    click(IDC_IGNORE_ALL);
    ASSERT_EQ(state().ignoreCalls.size(), 1u);
    EXPECT_EQ(state().ignoreCalls[0], std::make_pair(code(8, 4), 1));
    EXPECT_FALSE(suspendedOnScreen());
    EXPECT_EQ(label(IDC_IGNORE), QStringLiteral("&Ignore"));
    // Change is enabled again now that a problem is shown.
    EXPECT_TRUE(enabled(IDC_CHANGE));
    EXPECT_EQ(text(IDC_PROBLEM_TEXT), QStringLiteral("car"));
}

TEST_F(CheckDialog, EscapeClosesTheDialogAlsoWhileSuspended) {
    setEditorText(QStringLiteral("I seen their car."));
    queue(code(8), 7, 5, "Confused.", "there");
    checkGrammar();
    activateEditor();
    ASSERT_TRUE(suspendedOnScreen());
    activateDialog();
    QTest::keyClick(dlgWidget(), Qt::Key_Escape);
    afx_testing::settle();
    EXPECT_EQ(dlg(), nullptr);
}

TEST_F(CheckDialog, EnterNeverHidesTheDialog) {
    setEditorText(QStringLiteral("I seen their car."));
    queue(code(8), 7, 5, "Confused.", "there");
    checkGrammar();
    QWidget *label = control(IDC_PROBLEM_CATEGORY);
    // The label is made focusable so that Return goes to a control that is not a button.
    label->setFocusPolicy(Qt::StrongFocus);
    label->setFocus();
    QTest::keyClick(label, Qt::Key_Return);
    afx_testing::settle();
    ASSERT_NE(dlg(), nullptr);
    EXPECT_TRUE(dlgWidget()->isVisible());
    // The document is unchanged: Return does not act as Change.
    EXPECT_EQ(editorText(), QStringLiteral("I seen their car."));
}

TEST_F(CheckDialog, EnterOnTheSuggestionListTakesTheSelectedItem) {
    setEditorText(QStringLiteral("I seen their car."));
    queue(code(8), 7, 5, "Confused.", "there -OR- they're");
    checkGrammar();
    list()->setFocus();
    list()->setCurrentRow(1);
    // Return on the list acts as a double-click on its current item.
    QTest::keyClick(list(), Qt::Key_Return);
    afx_testing::settle();
    EXPECT_EQ(editorText(), QStringLiteral("I seen they're car."));
}

struct OddTextCase {
    const char *name;
    QString text;
};

class OddTexts : public CheckDialog, public ::testing::WithParamInterface<OddTextCase> {};

// Texts the engine sees byte for byte as the editor holds them: one byte
// per character, so a problem's offset highlights the right characters.
TEST_P(OddTexts, EngineGetsOneBytePerCharacterAndHighlightsLandRight) {
    // The problem is the final "alot", 4 characters before the end in QString units.
    const QString essay = GetParam().text + QStringLiteral(" alot");
    setEditorText(essay);
    const int at = int(essay.size()) - 4;
    queue(code(9), at, 4, "Misused.", "a lot");
    checkGrammar();
    ASSERT_EQ(state().textsSet.size(), 1u);
    // The engine gets one byte per UTF-16 unit: the emoji, two units, counts two bytes, and the
    // 60000-character text goes over whole.
    EXPECT_EQ(state().textsSet[0].size(), size_t(essay.size()));
    ASSERT_NE(dlg(), nullptr);
    EXPECT_EQ(text(IDC_PROBLEM_TEXT), QStringLiteral("alot"));
    click(IDC_CHANGE);
    EXPECT_EQ(editorText(), GetParam().text + QStringLiteral(" a lot"));
}

INSTANTIATE_TEST_SUITE_P(
    CheckDialog, OddTexts,
    ::testing::Values(OddTextCase{"Latin1", QStringLiteral("Caf\u00e9 na\u00efve \u20ac5")},
                      OddTextCase{"OutsideTheCodePage", QStringLiteral("\u65e5\u672c \u0416 \U0001F600")},
                      OddTextCase{"ControlBytes", QStringLiteral("a\x01\x02\tb")},
                      OddTextCase{"Long", QString(60000, 'w')}),
    [](const ::testing::TestParamInfo<OddTextCase> &info) { return std::string(info.param.name); });

// The options dialog belongs to the check dialog that opened it: when it
// closes, the activation goes back there, so a click into the editor
// afterwards suspends the check, and Escape still closes the dialog.
TEST_F(CheckDialog, OptionsBelongToTheCheckDialogAndTheCheckSuspendsAfterwards) {
    setEditorText(QStringLiteral("We met on monday. It was fun."));
    queue(code(21), 10, 6, "Capitalize.", "Monday");
    checkGrammar();
    ASSERT_NE(dlg(), nullptr);
    activateDialog();
    QWidget *owner = nullptr;
    afx_testing::ModalScript script;
    script.on(afx_testing::isWindowTitled(QStringLiteral("Quillmark the Corvane - Essay Helper settings")),
              [&](QWidget *w) {
                  // This is the window the settings dialog belongs to.
                  owner = w->parentWidget() ? w->parentWidget()->window() : nullptr;
                  QTest::keyClick(w, Qt::Key_Escape);
              });
    click(IDC_OPTIONS);
    EXPECT_TRUE(script.done());
    // The settings dialog is owned by the check dialog's window, not by the frame.
    EXPECT_EQ(owner, dlgWidget());
    // Activation comes back to the check dialog within two seconds of the settings dialog closing.
    EXPECT_TRUE(afx_testing::waitFor([&] { return QApplication::activeWindow() == dlgWidget(); }, 2000));
    activateEditor();
    EXPECT_TRUE(suspendedOnScreen());
    EXPECT_EQ(label(IDC_IGNORE), QStringLiteral("&Resume"));
    EXPECT_FALSE(enabled(IDC_CHANGE));
    activateDialog();
    QTest::keyClick(dlgWidget(), Qt::Key_Escape);
    afx_testing::settle();
    EXPECT_EQ(dlg(), nullptr);
}

// However the document comes to change while a problem stays on show (the
// check not suspended), Change, a double-click and Undo never write at the
// problem's old place: the text is read again from the word at the caret.
TEST_F(CheckDialog, AnEditSinceTheProblemWasShownIsNeverOverwritten) {
    for (const char *action : {"change", "double-click", "undo"}) {
        SCOPED_TRACE(action);
        gramcheck::fake::reset();
        // Each round starts from a fresh engine state and closes the previous round's dialog
        // through its Cancel command.
        if (dlg()) dlg()->OnCommand(IDCANCEL, BN_CLICKED);
        afx_testing::settle();
        const bool undo = std::string(action) == "undo";
        setEditorText(QStringLiteral("We met on monday. It was fun."));
        // The undo round gets one alternative and a second record, since Undo needs a Change made
        // first; the other rounds get a list.
        queue(code(21), 10, 6, "Capitalize.", undo ? "Monday" : "Monday -OR- Mondays");
        if (undo) queue(code(13), 18, 2, "Vague.", "");
        checkGrammar();
        ASSERT_NE(dlg(), nullptr);
        if (undo) click(IDC_CHANGE);
        const QString before = editorText();
        const size_t substitutions = state().substitutions.size();
        QTextCursor start(editorWidget()->document());
        // Ten characters go in at the start without the dialog being suspended, which moves the
        // problem at 10 to 20.
        start.insertText(QStringLiteral("Yesterday "));
        editorWidget()->setTextCursor(start);  // the caret after the typed word
        queue(code(13), 20, 3, "Vague.", "");
        if (std::string(action) == "change") {
            click(IDC_CHANGE);
        } else if (undo) {
            click(IDC_UNDO);
        } else {
            QListWidget *l = list();
            const QRect cell = l->visualItemRect(l->item(0));
            QTest::mouseClick(l->viewport(), Qt::LeftButton, {}, cell.center());
            QTest::mouseDClick(l->viewport(), Qt::LeftButton, {}, cell.center());
            afx_testing::settle();
        }
        // Nothing is written at 10 to 16; the document only gains the typed word.
        EXPECT_EQ(editorText(), QStringLiteral("Yesterday ") + before);
        if (!undo) EXPECT_EQ(state().substitutions.size(), substitutions);
        // No undo reaches the engine in any round, the Undo round included.
        EXPECT_TRUE(state().undone.empty());
        ASSERT_FALSE(state().textsSet.empty());
        EXPECT_EQ(QString::fromStdString(state().textsSet.back()),
                  (QStringLiteral("Yesterday ") + before).mid(9));
        // The text is read again from 9, the blank before "We", the word at the caret at 10.
        EXPECT_EQ(state().offsetsSet.back(), 9);
    }
}

// Characters the engine's code page lacks (Cyrillic, Japanese, emoji) go to
// the engine as a letter, inside their word, never as a '?' that would end a
// sentence; the problem text shows them, and a replacement the user types
// with them puts them into the document as typed.
TEST_F(CheckDialog, CharactersOutsideTheCodePageStayWordsAndStayInTheDocument) {
    const QString essay = QStringLiteral("\U0001F600 and \u0416\u0443\u043a end");
    setEditorText(essay);
    // The emoji takes two UTF-16 units and " and " takes five, so the Cyrillic word starts at 7.
    const int at = int(essay.indexOf(QChar(0x0416)));
    queue(code(13), at, 3, "Vague.", "beetle");
    checkGrammar();
    ASSERT_EQ(state().textsSet.size(), 1u);
    // Each UTF-16 unit outside the code page becomes one byte inside its word: two for the emoji,
    // three for the Cyrillic word.
    EXPECT_EQ(state().textsSet[0], std::string("\xDE\xDE and \xDE\xDE\xDE end"));
    ASSERT_NE(dlg(), nullptr);
    EXPECT_EQ(problemField()->toPlainText(), QStringLiteral("\u0416\u0443\u043a"));
    problemField()->selectAll();
    problemField()->insertPlainText(QStringLiteral("\u65e5\u672c"));  // typed through an input method
    click(IDC_CHANGE);
    // The document takes the typed characters themselves; only the engine's copy gets single bytes
    // in their place.
    EXPECT_EQ(editorText(), QStringLiteral("\U0001F600 and \u65e5\u672c end"));
    ASSERT_EQ(state().substitutions.size(), 1u);
    // The engine hears of the substitution with one byte per typed character, two here.
    EXPECT_EQ(state().substitutions[0].newText, std::string("\xDE\xDE"));
    EXPECT_EQ(state().text, std::string("\xDE\xDE and \xDE\xDE end"));
}

// "Sugg&estions:" underlines its mnemonic as the buttons do; Alt+E moves the
// focus to the suggestions after it.
TEST_F(CheckDialog, TheSuggestionsLabelShowsItsMnemonic) {
    setEditorText(QStringLiteral("I seen their car."));
    queue(code(8), 7, 5, "Confused.", "there -OR- they're");
    checkGrammar();
    ASSERT_NE(dlg(), nullptr);
    auto *suggestions = qobject_cast<QLabel *>(control(IDC_SUGGESTIONS_LABEL));
    ASSERT_NE(suggestions, nullptr);
    EXPECT_EQ(suggestions->text(), QStringLiteral("Sugg&estions:"));
    // The buddy is the list, the control that follows the label in the template.
    EXPECT_EQ(suggestions->buddy(), list());
    EXPECT_EQ(text(IDC_SUGGESTIONS_LABEL), QStringLiteral("Sugg&estions:"));
    dlgWidget()->grab().save(grabPath("check-mnemonics"));
}

TEST_F(CheckDialog, ClosingTheFrameDestroysTheDialogFirst) {
    setEditorText(QStringLiteral("I seen their car."));
    queue(code(8), 7, 5, "Confused.", "there");
    checkGrammar();
    ASSERT_NE(dlg(), nullptr);
    chooseMenu(QStringLiteral("&File"), QStringLiteral("E&xit"));
    // Exit destroys the frame and clears m_pMainWnd; the session is closed only by ExitInstance.
    EXPECT_EQ(app.m_pMainWnd, nullptr);
    EXPECT_EQ(state().closes, 0);  // the session outlives the frame
    app.ExitInstance();
    EXPECT_EQ(state().closes, 1);
}

}  // namespace

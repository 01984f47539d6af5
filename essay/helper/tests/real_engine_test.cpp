// essaycoach on the real engine and its installed data files.
#include "essay/foreign_data_folder.h"
#include "helper_fixture.h"

namespace {

class RealEngine : public HelperFixture {};

TEST_F(RealEngine, ChecksAnEssayShowsAProblemAndReachesTheEnd) {
    setEditorText(QStringLiteral("This are a bad sentence. The the dog runs."));
    checkGrammar();
    ASSERT_NE(dlg(), nullptr) << "the engine reported no problem";
    EXPECT_FALSE(text(IDC_PROBLEM_CATEGORY).isEmpty());
    EXPECT_FALSE(text(IDC_PROBLEM_DESCRIPTION).isEmpty());
    EXPECT_EQ(text(IDC_PROBLEM_TEXT), editorWidget()->textCursor().selectedText());
    dlgWidget()->grab().save(grabPath("check-real"));
    for (int i = 0; i < 50 && dlg(); ++i) {
        click(IDC_IGNORE);
        afx_testing::settle();
    }
    EXPECT_EQ(dlg(), nullptr);
}

TEST_F(RealEngine, ChangeAndUndoKeepEditorAndEngineInStep) {
    setEditorText(QStringLiteral("He go to school. The the dog runs."));
    checkGrammar();
    ASSERT_NE(dlg(), nullptr);
    const QString before = editorText();
    problemField()->selectAll();
    QTest::keyClicks(problemField(), QStringLiteral("XYZ"));
    click(IDC_CHANGE);
    if (!dlg()) GTEST_SKIP() << "the pass ended after the change";
    EXPECT_NE(editorText(), before);
    ASSERT_TRUE(enabled(IDC_UNDO));
    click(IDC_UNDO);
    EXPECT_EQ(editorText(), before);
}

TEST_F(RealEngine, IgnoreAllOfACategoryHoldsForALaterCheck) {
    setEditorText(QStringLiteral("The the dog runs. A cat cat sleeps."));
    checkGrammar();
    ASSERT_NE(dlg(), nullptr);
    const QString category = text(IDC_PROBLEM_CATEGORY);
    const QString first = text(IDC_PROBLEM_TEXT);
    click(IDC_IGNORE_ALL);
    if (dlg()) dlg()->OnCommand(IDCANCEL, BN_CLICKED);
    afx_testing::settle();
    selectInEditor(0, 0);
    checkGrammar();
    if (dlg()) EXPECT_FALSE(text(IDC_PROBLEM_CATEGORY) == category && text(IDC_PROBLEM_TEXT) == first);
}

// Resume after an edit hands the engine the text from the whitespace before
// the word at the caret: that text continues a sentence, so its first word
// is no sentence start to capitalise.
TEST_F(RealEngine, ResumeAfterAnEditInMidSentenceReportsNoFalseCapital) {
    const QString essay = QStringLiteral("We met on monday and we stayed longer than we planned.");
    setEditorText(essay);
    checkGrammar();
    ASSERT_NE(dlg(), nullptr);
    ASSERT_EQ(text(IDC_PROBLEM_TEXT), QStringLiteral("monday"));
    activateEditor();
    ASSERT_TRUE(suspendedOnScreen());
    const int inStayed = int(essay.indexOf(QStringLiteral("stayed"))) + 2;
    selectInEditor(inStayed, inStayed);
    QTest::keyClick(editorWidget(), Qt::Key_X);
    QTest::keyClick(editorWidget(), Qt::Key_Backspace);
    ASSERT_EQ(editorText(), essay);
    activateDialog();
    click(IDC_IGNORE);  // Resume
    afx_testing::settle();
    if (dlg()) {
        EXPECT_NE(text(IDC_PROBLEM_TEXT), QStringLiteral("stayed"))
            << text(IDC_PROBLEM_CATEGORY).toStdString();
        EXPECT_NE(text(IDC_PROBLEM_CATEGORY), QStringLiteral("Capitalization error"));
    }
}

// An emoji at the start of a sentence is no full stop before its next word.
TEST_F(RealEngine, AnEmojiEndsNoSentence) {
    setEditorText(QStringLiteral("We laughed \U0001F600 and the dog ran off. Monday was fun."));
    checkGrammar();
    for (int i = 0; i < 20 && dlg(); ++i) {
        EXPECT_NE(text(IDC_PROBLEM_CATEGORY), QStringLiteral("Capitalization error"))
            << text(IDC_PROBLEM_TEXT).toStdString();
        click(IDC_IGNORE);
        afx_testing::settle();
    }
}

// Both essay programs name the data files by their bare names and get the
// installed ones, beside libgramcheck.so, whatever the current folder holds
// (the essay analyzer's tests check the same): the helper starts without an
// error box and finds the problem.
class RealEngineStartedElsewhere : public HelperFixture {
protected:
    void SetUp() override {
        ASSERT_TRUE(elsewhere.entered);
        afx_testing::ModalScript script;
        script.answerMessageBox(QMessageBox::Ok, &startUpBox.caption, &startUpBox.text);
        HelperFixture::SetUp();
    }
    ForeignDataFolder elsewhere;
    BoxSeen startUpBox;
};

TEST_F(RealEngineStartedElsewhere, DataFilesComeFromTheInstallFolderWhateverTheCurrentFolder) {
    EXPECT_EQ(startUpBox.text, QString());
    setEditorText(QStringLiteral("The the dog runs."));
    checkGrammar();
    ASSERT_NE(dlg(), nullptr) << "the engine reported no problem";
    EXPECT_EQ(text(IDC_PROBLEM_TEXT), editorWidget()->textCursor().selectedText());
}

}  // namespace

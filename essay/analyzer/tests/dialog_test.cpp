// The essay analyzer's dialog with the fake engine: its three states, the
// grading through the real buttons, and the engine session's life.
#include <QMenu>
#include <QTextBlock>
#include <QTextLayout>

#include "analyzer_fixture.h"
#include "fake_grading_engine.h"
#include "grading.h"

namespace {

using afx_testing::ModalScript;

class AnalyzerDialogTest : public AnalyzerFixture {
protected:
    // The engine's state is reset before the base fixture creates the dialog, so no counts or
    // settings from an earlier test reach it.
    void SetUp() override {
        resetEngine();
        AnalyzerFixture::SetUp();
    }
};

// OK and the working fields (compared words, upper-cased text, ratio, syllables) are hidden in all
// three states; the tests still read the working fields by id.
const int kAlwaysHidden[] = {IDOK, IDC_WORD_A, IDC_WORD_B, IDC_WORK_TEXT, IDC_REPETITION, IDC_SYLLABLES};

TEST_F(AnalyzerDialogTest, WelcomeShowsOnlyTheDirectionsBeginAndTheEmptyVerdict) {
    EXPECT_EQ(window()->windowTitle(), QStringLiteral("Quillmark the Corvane Essay Analyzer"));
    EXPECT_EQ(window()->font().family(), QStringLiteral("Comic Sans MS"));
    EXPECT_TRUE(window()->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_TRUE(shown(IDC_PROMPT));
    EXPECT_TRUE(shown(IDC_BEGIN));
    EXPECT_TRUE(shown(IDC_VERDICT));
    EXPECT_EQ(fieldText(IDC_VERDICT), QString());
    EXPECT_EQ(AfxStringFromQt(fieldText(IDC_PROMPT)), CString(analyzer_texts::DirectionsText));
    for (int id :
         {IDC_RESPONSE, IDC_RESPONSE_LABEL, IDC_GRADE, IDC_SCORE_LABEL, IDC_SCORE, IDC_SAVE_AND_QUIT})
        EXPECT_FALSE(shown(id)) << id;
    for (int id : kAlwaysHidden) EXPECT_FALSE(shown(id)) << id;
    EXPECT_EQ(window()->focusWidget(), control(IDC_BEGIN));
    // The saved grab is for viewing only; nothing here compares it.
    window()->grab().save(grabPath("welcome"));
}

TEST_F(AnalyzerDialogTest, BeginShowsTheQuestionAndTheResponseBox) {
    click(IDC_BEGIN);
    EXPECT_EQ(AfxStringFromQt(fieldText(IDC_PROMPT)), CString(analyzer_texts::EssayQuestion));
    for (int id : {IDC_PROMPT, IDC_RESPONSE, IDC_RESPONSE_LABEL, IDC_GRADE}) EXPECT_TRUE(shown(id)) << id;
    for (int id : {IDC_BEGIN, IDC_SCORE_LABEL, IDC_SCORE, IDC_VERDICT, IDC_SAVE_AND_QUIT})
        EXPECT_FALSE(shown(id)) << id;
    for (int id : kAlwaysHidden) EXPECT_FALSE(shown(id)) << id;
    EXPECT_EQ(window()->focusWidget(), control(IDC_RESPONSE));
    EXPECT_EQ(dlg->m_strKeywords, CString(analyzer_texts::EssayKeywords));
    QTest::keyClicks(control(IDC_RESPONSE), "Children grow.");
    QTest::keyClick(control(IDC_RESPONSE), Qt::Key_Return);  // a new line, not the hidden Quit
    EXPECT_TRUE(window()->isVisible());
    window()->grab().save(grabPath("answering"));
}

struct GradeCase {
    const char *name;
    QString response;
    int syllables;  // reported by the engine
    int score;
    const char *verdict;
    // The exact text the result box must show.
    QString box;
    // Whether the word tests pass, so that one engine session opens and closes.
    bool engine;
    // The expected ratio; rows that fail as repetitive, short or too long expect 1 whatever their
    // words, while rows that fail on keywords keep the counted value, such as 20/150.
    float repetition;
};

TEST_F(AnalyzerDialogTest, GradingTable) {
    const QString formA = QString::fromLatin1(analyzer_texts::RubricBoxText(1, false));
    const QString formB = QString::fromLatin1(analyzer_texts::RubricBoxText(1, true));
    const QString tooLong = QString::fromLatin1(analyzer_texts::TooLongText);
    auto box = [](int score) { return QString::fromLatin1(analyzer_texts::RubricBoxText(score)); };
    // Ratio exactly 8: 8 words ten times and 4 words five times.
    QStringList exact8;
    // Here n = 100 and pairs = 8·100 + 4·25 = 900, so (900 − 100)/100 = 8, which is not above the
    // maximum; age as the first word also meets the keyword test.
    for (int w = 0; w < 8; ++w)
        for (int i = 0; i < 10; ++i)
            exact8 << (w == 0 ? QStringLiteral("age") : QStringLiteral("w%1").arg(w));
    for (int w = 0; w < 4; ++w)
        for (int i = 0; i < 5; ++i) exact8 << QStringLiteral("v%1").arg(w);
    // The first 80 words, plus w8 ten times and v0 and v1 five times each: n = 100, pairs = 9·100
    // + 2·25 = 950, and 850 > 800 fails.
    QStringList above8 = exact8.mid(0, 80);
    for (int i = 0; i < 10; ++i) above8 << QStringLiteral("w8");
    for (int i = 0; i < 10; ++i) above8 << QStringLiteral("v%1").arg(i / 5);
    // 300 words of one kind fail both the ratio (299) and the length, and the ratio's text must
    // win.
    const QString longRepetitive = QStringLiteral("age ").repeated(300);

    // For essayWords(n) only the six ages repeat, so pairs = 36 + (n − 6) and the ratio is 30/n,
    // for example 0.3 at 100 words. Keywords match in any letter case, but a word keeps its
    // punctuation after splitting, so "age," is no hit. Three ages and three ages over 150 fillers
    // give n = 156 and pairs = 150 + 9 + 9, hence 12/156. A negative syllable count lands in the
    // lowest band.
    const GradeCase cases[] = {
        {"empty", QString(), 0, 1, "Fail", formA, false, 1.0f},
        {"blanks only", QStringLiteral("   \r\n  "), 0, 1, "Fail", formA, false, 1.0f},
        {"99 words", essayWords(99), 0, 1, "Fail", formA, false, 1.0f},
        {"100 words", essayWords(100), 200, 3, "Marginal Pass", box(3), true, 0.3f},
        {"220 words", essayWords(220), 200, 3, "Marginal Pass", box(3), true, 30.0f / 220},
        {"221 words", essayWords(221), 0, 1, "Fail", tooLong, false, 1.0f},
        {"ratio before length", longRepetitive, 0, 1, "Fail", formA, false, 1.0f},
        {"ratio exactly 8", exact8.join(' '), 200, 3, "Marginal Pass", box(3), true, 8.0f},
        {"ratio above 8", above8.join(' '), 0, 1, "Fail", formA, false, 1.0f},
        {"5 keyword hits", essayWords(150, 5), 0, 1, "Fail", formB, false, 20.0f / 150},
        {"keywords in any case", essayWords(150, 0) + " Age AGES egoCentric Social feelings CHILDREN", 200, 3,
         "Marginal Pass", box(3), true, 0.0f},
        {"punctuation is no hit", essayWords(150, 0) + " age, ages. social; feelings! children? behavior:", 0,
         1, "Fail", formB, false, 0.0f},
        {"a keyword three times", essayWords(150, 0) + " age age age ages ages ages", 200, 3, "Marginal Pass",
         box(3), true, 12.0f / 156},
        {"179 syllables", essayWords(120), 179, 2, "Marginal Fail", box(2), true, 30.0f / 120},
        {"180 syllables", essayWords(120), 180, 3, "Marginal Pass", box(3), true, 30.0f / 120},
        {"249 syllables", essayWords(120), 249, 3, "Marginal Pass", box(3), true, 30.0f / 120},
        {"250 syllables", essayWords(120), 250, 4, "Pass", box(4), true, 30.0f / 120},
        {"negative syllables", essayWords(120), -7, 2, "Marginal Fail", box(2), true, 30.0f / 120},
    };
    for (const GradeCase &c : cases) {
        SCOPED_TRACE(c.name);
        // Each row starts from a fresh engine state, so the open and close counts below belong to
        // that row alone.
        resetEngine();
        gramcheck::fake::state().syllables = c.syllables;
        // A value of -1 shows that the result box's callback never ran.
        int opensDuringBox = -1, closesDuringBox = -1;
        BoxSeen patience, result;
        // The counts are read while the result box is still open.
        grade(c.response, &patience, &result, [&](QWidget *) {
            opensDuringBox = gramcheck::fake::state().opens;
            closesDuringBox = gramcheck::fake::state().closes;
        });
        // The patience box comes before the result on every row, even on rows stopped by the word
        // tests.
        EXPECT_EQ(patience.caption, QStringLiteral("COMPUTER AI MESSAGE"));
        EXPECT_EQ(patience.icon, int(QMessageBox::Warning));
        EXPECT_TRUE(patience.text.startsWith(QStringLiteral("PLEASE BE PATIENT")));
        EXPECT_EQ(result.caption, QStringLiteral("Analysis of Essay"));
        EXPECT_EQ(result.icon, int(QMessageBox::Information));
        EXPECT_EQ(result.text, c.box);

        EXPECT_EQ(dlg->m_nScore, c.score);
        EXPECT_EQ(dlg->m_strVerdict, CString(c.verdict));
        // A tolerance, since the dialog holds the ratio as a float.
        EXPECT_NEAR(dlg->m_fRepetition, c.repetition, 1e-6);
        EXPECT_EQ(fieldText(IDC_SCORE), QString::number(c.score));
        EXPECT_EQ(fieldText(IDC_VERDICT), QString::fromLatin1(c.verdict));
        // The session opens only past the word tests, once, and closes
        // after the result box.
        EXPECT_EQ(gramcheck::fake::state().opens, c.engine ? 1 : 0);
        EXPECT_EQ(gramcheck::fake::state().closes, c.engine ? 1 : 0);
        if (c.engine) {
            EXPECT_EQ(opensDuringBox, 1);
            EXPECT_EQ(closesDuringBox, 0);
            EXPECT_EQ(dlg->m_nSyllables, c.syllables);
            // The engine was given exactly the dialog's work text.
            EXPECT_EQ(CString(gramcheck::fake::state().text.c_str()), dlg->m_strWorkText);
            // Only the endings of the file names are checked, so the data folder may lie anywhere.
            EXPECT_TRUE(QString::fromStdString(gramcheck::fake::state().p1File).endsWith("pos1.p1"));
            EXPECT_TRUE(QString::fromStdString(gramcheck::fake::state().m1File).endsWith("pos.m1"));
            EXPECT_TRUE(
                !gramcheck::fake::state().patternFiles.empty() &&
                QString::fromStdString(gramcheck::fake::state().patternFiles.back()).endsWith("grammar.g1"));
            EXPECT_EQ(gramcheck::fake::state().runCalls, 4);  // three records, then the end
        } else {
            // Rows stopped by the word tests leave the syllable count at 0.
            EXPECT_EQ(dlg->m_nSyllables, 0);
        }
    }
}

TEST_F(AnalyzerDialogTest, GradedShowsScoreVerdictBeginAndSave) {
    // 260 syllables fall in the top band: score 4, Pass.
    gramcheck::fake::state().syllables = 260;
    grade(essayWords(120), nullptr, nullptr, [](QWidget *box) { box->grab().save(grabPath("result")); });
    for (int id : {IDC_SCORE_LABEL, IDC_SCORE, IDC_VERDICT, IDC_BEGIN, IDC_SAVE_AND_QUIT})
        EXPECT_TRUE(shown(id)) << id;
    for (int id : {IDC_PROMPT, IDC_RESPONSE, IDC_RESPONSE_LABEL, IDC_GRADE}) EXPECT_FALSE(shown(id)) << id;
    for (int id : kAlwaysHidden) EXPECT_FALSE(shown(id)) << id;
    EXPECT_EQ(fieldText(IDC_VERDICT), QStringLiteral("Pass"));
    window()->grab().save(grabPath("graded"));

    // The working values: the upper-cased response and the last comparison.
    EXPECT_EQ(dlg->m_strWorkText, CString(essayWords(120).toUpper().toLatin1().constData()));
    // Every word but age occurs once, so the last comparison pairs the final word, upper-cased,
    // with itself.
    EXPECT_EQ(dlg->m_strWordA, CString("WORD119"));
    EXPECT_EQ(dlg->m_strWordB, CString("WORD119"));
    EXPECT_EQ(fieldText(IDC_WORD_A), QStringLiteral("WORD119"));
    EXPECT_EQ(fieldText(IDC_SYLLABLES), QStringLiteral("260"));
    // (36 + 114 − 120)/120 = 0.25 for 120 words with six ages.
    EXPECT_EQ(fieldText(IDC_REPETITION), QStringLiteral("0.25"));

    // A second Begin clears everything and keeps Save and Quit.
    click(IDC_BEGIN);
    EXPECT_EQ(fieldText(IDC_RESPONSE), QString());
    EXPECT_EQ(dlg->m_nScore, 0);
    EXPECT_EQ(dlg->m_nSyllables, 0);
    EXPECT_EQ(dlg->m_strVerdict, CString());
    EXPECT_EQ(dlg->m_strWordA, CString());
    // An exact float comparison suffices, since the cleared ratio is 0.
    EXPECT_FLOAT_EQ(dlg->m_fRepetition, 0.0f);
    EXPECT_EQ(AfxStringFromQt(fieldText(IDC_PROMPT)), CString(analyzer_texts::EssayQuestion));
    // Save and Quit stays shown, unlike after the first Begin, while the verdict is hidden again.
    EXPECT_TRUE(shown(IDC_SAVE_AND_QUIT));
    EXPECT_TRUE(shown(IDC_GRADE));
    EXPECT_FALSE(shown(IDC_VERDICT));
}

// The first row of ink of a control's text, in dialog coordinates.
int firstInkRow(const QImage &image, const QRect &area) {
    // Rows run top to bottom and each row left to right; the first pixel with a gray value below
    // 128 counts as ink.
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            if (qGray(image.pixel(x, y)) < 128) return y;
    return -1;
}

// The score digit stands level with its "Score" label.
TEST_F(AnalyzerDialogTest, TheScoreDigitStandsLevelWithItsLabel) {
    gramcheck::fake::state().syllables = 260;
    grade(essayWords(120));
    const QImage image = window()->grab().toImage();
    const int label = firstInkRow(image, control(IDC_SCORE_LABEL)->geometry());
    const int digit = firstInkRow(image, control(IDC_SCORE)->geometry());
    // A blank control stops the test here instead of comparing -1.
    ASSERT_GE(label, 0);
    ASSERT_GE(digit, 0);
    // "Score" starts with a capital, "4" with a digit of nearly its height.
    EXPECT_LE(std::abs(digit - label), 1) << "label " << label << ", digit " << digit;
}

// The response box breaks lines between words only: a word longer than the
// line stays one line (breaking a pasted megabyte without a blank into
// thousands of lines froze the window; bench_analyzer prints the time).
TEST_F(AnalyzerDialogTest, TheResponseBoxNeverBreaksInsideAWord) {
    click(IDC_BEGIN);
    auto *box = qobject_cast<QPlainTextEdit *>(control(IDC_RESPONSE));
    // 12 characters of short words, then one word of 5000 characters.
    box->setPlainText(QStringLiteral("short words ") + QString(5000, QChar('x')));
    window()->grab();  // lays the text out
    const QTextLayout *layout = box->document()->firstBlock().layout();
    ASSERT_NE(layout, nullptr);
    EXPECT_EQ(layout->lineCount(), 2);  // "short words ", then the long word whole
    // The text reads back whole, with no characters added or lost to line breaks.
    EXPECT_EQ(fieldText(IDC_RESPONSE).size(), 12 + 5000);
}

TEST_F(AnalyzerDialogTest, UnusualResponsesGradeWithoutHarm) {
    // Each row stops at the word tests: the first two have far fewer than 100 words and get the
    // first score-1 text, and 100,000 words with a ratio of 30/100000 get the too-long text.
    const struct {
        const char *name;
        QString response;
        QString box;
    } cases[] = {
        {"control and undefined characters",
         QStringLiteral("a\u0001b \u0000 \ufffd \U0001F600 \u0081 tab\there"),
         QString::fromLatin1(analyzer_texts::RubricBoxText(1, false))},
        {"one very long word", QStringLiteral("x").repeated(100000),
         QString::fromLatin1(analyzer_texts::RubricBoxText(1, false))},
        {"100,000 words", essayWords(100000), QString::fromLatin1(analyzer_texts::TooLongText)},
    };
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        resetEngine();
        BoxSeen result;
        grade(c.response, nullptr, &result);
        EXPECT_EQ(result.text, c.box);
        EXPECT_EQ(dlg->m_nScore, 1);
        EXPECT_EQ(gramcheck::fake::state().opens, 0);
        // The work text keeps the response's length, whatever its characters.
        EXPECT_EQ(dlg->m_strWorkText.GetLength(), AfxStringFromQt(c.response).GetLength());
    }
}

// Without its data files the engine counts nothing: the user is told, no
// score is given and the response stays as it was, ready for another try.
TEST_F(AnalyzerDialogTest, MissingGrammarDataIsReportedAndNothingIsGraded) {
    const struct {
        const char *name;
        bool openFails;
        std::int16_t loadStatus;
    } cases[] = {
        {"lexicon missing", true, 0}, {"grammar.g1 missing", false, -1}, {"grammar.g1 damaged", false, -3}};
    for (const auto &c : cases) {
        SCOPED_TRACE(c.name);
        resetEngine();
        gramcheck::fake::state().openFails = c.openFails;
        gramcheck::fake::state().loadStatus["grammar.g1"] = c.loadStatus;
        click(IDC_BEGIN);
        typeResponse(essayWords(120));
        BoxSeen error;
        ModalScript script;
        // The patience box is answered first; the second box is the error, whose caption, text and
        // icon are kept.
        script.answerMessageBox(QMessageBox::Ok)
            .answerMessageBox(QMessageBox::Ok, &error.caption, &error.text, &error.icon);
        click(IDC_GRADE);
        EXPECT_TRUE(script.done());
        EXPECT_TRUE(error.text.startsWith(QStringLiteral("The grammar data is missing")))
            << error.text.toStdString();
        EXPECT_EQ(error.icon, int(QMessageBox::Warning));
        // No pass is run after a failed open or load.
        EXPECT_EQ(gramcheck::fake::state().runCalls, 0);
        // Every session counted as opened is counted as closed again.
        EXPECT_EQ(gramcheck::fake::state().opens, gramcheck::fake::state().closes);
        EXPECT_EQ(dlg->m_nScore, 0);
        EXPECT_EQ(dlg->m_strVerdict, CString());
        for (int id : {IDC_PROMPT, IDC_RESPONSE, IDC_RESPONSE_LABEL, IDC_GRADE}) EXPECT_TRUE(shown(id)) << id;
        for (int id : {IDC_SCORE_LABEL, IDC_SCORE, IDC_VERDICT, IDC_BEGIN, IDC_SAVE_AND_QUIT})
            EXPECT_FALSE(shown(id)) << id;
        EXPECT_EQ(fieldText(IDC_RESPONSE), essayWords(120));
    }
}

// Tab visits only visible controls, in template order, and wraps from Grade back to the response.
TEST_F(AnalyzerDialogTest, TabFollowsTheTemplateOrderOverVisibleControls) {
    click(IDC_BEGIN);
    QWidget *response = control(IDC_RESPONSE);
    ASSERT_EQ(window()->focusWidget(), response);
    QTest::keyClick(response, Qt::Key_Tab);
    EXPECT_EQ(window()->focusWidget(), control(IDC_PROMPT));
    QTest::keyClick(control(IDC_PROMPT), Qt::Key_Tab);
    EXPECT_EQ(window()->focusWidget(), control(IDC_GRADE));  // Save and Quit is hidden
    QTest::keyClick(control(IDC_GRADE), Qt::Key_Tab);
    EXPECT_EQ(window()->focusWidget(), response);
}

TEST_F(AnalyzerDialogTest, AnEngineThatNeverEndsItsPassIsCutOffByTheGuard) {
    // With neverDone the run never reports its end, so only the dialog's call limit ends the pass.
    gramcheck::fake::state().neverDone = true;
    // 190 syllables give score 3, which shows the statistics are still read after the cut-off.
    gramcheck::fake::state().syllables = 190;
    grade(essayWords(120));
    EXPECT_EQ(gramcheck::fake::state().runCalls, CEssayAnalyzerDlg::kMaxRunCalls);
    EXPECT_EQ(dlg->m_nScore, 3);
    // The session is still closed once after the cut-off.
    EXPECT_EQ(gramcheck::fake::state().closes, 1);
}

TEST_F(AnalyzerDialogTest, AboutBoxFromTheWindowMenu) {
    QString aboutTitle, aboutLine;
    ModalScript script;
    // The About window is recognised by its title; its name line is read, a grab is saved and
    // Escape closes it.
    script.on(afx_testing::isWindowTitled("About Quillmark the Corvane Essay Analyzer"), [&](QWidget *about) {
        aboutTitle = about->windowTitle();
        for (QLabel *label : about->findChildren<QLabel *>())
            if (label->text().startsWith("Quillmark")) aboutLine = label->text();
        about->grab().save(grabPath("about"));
        QTest::keyClick(about, Qt::Key_Escape);
    });
    // The window's context menu at (20, 20) must offer exactly one entry, which is then chosen.
    const QStringList offered = afx_testing::chooseLastFromContextMenu(window(), QPoint(20, 20));
    EXPECT_TRUE(script.done());
    // The menu text runs the name's words together, unlike the About line.
    EXPECT_EQ(offered, QStringList{QStringLiteral("&About QuillmarktheCorvane...")});
    EXPECT_EQ(aboutLine, QStringLiteral("Quillmark the Corvane Essay Analyzer"));
    // Closing the About box leaves the main window open.
    EXPECT_TRUE(window()->isVisible());
}

}  // namespace

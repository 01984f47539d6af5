// Save and Quit: the file's bytes, the ".txt" rule, the overwrite questions,
// Cancel, a failed write and the range message; and the whole program run
// through its main routine.
#include <QClipboard>
#include <QFileDialog>
#include <QGuiApplication>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <csignal>
#include <sys/resource.h>
#include <unistd.h>

#include "analyzer_fixture.h"
#include "fake_grading_engine.h"

namespace {

using afx_testing::ModalScript;

// A missing file reads as "<missing>", so a failed comparison shows that text rather than an empty
// array.
QByteArray readAll(const QString &path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<missing>");
}

// ASSERT_TRUE here returns only from this helper. The calling test goes on, and its later checks
// on the file then fail.
void writeFile(const QString &path, const QByteArray &bytes) {
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(bytes);
}

// Chooses path in the Save As dialog.
ModalScript::Action choose(const QString &path) {
    // Accept is invoked directly on the dialog, so the chosen name takes effect before the
    // callback returns.
    return [path](QWidget *w) {
        auto *fd = static_cast<QFileDialog *>(w);
        fd->selectFile(path);
        QMetaObject::invokeMethod(fd, "accept", Qt::DirectConnection);
    };
}

// Each fixture owns a temporary folder, which is removed with the fixture. Every file a test saves
// goes there.
class SaveTest : public AnalyzerFixture {
protected:
    void SetUp() override {
        // The engine is reset before the fixture's own SetUp, so the dialog starts against three
        // problem records and 200 syllables.
        resetEngine();
        AnalyzerFixture::SetUp();
        ASSERT_TRUE(folder.isValid());
    }
    // A graded two-line response (score 1).
    void gradeTwoLines() {
        // Two lines are fewer than 100 words, so the word tests end the grading at score 1. Save
        // and Quit is shown only once a grading has run.
        grade(QStringLiteral("line one\nline two"));
        ASSERT_TRUE(shown(IDC_SAVE_AND_QUIT));
    }
    // The file is the question, a blank line, the response, a blank line and then the rubric's
    // file copy for score. Each LF of the response is written as CRLF, so "line one\nline two"
    // becomes "line one\r\nline two".
    QByteArray expectedBytes(int score) const {
        return QByteArray(analyzer_texts::EssayQuestion) + "\n\nline one\r\nline two\n\n" +
               QByteArray(analyzer_texts::RubricFileText(score));
    }
    QTemporaryDir folder;
};

// Checks how Save As is set up: save mode, Qt's own dialog rather than the native one, overwrite
// confirmation left on, and *.TXT as the only filter. A name without a suffix gets ".txt".
TEST_F(SaveTest, TheFileHoldsQuestionResponseAndDescription) {
    gradeTwoLines();
    QStringList filters;
    ModalScript script;
    script.on(afx_testing::isFileDialog(), [&](QWidget *w) {
        auto *fd = static_cast<QFileDialog *>(w);
        filters = fd->nameFilters();
        EXPECT_EQ(fd->acceptMode(), QFileDialog::AcceptSave);
        EXPECT_TRUE(fd->testOption(QFileDialog::DontUseNativeDialog));
        EXPECT_FALSE(fd->testOption(QFileDialog::DontConfirmOverwrite));
        fd->grab().save(grabPath("saveas"));
        choose(folder.filePath("essay"))(w);
    });
    click(IDC_SAVE_AND_QUIT);
    EXPECT_TRUE(script.done());
    EXPECT_EQ(filters, QStringList{QStringLiteral("*.TXT")});
    EXPECT_EQ(readAll(folder.filePath("essay.txt")), expectedBytes(1));
    EXPECT_FALSE(window()->isVisible());  // the dialog ended with OK
}

// TearDown and SetUp give each case a new dialog, but the same folder, because SetUp does not
// recreate the member. Five files at the end show that no case wrote over another. ".txt" in any
// letter case is kept as it is. ".text" or a trailing dot is not ".txt", so ".txt" is appended
// after it.
TEST_F(SaveTest, TxtIsAppendedUnlessTheNameEndsInItInAnyCase) {
    const struct {
        const char *chosen;
        const char *written;
    } cases[] = {{"plain", "plain.txt"},
                 {"upper.TXT", "upper.TXT"},
                 {"mixed.tXt", "mixed.tXt"},
                 {"other.text", "other.text.txt"},
                 {"dot.", "dot..txt"}};
    for (const auto &c : cases) {
        TearDown();
        SetUp();
        gradeTwoLines();
        ModalScript script;
        script.on(afx_testing::isFileDialog(), choose(folder.filePath(c.chosen)));
        click(IDC_SAVE_AND_QUIT);
        EXPECT_EQ(readAll(folder.filePath(c.written)), expectedBytes(1)) << c.chosen;
    }
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files).size(), 5);
}

TEST_F(SaveTest, ScoreZeroSavesTheScoreOneText) {
    click(IDC_BEGIN);
    typeResponse(QStringLiteral("line one\nline two"));
    // Save is hidden before the first grading; the handler still saves
    // score 0 with the score-1 text.
    ModalScript script;
    script.on(afx_testing::isFileDialog(), choose(folder.filePath("zero")));
    // Calling the handler directly reaches it even though the button is hidden. RubricFileText
    // treats score 0 like score 1.
    dlg->OnCommand(IDC_SAVE_AND_QUIT, BN_CLICKED);
    EXPECT_EQ(readAll(folder.filePath("zero.txt")), expectedBytes(1));
}

// Cancel still ends the main dialog, and the folder stays empty.
TEST_F(SaveTest, CancelWritesNothingAndEnds) {
    gradeTwoLines();
    ModalScript script;
    script.on(afx_testing::isFileDialog(), [](QWidget *w) { static_cast<QFileDialog *>(w)->reject(); });
    click(IDC_SAVE_AND_QUIT);
    EXPECT_TRUE(script.done());
    EXPECT_TRUE(QDir(folder.path()).entryList(QDir::Files).isEmpty());
    EXPECT_FALSE(window()->isVisible());
}

// The program's own question for a name that ".txt" was appended to works
// as the Save As dialog's own: No is the default (Enter keeps the file), and
// No returns to the dialog in the same folder with the same name.
TEST_F(SaveTest, AnAppendedNameThatExistsIsAskedAboutAsTheDialogAsks) {
    // old.txt exists but the chosen name "old" does not. The Save As dialog's own check therefore
    // passes, and only the program's question, asked after ".txt" is appended, can catch the
    // clash.
    writeFile(folder.filePath("old.txt"), "old contents");
    gradeTwoLines();
    QString question;
    QString againFolder, againName;
    ModalScript script;
    // The steps run in order: the first choice, the question answered No with Enter, the Save As
    // dialog shown again, the same name chosen, and Yes to the second question.
    script.on(afx_testing::isFileDialog(), choose(folder.filePath("old")))
        .on(afx_testing::isMessageBox(),
            [&](QWidget *w) {
                auto *box = static_cast<QMessageBox *>(w);
                question = box->text();
                EXPECT_EQ(static_cast<QAbstractButton *>(box->defaultButton()), box->button(QMessageBox::No));
                QTest::keyClick(box, Qt::Key_Return);  // Enter: the default, No
            })
        // No: back to the Save As dialog, where the user was.
        .on(afx_testing::isFileDialog(),
            [&](QWidget *w) {
                auto *fd = static_cast<QFileDialog *>(w);
                againFolder = fd->directory().absolutePath();
                againName = fd->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"))->text();
                choose(folder.filePath("old"))(w);
            })
        .answerMessageBox(QMessageBox::Yes);
    click(IDC_SAVE_AND_QUIT);
    EXPECT_TRUE(script.done());
    // The question names the full path with ".txt". The reopened dialog shows the name as the user
    // typed it, without the suffix.
    EXPECT_TRUE(question.contains(folder.filePath("old.txt")));
    EXPECT_TRUE(question.contains(QStringLiteral("already exists")));
    EXPECT_EQ(againFolder, QDir(folder.path()).absolutePath());
    EXPECT_EQ(againName, QStringLiteral("old"));
    EXPECT_EQ(readAll(folder.filePath("old.txt")), expectedBytes(1));
}

// A response pasted from another program with NUL characters in it: the box
// shows it without them, and grading and saving take all of what it shows.
TEST_F(SaveTest, PastedNulCharactersAreDroppedAndTheWholeResponseIsKept) {
    click(IDC_BEGIN);
    QGuiApplication::clipboard()->setText(QStringLiteral("first part") + QChar(0) +
                                          QStringLiteral(" second part"));
    // The text arrives through a real Ctrl+V in the box, so the NUL is removed on the paste path.
    auto *box = qobject_cast<QPlainTextEdit *>(control(IDC_RESPONSE));
    box->setFocus();
    QTest::keyClick(box, Qt::Key_V, Qt::ControlModifier);
    EXPECT_EQ(box->toPlainText(), QStringLiteral("first part second part"));
    afx_testing::ModalScript grading;
    // The grading shows two message boxes, and each is answered OK.
    grading.answerMessageBox(QMessageBox::Ok).answerMessageBox(QMessageBox::Ok);
    click(IDC_GRADE);
    EXPECT_TRUE(grading.done());
    // The work text is the upper-case form of the whole shown response. It keeps both parts and
    // the blank that followed the NUL.
    EXPECT_EQ(dlg->m_strWorkText, CString("FIRST PART SECOND PART"));
    ModalScript script;
    script.on(afx_testing::isFileDialog(), choose(folder.filePath("pasted")));
    click(IDC_SAVE_AND_QUIT);
    // There is no CR in the expected bytes because this response has no line break.
    EXPECT_EQ(readAll(folder.filePath("pasted.txt")), QByteArray(analyzer_texts::EssayQuestion) +
                                                          "\n\nfirst part second part\n\n" +
                                                          QByteArray(analyzer_texts::RubricFileText(1)));
}

// A folder that takes no new files says so, not that the file was not found.
TEST_F(SaveTest, AFolderThatTakesNoFilesReportsTheRefusal) {
    // /proc takes no new files, so creating /proc/essay.txt fails. The message reports the
    // refusal, and the dialog stays open for another try.
    gradeTwoLines();
    BoxSeen error;
    ModalScript script;
    script.on(afx_testing::isFileDialog(), choose(QStringLiteral("/proc/essay")))
        .answerMessageBox(QMessageBox::Ok, &error.caption, &error.text);
    click(IDC_SAVE_AND_QUIT);
    EXPECT_TRUE(script.done());
    EXPECT_EQ(error.text, QStringLiteral("Access to /proc/essay.txt was denied."));
    EXPECT_TRUE(window()->isVisible());
}

// The chosen name already ends in ".txt", so the Save As dialog asks its own overwrite question.
// No returns to the dialog, and Cancel there leaves kept.txt as it was.
TEST_F(SaveTest, TheSaveAsDialogAsksBeforeReplacingTheChosenName) {
    writeFile(folder.filePath("kept.txt"), "old contents");
    gradeTwoLines();
    ModalScript script;
    script.on(afx_testing::isFileDialog(), choose(folder.filePath("kept.txt")))
        .answerMessageBox(QMessageBox::No)
        .on(afx_testing::isFileDialog(), [](QWidget *w) { static_cast<QFileDialog *>(w)->reject(); });
    click(IDC_SAVE_AND_QUIT);
    EXPECT_TRUE(script.done());
    EXPECT_EQ(readAll(folder.filePath("kept.txt")), QByteArray("old contents"));
}

// A write that fails keeps the earlier file whole and shows the file error,
// captioned with the program's file name; the dialog stays open.
void expectFailedWriteKeepsOldFile(SaveTest *test, CEssayAnalyzerDlg *dlg, QWidget *window,
                                   const QString &path, const std::function<void()> &arrange,
                                   const std::function<void()> &restore) {
    // The steps are: choose path, answer Yes to replace it, then answer OK on the error box while
    // recording its caption, text and icon.
    BoxSeen error;
    ModalScript script;
    script.on(afx_testing::isFileDialog(), choose(path))
        .answerMessageBox(QMessageBox::Yes)  // replace the old file
        .answerMessageBox(QMessageBox::Ok, &error.caption, &error.text, &error.icon);
    // arrange runs just before the click and restore just after it. The limit or permission
    // therefore covers only this save.
    arrange();
    QTest::mouseClick(afx_testing::button(window, IDC_SAVE_AND_QUIT), Qt::LeftButton);
    restore();
    EXPECT_TRUE(script.done());
    EXPECT_EQ(readAll(path), QByteArray("old contents"));
    // The caption is the file name of the test program that is running.
    EXPECT_EQ(error.caption, QStringLiteral("analyzer_dialog_tests"));
    EXPECT_TRUE(error.text.contains(path)) << error.text.toStdString();
    EXPECT_TRUE(window->isVisible());
    // Save and Quit stays shown, so the user can try again.
    EXPECT_TRUE(afx_testing::control(window, IDC_SAVE_AND_QUIT)->isVisible());
    (void)test;
    (void)dlg;
}

// Writing past the file size limit raises SIGXFSZ, which ends the process by default. Ignoring the
// signal makes the write fail with an error instead. The expected bytes, question included, are
// longer than 100 bytes.
TEST_F(SaveTest, AWriteThatRunsOutOfRoomKeepsTheOldFile) {
    const QString path = folder.filePath("full.txt");
    writeFile(path, "old contents");
    gradeTwoLines();
    rlimit saved{};
    getrlimit(RLIMIT_FSIZE, &saved);
    auto previous = std::signal(SIGXFSZ, SIG_IGN);
    expectFailedWriteKeepsOldFile(
        this, dlg.get(), window(), path,
        [&] {
            rlimit small = saved;
            small.rlim_cur = 100;  // bytes: the new file does not fit
            // An ASSERT here returns only from the lambda. Reading the limit back confirms it took
            // hold before the click.
            ASSERT_EQ(setrlimit(RLIMIT_FSIZE, &small), 0);
            rlimit now{};
            getrlimit(RLIMIT_FSIZE, &now);
            ASSERT_EQ(now.rlim_cur, 100u);
        },
        [&] {
            // Puts back the earlier limit and signal disposition, so later tests can write
            // normally.
            setrlimit(RLIMIT_FSIZE, &saved);
            std::signal(SIGXFSZ, previous);
        });
}

TEST_F(SaveTest, AReadOnlyFolderKeepsTheOldFile) {
    // The superuser is not bound by file permissions, so the write would succeed.
    if (geteuid() == 0) GTEST_SKIP() << "permissions do not bind the superuser";
    const QString path = folder.filePath("locked.txt");
    writeFile(path, "old contents");
    gradeTwoLines();
    // A folder without write permission lets no file be created or replaced in it. restore gives
    // write permission back so QTemporaryDir can remove the folder.
    expectFailedWriteKeepsOldFile(
        this, dlg.get(), window(), path,
        [&] { QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::ExeOwner); },
        [&] {
            QFile::setPermissions(folder.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        });
}

// 1500 syllables falls in the band of 250 and up, so the score is 4. The range message comes once
// before the Save As dialog and once after the file is written. OK on the main dialog then cannot
// end it, but the close box can.
TEST_F(SaveTest, SyllablesAboveAThousandBringTheRangeMessageAndKeepTheDialogOpen) {
    gramcheck::fake::state().syllables = 1500;
    grade(essayWords(120));
    EXPECT_EQ(dlg->m_nScore, 4);
    BoxSeen first, second;
    ModalScript script;
    script.answerMessageBox(QMessageBox::Ok, &first.caption, &first.text)
        .on(afx_testing::isFileDialog(), choose(folder.filePath("long")))
        .answerMessageBox(QMessageBox::Ok, &second.caption, &second.text);
    click(IDC_SAVE_AND_QUIT);
    EXPECT_TRUE(script.done());
    EXPECT_EQ(first.text, QStringLiteral("Please enter an integer between 0 and 1000."));
    EXPECT_EQ(second.text, first.text);
    EXPECT_TRUE(QFile::exists(folder.filePath("long.txt")));  // saved all the same
    EXPECT_TRUE(window()->isVisible());                       // OK could not end it
    window()->close();                                        // the close box still ends it
    EXPECT_FALSE(window()->isVisible());
}

// AfxWinMain runs the whole program, and the script acts on each window as it appears, matched by
// title. 130 words with the fake engine's 200 syllables give score 3, so the saved file ends with
// that score's file text.
TEST(ProgramTest, RunsFromItsMainRoutineToTheSavedFile) {
    resetEngine();
    gramcheck::fake::state().syllables = 200;
    QTemporaryDir folder;
    CEssayAnalyzerApp app;
    ModalScript script;
    script
        .on(afx_testing::isWindowTitled("Quillmark the Corvane Essay Analyzer"),
            [](QWidget *w) {
                QTest::mouseClick(afx_testing::button(w, IDC_BEGIN), Qt::LeftButton);
                qobject_cast<QPlainTextEdit *>(afx_testing::control(w, IDC_RESPONSE))
                    ->setPlainText(essayWords(130));
                QTest::mouseClick(afx_testing::button(w, IDC_GRADE), Qt::LeftButton);
            })
        .answerMessageBox(QMessageBox::Ok)
        .answerMessageBox(QMessageBox::Ok)
        .on(afx_testing::isWindowTitled("Quillmark the Corvane Essay Analyzer"),
            [](QWidget *w) { QTest::mouseClick(afx_testing::button(w, IDC_SAVE_AND_QUIT), Qt::LeftButton); })
        .on(afx_testing::isFileDialog(), choose(folder.filePath("run")));
    char name[] = "essayscore";
    char *argv[] = {name, nullptr};
    EXPECT_EQ(AfxWinMain(1, argv), 0);
    EXPECT_TRUE(script.done());
    const QByteArray saved = readAll(folder.filePath("run.txt"));
    EXPECT_TRUE(saved.endsWith(analyzer_texts::RubricFileText(3)));
    // Once the run ends, the application has no main window left.
    EXPECT_EQ(app.m_pMainWnd, nullptr);
    afx_testing::settle();
}

// Escape after Begin ends the program with status 0. No grading ran, so the fake engine records no
// opens.
TEST(ProgramTest, TheCloseBoxEndsWithoutSaving) {
    resetEngine();
    CEssayAnalyzerApp app;
    ModalScript script;
    script.on(afx_testing::isWindowTitled("Quillmark the Corvane Essay Analyzer"), [](QWidget *w) {
        QTest::mouseClick(afx_testing::button(w, IDC_BEGIN), Qt::LeftButton);
        QTest::keyClick(w, Qt::Key_Escape);
    });
    char name[] = "essayscore";
    char *argv[] = {name, nullptr};
    EXPECT_EQ(AfxWinMain(1, argv), 0);
    EXPECT_TRUE(script.done());
    EXPECT_EQ(gramcheck::fake::state().opens, 0);
    afx_testing::settle();
}

}  // namespace

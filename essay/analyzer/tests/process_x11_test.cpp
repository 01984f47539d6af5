// essayscore as its own process under a real X server (run through
// tools/with-x11.sh), worked and ended the user's ways; each way must end
// with exit status 0. A paste with an empty clipboard (Ctrl+V, and a middle
// click with no selection anywhere) keeps the typed response.
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include "x11test/desktop_test.h"

namespace {

const QString kAnalyzer = QStringLiteral("Quillmark the Corvane Essay Analyzer");

using AnalyzerProcess = x11test::DesktopTest;

TEST_F(AnalyzerProcess, EscapeEndsIt) {
    x11test::ProgramUser &user = start(ESSAYSCORE_PROGRAM);
    ASSERT_TRUE(user.focus(kAnalyzer));
    ASSERT_TRUE(user.keys("Escape"));
    EXPECT_TRUE(user.ends_with(0));
}

TEST_F(AnalyzerProcess, CloseBoxEndsIt) {
    x11test::ProgramUser &user = start(ESSAYSCORE_PROGRAM);
    ASSERT_TRUE(user.close(kAnalyzer));
    EXPECT_TRUE(user.ends_with(0));
}

TEST_F(AnalyzerProcess, PasteGradeAndSaveKeepTheTypedWords) {
    const QString saved = QDir::current().filePath("process-saved-essay.txt");
    QFile::remove(saved);
    x11test::ProgramUser &user = start(ESSAYSCORE_PROGRAM);
    ASSERT_TRUE(user.focus(kAnalyzer));
    ASSERT_TRUE(user.keys("alt+b"));
    ASSERT_TRUE(user.type("kept words"));
    ASSERT_TRUE(user.keys("ctrl+v"));
    ASSERT_TRUE(user.middle_click_in(kAnalyzer));
    QDir().mkpath(ANALYZER_GRABS_DIR);
    desktop_.save_screen(ANALYZER_GRABS_DIR "/analyzer-x11-after-paste.png");
    ASSERT_TRUE(user.keys("alt+g"));
    ASSERT_TRUE(user.focus("COMPUTER AI MESSAGE"));
    ASSERT_TRUE(user.keys("Return"));
    ASSERT_TRUE(user.focus("Analysis of Essay"));
    ASSERT_TRUE(user.keys("Return"));
    ASSERT_TRUE(user.focus(kAnalyzer));
    ASSERT_TRUE(user.keys("alt+s"));
    ASSERT_TRUE(user.focus("Save As"));
    ASSERT_TRUE(user.type(saved));
    desktop_.save_screen(ANALYZER_GRABS_DIR "/analyzer-x11-save-as.png");
    ASSERT_TRUE(user.keys("Return"));
    ASSERT_TRUE(user.ends_with(0));

    QFile file(saved);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << saved.toStdString() << " was not written";
    EXPECT_TRUE(file.readAll().contains("kept words"));
}

}  // namespace

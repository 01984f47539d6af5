// essaycoach as its own process under a real X server (run through
// tools/with-x11.sh), ended the user's ways: File > Exit, the close box,
// and Exit after the check dialog was open; each must end with status 0.
#include <QDir>
#include <gtest/gtest.h>

#include "x11test/desktop_test.h"

namespace {

const QString kHelper = QStringLiteral("Quillmark the Corvane Essay Helper");
const QString kCheckDialog = QStringLiteral("Quillmark the Corvane - Essay Helper");

using HelperProcess = x11test::DesktopTest;

TEST_F(HelperProcess, FileExitEndsIt) {
    x11test::ProgramUser &user = start(ESSAYCOACH_PROGRAM);
    ASSERT_TRUE(user.focus(kHelper));
    ASSERT_TRUE(user.keys("alt+f"));
    ASSERT_TRUE(user.keys("x"));
    EXPECT_TRUE(user.ends_with(0));
}

TEST_F(HelperProcess, CloseBoxEndsIt) {
    x11test::ProgramUser &user = start(ESSAYCOACH_PROGRAM);
    ASSERT_TRUE(user.close(kHelper));
    EXPECT_TRUE(user.ends_with(0));
}

TEST_F(HelperProcess, ExitAfterTheCheckDialogWasOpenEndsIt) {
    x11test::ProgramUser &user = start(ESSAYCOACH_PROGRAM);
    ASSERT_TRUE(user.focus(kHelper));
    ASSERT_TRUE(user.type("We met on monday. It was fun."));
    ASSERT_TRUE(user.keys("alt+f"));
    ASSERT_TRUE(user.keys("c"));
    ASSERT_TRUE(user.focus(kCheckDialog));
    ASSERT_TRUE(user.keys("Escape"));
    ASSERT_TRUE(user.gone(kCheckDialog));
    ASSERT_TRUE(user.focus(kHelper));
    ASSERT_TRUE(user.keys("alt+f"));
    ASSERT_TRUE(user.keys("c"));
    ASSERT_TRUE(user.focus("GramCheck"));
    ASSERT_TRUE(user.keys("n"));
    ASSERT_TRUE(user.focus(kCheckDialog));
    QDir().mkpath(HELPER_GRABS_DIR);
    desktop_.save_screen(HELPER_GRABS_DIR "/helper-x11-check-dialog.png");
    ASSERT_TRUE(user.focus(kHelper));
    ASSERT_TRUE(user.keys("alt+f"));
    ASSERT_TRUE(user.keys("x"));
    EXPECT_TRUE(user.ends_with(0));
}

}  // namespace

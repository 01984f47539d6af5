/*
 * Runs the x11test fixture. SetUp skips unless Qt's platform is xcb and fails without a window
 * manager. TearDown saves the screen under the failing test's name. start runs a program in its
 * own folder and pairs it with a user.
 */
#include "x11test/desktop_test.h"

#include <QFileInfo>

namespace x11test {

void DesktopTest::SetUp() {
    if (qgetenv("QT_QPA_PLATFORM") != "xcb") GTEST_SKIP() << "runs under tools/with-x11.sh";
    ASSERT_TRUE(desktop_.ok()) << "no window manager on the display";
}

void DesktopTest::TearDown() {
    if (HasFailure())
        desktop_.save_screen(QStringLiteral("%1-failure.png")
                                 .arg(::testing::UnitTest::GetInstance()->current_test_info()->name()));
}

ProgramUser &DesktopTest::start(const QString &program, const QStringList &environment) {
    // A later start replaces the earlier program, whose destructor kills it if it still runs.
    program_ = std::make_unique<ProgramProcess>(program, QFileInfo(program).path(), environment);
    EXPECT_TRUE(program_->started()) << program.toStdString() << " did not start";
    user_ = std::make_unique<ProgramUser>(desktop_, *program_);
    return *user_;
}

}  // namespace x11test

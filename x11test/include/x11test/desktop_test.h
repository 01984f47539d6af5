// The GoogleTest fixture of tests under tools/with-x11.sh: skipped on any
// other platform, a window manager required, and the screen saved as
// "<test>-failure.png" in the working folder when a test fails, to show
// what the programs showed. start() runs a program as its own process with
// a user to work it.
#pragma once

#include "x11test/program_process.h"
#include "x11test/program_user.h"
#include "x11test/x11_desktop.h"

#include <gtest/gtest.h>

#include <memory>

namespace x11test {

class DesktopTest : public ::testing::Test {
protected:
    void SetUp() override;
    void TearDown() override;

    // Starts the program in its own folder; the test's user of it.
    ProgramUser &start(const QString &program, const QStringList &environment = {});

    Desktop desktop_;
    std::unique_ptr<ProgramProcess> program_;
    std::unique_ptr<ProgramUser> user_;
};

}  // namespace x11test

#include "gui/runtime.h"
#include "gui/testing.h"

#include <gtest/gtest.h>

#include <cstdlib>

int main(int argc, char **argv) {
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    ::testing::InitGoogleTest(&argc, argv);
    gui::runtime_init(argc, argv);
    // Tests add environment variables: not while the start-up work reads them.
    gui::testing::finish_start_up_work();
    return RUN_ALL_TESTS();
}

// The menu's tests run its main routine in process on real widgets.
#include <QByteArray>
#include <gtest/gtest.h>

#include "gui/runtime.h"
#include "gui/testing.h"

int main(int argc, char **argv) {
    // The tests run on the offscreen platform. Its plain form has one
    // 800 x 800 display; they run on the display the fuller build is laid
    // out for, 800 x 600, unless ctest gives a configuration of its own.
    const QByteArray platform = qgetenv("QT_QPA_PLATFORM");
    if (platform.isEmpty() || platform == "offscreen")
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" MENU_DEFAULT_SCREENS);
    gui::runtime_init(argc, argv);
    // Tests add environment variables: not while the start-up work reads them.
    gui::testing::finish_start_up_work();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

// The menu's tests run its main routine in process on real widgets.
#include <QByteArray>
#include <gtest/gtest.h>

#include "runtime.h"

int main(int argc, char **argv) {
    // The plain offscreen platform has one 800 x 800 display; the tests
    // run on the display the fuller build is laid out for, 800 x 600,
    // unless ctest gives a display configuration of its own.
    if (qgetenv("QT_QPA_PLATFORM") == "offscreen")
        qputenv("QT_QPA_PLATFORM", "offscreen:configfile=" MENU_DEFAULT_SCREENS);
    gui::runtime_init(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

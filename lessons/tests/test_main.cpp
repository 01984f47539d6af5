// The lesson programs' tests run their main routines in process.
#include <QByteArray>
#include <gtest/gtest.h>

#include "gui/runtime.h"
#include "gui/testing.h"

int main(int argc, char **argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    if (qEnvironmentVariableIsEmpty("QM_AUDIO_DRIVER")) {
        qputenv("QM_AUDIO_DRIVER", "file");
        qputenv("QM_AUDIO_FILE", "/dev/null");
    }
    gui::runtime_init(argc, argv);
    // Tests add environment variables: not while the start-up work reads them.
    gui::testing::finish_start_up_work();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}

// The numbered-object model and control lists.
#include "testing.h"

#include <QPointer>
#include <gtest/gtest.h>

using namespace gui;

TEST(Numbers, OpeningUnderANumberInUseClosesTheOldWindow) {
    const Handle first = open_window(3, 0, 0, 200, 100, "first", WINDOW_TITLE_BAR);
    QPointer<QWidget> old = reinterpret_cast<QWidget *>(first);
    const Handle second = open_window(3, 0, 0, 300, 100, "second", WINDOW_TITLE_BAR);
    EXPECT_TRUE(old.isNull());
    EXPECT_EQ(window_handle(3), second);
    EXPECT_EQ(window_inner_width(3), 300);
    close_window(3);
    EXPECT_EQ(window_handle(3), 0);
}

// Message boxes are modal to the whole program.
#include "fixture.h"

#include <QLabel>
#include <QLayout>
#include <QWindow>

using namespace gui;
using namespace gui::testing;

class MessageBoxes : public RuntimeTest {};

TEST_F(MessageBoxes, OtherWindowsAreDisabledWhileOpenAndEnabledAfter) {
    // Windows 0 and 1 should be disabled by the box and enabled again, while window 5 is disabled
    // beforehand to show that the box does not enable a window it did not disable itself.
    open_test_window(0, 795, 600);
    open_test_window(1, 400, 220);
    const Handle disabledBefore = open_test_window(5, 100, 100);
    enable_window(disabledBefore, false);
    // Window 0 is made active and events are pumped so the box opens over an active program
    // window.
    activate_window(0);
    process_events(10);

    bool sawBox = false;
    // The hook runs while the box is open, inside the modal call of message_box below, so every
    // check of the open state must happen here, and it must end by pressing OK or that call would
    // not return.
    when_modal_box_opens([&](QMessageBox *box) {
        sawBox = true;
        EXPECT_EQ(box->windowTitle(), "Quillmark the Corvane");
        // The text passed below uses lone carriage returns; the box shows each as one line break,
        // so two in a row give an empty line.
        EXPECT_EQ(box->text(), "line one\nline two\n\nafter an empty line");
        EXPECT_FALSE(window_widget(0)->isEnabled());
        EXPECT_FALSE(window_widget(1)->isEnabled());
        EXPECT_TRUE(box->isEnabled());
        EXPECT_EQ(box->buttons().size(), 1);
        // Only the save is checked; the picture under the grab path is for looking at by eye.
        EXPECT_TRUE(box->grab().save(QString::fromStdString(grab_path("message-box"))));
        // Clicks on the disabled windows do nothing.
        click(window_widget(0));
        click_message_box_ok();
    });
    // message_box returns only after the hook has pressed OK, and with MESSAGE_BOX_OK alone the
    // result for that one button is 1.
    EXPECT_EQ(
        message_box("Quillmark the Corvane", "line one\rline two\r\rafter an empty line", MESSAGE_BOX_OK), 1);
    // Proves the hook ran at all, since otherwise the checks inside it would never have been made.
    EXPECT_TRUE(sawBox);
    EXPECT_TRUE(window_widget(0)->isEnabled());
    EXPECT_TRUE(window_widget(1)->isEnabled());
    EXPECT_FALSE(window_widget(5)->isEnabled());  // stays as the program left it
    // Pumps events so the click made on disabled window 0 would be queued now if it had reached
    // the program.
    process_events(5);
    while (const int code = take_pending_input_event()) {  // the click went nowhere
        EXPECT_NE(code, EVENT_LEFT_BUTTON_UP);
        EXPECT_NE(code, EVENT_CONTROL);
    }
}

TEST_F(MessageBoxes, ForegroundWindowOwnsTheBox) {
    open_test_window(0, 795, 600);
    activate_window(0);
    process_events(10);
    // Ownership by the active window can only be tested if window 0 really became active, so the
    // test skips on platforms that do not activate windows.
    if (QApplication::activeWindow() != window_widget(0))
        GTEST_SKIP() << "this platform does not activate windows";
    QWindow *owner = nullptr;
    when_modal_box_opens([&](QMessageBox *box) {
        // The owner is read as the transient parent of the box's native window, the window the box
        // is kept above.
        owner = box->windowHandle()->transientParent();
        click_message_box_ok();
    });
    message_box("Error", "File for Reading cannot be opened.", MESSAGE_BOX_OK);
    EXPECT_EQ(owner, window_widget(0)->windowHandle());
}

// At start-up the window manager may not have activated any window yet:
// the box still belongs to the window in front, so it shows over it.
TEST_F(MessageBoxes, FrontWindowOwnsTheBoxWhenNoneIsActive) {
    // Each case names itself for the trace, says whether window 1 is closed first, and gives the
    // number of the window that should own the box.
    struct Case {
        const char *what;
        bool closeSecond;
        int expectedOwner;
    };
    for (const Case &c :
         {Case{"the window opened last", false, 1}, Case{"the one left when it closes", true, 0}}) {
        SCOPED_TRACE(c.what);
        open_test_window(0, 795, 600);
        open_test_window(1, 400, 220);
        // Closing window 1 leaves window 0 as the only program window in front.
        if (c.closeSecond) close_window(1);
        // A widget outside the program's numbered windows takes activation, so no program window
        // is active when the box opens.
        QWidget elsewhere;  // not one of the program's windows
        elsewhere.show();
        elsewhere.activateWindow();
        process_events(10);
        // These asserts guard the premise: with a program window still active the case would test
        // the active-window path instead.
        ASSERT_NE(QApplication::activeWindow(), window_widget(0));
        ASSERT_NE(QApplication::activeWindow(), window_widget(1));
        QWindow *owner = nullptr;
        when_modal_box_opens([&](QMessageBox *box) {
            owner = box->windowHandle()->transientParent();
            click_message_box_ok();
        });
        message_box("Error", "File for Reading cannot be opened.", MESSAGE_BOX_OK);
        // Guards the dereference on the next line in case the expected window is gone.
        ASSERT_NE(window_widget(c.expectedOwner), nullptr);
        EXPECT_EQ(owner, window_widget(c.expectedOwner)->windowHandle());
        // Each round ends the program through run_main before the next one opens windows 0 and 1
        // again.
        run_main([] { end_program(0); });
    }
}

TEST_F(MessageBoxes, CrLfTextsShowOneBreakPerPair) {
    open_test_window();
    QString shown;
    when_modal_box_opens([&](QMessageBox *box) {
        shown = box->text();
        click_message_box_ok();
    });
    message_box("Grade", "You missed 5\r\nYour score is 55%\r\nTry again.", MESSAGE_BOX_OK);
    // Each CR LF pair gives exactly one line break, unlike the lone carriage returns of the first
    // test, so no empty lines appear.
    EXPECT_EQ(shown, "You missed 5\nYour score is 55%\nTry again.");
}

// Without an icon the text starts at the box's margin: no empty strip on
// its left where an icon would stand.
TEST_F(MessageBoxes, TextStartsAtTheMarginWithoutAnIcon) {
    open_test_window();
    int textLeft = -1, margin = -1, rightGap = -1;
    when_modal_box_opens([&](QMessageBox *box) {
        // Looks the text label up by the object name Qt gives it; if it or the layout is missing,
        // the values stay -1 and the assert below reports it.
        auto *label = box->findChild<QLabel *>(QStringLiteral("qt_msgbox_label"));
        if (label && box->layout()) {
            textLeft = label->mapTo(box, QPoint(0, 0)).x();
            margin = box->layout()->contentsMargins().left();
            // rightGap is the space from the label's right edge to the box's right edge.
            rightGap = box->width() - (textLeft + label->width());
        }
        box->grab().save(QString::fromStdString(grab_path("message-box-no-icon")));
        click_message_box_ok();
    });
    message_box("Error", "File for Reading cannot be opened.", MESSAGE_BOX_OK);
    ASSERT_GE(textLeft, 0) << "no text label found";
    EXPECT_EQ(textLeft, margin);
    // The text sits no further from the left edge than from the right, within 2 pixels, so no
    // column has been kept for an icon.
    EXPECT_LE(textLeft, rightGap + 2);
}

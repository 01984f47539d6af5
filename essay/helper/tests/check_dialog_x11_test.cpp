// What only a window manager shows, under a real X server (tools/with-x11.sh):
// the options dialog's owner, the activation after it closes, and the
// suspension when the user then clicks into the editor.
#include <QScreen>

#include "gramcheck/fake_engine.h"
#include "helper_fixture.h"
#include "x11test/x11_desktop.h"

namespace {

class CheckDialogX11 : public HelperFixture {
protected:
    void SetUp() override {
        gramcheck::fake::reset();
        HelperFixture::SetUp();
        ASSERT_TRUE(desktop.ok()) << "no window manager on the display";
    }
    x11test::Desktop desktop;
};

TEST_F(CheckDialogX11, OptionsBelongToTheCheckDialogAndAClickIntoTheEditorSuspendsAfterwards) {
    ASSERT_EQ(QGuiApplication::platformName(), QStringLiteral("xcb"));
    ASSERT_TRUE(afx_testing::waitFor([&] { return frameWidget()->isActiveWindow(); }, 5000));
    setEditorText(QStringLiteral("We met on monday. It was fun."));
    gramcheck::fake::state().records.push_back({(21u << 24) | 1, 10, 6, "Capitalize.", "Monday"});
    checkGrammar();
    ASSERT_NE(dlg(), nullptr);
    ASSERT_TRUE(afx_testing::waitFor([&] { return QApplication::activeWindow() == dlgWidget(); }, 5000));

    WId owner = 0;
    afx_testing::ModalScript script;
    script.on(afx_testing::isWindowTitled(QStringLiteral("Quillmark the Corvane - Essay Helper settings")),
              [&](QWidget *w) {
                  afx_testing::waitFor([&] { return w->isActiveWindow(); }, 5000);
                  owner = desktop.transient_for(x11test::Window(w->winId()));
                  w->grab().save(grabPath("x11-options"));
                  desktop.press_keys(QStringLiteral("Escape"));
              });
    click(IDC_OPTIONS);
    EXPECT_TRUE(script.done());
    EXPECT_EQ(owner, dlgWidget()->winId());
    EXPECT_TRUE(afx_testing::waitFor([&] { return QApplication::activeWindow() == dlgWidget(); }, 5000));

    // A real click into the editor, below the dialog.
    const QPoint inEditor =
        editorWidget()->mapToGlobal(QPoint(editorWidget()->width() / 2, editorWidget()->height() - 20));
    desktop.click(inEditor);
    EXPECT_TRUE(afx_testing::waitFor([&] { return dlg() && suspendedOnScreen(); }, 5000));
    EXPECT_EQ(label(IDC_IGNORE), QStringLiteral("&Resume"));
    EXPECT_FALSE(enabled(IDC_CHANGE));
    EXPECT_FALSE(enabled(IDC_UNDO));
    desktop.save_screen(grabPath("x11-suspended"));
}

// The window rectangle is the outer one, frame included: a tenth of the
// screen kept free on each side.
TEST_F(CheckDialogX11, TheMainWindowsOuterRectangleLeavesATenthOnEachSide) {
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    const QRect expected(screen.width() / 10, screen.height() / 10,
                         screen.width() - 2 * (screen.width() / 10),
                         screen.height() - 2 * (screen.height() / 10));
    EXPECT_TRUE(afx_testing::waitFor([&] { return frameWidget()->frameGeometry() == expected; }, 5000))
        << frameWidget()->frameGeometry().width() << "x" << frameWidget()->frameGeometry().height();
}

// The first problem's dialog, placed before it is first shown, stands with
// its frame's bottom edge 20 pixels above a highlight it would cover.
TEST_F(CheckDialogX11, TheFirstPlacementCountsTheTitleBar) {
    ASSERT_TRUE(afx_testing::waitFor([&] { return frameWidget()->isActiveWindow(); }, 5000));
    QString essay;
    for (int i = 1; i <= 12; ++i) essay += QStringLiteral("Line %1 of the essay.\n").arg(i);
    setEditorText(essay);
    afx_testing::settle();
    const int at = int(essay.indexOf(QStringLiteral("Line 8")));
    gramcheck::fake::state().records.push_back({(13u << 24) | 1, at, 4, "Vague.", ""});
    CPoint point = frame->m_richEdit.PosFromChar(UINT(at));
    frame->m_richEdit.ClientToScreen(&point);
    checkGrammar();
    ASSERT_NE(dlg(), nullptr);
    ASSERT_TRUE(
        afx_testing::waitFor([&] { return dlgWidget()->frameGeometry() != dlgWidget()->geometry(); }, 5000));
    afx_testing::settle();
    CRect rect;
    dlg()->GetWindowRect(&rect);
    ASSERT_GT(point.y, rect.Height()) << "the case where the dialog moves up";
    EXPECT_EQ(rect.bottom, point.y - 20);
    desktop.save_screen(grabPath("x11-first-placement"));
}

}  // namespace

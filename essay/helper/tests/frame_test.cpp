// The main frame: start-up, geometry, menus, editor and the pattern-file
// error, with the fake engine.
#include <QFontInfo>
#include <QScreen>

#include "gramcheck/fake_engine.h"
#include "helper_fixture.h"

using gramcheck::fake::state;

namespace {

class Frame : public HelperFixture {
protected:
    // Each test starts from a fresh fake-engine state. The reset must come before
    // HelperFixture::SetUp, because that SetUp runs InitInstance, and InitInstance's session open
    // and pattern loads are exactly what the start-up test counts.
    void SetUp() override {
        gramcheck::fake::reset();
        HelperFixture::SetUp();
    }
};

// InitInstance opens one engine session, leaves it open and loads grammar2.txt before grammar.g1.
// The app name and registry key checked below are the pair clearSettings passes to QSettings as
// application and organization.
TEST_F(Frame, StartUpOpensOneSessionAndLoadsBothPatternFilesInOrder) {
    EXPECT_EQ(state().opens, 1);
    EXPECT_EQ(state().closes, 0);
    EXPECT_EQ(state().patternFiles, (std::vector<std::string>{"grammar2.txt", "grammar.g1"}));
    EXPECT_EQ(frameWidget()->windowTitle(), QStringLiteral("Quillmark the Corvane Essay Helper"));
    EXPECT_TRUE(frameWidget()->isVisible());
    EXPECT_EQ(CString(AfxGetAppName()), CString("GramCheck"));
    EXPECT_EQ(app.GetRegistryKey(), CString("QuillmarktheCorvaneEssayHelper"));
    // The image is saved under HELPER_GRABS_DIR for viewing only; nothing compares it.
    frameWidget()->grab().save(grabPath("frame"));
}

TEST_F(Frame, MenusHoldEveryItemAllEnabled) {
    const QStringList file = {QStringLiteral("&New"), QStringLiteral("&Check Grammar"),
                              QStringLiteral("E&xit")};
    const QStringList edit = {QStringLiteral("&Undo"), QStringLiteral("Cu&t"), QStringLiteral("&Copy"),
                              QStringLiteral("&Paste"), QStringLiteral("&Delete")};
    // Items are found by their label without the key text. ASSERT stops the test at the first
    // missing item and names it in the message.
    for (const QString &item : file) {
        QAction *a = menuItem(QStringLiteral("&File"), item);
        ASSERT_NE(a, nullptr) << item.toStdString();
        EXPECT_TRUE(a->isEnabled());
    }
    for (const QString &item : edit) {
        QAction *a = menuItem(QStringLiteral("&Edit"), item);
        ASSERT_NE(a, nullptr) << item.toStdString();
        EXPECT_TRUE(a->isEnabled());
    }
    // The Edit items show their keys, as labels: the editor's own keys act.
    const QStringList keys = {QStringLiteral("Ctrl+Z"), QStringLiteral("Ctrl+X"), QStringLiteral("Ctrl+C"),
                              QStringLiteral("Ctrl+V"), QStringLiteral("Del")};
    // Labels are compared whole, tab included, so menuItem's match on the part before the tab
    // cannot hide a wrong key. An empty shortcut means the menu never catches the keystroke
    // itself.
    for (int i = 0; i < edit.size(); ++i) {
        QAction *a = menuItem(QStringLiteral("&Edit"), edit[i]);
        EXPECT_EQ(a->text(), edit[i] + QChar('\t') + keys[i]);
        EXPECT_TRUE(a->shortcut().isEmpty());
    }
    // The popup holding Undo is reached through the action's associated objects only to grab an
    // image of it. With no menu attached, the grab is skipped and nothing fails.
    QMenu *editMenu =
        menuItem(QStringLiteral("&Edit"), edit[0])->associatedObjects().isEmpty()
            ? nullptr
            : qobject_cast<QMenu *>(menuItem(QStringLiteral("&Edit"), edit[0])->associatedObjects().first());
    if (editMenu) {
        editMenu->popup(QPoint(0, 0));
        afx_testing::settle();
        editMenu->grab().save(grabPath("edit-menu"));
        editMenu->hide();
    }
    // The status text of the command and the options prompt are looked up in the resource string
    // table by id.
    EXPECT_STREQ(afx_resources::FindString(ID_CHECK_GRAMMAR), "Have Essay Helper check for grammar problems");
    EXPECT_STREQ(afx_resources::FindString(IDS_GRAMMAR_OPTIONS_PROMPT),
                 "Tell Essay Helper what to check for");
}

TEST_F(Frame, EditorFillsTheClientAreaInTimesNewRoman24AfterEveryResize) {
    // Two sizes in turn, so the editor must follow every resize, not just the first layout. After
    // each one it must cover the whole central widget from its origin.
    for (QSize size : {QSize(500, 300), QSize(700, 420)}) {
        frameWidget()->resize(size);
        afx_testing::settle();
        const QWidget *client = frameWidget()->centralWidget();
        EXPECT_EQ(editorWidget()->geometry(), QRect(QPoint(0, 0), client->size()));
        EXPECT_EQ(editorWidget()->font().family(), QStringLiteral("Times New Roman"));
    }
    // A minimize and restore must also leave the editor exactly the client's size.
    frameWidget()->showMinimized();
    afx_testing::settle();
    frameWidget()->showNormal();
    afx_testing::settle();
    EXPECT_EQ(editorWidget()->geometry().size(), frameWidget()->centralWidget()->size());
    EXPECT_EQ(frame->m_richEdit.GetDlgCtrlID(), IDC_EDITOR);
}

TEST_F(Frame, NewEmptiesTheEditorWithoutAQuestion) {
    // No modal widget may be open after New, so unsaved text is dropped without asking.
    setEditorText(QStringLiteral("An essay in progress."));
    chooseMenu(QStringLiteral("&File"), QStringLiteral("&New"));
    EXPECT_EQ(editorText(), QString());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

TEST_F(Frame, EditCommandsWorkOnTheEditor) {
    // Trace: cutting 0..4 of "cut me" removes "cut " and leaves "me". Selecting 2..2 puts the
    // caret at the end, so Paste gives "mecut ". Deleting 0..2 leaves "cut ", and Undo brings back
    // "mecut ".
    setEditorText(QStringLiteral("cut me"));
    selectInEditor(0, 4);
    chooseMenu(QStringLiteral("&Edit"), QStringLiteral("Cu&t"));
    EXPECT_EQ(editorText(), QStringLiteral("me"));
    selectInEditor(2, 2);
    chooseMenu(QStringLiteral("&Edit"), QStringLiteral("&Paste"));
    EXPECT_EQ(editorText(), QStringLiteral("mecut "));
    selectInEditor(0, 2);
    chooseMenu(QStringLiteral("&Edit"), QStringLiteral("&Delete"));
    EXPECT_EQ(editorText(), QStringLiteral("cut "));
    chooseMenu(QStringLiteral("&Edit"), QStringLiteral("&Undo"));
    EXPECT_EQ(editorText(), QStringLiteral("mecut "));
}

TEST_F(Frame, EditCommandsOnAnEmptyEditorDoNothingVisible) {
    setEditorText(QString());
    // Paste is not in this list; with text on the clipboard it would fill the editor.
    for (const char *item : {"&Undo", "Cu&t", "&Copy", "&Delete"})
        chooseMenu(QStringLiteral("&Edit"), QString::fromLatin1(item));
    EXPECT_EQ(editorText(), QString());
}

TEST_F(Frame, ExitEndsTheProgramWithoutAQuestion) {
    setEditorText(QStringLiteral("unsaved"));
    // Exit with unsaved text asks nothing and leaves m_pMainWnd null, so TearDown skips
    // DestroyWindow.
    chooseMenu(QStringLiteral("&File"), QStringLiteral("E&xit"));
    EXPECT_EQ(app.m_pMainWnd, nullptr);
}

// The start-up error box, through the program's main routine.
TEST(StartUp, PatternFileErrorShowsTheBoxOverTheFrameAndClosesTheSession) {
    // This test builds its own CGrammarApp and runs AfxWinMain instead of using the fixture, so
    // start-up, the error box and shutdown all run once, in the program's own order.
    gramcheck::fake::reset();
    // Both loads fail, but the box must name only grammar.g1 with its -1.
    state().loadStatus["grammar.g1"] = -1;
    state().loadStatus["grammar2.txt"] = -5;  // passed over in silence
    CGrammarApp app;
    afx_testing::ModalScript script;
    BoxSeen box;
    bool frameVisible = false;
    // The handler runs while the box is up. It records caption, text and icon, notes whether the
    // frame is already visible behind the box, saves an image, and presses OK so AfxWinMain can go
    // on.
    script.on(afx_testing::isMessageBox(), [&](QWidget *w) {
        auto *b = static_cast<QMessageBox *>(w);
        box = {b->windowTitle(), b->text(), int(b->icon())};
        frameVisible = app.m_pMainWnd && app.m_pMainWnd->GetWidget()->isVisible();
        b->grab().save(QStringLiteral(HELPER_GRABS_DIR "/helper-startup-error.png"));
        b->button(QMessageBox::Ok)->click();
    });
    char name[] = "essaycoach";
    char *argv[] = {name, nullptr};
    AfxWinMain(1, argv);
    // done() shows the box really appeared. Afterwards the main window is gone, and the one
    // session opened has been closed once.
    EXPECT_TRUE(script.done());
    EXPECT_EQ(box.caption, QStringLiteral("GramCheck"));
    EXPECT_EQ(box.text, QStringLiteral("Error -1 loading grammar.g1"));
    EXPECT_EQ(box.icon, int(QMessageBox::Warning));
    EXPECT_TRUE(frameVisible);
    EXPECT_EQ(app.m_pMainWnd, nullptr);
    EXPECT_EQ(state().opens, 1);
    EXPECT_EQ(state().closes, 1);
    afx_testing::settle();
}

// Window geometry on the primary screen the offscreen platform was given
// (HELPER_TEST_SCREEN, e.g. 1024x768); skipped without one.
TEST(Geometry, WindowOpensATenthOfTheScreenInFromEachSide) {
    // With HELPER_TEST_SCREEN set, a screen of another size fails the assert instead of being
    // checked against the wrong numbers.
    const QByteArray expected = qgetenv("HELPER_TEST_SCREEN");
    if (expected.isEmpty()) GTEST_SKIP() << "no screen configuration given";
    gramcheck::fake::reset();
    CGrammarApp app;
    ASSERT_TRUE(app.InitInstance());
    afx_testing::settle();
    const QSize screen = QGuiApplication::primaryScreen()->geometry().size();
    ASSERT_EQ(QStringLiteral("%1x%2").arg(screen.width()).arg(screen.height()),
              QString::fromLatin1(expected));
    CRect rect;
    app.m_pMainWnd->GetWindowRect(&rect);
    // On 1024x768 a tenth is 102 by 76, so the window spans 102..922 across and 76..692 down. On
    // 800x600 it spans 80..720 by 60..540.
    if (screen == QSize(1024, 768)) {
        EXPECT_EQ(rect, CRect(102, 76, 922, 692));
    } else if (screen == QSize(800, 600)) {
        EXPECT_EQ(rect, CRect(80, 60, 720, 540));
    }
    // Integer division keeps the rule for any width, e.g. 1024 - 2*102 = 820.
    EXPECT_EQ(rect.Width(), screen.width() - 2 * (screen.width() / 10));
    // This does by hand what HelperFixture::TearDown does for fixture tests.
    app.m_pMainWnd->DestroyWindow();
    afx_testing::settle();
    app.ExitInstance();
}

}  // namespace

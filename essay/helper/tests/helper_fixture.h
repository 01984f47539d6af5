// The essay helper's application, frame and check dialog on the offscreen
// platform, with helpers that act as a user would.
#pragma once

#include <QAbstractButton>
#include <QApplication>
#include <QDir>
#include <QListWidget>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QSettings>
#include <QTest>
#include <gtest/gtest.h>

#include "afx_testing.h"
#include "check_dlg.h"
#include "grammar_app.h"
#include "main_frame.h"
#include "resource.h"

using afx_testing::BoxSeen;

// Each test gets its own CGrammarApp, started in SetUp and ended in TearDown; frame is only
// app.m_pMainWnd cast to CMainFrame, not a window of its own.
class HelperFixture : public ::testing::Test {
protected:
    void SetUp() override {
        // Settings are cleared before InitInstance so options stored by an earlier test cannot
        // reach this one.
        clearSettings();
        ASSERT_TRUE(app.InitInstance());
        // A main window that is not a CMainFrame fails here, rather than in every helper that goes
        // through frame.
        frame = dynamic_cast<CMainFrame *>(app.m_pMainWnd);
        ASSERT_NE(frame, nullptr);
        afx_testing::settle();
    }
    void TearDown() override {
        // The window may already be gone, as after File > Exit, so it is destroyed only while
        // m_pMainWnd is still set.
        if (app.m_pMainWnd) app.m_pMainWnd->DestroyWindow();
        afx_testing::settle();
        app.ExitInstance();
    }

    static void clearSettings() {
        QSettings settings(QStringLiteral("QuillmarktheCorvaneEssayHelper"), QStringLiteral("GramCheck"));
        settings.clear();
        settings.sync();
    }

    QMainWindow *frameWidget() const { return qobject_cast<QMainWindow *>(frame->GetWidget()); }
    QPlainTextEdit *editorWidget() const {
        return qobject_cast<QPlainTextEdit *>(frame->m_richEdit.GetWidget());
    }
    QString editorText() const { return editorWidget()->toPlainText(); }
    void setEditorText(const QString &text) { editorWidget()->setPlainText(text); }
    void selectInEditor(int start, int end) { frame->m_richEdit.SetSel(start, end); }

    // Matches on the label up to the first tab, so "Cu&t" finds "Cu&t\tCtrl+X". Top-level actions
    // without a menu are passed over, and nullptr means no match.
    QAction *menuItem(const QString &popup, const QString &item) const {
        for (QAction *top : frameWidget()->menuBar()->actions())
            if (top->text() == popup && top->menu())
                for (QAction *action : top->menu()->actions())
                    if (action->text().section('\t', 0, 0) == item) return action;
        return nullptr;
    }
    void chooseMenu(const QString &popup, const QString &item) {
        QAction *action = menuItem(popup, item);
        // An ASSERT failure here only leaves this helper. The calling test goes on with the
        // failure recorded.
        ASSERT_NE(action, nullptr) << item.toStdString();
        action->trigger();
        afx_testing::settle();
    }

    // Check Grammar from the File menu; answers the selection question
    // with answer when one is given.
    void checkGrammar(int answer = -1, BoxSeen *question = nullptr) {
        // With the default answer of -1, nothing is scripted for a message box. Otherwise
        // script.done() must show the box appeared, and its caption, text and icon are copied out
        // when question is given.
        afx_testing::ModalScript script;
        BoxSeen seen;
        if (answer >= 0) script.answerMessageBox(answer, &seen.caption, &seen.text, &seen.icon);
        chooseMenu(QStringLiteral("&File"), QStringLiteral("&Check Grammar"));
        if (answer >= 0) EXPECT_TRUE(script.done());
        if (question) *question = seen;
        afx_testing::settle();
    }

    CGrammarCheckDlg *dlg() const { return frame->m_pCheckDlg; }
    // dlgWidget is nullptr while no check dialog exists. text() dereferences dlg() directly and
    // needs an open dialog.
    QWidget *dlgWidget() const { return dlg() ? dlg()->GetWidget() : nullptr; }
    QWidget *control(int id) const { return afx_testing::control(dlgWidget(), id); }
    QListWidget *list() const { return qobject_cast<QListWidget *>(control(IDC_SUGGESTION_LIST)); }
    QPlainTextEdit *problemField() const { return qobject_cast<QPlainTextEdit *>(control(IDC_PROBLEM_TEXT)); }
    QString text(int id) const {
        CString value;
        dlg()->GetDlgItemText(id, value);
        // Windows line ends from the control become "\n", so expectations can use plain newlines.
        return AfxStringToQt(value).replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    }
    QString label(int id) const { return afx_testing::button(dlgWidget(), id)->text(); }
    bool enabled(int id) const { return control(id)->isEnabled(); }
    bool shown(int id) const { return control(id)->isVisible(); }
    // The check is suspended as the user sees it: the first button reads
    // "&Resume", and Change and the problem text are disabled.
    bool suspendedOnScreen() const {
        return label(IDC_IGNORE) == QStringLiteral("&Resume") && !enabled(IDC_CHANGE) &&
               !enabled(IDC_PROBLEM_TEXT);
    }
    void click(int id) {
        QTest::mouseClick(afx_testing::button(dlgWidget(), id), Qt::LeftButton);
        afx_testing::settle();
    }
    // The user clicks into the editor: the frame becomes the active window.
    void activateEditor() {
        frameWidget()->activateWindow();
        // Waits at most 2000 ms for the frame to become active. The wait's result is not checked,
        // so callers assert the visible state afterwards, as with suspendedOnScreen.
        afx_testing::waitFor([&] { return QApplication::activeWindow() == frameWidget(); }, 2000);
        afx_testing::settle();
    }
    void activateDialog() {
        dlgWidget()->activateWindow();
        afx_testing::waitFor([&] { return QApplication::activeWindow() == dlgWidget(); }, 2000);
        afx_testing::settle();
    }

    static QString grabPath(const char *name) {
        // The folder is made on every call so grabs work in a fresh build tree; a name such as
        // "frame" becomes helper-frame.png.
        QDir().mkpath(QStringLiteral(HELPER_GRABS_DIR));
        return QStringLiteral(HELPER_GRABS_DIR "/helper-%1.png").arg(QString::fromLatin1(name));
    }

    CGrammarApp app;
    CMainFrame *frame = nullptr;
};

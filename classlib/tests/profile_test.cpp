// The application object's title, profile integers and message boxes.
#include <QDir>
#include <QMessageBox>
#include <QSettings>
#include <QStandardPaths>
#include <gtest/gtest.h>

#include "afx_testing.h"
#include "afxwin.h"

namespace {

// Each test starts and ends without the test key's folder, so a value left by an earlier run
// cannot pass for "nothing stored".
class ProfileTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Test mode points QStandardPaths at a separate test location, so the run never touches
        // the real user configuration.
        QStandardPaths::setTestModeEnabled(true);
        configRoot = QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation);
        QDir(configRoot + "/QuillmarkTestKey").removeRecursively();
    }
    void TearDown() override { QDir(configRoot + "/QuillmarkTestKey").removeRecursively(); }
    QString configRoot;
};

TEST_F(ProfileTest, IntegersWithDefaultsAndBadValues) {
    CWinApp app("GramCheck");
    app.SetRegistryKey("QuillmarkTestKey");
    EXPECT_EQ(int(app.GetProfileInt("Grammar Options", "Jargon", 1)), 1);  // nothing stored
    EXPECT_TRUE(app.WriteProfileInt("Grammar Options", "Jargon", 0));
    EXPECT_TRUE(app.WriteProfileInt("Grammar Options", "Negative", -3));
    EXPECT_EQ(int(app.GetProfileInt("Grammar Options", "Jargon", 1)), 0);
    EXPECT_EQ(int(app.GetProfileInt("Grammar Options", "Negative", 1)), -3);
    // The same key under another section is a separate value, so its default of 7 comes back.
    EXPECT_EQ(int(app.GetProfileInt("Other Section", "Jargon", 7)), 7);  // sections are apart

    // The settings live in an INI file under the XDG config folder, one group
    // per section; values set outside the program are read as they are.
    const QString file = configRoot + "/QuillmarkTestKey/GramCheck.conf";
    // The path is the config root, then the registry key as a folder, then the application name
    // given to the constructor.
    ASSERT_TRUE(QFile::exists(file));
    {
        // The inner block ends before the reads below, so raw is destroyed and its edits reach the
        // file before the application reads it.
        QSettings raw(file, QSettings::IniFormat);
        raw.beginGroup("Grammar Options");
        EXPECT_EQ(raw.value("Jargon").toInt(), 0);
        raw.setValue("Stored", "5");
        raw.setValue("Word", "abc");
        raw.setValue("Half", "12x");
    }
    // A string of digits reads as its number.
    EXPECT_EQ(int(app.GetProfileInt("Grammar Options", "Stored", 1)), 5);
    // Text that is not wholly an integer gives the default; "12x" does not yield 12.
    EXPECT_EQ(int(app.GetProfileInt("Grammar Options", "Word", 1)), 1);
    EXPECT_EQ(int(app.GetProfileInt("Grammar Options", "Half", 1)), 1);
}

TEST(AppTitleTest, NameThenStringResourceThenProgramFileName) {
    {
        // A name passed to the constructor is the title as it stands.
        CWinApp named("Given");
        EXPECT_STREQ(named.GetAppTitle(), "Given");
    }
    // With neither a name nor a title string, the title falls back to the program's file name,
    // here the test binary's.
    CWinApp app;
    EXPECT_EQ(CString(app.GetAppTitle()), AfxProgramFileName());
    EXPECT_EQ(AfxProgramFileName(), CString("classlib_tests"));
    static const STRINGRESOURCE strings[] = {{AFX_IDS_APP_TITLE, "GramCheck"}};
    // The title string is added after app was built, and the same object now reports it, so the
    // string outranks the file name.
    afx_resources::AddStrings(strings, 1);
    EXPECT_STREQ(app.GetAppTitle(), "GramCheck");
    EXPECT_STREQ(AfxGetAppName(), "GramCheck");

    // The title captions the class library's message boxes; a box without an
    // icon of its own gets the exclamation mark.
    const struct {
        UINT type;
        int button;
        int result;
        int icon;
    } cases[] = {
        {MB_YESNOCANCEL, QMessageBox::Yes, IDYES, QMessageBox::Warning},
        {MB_YESNOCANCEL, QMessageBox::No, IDNO, QMessageBox::Warning},
        {MB_YESNOCANCEL, QMessageBox::Cancel, IDCANCEL, QMessageBox::Warning},
        {MB_OK | MB_ICONINFORMATION, QMessageBox::Ok, IDOK, QMessageBox::Information},
    };
    for (const auto &c : cases) {
        QString caption, text;
        // -1 is no QMessageBox icon value, so a box that never appeared fails the icon check.
        int icon = -1;
        afx_testing::ModalScript script;
        script.answerMessageBox(c.button, &caption, &text, &icon);
        // Each button maps to its ID result, e.g. QMessageBox::No gives IDNO.
        EXPECT_EQ(AfxMessageBox("Check only the selected text?", c.type), c.result);
        EXPECT_EQ(caption, QStringLiteral("GramCheck"));
        EXPECT_EQ(text, QStringLiteral("Check only the selected text?"));
        EXPECT_EQ(icon, c.icon);
    }
}

TEST(FileErrorTest, MessagesNameTheFile) {
    EXPECT_EQ(AfxFileErrorMessage("/ro/essay.txt", EACCES), CString("Access to /ro/essay.txt was denied."));
    EXPECT_EQ(AfxFileErrorMessage("x.txt", ENOENT), CString("x.txt was not found."));
    EXPECT_EQ(AfxFileErrorMessage("x.txt", ENOSPC), CString("Disk full while accessing x.txt."));
    // An error number with no message of its own, here 0, gets the generic wording.
    EXPECT_EQ(AfxFileErrorMessage("x.txt", 0),
              CString("An unexpected error occurred while accessing x.txt."));
}

}  // namespace

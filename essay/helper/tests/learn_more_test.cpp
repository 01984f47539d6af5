// Learn More starts the topic program by its bare name, found in the
// program's folder, the current directory or PATH.
#include <QFile>
#include <QTemporaryDir>
#include <unistd.h>

#include "gramcheck/fake_engine.h"
#include "helper_fixture.h"
#include "platform/program_start.h"

using gramcheck::fake::state;

namespace {

// A stand-in topic program that appends its name to a marker file.
class LearnMore : public HelperFixture {
protected:
    // The scripts are written and PATH is extended before the fixture starts the app, so a start
    // by bare name can find them through PATH.
    void SetUp() override {
        gramcheck::fake::reset();
        ASSERT_TRUE(folder.isValid());
        marker = folder.filePath(QStringLiteral("started.txt"));
        for (const char *name : {"topic21", "topic05", "topic16"}) {
            const QString path = folder.filePath(QString::fromLatin1(name));
            QFile script(path);
            ASSERT_TRUE(script.open(QIODevice::WriteOnly));
            // Each start appends one line with $0 to the marker; owner read, write and execute
            // rights are enough to run the script.
            script.write(QStringLiteral("#!/bin/sh\necho \"$0\" >> '%1'\n").arg(marker).toUtf8());
            script.close();
            script.setPermissions(QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        }
        oldPath = qgetenv("PATH");
        // The folder goes in front of the old PATH, which TearDown restores only after the app is
        // gone.
        qputenv("PATH", folder.path().toLocal8Bit() + ":" + oldPath);
        HelperFixture::SetUp();
    }
    void TearDown() override {
        HelperFixture::TearDown();
        qputenv("PATH", oldPath);
    }
    QStringList started(int expected) {
        // Waits until the marker holds at least expected lines: up to 5 s when starts are
        // expected, and 0.5 s when none are, just long enough for a wrongly started program to
        // write.
        afx_testing::waitFor(
            [&] {
                QFile f(marker);
                return f.open(QIODevice::ReadOnly) && f.readAll().count('\n') >= expected;
            },
            expected > 0 ? 5000 : 500);
        QFile f(marker);
        if (!f.open(QIODevice::ReadOnly)) return {};
        QStringList names;
        for (const QByteArray &line : f.readAll().split('\n'))
            if (!line.isEmpty()) names << QString::fromLocal8Bit(line).section('/', -1);
        return names;
    }
    void showProblemOf(unsigned category) {
        setEditorText(QStringLiteral("Some words here."));
        // The category sits in the code's top byte, so category 30 gives 0x1E000003. The record
        // covers offset 0, length 4, the word "Some".
        state().records.push_back({(category << 24) | 3, 0, 4, "", ""});
        checkGrammar();
        ASSERT_NE(dlg(), nullptr);
    }

    QTemporaryDir folder;
    QString marker;
    QByteArray oldPath;
};

TEST_F(LearnMore, PunctuationPlacementStartsTopic21ForBothCategories) {
    showProblemOf(30);
    click(IDC_LEARN_MORE);
    EXPECT_EQ(started(1), QStringList{QStringLiteral("topic21")});
    // Cancel closes this check's dialog before a new check with category 31 opens another.
    dlg()->OnCommand(IDCANCEL, BN_CLICKED);
    afx_testing::settle();
    showProblemOf(31);
    click(IDC_LEARN_MORE);
    click(IDC_LEARN_MORE);  // twice: started twice
    // The marker still holds the first start, so three lines: one from category 30 and two from
    // the double click on category 31.
    EXPECT_EQ(started(3),
              QStringList({QStringLiteral("topic21"), QStringLiteral("topic21"), QStringLiteral("topic21")}));
}

TEST_F(LearnMore, WorksWhileSuspended) {
    showProblemOf(32);
    // Activating the editor suspends the check; Learn More must still start the program and leave
    // the suspension as it was.
    activateEditor();
    ASSERT_TRUE(suspendedOnScreen());
    click(IDC_LEARN_MORE);
    EXPECT_EQ(started(1), QStringList{QStringLiteral("topic05")});
    EXPECT_TRUE(suspendedOnScreen());
}

class LearnMoreNothing : public LearnMore, public ::testing::WithParamInterface<unsigned> {};

TEST_P(LearnMoreNothing, CategoryWithoutLessonStartsNothing) {
    showProblemOf(GetParam());
    click(IDC_LEARN_MORE);
    EXPECT_TRUE(started(0).isEmpty());
    EXPECT_EQ(QApplication::activeModalWidget(), nullptr);
}

// These categories have no topic program, so the click must start nothing and open no box.
INSTANTIATE_TEST_SUITE_P(LearnMore, LearnMoreNothing, ::testing::Values(0u, 23u, 28u, 29u, 33u, 0x80u));

TEST_F(LearnMore, AMissingProgramIsPassedOverInSilence) {
    showProblemOf(9);  // topic16 exists; remove it
    // With topic16 deleted, the click starts nothing and the dialog still shows the problem's
    // category.
    QFile::remove(folder.filePath(QStringLiteral("topic16")));
    click(IDC_LEARN_MORE);
    EXPECT_TRUE(started(0).isEmpty());
    EXPECT_EQ(text(IDC_PROBLEM_CATEGORY), QStringLiteral("Misused word"));
}

TEST(ProgramSearch, CurrentDirectoryComesBeforePathAndFoldersAreRefused) {
    // topic99 is placed both in a folder made current and in a folder that becomes the whole PATH;
    // the copy in the current directory must win.
    QTemporaryDir cwdFolder, pathFolder;
    for (QTemporaryDir *d : {&cwdFolder, &pathFolder}) {
        QFile f(d->filePath(QStringLiteral("topic99")));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("#!/bin/sh\n");
        f.close();
        f.setPermissions(QFile::ReadOwner | QFile::ExeOwner);
    }
    char old[4096];
    ASSERT_NE(getcwd(old, sizeof old), nullptr);
    const QByteArray oldPath = qgetenv("PATH");
    qputenv("PATH", pathFolder.path().toLocal8Bit());
    ASSERT_EQ(chdir(cwdFolder.path().toLocal8Bit().constData()), 0);
    const std::string found = platform::find_program("topic99");
    // A name with a path part and an unknown name both give an empty string.
    EXPECT_EQ(platform::find_program("../topic99"), "");
    EXPECT_EQ(platform::find_program("no-such-topic"), "");
    // The working directory and PATH are put back before the last check, for the tests that follow
    // in this process.
    ASSERT_EQ(chdir(old), 0);
    qputenv("PATH", oldPath);
    EXPECT_EQ(QString::fromStdString(found), cwdFolder.filePath(QStringLiteral("topic99")));
}

}  // namespace

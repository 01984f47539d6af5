// A grading through the real engine and its data files in the install
// folder.
#include <QCoreApplication>
#include <QFile>

#include "analyzer_fixture.h"
#include "essay/foreign_data_folder.h"
#include "grading.h"

namespace {

class RealEngineTest : public AnalyzerFixture {};

QString essayOnChildhood() {
    return QStringLiteral(
        "Between the ages of six and twelve, children slowly leave the egocentric thinking of early "
        "childhood "
        "behind. At this age a child begins to notice that other people have feelings and points of view of "
        "their own. Social play changes as well: games with rules replace pretend play, and friendships are "
        "chosen for shared interests. Teachers see this change in the behavior of children in class, where "
        "they learn to take turns, to share materials and to work in groups. A child of eight may still put "
        "his own wishes first, but he can now explain why a classmate is sad or angry. By the ages of eleven "
        "and twelve, most children can imagine how their actions affect others, and social rules begin to "
        "make sense to them.");
}

bool dataFilesBuilt() {
    return QFile::exists(QStringLiteral(QM_SUITE_DIR "/pos1.p1")) &&
           QFile::exists(QStringLiteral(QM_SUITE_DIR "/grammar.g1"));
}

TEST_F(RealEngineTest, SyllableCountDecidesTheScore) {
    if (!dataFilesBuilt()) GTEST_SKIP() << "the engine's data files are not built";
    const QString response = essayOnChildhood();
    grade(response);
    EXPECT_GT(dlg->m_nSyllables, 100);
    const SyllableGrade expected = GradeBySyllables(dlg->m_nSyllables);
    EXPECT_EQ(dlg->m_nScore, expected.score);
    EXPECT_EQ(dlg->m_strVerdict, CString(expected.verdict));
}

// Both essay programs name the data files by their bare names and get the
// installed ones, beside libgramcheck.so, whatever the current folder holds
// (the essay helper's tests check the same).
TEST_F(RealEngineTest, DataFilesComeFromTheInstallFolderWhateverTheCurrentFolder) {
    if (!dataFilesBuilt()) GTEST_SKIP() << "the engine's data files are not built";
    ForeignDataFolder elsewhere;
    ASSERT_TRUE(elsewhere.entered);
    BoxSeen result;
    grade(essayOnChildhood(), nullptr, &result);
    EXPECT_GT(dlg->m_nSyllables, 100) << result.text.toStdString();
}

}  // namespace

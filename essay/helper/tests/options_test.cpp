// The options dialog and its stored settings.
#include <QCheckBox>
#include <algorithm>
#include <map>
#include <set>

#include "gramcheck/fake_engine.h"
#include "gramcheck/categories.h"
#include "grammar_options.h"
#include "helper_fixture.h"

using gramcheck::fake::state;

namespace {

class Options : public HelperFixture {
protected:
    // Every options test starts with a check dialog open on one problem. Offset 7, length 5 of the
    // text is "their", offered with "there", and the code carries 8 in its top byte.
    void SetUp() override {
        gramcheck::fake::reset();
        HelperFixture::SetUp();
        setEditorText(QStringLiteral("I seen their car."));
        state().records.push_back({(8u << 24) | 1, 7, 5, "Confused.", "there"});
        checkGrammar();
        ASSERT_NE(dlg(), nullptr);
    }

    // Opens the options dialog, runs act on it and closes it with button.
    void runOptions(const std::function<void(QWidget *)> &act, int button) {
        // The script is set up before the click that opens the modal options dialog. Its handler
        // finds the dialog by title, runs act, then presses button, which closes it.
        afx_testing::ModalScript script;
        script.on(
            afx_testing::isWindowTitled(QStringLiteral("Quillmark the Corvane - Essay Helper settings")),
            [&](QWidget *w) {
                act(w);
                QTest::mouseClick(afx_testing::button(w, button), Qt::LeftButton);
            });
        click(IDC_OPTIONS);
        EXPECT_TRUE(script.done());
    }
    // Returns nullptr when the control with that id is not a check box.
    static QCheckBox *box(QWidget *w, int id) {
        return qobject_cast<QCheckBox *>(afx_testing::control(w, id));
    }

    // Uses the same organization and application names as clearSettings. A key never written gives
    // an invalid QVariant, whose toInt() is 0.
    static QVariant stored(const char *key) {
        QSettings settings(QStringLiteral("QuillmarktheCorvaneEssayHelper"), QStringLiteral("GramCheck"));
        settings.beginGroup(QStringLiteral("Grammar Options"));
        return settings.value(QString::fromLatin1(key));
    }
    static QStringList storedKeys() {
        QSettings settings(QStringLiteral("QuillmarktheCorvaneEssayHelper"), QStringLiteral("GramCheck"));
        // allKeys covers every group, so an empty list means nothing at all was stored.
        return settings.allKeys();
    }
};

TEST_F(Options, FirstUseShowsEveryBoxCheckedAndCancelWritesNothing) {
    int checked = 0;
    runOptions(
        [&](QWidget *w) {
            // Each bool adds 0 or 1, so checked counts ticked boxes. The Jargon click that follows
            // must vanish, because the dialog is cancelled.
            for (const GrammarOptionLayout &o : GrammarOptionLayouts())
                checked += box(w, o.checkBoxId)->isChecked();
            box(w, IDC_OPT_JARGON)->click();
            w->grab().save(grabPath("options"));
        },
        IDCANCEL);
    EXPECT_EQ(checked, kGrammarOptionCount);
    EXPECT_TRUE(storedKeys().isEmpty());
    EXPECT_TRUE(state().ignoreCalls.empty());
}

TEST_F(Options, OkWritesAllOptionsAndSendsEachCategoryOnce) {
    runOptions([](QWidget *) {}, IDOK);
    EXPECT_EQ(storedKeys().size(), kGrammarOptionCount);
    // OK sends one call per row, in table order. Each call is the category shifted into the top
    // byte, paired with 0 since every box stayed ticked.
    ASSERT_EQ(state().ignoreCalls.size(), size_t(kGrammarOptionCount));
    size_t i = 0;
    for (const GrammarOptionLayout &o : GrammarOptionLayouts()) {
        EXPECT_EQ(stored(o.key).toInt(), 1) << o.key;
        EXPECT_EQ(state().ignoreCalls[i], std::make_pair(std::uint32_t(o.category) << 24, 0)) << o.key;
        ++i;
    }
}

TEST_F(Options, JargonOffIsStoredAndIgnoredThenOnAgain) {
    // Unticking Jargon stores 0 and sends category 7 (0x07000000) with 1.
    runOptions([](QWidget *w) { box(w, IDC_OPT_JARGON)->click(); }, IDOK);
    EXPECT_EQ(stored("Jargon").toInt(), 0);
    const auto jargon = std::make_pair(std::uint32_t(7) << 24, 1);
    EXPECT_NE(std::find(state().ignoreCalls.begin(), state().ignoreCalls.end(), jargon),
              state().ignoreCalls.end());
    // Clearing first makes index 21 refer to the second OK alone.
    state().ignoreCalls.clear();
    bool openedUnchecked = false;
    runOptions(
        [&](QWidget *w) {
            openedUnchecked = !box(w, IDC_OPT_JARGON)->isChecked();
            box(w, IDC_OPT_JARGON)->click();
        },
        IDOK);
    EXPECT_TRUE(openedUnchecked);
    EXPECT_EQ(stored("Jargon").toInt(), 1);
    // Jargon is row 21, so its call is the 22nd one sent by the second OK.
    EXPECT_EQ(state().ignoreCalls[21], std::make_pair(std::uint32_t(7) << 24, 0));
}

TEST_F(Options, PunctuationInsideAndOutsideQuotesAreSwitchedSeparately) {
    runOptions([](QWidget *w) { box(w, IDC_OPT_PUNCT_OUTSIDE)->click(); }, IDOK);
    // Rows 27 and 28 switch separately: unticking the outside box sends 1 for category 31 and
    // leaves 30 at 0.
    EXPECT_EQ(state().ignoreCalls[27], std::make_pair(std::uint32_t(30) << 24, 0));
    EXPECT_EQ(state().ignoreCalls[28], std::make_pair(std::uint32_t(31) << 24, 1));
}

TEST_F(Options, AStoredValueOutsideOnOffOpensUncheckedAndOkStoresZero) {
    {
        // The block ends the QSettings object, which writes the values out before the app reads
        // them.
        QSettings settings(QStringLiteral("QuillmarktheCorvaneEssayHelper"), QStringLiteral("GramCheck"));
        settings.setValue(QStringLiteral("Grammar Options/Cliche"), 5);
        settings.setValue(QStringLiteral("Grammar Options/Jargon"), 0);
    }
    bool clicheChecked = true, jargonChecked = true;
    runOptions(
        [&](QWidget *w) {
            clicheChecked = box(w, IDC_OPT_CLICHE)->isChecked();
            jargonChecked = box(w, IDC_OPT_JARGON)->isChecked();
        },
        IDOK);
    // Only 1 opens ticked: 5 and 0 both open unticked, and OK then stores 0 for Cliche.
    EXPECT_FALSE(clicheChecked);
    EXPECT_FALSE(jargonChecked);
    EXPECT_EQ(stored("Cliche").toInt(), 0);
}

// A run that starts with Jargon stored as 0 sends nothing to the engine
// until the dialog is confirmed; the box opens unchecked.
TEST(OptionsRestart, StoredOptionsReachANewRunOnlyAfterOk) {
    // Without the fixture, Jargon is stored as 0 before InitInstance. Neither start-up nor a check
    // may send any ignore call.
    gramcheck::fake::reset();
    {
        QSettings settings(QStringLiteral("QuillmarktheCorvaneEssayHelper"), QStringLiteral("GramCheck"));
        settings.clear();
        settings.setValue(QStringLiteral("Grammar Options/Jargon"), 0);
    }
    CGrammarApp app;
    ASSERT_TRUE(app.InitInstance());
    auto *frame = dynamic_cast<CMainFrame *>(app.m_pMainWnd);
    ASSERT_NE(frame, nullptr);
    frame->m_richEdit.SetWindowText("I seen their car.");
    state().records.push_back({(8u << 24) | 1, 7, 5, "Confused.", "there"});
    // The command is sent straight to OnCommand with ID_CHECK_GRAMMAR, not through the menu.
    frame->OnCommand(ID_CHECK_GRAMMAR, 0);
    afx_testing::settle();
    ASSERT_NE(frame->m_pCheckDlg, nullptr);
    EXPECT_TRUE(state().ignoreCalls.empty());

    bool jargonChecked = true;
    afx_testing::ModalScript script;
    script.on(afx_testing::isWindowTitled(QStringLiteral("Quillmark the Corvane - Essay Helper settings")),
              [&](QWidget *w) {
                  jargonChecked =
                      qobject_cast<QCheckBox *>(afx_testing::control(w, IDC_OPT_JARGON))->isChecked();
                  QTest::mouseClick(afx_testing::button(w, IDCANCEL), Qt::LeftButton);
              });
    // The stored 0 shows as an unticked box, and Cancel still lets no call reach the engine.
    QTest::mouseClick(afx_testing::button(frame->m_pCheckDlg->GetWidget(), IDC_OPTIONS), Qt::LeftButton);
    EXPECT_TRUE(script.done());
    EXPECT_FALSE(jargonChecked);
    EXPECT_TRUE(state().ignoreCalls.empty());
    app.m_pMainWnd->DestroyWindow();
    afx_testing::settle();
    app.ExitInstance();
}

TEST_F(Options, OptionsAndLearnMoreLeaveTheShownProblemAsItIs) {
    // Cancelling options and clicking Learn More leave "their" shown and the first button reading
    // &Ignore.
    runOptions([](QWidget *) {}, IDCANCEL);
    click(IDC_LEARN_MORE);
    EXPECT_EQ(text(IDC_PROBLEM_TEXT), QStringLiteral("their"));
    EXPECT_EQ(label(IDC_IGNORE), QStringLiteral("&Ignore"));
    EXPECT_FALSE(suspendedOnScreen());
}

TEST(OptionTable, TwentyNineRowsInTheirOrderWithTheirBoxesAndCategories) {
    // Spot checks of rows 0, 8, 21 and 28 pin the order. The sets then show that no category or
    // box repeats, and that 0, 19, 23 and 29 have no row.
    const auto &t = GrammarOptionLayouts();
    EXPECT_STREQ(t[0].key, "Syntax");
    EXPECT_EQ(t[0].category, 26);
    EXPECT_STREQ(t[8].key, "Abbreviations");
    EXPECT_EQ(t[8].checkBoxId, 1035);
    EXPECT_STREQ(t[21].key, "Jargon");
    EXPECT_EQ(t[21].category, 7);
    EXPECT_STREQ(t[28].key, "PunctuationOutsideQuotes");
    EXPECT_EQ(t[28].category, 31);
    std::set<int> categories, boxes;
    for (const GrammarOptionLayout &o : t) {
        categories.insert(o.category);
        boxes.insert(o.checkBoxId);
    }
    EXPECT_EQ(categories.size(), size_t(kGrammarOptionCount));
    EXPECT_EQ(boxes.size(), size_t(kGrammarOptionCount));
    for (int none : {0, 19, 23, 29}) EXPECT_EQ(categories.count(none), 0u) << none;
    // A new CGrammarOptionsDlg starts with every flag at 1 and its keys in the table's order; rows
    // 21 and 17 point at m_bJargon and m_bArchaic.
    CGrammarOptionsDlg dlg;
    for (size_t i = 0; i < t.size(); ++i) {
        EXPECT_EQ(*dlg.Table()[i].flag, 1);
        EXPECT_STREQ(dlg.Table()[i].key, t[i].key);
    }
    EXPECT_EQ(dlg.Table()[21].flag, &dlg.m_bJargon);
    EXPECT_EQ(dlg.Table()[17].flag, &dlg.m_bArchaic);
}

}  // namespace

// Every category that has an option key in the category table has its box
// in the dialog, switching that category under that key.
TEST(OptionTable, EveryCategoryWithAnOptionKeyHasItsBox) {
    // Both maps are keyed by category, so equality means the same categories under the same keys.
    // Category rows whose optionKey is null are left out.
    std::map<int, std::string> placed;
    for (const GrammarOptionLayout &o : GrammarOptionLayouts()) placed[o.category] = o.key;
    std::map<int, std::string> keyed;
    for (const gramcheck::CategoryRow &row : gramcheck::kCategoryRows)
        if (row.optionKey) keyed[row.number] = row.optionKey;
    EXPECT_EQ(placed, keyed);
}

// What the help says the programs offer, held against the programs' own
// resources: the menu commands it lists and the buttons it sends the user to.
#include <gtest/gtest.h>

#include "afxres.h"
#include "afxtypes.h"
#include "analyzer_app.h"
#include "grammar_app.h"
#include "help_pages.h"

using namespace help_test;

namespace {

constexpr UINT kHelperMenu = 100;      // essaycoach's menu bar
constexpr UINT kAnalyzerDialog = 102;  // essayscore's one dialog

// A resource caption as the user reads it: no mnemonic, no key name.
QString shown_caption(const char *text) {
    QString caption = QString::fromLatin1(text).section(QLatin1Char('\t'), 0, 0);
    caption.remove(QLatin1Char('&'));
    return caption;
}

// The Edit menu that essaycoach.html lists is essaycoach's Edit menu.
TEST(HelpAndPrograms, EssayHelperEditMenuIsTheOneTheHelpLists) {
    RegisterGrammarHelperResources();
    const MENUTEMPLATE *menu = afx_resources::FindMenu(kHelperMenu);
    ASSERT_NE(menu, nullptr);
    QStringList editItems;
    bool inEdit = false;
    for (int i = 0; i < menu->itemCount; ++i) {
        const MENUTEMPLATEITEM &item = menu->items[i];
        if (item.popup) inEdit = shown_caption(item.text) == QLatin1String("Edit");
        else if (inEdit && item.text) editItems << shown_caption(item.text).toLower();
    }
    ASSERT_FALSE(editItems.isEmpty());

    const QString help = plain_text(read_help_file(QStringLiteral("essaycoach.html")));
    const QRegularExpression listed(
        QStringLiteral("The Edit menu has the usual commands:? \\(?([a-z ,]+)[.)]"));
    const auto match = listed.match(help);
    ASSERT_TRUE(match.hasMatch()) << "the help's sentence on the Edit menu";
    const QStringList helpItems =
        match.captured(1).split(QRegularExpression(QStringLiteral(",\\s*|\\s+and\\s+")));
    EXPECT_EQ(helpItems.join(", ").toStdString(), editItems.join(", ").toStdString());
}

// Every button essayscore.html names in bold is a button of the analyzer's
// dialog that the user can see: the template's hidden default button "Quit"
// never shows.
TEST(HelpAndPrograms, EssayAnalyzerHelpNamesOnlyButtonsTheDialogShows) {
    RegisterEssayAnalyzerResources();
    const DLGTEMPLATE *dialog = afx_resources::FindDialog(kAnalyzerDialog);
    ASSERT_NE(dialog, nullptr);
    QStringList shownButtons, hiddenButtons;
    for (int i = 0; i < dialog->itemCount; ++i) {
        const DLGITEMTEMPLATE &item = dialog->items[i];
        if (item.kind != DlgItemKind::PushButton) continue;
        ((item.style & WS_VISIBLE) ? shownButtons : hiddenButtons) << shown_caption(item.text);
    }
    ASSERT_FALSE(hiddenButtons.isEmpty());
    // Buttons of the message boxes the analyzer shows on the way.
    const QStringList boxButtons = {QStringLiteral("OK")};

    const QString html = read_help_file(QStringLiteral("essayscore.html"));
    const QRegularExpression bold(QStringLiteral("<b>([^<]+)</b>"));
    int named = 0;
    for (auto names = bold.globalMatch(html); names.hasNext();) {
        const QString name = names.next().captured(1).simplified();
        if (name.endsWith(QLatin1Char(':')) || name.endsWith(QLatin1String("...")))
            continue;  // "Tip:", the about item
        ++named;
        EXPECT_FALSE(hiddenButtons.contains(name))
            << "the help sends the user to the hidden button " << name.toStdString();
        EXPECT_TRUE(shownButtons.contains(name) || boxButtons.contains(name))
            << name.toStdString() << " is no button of the analyzer";
    }
    EXPECT_GE(named, 3);
}

}  // namespace

// The menu, strings and dialog templates of essaycoach.
#include <algorithm>
#include <vector>

#include "afxres.h"
#include "afxwin.h"
#include "grammar_app.h"
#include "grammar_options.h"
#include "resource.h"

namespace {

using K = DlgItemKind;

// Entries marked true are the top-level menus, each followed by its commands. An entry with id 0
// and no text stands for a separator.
const MENUTEMPLATEITEM kMenuItems[] = {
    {true, 0, "&File"},
    {false, ID_EDITOR_NEW, "&New"},
    {false, ID_CHECK_GRAMMAR, "&Check Grammar"},
    {false, 0, nullptr},
    {false, ID_APP_CLOSE, "E&xit"},
    {true, 0, "&Edit"},
    {false, ID_EDITOR_UNDO, "&Undo\tCtrl+Z"},
    {false, 0, nullptr},
    {false, ID_EDITOR_CUT, "Cu&t\tCtrl+X"},
    {false, ID_EDITOR_COPY, "&Copy\tCtrl+C"},
    {false, ID_EDITOR_PASTE, "&Paste\tCtrl+V"},
    {false, ID_EDITOR_DELETE, "&Delete\tDel"},
};

// The item count comes from the array size, so adding an entry needs no other change.
const MENUTEMPLATE kMainMenu = {IDR_MAINMENU, kMenuItems, int(sizeof kMenuItems / sizeof kMenuItems[0])};

// Strings keyed by command id are the commands' prompts. AFX_IDS_APP_TITLE sets the name
// AfxGetAppName returns, which is the caption of the program's message boxes; the selection
// question reads "GramCheck".
const STRINGRESOURCE kStrings[] = {
    {ID_EDITOR_NEW, "Create a new document"},
    {ID_CHECK_GRAMMAR, "Have Essay Helper check for grammar problems"},
    {ID_APP_CLOSE, "Exit this application."},
    {ID_EDITOR_UNDO, "Undo the last change made to the text."},
    {ID_EDITOR_CUT, "Cut the selected text to the clipboard"},
    {ID_EDITOR_COPY, "Copy the selected text to the clipboard"},
    {ID_EDITOR_PASTE, "Paste text from the clipboard"},
    {ID_EDITOR_DELETE, "Delete the selected text"},
    {IDS_GRAMMAR_OPTIONS_PROMPT, "Tell Essay Helper what to check for"},
    {AFX_IDS_APP_TITLE, "GramCheck"},
};

constexpr DWORD kButton = WS_VISIBLE | WS_TABSTOP | BS_PUSHBUTTON;
// WS_GROUP makes each label start a new control group.
constexpr DWORD kLabel = WS_VISIBLE | WS_GROUP | SS_LEFT;

// The check dialog in template order, which is also the tab order.
const DLGITEMTEMPLATE kCheckItems[] = {
    {K::Edit, "", IDC_PROBLEM_TEXT, 2, 14, 155, 22,
     WS_VISIBLE | WS_BORDER | WS_VSCROLL | WS_TABSTOP | ES_MULTILINE | ES_AUTOVSCROLL | ES_NOHIDESEL},
    {K::Edit, "", IDC_SUGGESTION_TEXT, 2, 78, 156, 31,
     WS_VISIBLE | WS_BORDER | WS_VSCROLL | WS_TABSTOP | ES_MULTILINE | ES_AUTOHSCROLL},
    {K::PushButton, "&Ignore", IDC_IGNORE, 195, 20, 65, 14, kButton},
    {K::PushButton, "&Change", IDC_CHANGE, 195, 53, 65, 14, kButton},
    {K::PushButton, "&Options...", IDC_OPTIONS, 195, 87, 65, 14, kButton},
    {K::PushButton, "&Undo", IDC_UNDO, 195, 70, 65, 14, kButton},
    {K::Static, "Problem Category", IDC_PROBLEM_CATEGORY, 2, 3, 156, 8, kLabel},
    {K::Static, "Problem Description", IDC_PROBLEM_DESCRIPTION, 2, 38, 185, 24, kLabel},
    {K::Static, "Sugg&estions:", IDC_SUGGESTIONS_LABEL, 2, 66, 157, 8, kLabel},
    {K::ListBox, "", IDC_SUGGESTION_LIST, 2, 78, 156, 31,
     WS_BORDER | WS_VSCROLL | WS_TABSTOP | LBS_NOTIFY | LBS_NOINTEGRALHEIGHT},
    {K::PushButton, "I&gnore all", IDC_IGNORE_ALL, 195, 37, 65, 14, kButton},
    {K::PushButton, "&Learn More", IDC_LEARN_MORE, 195, 3, 65, 14, kButton},
};

// The dialog is 264 by 112 dialog units, and WS_VISIBLE makes it show as soon as the frame creates
// it modeless. The suggestion field and the list share the rectangle at 2,78. Only the list lacks
// WS_VISIBLE, so it starts hidden, and one of the two is shown per problem. The suggestions label
// stands just before the list, so its mnemonic moves the focus to the list.
const DLGTEMPLATE kCheckDialog = {IDD_GRAMMAR_CHECK,
                                  0,
                                  0,
                                  264,
                                  112,
                                  "Quillmark the Corvane - Essay Helper",
                                  "Times New Roman",
                                  12,
                                  WS_POPUP | WS_VISIBLE | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME |
                                      DS_SETFONT,
                                  0,
                                  kCheckItems,
                                  int(sizeof kCheckItems / sizeof kCheckItems[0])};

// The options dialog: OK and Cancel, then the check boxes of the left
// column from top to bottom, then those of the right column.
std::vector<DLGITEMTEMPLATE> optionItems() {
    // OK and Cancel come first in template order, so they lead the tab order.
    std::vector<DLGITEMTEMPLATE> items = {
        {K::PushButton, "OK", IDOK, 111, 170, 50, 14, WS_VISIBLE | WS_TABSTOP | BS_DEFPUSHBUTTON},
        {K::PushButton, "Cancel", IDCANCEL, 191, 170, 50, 14, kButton},
    };
    // These are pointers into the cached layout table, which lives as long as the program.
    std::vector<const GrammarOptionLayout *> boxes;
    for (const GrammarOptionLayout &layout : GrammarOptionLayouts()) boxes.push_back(&layout);
    // The left column (x 7) comes before the right (x 178), each top to bottom. Number form, row 7
    // of the table at y 87, lands after abbreviations at y 77. stable_sort keeps table order for
    // equal positions.
    std::stable_sort(boxes.begin(), boxes.end(),
                     [](const GrammarOptionLayout *a, const GrammarOptionLayout *b) {
                         return a->x != b->x ? a->x < b->x : a->y < b->y;
                     });
    // Every box is 162 by 10 dialog units and is labelled with its category's option text.
    // BS_AUTOCHECKBOX toggles the box on click without a handler.
    for (const GrammarOptionLayout *box : boxes)
        items.push_back({K::CheckBox, box->text, box->checkBoxId, box->x, box->y, 162, 10,
                         WS_VISIBLE | WS_TABSTOP | BS_AUTOCHECKBOX});
    return items;
}

}  // namespace

void RegisterGrammarHelperResources() {
    // A function-local static runs the registration once, however many times this is called.
    static const bool done = [] {
        afx_resources::AddMenu(kMainMenu);
        afx_resources::AddStrings(kStrings, int(sizeof kStrings / sizeof kStrings[0]));
        afx_resources::AddDialog(kCheckDialog);
        // These are static, so the option items and the template that points at them live for the
        // whole program, whatever AddDialog does with them.
        static const std::vector<DLGITEMTEMPLATE> items = optionItems();
        // Unlike the check dialog this one has no WS_VISIBLE; it is 352 by 191 dialog units in an
        // 8-point font.
        static const DLGTEMPLATE options = {IDD_GRAMMAR_OPTIONS,
                                            0,
                                            0,
                                            352,
                                            191,
                                            "Quillmark the Corvane - Essay Helper settings",
                                            "MS Sans Serif",
                                            8,
                                            WS_POPUP | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT,
                                            0,
                                            items.data(),
                                            int(items.size())};
        afx_resources::AddDialog(options);
        return true;
    }();
    (void)done;
}

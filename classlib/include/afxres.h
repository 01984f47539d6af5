// Resources of a program on the class library: dialog templates (tables of
// controls in dialog units), string tables, menus and icons. A program
// registers its tables once at start-up; the classes look them up by id.
#pragma once

#include <QIcon>
#include <functional>

#include "afxtypes.h"

// String resource of the application title.
constexpr UINT AFX_IDS_APP_TITLE = 57344;

enum class DlgItemKind { PushButton, Edit, Static, ListBox, CheckBox, Icon };

struct DLGITEMTEMPLATE {
    DlgItemKind kind;
    const char *text;  // caption; for an icon, unused
    int id;            // -1 (IDC_STATIC) for statics nobody addresses
    int x, y, cx, cy;  // dialog units
    DWORD style;       // WS_VISIBLE, WS_TABSTOP, ES_..., BS_..., SS_..., LBS_...
    UINT iconId = 0;   // for DlgItemKind::Icon
};

struct DLGTEMPLATE {
    UINT id;
    int x, y, cx, cy;  // dialog units
    const char *caption;
    const char *fontFace;
    int pointSize;
    DWORD style;
    DWORD exStyle;
    const DLGITEMTEMPLATE *items;
    int itemCount;
};

struct STRINGRESOURCE {
    UINT id;
    const char *text;
};

// A menu bar: a popup entry starts a popup, the items up to the next popup
// belong to it; an item with id 0 and no text is a separator.
struct MENUTEMPLATEITEM {
    bool popup;
    UINT id;
    const char *text;
};

struct MENUTEMPLATE {
    UINT id;
    const MENUTEMPLATEITEM *items;
    int itemCount;
};

using HICON = const QIcon *;

namespace afx_resources {

void AddDialog(const DLGTEMPLATE &dialog);
void AddStrings(const STRINGRESOURCE *strings, int count);
void AddMenu(const MENUTEMPLATE &menu);
// The icon is made on first use (after the application object exists).
void AddIcon(UINT id, std::function<QIcon()> maker);

const DLGTEMPLATE *FindDialog(UINT id);
const MENUTEMPLATE *FindMenu(UINT id);
HICON FindIcon(UINT id);
// nullptr when the table has no such string.
const char *FindString(UINT id);

}  // namespace afx_resources

// Copies string resource id into buffer; returns its length, 0 when missing.
int AfxLoadString(UINT id, char *buffer, int size);

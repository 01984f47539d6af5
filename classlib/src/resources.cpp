/*
 * Keeps process-wide tables of dialog, string, menu and icon resources, keyed by id. The Add
 * functions store pointers to the caller's structures, which must outlive every lookup, and adding
 * again under the same id replaces the earlier entry. The Find functions return null for an
 * unknown id. An icon is built by its registered maker on the first FindIcon and cached after
 * that. AfxLoadString and CString::LoadString read from the string table.
 */
#include "afxres.h"
#include "afxstr.h"

#include <cstring>
#include <map>

namespace afx_resources {
namespace {

struct Tables {
    std::map<UINT, const DLGTEMPLATE *> dialogs;
    std::map<UINT, const char *> strings;
    std::map<UINT, const MENUTEMPLATE *> menus;
    std::map<UINT, std::function<QIcon()>> iconMakers;
    std::map<UINT, QIcon> icons;
};

Tables &tables() {
    // A function-local static, built on first use.
    static Tables t;
    return t;
}

}  // namespace

void AddDialog(const DLGTEMPLATE &dialog) { tables().dialogs[dialog.id] = &dialog; }

void AddStrings(const STRINGRESOURCE *strings, int count) {
    for (int i = 0; i < count; ++i) tables().strings[strings[i].id] = strings[i].text;
}

void AddMenu(const MENUTEMPLATE &menu) { tables().menus[menu.id] = &menu; }

void AddIcon(UINT id, std::function<QIcon()> maker) {
    tables().iconMakers[id] = std::move(maker);
    // Dropping the cached icon makes the next FindIcon build it with the new maker.
    tables().icons.erase(id);
}

const DLGTEMPLATE *FindDialog(UINT id) {
    auto it = tables().dialogs.find(id);
    return it == tables().dialogs.end() ? nullptr : it->second;
}

const MENUTEMPLATE *FindMenu(UINT id) {
    auto it = tables().menus.find(id);
    return it == tables().menus.end() ? nullptr : it->second;
}

HICON FindIcon(UINT id) {
    Tables &t = tables();
    auto made = t.icons.find(id);
    // The returned pointer refers into the map. std::map nodes do not move, so it stays valid
    // until AddIcon erases that id.
    if (made != t.icons.end()) return &made->second;
    auto maker = t.iconMakers.find(id);
    if (maker == t.iconMakers.end()) return nullptr;
    return &(t.icons[id] = maker->second());
}

const char *FindString(UINT id) {
    auto it = tables().strings.find(id);
    return it == tables().strings.end() ? nullptr : it->second;
}

}  // namespace afx_resources

int AfxLoadString(UINT id, char *buffer, int size) {
    const char *text = afx_resources::FindString(id);
    if (!text || !buffer || size <= 0) return 0;
    // The copy is cut to size - 1 and always terminated; for example, "Hello" with size 4 gives
    // "Hel" and returns 3.
    const int n = std::min<int>(int(std::strlen(text)), size - 1);
    std::memcpy(buffer, text, size_t(n));
    buffer[n] = '\0';
    return n;
}

BOOL CString::LoadString(UINT id) {
    const char *text = afx_resources::FindString(id);
    *this = text ? text : "";
    return text != nullptr;
}

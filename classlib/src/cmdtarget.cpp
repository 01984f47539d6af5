/*
 * Finds and calls the handlers that a class's message map lists for a command or a window message.
 * FindEntry walks from the map GetMessageMap returns through each pfnGetBaseMap, so an entry in an
 * earlier map wins over a matching one in a base map. DispatchCommand calls the matched handler
 * with no arguments, while DispatchWindowMessage unpacks wParam and lParam according to the
 * entry's signature.
 */
#include "afxwin.h"

const AFX_MSGMAP *CCmdTarget::GetThisMessageMap() {
    // The root map holds only the end sentinel and has no base map, which is where the walk in
    // FindEntry stops.
    static const AFX_MSGMAP_ENTRY entries[] = {{0, 0, 0, 0, AfxSig_end, nullptr}};
    static const AFX_MSGMAP map = {nullptr, &entries[0]};
    return &map;
}

const AFX_MSGMAP *CCmdTarget::GetMessageMap() const { return GetThisMessageMap(); }

const AFX_MSGMAP_ENTRY *CCmdTarget::FindEntry(UINT message, UINT code, UINT id) const {
    for (const AFX_MSGMAP *map = GetMessageMap(); map;
         map = map->pfnGetBaseMap ? map->pfnGetBaseMap() : nullptr) {
        // Id ranges are inclusive: an entry with nID 100 and nLastID 105 matches ids 100 through
        // 105.
        for (const AFX_MSGMAP_ENTRY *e = map->lpEntries; e->nSig != AfxSig_end; ++e)
            if (e->nMessage == message && e->nCode == code && id >= e->nID && id <= e->nLastID) return e;
    }
    return nullptr;
}

bool CCmdTarget::DispatchCommand(UINT id, UINT code) {
    const AFX_MSGMAP_ENTRY *e = FindEntry(WM_COMMAND, code, id);
    if (!e) return false;
    (this->*e->pfn)();
    return true;
}

bool CCmdTarget::DispatchWindowMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT *result) {
    // Window messages match only entries stored with code 0 and an id range that includes 0.
    const AFX_MSGMAP_ENTRY *e = FindEntry(message, 0, 0);
    if (!e) return false;
    // Window-message handlers are members of CWnd or its classes: the entry
    // was stored from a CWnd member pointer of exactly this signature.
    auto *wnd = static_cast<CWnd *>(this);
    LRESULT r = 0;
    switch (e->nSig) {
    case AfxSig_v: (wnd->*afx_from_pmsg<void (CWnd::*)()>(e->pfn))(); break;
    case AfxSig_vwl: (wnd->*afx_from_pmsg<void (CWnd::*)(UINT, LPARAM)>(e->pfn))(UINT(wParam), lParam); break;
    // wParam carries two halves here: 0x00010002 passes 2 as the first argument and 1 as the BOOL.
    case AfxSig_vwWb:
        (wnd->*afx_from_pmsg<void (CWnd::*)(UINT, CWnd *, BOOL)>(e->pfn))(
            UINT(wParam & 0xFFFF), reinterpret_cast<CWnd *>(lParam), BOOL((wParam >> 16) & 0xFFFF));
        break;
    case AfxSig_vwii:
        (wnd->*afx_from_pmsg<void (CWnd::*)(UINT, int, int)>(e->pfn))(UINT(wParam), int(lParam & 0xFFFF),
                                                                      int((lParam >> 16) & 0xFFFF));
        break;
    case AfxSig_vW:
        (wnd->*afx_from_pmsg<void (CWnd::*)(CWnd *)>(e->pfn))(reinterpret_cast<CWnd *>(wParam));
        break;
    case AfxSig_is:
        r = (wnd->*afx_from_pmsg<int (CWnd::*)(LPCREATESTRUCT)>(e->pfn))(
            reinterpret_cast<LPCREATESTRUCT>(lParam));
        break;
    case AfxSig_hv:
        r = reinterpret_cast<LRESULT>((wnd->*afx_from_pmsg<const void *(CWnd::*)()>(e->pfn))());
        break;
    case AfxSig_end: return false;
    }
    // Void signatures leave the result at 0.
    if (result) *result = r;
    return true;
}

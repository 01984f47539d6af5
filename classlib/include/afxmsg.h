// Message maps: each class that handles messages owns one static const table
// of (message, notification code, id, handler) entries and a pointer to its
// base class's table. One loop walks the tables from the class to its bases
// and calls the first matching handler.
#pragma once

#include "afxtypes.h"

class CCmdTarget;
class CWnd;
struct CREATESTRUCT;
using LPCREATESTRUCT = CREATESTRUCT *;

// Handler signatures.
enum AfxSig : int {
    AfxSig_end = 0,
    AfxSig_v,     // void ()                         commands, notifications, WM_PAINT
    AfxSig_vwl,   // void (UINT nID, LPARAM)          WM_SYSCOMMAND
    AfxSig_vwWb,  // void (UINT, CWnd*, BOOL)         WM_ACTIVATE
    AfxSig_vwii,  // void (UINT, int, int)            WM_SIZE
    AfxSig_vW,    // void (CWnd*)                     WM_SETFOCUS
    AfxSig_is,    // int (LPCREATESTRUCT)             WM_CREATE
    AfxSig_hv,    // const void* ()                   WM_QUERYDRAGICON
};

using AFX_PMSG = void (CCmdTarget::*)();

// A handler of another signature is stored as AFX_PMSG and cast back to its
// own signature (given by the entry's AfxSig) before the call; the round
// trip through reinterpret_cast is exact.
#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wcast-function-type"
template <typename Pmf> AFX_PMSG afx_to_pmsg(Pmf pfn) { return reinterpret_cast<AFX_PMSG>(pfn); }
template <typename Pmf> Pmf afx_from_pmsg(AFX_PMSG pfn) { return reinterpret_cast<Pmf>(pfn); }
#pragma GCC diagnostic pop

struct AFX_MSGMAP_ENTRY {
    UINT nMessage;
    UINT nCode;  // notification code for WM_COMMAND
    UINT nID;    // control or command id, 0 for window messages
    UINT nLastID;
    AfxSig nSig;
    AFX_PMSG pfn;
};

struct AFX_MSGMAP {
    const AFX_MSGMAP *(*pfnGetBaseMap)();
    const AFX_MSGMAP_ENTRY *lpEntries;
};

#define afx_msg

#define DECLARE_MESSAGE_MAP() \
protected: \
    static const AFX_MSGMAP *GetThisMessageMap(); \
    const AFX_MSGMAP *GetMessageMap() const override; \
\
private:

#define BEGIN_MESSAGE_MAP(theClass, baseClass) \
    const AFX_MSGMAP *theClass::GetMessageMap() const { return GetThisMessageMap(); } \
    const AFX_MSGMAP *theClass::GetThisMessageMap() { \
        using ThisClass [[maybe_unused]] = theClass; \
        using TheBaseClass = baseClass; \
        static const AFX_MSGMAP_ENTRY _messageEntries[] = {

#define END_MESSAGE_MAP() \
    { 0, 0, 0, 0, AfxSig_end, nullptr } \
    } \
    ; \
    static const AFX_MSGMAP messageMap = {&TheBaseClass::GetThisMessageMap, &_messageEntries[0]}; \
    return &messageMap; \
    }

#define AFX_CMD_PMSG(fn) static_cast<AFX_PMSG>(static_cast<void (ThisClass::*)()>(&ThisClass::fn))

#define ON_COMMAND(id, memberFxn) {WM_COMMAND, 0, UINT(id), UINT(id), AfxSig_v, AFX_CMD_PMSG(memberFxn)},
#define ON_CONTROL(code, id, memberFxn) \
    {WM_COMMAND, UINT(code), UINT(id), UINT(id), AfxSig_v, AFX_CMD_PMSG(memberFxn)},
#define ON_BN_CLICKED(id, memberFxn) ON_CONTROL(BN_CLICKED, id, memberFxn)
#define ON_EN_CHANGE(id, memberFxn) ON_CONTROL(EN_CHANGE, id, memberFxn)
#define ON_LBN_DBLCLK(id, memberFxn) ON_CONTROL(LBN_DBLCLK, id, memberFxn)

#define ON_WM_SYSCOMMAND() \
    {WM_SYSCOMMAND, \
     0, \
     0, \
     0, \
     AfxSig_vwl, \
     afx_to_pmsg(static_cast<void (CWnd::*)(UINT, LPARAM)>(&ThisClass::OnSysCommand))},
#define ON_WM_PAINT() \
    {WM_PAINT, 0, 0, 0, AfxSig_v, afx_to_pmsg(static_cast<void (CWnd::*)()>(&ThisClass::OnPaint))},
#define ON_WM_ACTIVATE() \
    {WM_ACTIVATE, 0, \
     0,           0, \
     AfxSig_vwWb, afx_to_pmsg(static_cast<void (CWnd::*)(UINT, CWnd *, BOOL)>(&ThisClass::OnActivate))},
#define ON_WM_SIZE() \
    {WM_SIZE, 0,           0, \
     0,       AfxSig_vwii, afx_to_pmsg(static_cast<void (CWnd::*)(UINT, int, int)>(&ThisClass::OnSize))},
#define ON_WM_SETFOCUS() \
    {WM_SETFOCUS, 0,         0, \
     0,           AfxSig_vW, afx_to_pmsg(static_cast<void (CWnd::*)(CWnd *)>(&ThisClass::OnSetFocus))},
#define ON_WM_CREATE() \
    {WM_CREATE, 0,         0, \
     0,         AfxSig_is, afx_to_pmsg(static_cast<int (CWnd::*)(LPCREATESTRUCT)>(&ThisClass::OnCreate))},
#define ON_WM_QUERYDRAGICON() \
    {WM_QUERYDRAGICON, \
     0, \
     0, \
     0, \
     AfxSig_hv, \
     afx_to_pmsg(static_cast<const void *(CWnd::*)()>(&ThisClass::OnQueryDragIcon))},

// The root of every message map.
class CCmdTarget {
public:
    virtual ~CCmdTarget() = default;

    // Walks the maps from this class to its bases; calls the first entry
    // that matches. Returns false when no entry matched.
    bool DispatchCommand(UINT id, UINT code);
    bool DispatchWindowMessage(UINT message, WPARAM wParam, LPARAM lParam, LRESULT *result = nullptr);

    // The wait cursor until the matching EndWaitCursor.
    void BeginWaitCursor();
    void EndWaitCursor();

protected:
    static const AFX_MSGMAP *GetThisMessageMap();
    virtual const AFX_MSGMAP *GetMessageMap() const;

private:
    int m_nWaitCursors = 0;
    const AFX_MSGMAP_ENTRY *FindEntry(UINT message, UINT code, UINT id) const;
};

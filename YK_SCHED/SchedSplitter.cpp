#include "SchedSplitter.h"

namespace {

constexpr int kLeastLeftWidth = 100;
constexpr int kFirstRightWidth = 226;

} // namespace

CSchedSplitter::CSchedSplitter() : CSplitterWnd(kLeastLeftWidth, kFirstRightWidth) {}

bool CSchedSplitter::Create(HWND frame, CDocument& document, const CRuntimeClass* leftClass,
                            const CRuntimeClass* rightClass)
{
    return CSplitterWnd::Create(frame) && CreateView(Side::Right, {rightClass, &document}) &&
           CreateView(Side::Left, {leftClass, &document});
}

bool CSchedSplitter::PreTranslateMessage(MSG& message)
{
    if (message.message != WM_KEYDOWN || message.wParam != VK_TAB)
        return false;
    WindowRef(GetNextDlgTabItem(m_hWnd, message.hwnd, IsKeyHeld(VK_SHIFT))).SetFocus();
    return true;
}

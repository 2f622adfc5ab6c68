#include "drives/PathCombo.h"

#include "framework/ToolBar.h"

bool CYKPathCombo::Create(CToolBar& bar, int width, int dropHeight, UINT id, HFONT font, DWORD style)
{
    constexpr int kMargin = 2;
    bar.ReserveSlot(0, id, width);
    if (!CComboBox::Create(style | WS_CHILD | WS_VISIBLE | WS_VSCROLL | WS_TABSTOP,
                           CRect(kMargin, 0, width, dropHeight), bar, id))
        return false;
    SetFont(font);
    for (const int part : {kField, 0})
        SetItemHeight(part, bar.GetButtonSize().cy - kMargin);

    const int top = (bar.CalcFixedHeight() - GetWindowRect().Height()) / 2;
    SetWindowPos(nullptr, CRect(CPoint(kMargin, top), CSize()), SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    return true;
}

#include "frame/ButtonBar.h"

#include "frame/MainWnd.h"
#include "framework/Gdi.h"
#include "framework/MessageMap.h"
#include "framework/View.h"
#include "resources/HostIds.h"

#include <algorithm>

namespace {

UINT FirstLabelOf(int layer)
{
    switch (layer) {
    case VK_CONTROL:
        return IDS_KEYS_CTRL;
    case VK_SHIFT:
        return IDS_KEYS_SHIFT;
    case VK_MENU:
        return IDS_KEYS_ALT;
    default:
        return IDS_KEYS_PLAIN;
    }
}

} // namespace

const MessageMap& CYKFKeyButton::GetMessageMap() const
{
    static const MessageMap map = MessageMapFor<CYKFKeyButton>(CButton::GetMessageMap())
                                      .ReflectedControl(BN_CLICKED, &CYKFKeyButton::OnClicked)
                                      .On<WM_LBUTTONUP>(&CYKFKeyButton::OnLButtonUp);
    return map;
}

bool CYKFKeyButton::Create(HWND bar, UINT key)
{
    m_key = key;
    if (!CButton::Create(WS_CHILD | WS_VISIBLE | BS_PUSHBUTTON, CRect(), bar, 0))
        return false;
    SetFont(AfxGetStatusFont());
    return true;
}

void CYKFKeyButton::OnClicked()
{
    // Posted, so that it passes the accelerator tables as a typed key does.
    if (const CView* view = FindAncestor<CYKMainWnd>()->GetActiveView())
        view->PostMessage(WM_KEYDOWN, m_key);
}

void CYKFKeyButton::OnLButtonUp()
{
    Default();
    // The keyboard stays with the pane.
    if (HasFocus())
        FindAncestor<CYKMainWnd>()->SetFocus();
}

const MessageMap& CYKButtonBar::GetMessageMap() const
{
    static const MessageMap map =
        MessageMapFor<CYKButtonBar>(CStatusBar::GetMessageMap()).On<WM_SIZE>(&CYKButtonBar::OnSize);
    return map;
}

bool CYKButtonBar::Create(CFrameWnd& frame, bool visible)
{
    if (!CStatusBar::Create(frame, ID_VIEW_BUTTON_BAR, CBRS_BOTTOM, visible))
        return false;
    UINT key = VK_F1;
    for (CYKFKeyButton& button : m_buttons) {
        if (!button.Create(*this, key++))
            return false;
    }
    m_widestLabel = MeasureWidestLabel();
    SetButtonsText(0);
    return true;
}

int CYKButtonBar::MeasureWidestLabel() const
{
    const CClientDC dc(*this);
    const auto font = dc.Select(AfxGetStatusFont());
    int widest = 0;
    for (const int layer : {0, VK_CONTROL, VK_SHIFT, VK_MENU}) {
        for (int index = 0; index < kKeyCount; ++index)
            widest = std::max<int>(widest, dc.GetTextExtent(LoadText(FirstLabelOf(layer) + index)).cx);
    }
    return widest;
}

void CYKButtonBar::SetButtonsText(int layer)
{
    UINT label = FirstLabelOf(layer);
    if (std::exchange(m_firstLabel, label) == label)
        return;
    for (const CYKFKeyButton& button : m_buttons)
        button.SetWindowText(LoadText(label++));
}

void CYKButtonBar::OnSize()
{
    CStatusBar::OnSize();
    if (m_widestLabel == 0)
        return;

    // When the bar is too narrow for ten labels, the last keys go and the others share its width.
    const CSize bar = GetClientRect().Size();
    const int shown = std::min<int>(bar.cx / m_widestLabel, kKeyCount);
    for (int index = 0; index < kKeyCount; ++index) {
        if (index < shown) {
            const int pitch = bar.cx / shown;
            const int right = index + 1 == shown ? bar.cx : (index + 1) * pitch - 1;
            m_buttons[index].MoveWindow(CRect(index * pitch, 0, right, bar.cy));
        }
        m_buttons[index].ShowWindow(index < shown ? SW_SHOWNA : SW_HIDE);
    }
}

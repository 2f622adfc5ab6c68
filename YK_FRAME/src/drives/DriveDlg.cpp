#include "drives/DriveDlg.h"

#include "frame/MainWnd.h"
#include "frame/ShellItem.h"
#include "framework/MessageMap.h"
#include "framework/Path.h"
#include "framework/WorkArea.h"
#include "resources/FrameIds.h"

#include <algorithm>

const MessageMap& CYKDriveListBox::GetMessageMap() const
{
    static const MessageMap map = MessageMapFor<CYKDriveListBox>(CListBox::GetMessageMap())
                                      .On<WM_MOUSEMOVE>(&CYKDriveListBox::OnMouseMove)
                                      .On<WM_LBUTTONUP>(&CYKDriveListBox::OnLButtonUp)
                                      .On<WM_KILLFOCUS>(&CYKDriveListBox::OnKillFocus);
    return map;
}

void CYKDriveListBox::Fill()
{
    ResetContent();
    for (const CString& root : DriveRoots())
        AddString(CurrentDirectoryOf(root[0]));
    SetCurSel(FindString(kNone, CurrentDirectory().Left(kDriveLength)));
}

void CYKDriveListBox::MeasureItem(MEASUREITEMSTRUCT& item)
{
    constexpr int kSpacing = 2;
    item.itemHeight = std::max<UINT>(item.itemHeight, GetSystemMetrics(SM_CYSMICON) + kSpacing);
}

void CYKDriveListBox::DrawItem(const DRAWITEMSTRUCT& item)
{
    const int index = static_cast<int>(item.itemID);
    if (index == kNone)
        return;
    const CDC dc(item.hDC);
    const auto saved = dc.Save();
    PrepareItem(dc, item);

    // The shell says "Label (C:)". With the tag first, the tags line up and the labels follow.
    const CString root = ToUpper(GetText(index).Left(kDriveRootLength));
    const CShellItem shellItem(root);
    const CString& name = shellItem.GetDisplayName();
    const int tag = std::max(name.Find('(' + root.Left(kDriveLength) + ')'), 0);
    CRect text = shellItem.DrawIcon(dc, item.rcItem);
    dc.DrawText(name.Mid(tag), text, kItemTextFormat);
    text.left += dc.GetTextExtent("(W:) ").cx;
    dc.DrawText(name.Left(tag), text, kItemTextFormat);

    if ((item.itemState & (ODS_FOCUS | ODS_SELECTED)) == ODS_FOCUS)
        dc.DrawFocusRect(item.rcItem);
}

void CYKDriveListBox::OnMouseMove(UINT keys, CPoint point)
{
    // The button may have gone down on the title bar, which the list knows nothing of.
    if (const int index = ItemFromPoint(point); (keys & MK_LBUTTON) && index != kNone && index != GetCurSel())
        SetCurSel(index);
    Default();
}

void CYKDriveListBox::OnLButtonUp()
{
    Default();
    GetParent().SendCommand(IDOK);
}

void CYKDriveListBox::OnKillFocus()
{
    Default();
    // Posted: the popup may be closing already, and a window must not go while the focus is leaving it.
    GetParent().PostCommand(IDCANCEL);
}

CYKDriveDlg::CYKDriveDlg() : CDialog(IDD_DRIVE_POPUP) {}

void CYKDriveDlg::DoDataExchange(CDataExchange& exchange)
{
    DDX_Control(exchange, IDC_DRIVE_POPUP_LIST, m_list);
}

void CYKDriveDlg::Open(HWND owner, CPoint point)
{
    DestroyWindow();
    if (!Create(owner))
        return;
    m_list.Fill();
    PlaceAt(point);
    ShowWindow(SW_SHOW);
    m_list.SetFocus();
}

void CYKDriveDlg::PlaceAt(CPoint point)
{
    constexpr int kMargin = 5;
    constexpr int kOffset = 2;
    const auto frameHeight = [](const CWnd& window) {
        return window.GetWindowRect().Height() - window.GetClientRect().Height();
    };
    const int items = std::max(m_list.GetCount(), 1) * m_list.GetItemHeight();
    CSize size = GetWindowRect().Size();
    size.cy = std::min<int>(size.cy, items + frameHeight(m_list) + 2 * kMargin + frameHeight(*this));

    const CRect screen = WorkAreaOf(MonitorFromPoint(point, MONITOR_DEFAULTTONEAREST));
    CRect popup(point + CSize(kOffset, kOffset), size);
    if (popup.right > screen.right)
        popup.OffsetRect(-size.cx - 2 * kOffset, 0);
    if (popup.bottom > screen.bottom)
        popup.OffsetRect(0, screen.bottom - popup.bottom);
    MoveWindow(popup);

    CRect list = GetClientRect();
    list.DeflateRect(kMargin, kMargin);
    m_list.MoveWindow(list);
}

void CYKDriveDlg::OnOK()
{
    const CString path = m_list.GetText(m_list.GetCurSel());
    EndDialog(IDOK);
    if (!path.IsEmpty())
        GetYKMainWnd()->GoToDirectory(path);
}

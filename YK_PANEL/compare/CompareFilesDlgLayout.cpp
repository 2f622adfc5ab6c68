/*
 * Fits the controls to the client area: buttons follow the right edge, name boxes stretch, and the
 * frame with the panes fills the space down to the status bar. Controls are moved without
 * painting, and OnSize then redraws everything at once.
 */
#include "compare/CompareFilesDlg.h"
#include "framework/FrameWnd.h"
#include "framework/Gdi.h"
#include "resources/CompareIds.h"

namespace {

constexpr UINT kRightAligned[] = {IDC_COMPARE_RUN, IDOK, IDC_HELP_BUTTON, IDC_COMPARE_FIRST_BROWSE,
                                  IDC_COMPARE_SECOND_BROWSE};

} // namespace

void CCompareFilesDlg::LayOut()
{
    const int width = GetClientRect().Width();
    const int border = GetSystemMetrics(SM_CXFRAME);
    // The button's present right edge serves as the measure, so no old size is stored: with width
    // 800, border 4 and edge 742, growth is 800 - 8 - 742 = 50. It is negative when the dialog
    // shrinks.
    FollowWidth(width - 2 * border - GetDlgItem(IDC_COMPARE_RUN).GetRectInParent().right);

    const WindowRef status = GetDlgItem(IDC_COMPARE_STATUS);
    // The status bar places itself on WM_SIZE, so this must precede reading its top below.
    status.SendMessage(WM_SIZE);
    const int top = GetDlgItem(IDC_COMPARE_PANES_TOP).GetRectInParent().top;
    m_frame->MoveWindow(CRect(border, top, width - border, status.GetRectInParent().top), false);
}

void CCompareFilesDlg::FollowWidth(int growth)
{
    for (const UINT id : kRightAligned) {
        CRect rect = GetDlgItem(id).GetRectInParent();
        rect.OffsetRect(growth, 0);
        GetDlgItem(id).MoveWindow(rect, false);
    }
    for (const Pane* pane : {&m_first, &m_second}) {
        // A combo box that is resized replaces its text by the first item that begins with it, and selects it.
        const CString text = pane->name.GetWindowText();
        CRect rect = pane->name.GetRectInParent();
        rect.right += growth;
        pane->name.MoveWindow(rect, false);
        pane->name.SetWindowText(text);
    }
}

void CCompareFilesDlg::OnSize(UINT type, CSize)
{
    if (!m_splitter.IsWindow() || type == SIZE_MINIMIZED)
        return;
    LayOut();
    RedrawWindow(RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN);
}

void CCompareFilesDlg::OnGetMinMaxInfo(MINMAXINFO& limits) const
{
    // This message can arrive before OnInitDialog has stored a size; the system's limits then
    // stand.
    if (m_leastSize != CSize())
        limits.ptMinTrackSize = {m_leastSize.cx, m_leastSize.cy};
}

void CCompareFilesDlg::OnPaint()
{
    const CPaintDC dc(*this);
    dc.DrawEdge(GetClientRect(), EDGE_ETCHED, BF_TOP);
}

/*
 * Places and sizes the search dialog, which is folded to its criteria when idle and unfolded to
 * show the list and status bar otherwise. MeasureLayout must run first, at full template size;
 * until then the size handlers do nothing. After that OnSize passes each change of width on to the
 * controls and fits the list into the space that remains.
 */
#include "framework/WorkArea.h"
#include "resources/SearchIds.h"
#include "search/SearchDlg.h"

namespace {

constexpr int kLargestExtent = 2000;
constexpr UINT kButtons[] = {IDC_SEARCH_START,    IDC_SEARCH_NEW, IDC_SEARCH_EDIT,
                             IDC_SEARCH_TO_PANEL, IDCANCEL,       IDC_HELP_BUTTON};

// Equal amounts shift a control, while a `left` of 0 and a `right` of 30 make it 30 wider. Nothing
// is repainted here, because OnSize redraws the whole window at its end.
void MoveEdges(WindowRef control, int left, int right)
{
    CRect rect = control.GetRectInParent();
    rect.left += left;
    rect.right += right;
    control.MoveWindow(rect, false);
}

} // namespace

void CSearchDlg::CenterOnScreen() const
{
    const CRect screen = WorkAreaAround(m_hWnd);
    CRect window = GetWindowRect();
    window.OffsetRect(screen.CenterPoint() - window.CenterPoint());
    // On a small screen the title bar must stay within reach.
    window.OffsetRect(0, std::max(screen.top - window.top, 0L));
    MoveWindow(window);
}

void CSearchDlg::MeasureLayout()
{
    const CRect window = GetWindowRect();
    m_collapsedHeight = GetDlgItem(IDC_SEARCH_FOLD).GetWindowRect().top - window.top;
    m_expandedMinimum = CSize(window.Width(), GetDlgItem(IDC_SEARCH_LEAST).GetWindowRect().bottom - window.top);
    m_expandedHeight = window.Height();
    m_clientWidth = GetClientRect().Width();
    // Tells SetCollapsed that the window is unfolded now, or its first call would return early and
    // leave it so.
    m_collapsed = false;
}

void CSearchDlg::SetCollapsed(bool collapsed)
{
    if (collapsed == m_collapsed)
        return;
    // Changed before the window moves, since the move calls OnGetMinMaxInfo and OnSize, which read
    // it.
    m_collapsed = collapsed;
    m_list.ShowWindow(collapsed ? SW_HIDE : SW_SHOWNA);
    m_status.ShowWindow(collapsed ? SW_HIDE : SW_SHOWNA);

    CRect window = GetWindowRect();
    // Keeps the height the user chose: a window dragged from 600 to 700 and then folded unfolds to
    // 700 again.
    if (collapsed)
        m_expandedHeight = window.Height();
    window.bottom = window.top + (collapsed ? m_collapsedHeight : m_expandedHeight);
    MoveWindow(window);
}

void CSearchDlg::OnGetMinMaxInfo(MINMAXINFO& limits) const
{
    if (m_expandedMinimum == CSize())
        return;
    limits.ptMinTrackSize = {m_expandedMinimum.cx, m_collapsed ? m_collapsedHeight : m_expandedMinimum.cy};
    limits.ptMaxTrackSize = {kLargestExtent, m_collapsed ? m_collapsedHeight : kLargestExtent};
}

void CSearchDlg::OnSize(UINT type, CSize client)
{
    // A minimized window has no client width, and following it would push the controls out of
    // place.
    if (m_expandedMinimum == CSize() || type == SIZE_MINIMIZED)
        return;
    // The status bar moves first, because FitList ends the list at its top edge.
    m_status.SendMessage(WM_SIZE);
    // From a client width of 400 to one of 430 the growth is 30; a change of height alone gives 0
    // and moves no button.
    if (const int growth = client.cx - std::exchange(m_clientWidth, client.cx))
        FollowWidth(growth);
    if (!m_collapsed)
        FitList(client);
    RedrawWindow(RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN);
}

void CSearchDlg::FollowWidth(int growth) const
{
    for (const UINT id : kButtons)
        MoveEdges(GetDlgItem(id), growth, growth);
    MoveEdges(GetDlgItem(m_controls.resultButton), growth, growth);
    for (const UINT id : m_controls.rightAligned)
        MoveEdges(GetDlgItem(id), growth, growth);
    for (const UINT id : m_controls.stretched) {
        // A combo box that is resized replaces its text by the first item that begins with it.
        const WindowRef control = GetDlgItem(id);
        const CString text = control.GetWindowText();
        MoveEdges(control, 0, growth);
        control.SetWindowText(text);
    }
}

void CSearchDlg::FitList(CSize client) const
{
    const int bottom = m_status.IsWindow() ? m_status.GetRectInParent().top : client.cy;
    m_list.MoveWindow(CRect(0, m_list.GetRectInParent().top, client.cx, bottom), false);
}

/*
 * Runs the guide's window, which a posted `kShowTopicMessage` brings up at a topic. The topic
 * becomes a selection in the list, and `ShowChosenSection` loads that section's RTF into the text
 * control, just as it does when the user picks another entry. List positions serve directly as
 * indexes into `m_guide`, so the list must keep the order in which it was filled. Resizing moves
 * the controls by the difference from the last size they were laid out for.
 */
#include "host/guide/GuideDlg.h"

#include "framework/MessageMap.h"
#include "framework/Resource.h"
#include "resources/GuideIds.h"
#include "resources/MenuIds.h"

#include <richedit.h>

namespace {

constexpr int kTextMargin = 12;
constexpr int kSmallestPercent = 70;

void MoveEdges(WindowRef control, CSize topLeft, CSize bottomRight)
{
    const CRect rect = control.GetRectInParent();
    control.MoveWindow(
        CRect(rect.left + topLeft.cx, rect.top + topLeft.cy, rect.right + bottomRight.cx, rect.bottom + bottomRight.cy),
        false);
}

// Must follow each resize of the control, as the rectangle is derived from its current client
// area: 12 pixels less at the left and right, 6 at the top and bottom.
void SetMargins(WindowRef text)
{
    CRect rect = text.GetClientRect();
    InflateRect(&rect, -kTextMargin, -kTextMargin / 2);
    text.SendMessage(EM_SETRECT, 0, &rect);
}

} // namespace

CGuideDlg::CGuideDlg(std::vector<GuideSection> guide) : CDialog(IDD_GUIDE), m_guide(std::move(guide)) {}

const MessageMap& CGuideDlg::GetMessageMap() const
{
    static const MessageMap map = MessageMapFor<CGuideDlg>(CDialog::GetMessageMap())
                                      .On(kShowTopicMessage, &CGuideDlg::OnShowTopic)
                                      .On<WM_SIZE>(&CGuideDlg::OnSize)
                                      .On<WM_GETMINMAXINFO>(&CGuideDlg::OnGetMinMaxInfo)
                                      .Control(LBN_SELCHANGE, IDC_GUIDE_SECTIONS, &CGuideDlg::ShowChosenSection);
    return map;
}

bool CGuideDlg::OnInitDialog()
{
    SendMessage(WM_SETICON, ICON_BIG, LoadIcon(AfxGetInstanceHandle(), MAKEINTRESOURCE(IDR_MAINFRAME)));
    m_list.SubclassDlgItem(IDC_GUIDE_SECTIONS, *this);
    for (const GuideSection& section : m_guide)
        m_list.AddString(section.title.c_str());
    m_text = GetDlgItem(IDC_GUIDE_TEXT);
    SetMargins(m_text);

    m_laidOut = GetClientRect().Size();
    const CRect window = GetWindowRect();
    // A window that opens 600 pixels wide can be narrowed to 420.
    m_smallest = CSize(window.Width() * kSmallestPercent / 100, window.Height() * kSmallestPercent / 100);
    // False keeps the dialog manager from setting the focus; `OnShowTopic` does that.
    return false;
}

void CGuideDlg::OnShowTopic(WPARAM topic, LPARAM caller)
{
    m_caller = reinterpret_cast<HWND>(caller);
    m_list.SetCurSel(static_cast<int>(FindGuideSection(m_guide, static_cast<unsigned>(topic))));
    // Selecting by code sends no `LBN_SELCHANGE`, so the text has to be loaded here.
    ShowChosenSection();
    ShowWindow(IsIconic() ? SW_RESTORE : SW_SHOW);
    SetForegroundWindow(*this);
    GotoDlgCtrl(m_list);
}

void CGuideDlg::ShowChosenSection()
{
    const SETTEXTEX how{ST_DEFAULT, CP_ACP};
    if (const int chosen = m_list.GetCurSel(); chosen != CListBox::kNone)
        m_text.SendMessage(EM_SETTEXTEX, &how, m_guide[chosen].rtf.c_str());
}

void CGuideDlg::OnCancel()
{
    // The caller comes forward before the guide hides, or Windows would choose the next active
    // window itself. If a dialog is open over the caller, that dialog is activated instead.
    if (m_caller.IsWindow())
        SetForegroundWindow(GetLastActivePopup(m_caller));
    ShowWindow(SW_HIDE);
}

bool CGuideDlg::PreTranslateMessage(MSG& message)
{
    // The text is paged from anywhere, so that the focus can stay in the list.
    if (message.message == WM_KEYDOWN && (message.wParam == VK_PRIOR || message.wParam == VK_NEXT)) {
        m_text.SendMessage(WM_VSCROLL, message.wParam == VK_PRIOR ? SB_PAGEUP : SB_PAGEDOWN);
        // The list never sees the key, which would otherwise move its selection.
        return true;
    }
    return CDialog::PreTranslateMessage(message);
}

void CGuideDlg::OnSize(UINT type, CSize client)
{
    // Sizes can arrive before `OnInitDialog` has set up the controls. A minimised size is skipped
    // so that `m_laidOut` still matches the controls when the window is restored.
    if (!m_text || type == SIZE_MINIMIZED)
        return;
    // Going from 500 x 400 to 560 x 380 gives a growth of (60, -20): the text gets wider and
    // shorter, while the list only gets shorter.
    const CSize growth(client.cx - m_laidOut.cx, client.cy - m_laidOut.cy);
    const CSize down(0, growth.cy);
    m_laidOut = client;
    MoveEdges(m_list, {}, down);
    MoveEdges(m_text, {}, growth);
    MoveEdges(GetDlgItem(IDC_GUIDE_HINT), down, growth);
    MoveEdges(GetDlgItem(IDCANCEL), growth, growth);
    SetMargins(m_text);
    // `MoveEdges` moves without repainting, so everything is drawn once here.
    RedrawWindow(RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN);
}

void CGuideDlg::OnGetMinMaxInfo(MINMAXINFO& limits) const
{
    limits.ptMinTrackSize = {m_smallest.cx, m_smallest.cy};
}

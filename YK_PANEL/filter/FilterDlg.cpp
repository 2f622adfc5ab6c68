/*
 * Runs the tabbed filter dialog on one working copy, m_filter, which the pages load from and save
 * to. Picking another entry or pressing OK first stores the copy in the slot of the current index,
 * and a new entry is then loaded from its own slot. After Clear the index is kNoFilter and nothing
 * is stored. Named filters and templates share this code and differ only in where their slots
 * begin.
 */
#include "filter/FilterDlg.h"

#include "framework/Exception.h"
#include "obj/Alerts.h"
#include "resources/DialogIds.h"
#include "resources/FilterIds.h"

namespace {

// These are positions in m_pages, which are the tab numbers too, so they must change along with
// the list in the constructor.
constexpr int kListPage = 0;
constexpr int kNamesPage = 1;
constexpr int kDatesPage = 3;

} // namespace

CFilterDlg::CFilterDlg(HWND parent, Mode mode, int index, const CFilter* initial)
    : CYKDialog(IDD_FILTER, parent), m_mode(mode), m_index(index), m_pages{{&m_listPage, IDS_FILTER_TAB_LIST},
                                                                           {&m_namesPage, IDS_FILTER_TAB_NAMES},
                                                                           {&m_containsPage, IDS_FILTER_TAB_CONTAINS},
                                                                           {&m_datesPage, IDS_FILTER_TAB_DATES}}
{
    // An index below the first entry starts from the caller's filter, or from a default one if
    // none was given.
    if (index >= kFirstEntry)
        m_filter = GetSlot(index);
    else if (initial)
        m_filter = *initial;
    m_backup = m_filter;
}

CFilterDlg::~CFilterDlg() = default;

const MessageMap& CFilterDlg::GetMessageMap() const
{
    static const MessageMap map = MessageMapFor<CFilterDlg>(CYKDialog::GetMessageMap())
                                      .Notify(TCN_SELCHANGE, IDC_FILTER_TABS, &CFilterDlg::OnTabChanged)
                                      .Command(IDC_FILTER_CLEAR, &CFilterDlg::OnClear);
    return map;
}

CFilter& CFilterDlg::GetSlot(int index) const
{
    const int first = EditsTemplates() ? CRegistry::kFirstTemplate : CRegistry::kFirstNamedFilter;
    // The first entry maps to the first slot of its group. A slot outside the array makes at()
    // throw instead of touching other memory.
    return AfxGetRegistry()->filters.at(first + index - kFirstEntry);
}

bool CFilterDlg::OnInitDialog()
{
    CYKDialog::OnInitDialog();
    // The pages must be created before they are loaded, as loading writes into their controls.
    CreatePages();
    LoadPages();
    ShowPage(m_index == kUnnamed ? kNamesPage : kListPage);
    if (!m_caption.IsEmpty())
        SetWindowText(m_caption);
    // ShowPage has already set the focus, and false keeps Windows from moving it.
    return false;
}

void CFilterDlg::CreatePages()
{
    m_tabs.SubclassDlgItem(IDC_FILTER_TABS, *this);
    for (int tab = 0; const Page& page : m_pages)
        m_tabs.InsertItem(tab++, LoadText(page.labelId));

    CRect area = m_tabs.GetDisplayArea();
    area.DeflateRect(GetSystemMetrics(SM_CXDLGFRAME), GetSystemMetrics(SM_CYDLGFRAME));
    for (const Page& page : m_pages) {
        if (!page.dialog->Create(*this))
            throw CResourceException();
        // Puts the page above its siblings in the z-order, so that the tab control does not cover
        // it.
        page.dialog->SetWindowPos(HWND_TOP, area, SWP_NOACTIVATE);
    }
}

void CFilterDlg::ShowPage(int page)
{
    if (page == m_currentPage)
        return;
    // The new page is shown and given the focus before the old one is hidden, so the focus never
    // stays in a hidden window. At the first call there is no old page to hide.
    const int previous = std::exchange(m_currentPage, page);
    const CDialog& shown = *m_pages[page].dialog;
    m_tabs.SetCurSel(page);
    shown.ShowWindow(SW_SHOW);
    GotoDlgCtrl(GetNextDlgTabItem(shown, nullptr, FALSE));
    if (previous != CControl::kNone)
        m_pages[previous].dialog->ShowWindow(SW_HIDE);
}

void CFilterDlg::OnTabChanged()
{
    ShowPage(m_tabs.GetCurSel());
}

void CFilterDlg::OnHelp()
{
    ShowDialogHelp(m_pages[m_currentPage].dialog->GetTemplateId());
}

bool CFilterDlg::PreTranslateMessage(MSG& message)
{
    if (message.message != WM_KEYDOWN || message.wParam != VK_TAB || !IsKeyHeld(VK_CONTROL))
        return CYKDialog::PreTranslateMessage(message);
    const int count = static_cast<int>(m_pages.size());
    // Going back adds count - 1 instead of subtracting 1, which keeps the sum from turning
    // negative: with four pages, page 0 gives (0 + 3) % 4 = 3. Going forward from page 3 gives 0.
    ShowPage((m_currentPage + (IsKeyHeld(VK_SHIFT) ? count - 1 : 1)) % count);
    return true;
}

void CFilterDlg::LoadPages()
{
    m_listPage.Load(m_filter, m_index);
    m_namesPage.Load(m_filter);
    m_containsPage.Load(m_filter);
    m_datesPage.Load(m_filter);
    SetDlgItemText(IDC_FILTER_NAME, m_index == kNoFilter ? LoadText(IDS_FILTER_CLEARED) : m_filter.GetName());
}

void CFilterDlg::StoreEntry()
{
    if (m_index == kNoFilter)
        return;
    m_listPage.Save(m_filter, m_index);
    m_namesPage.Save(m_filter);
    m_containsPage.Save(m_filter);
    m_datesPage.Save(m_filter);
    // The slot changes at once, so a later Cancel does not undo what was stored when entries were
    // switched.
    GetSlot(m_index) = m_filter;
}

void CFilterDlg::OnFilterChanged(int newIndex)
{
    // The old entry must be stored before the index changes, or its values would land in the slot
    // of the new one.
    StoreEntry();
    m_index = newIndex;
    m_filter = GetSlot(newIndex);
    LoadPages();
}

void CFilterDlg::OnClear()
{
    // Alt+C leaves the focus in its field, which would rework the cleared values on losing it.
    GotoDlgCtrl(GetDlgItem(IDC_FILTER_CLEAR));
    // Without an entry StoreEntry does nothing, so clearing leaves the stored filters as they are.
    m_index = kNoFilter;
    m_filter.Clear();
    LoadPages();
}

void CFilterDlg::OnOK()
{
    // Enter leaves the focus in its field, but dates and sizes are checked and computed when they lose it.
    GotoDlgCtrl(GetDlgItem(IDOK));
    // A filter that has lost a limit unseen takes more files than was meant, and they may be about to be deleted.
    if (const auto dropped = m_datesPage.TakeDroppedBound()) {
        // The page has to be visible before its field can take the focus. One bound is reported
        // for each press of OK.
        ShowPage(kDatesPage);
        FileAlert(IDS_FILTER_BOUND_DROPPED, dropped->text);
        GotoDlgCtrl(m_datesPage.GetDlgItem(dropped->fieldId));
        return;
    }
    StoreEntry();
    EndDialog(IDOK);
}

void CFilterDlg::OnCancel()
{
    // Restores only the working copy, so that the caller gets the filter the dialog began with.
    m_filter = m_backup;
    EndDialog(IDCANCEL);
}

// Merely tells the user; the filter stays as it is and the caller goes on to use it.
void WarnOfUnreadableDate(const CFilter& filter)
{
    if (const CString date = filter.GetUnreadableDate(); !date.IsEmpty())
        FileAlert(IDS_FILTER_DATE_UNREADABLE, date);
}

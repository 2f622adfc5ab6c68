/*
 * Lets the user pick one of twelve stored entries from a grid of buttons and edits its name and
 * cleanup location. Load puts a filter into the controls and Save takes it out again; the index
 * passed to them says which entry is meant. A chosen button is reported to the owning dialog as
 * such an index, and a typed name is copied to its button at once.
 */
#include "filter/FilterListPage.h"

#include "filter/FilterDlg.h"
#include "resources/DialogIds.h"
#include "resources/FilterIds.h"
#include "tree/TreeDialogs.h"

namespace {

constexpr int kColumns = 6;
constexpr int kRows = 2;
constexpr int kMaxNameLength = 20;

// FillList reads as many entries as `m_names` has elements in either mode, so both counts must
// match each other and the 6 by 2 grid.
static_assert(kColumns * kRows == CRegistry::kNamedFilterCount && kColumns * kRows == CRegistry::kTemplateCount);

} // namespace

CFilterListPage::CFilterListPage(CFilterDlg& dialog) : CYKDialog(IDD_FILTER_LIST), m_dialog(dialog) {}

const MessageMap& CFilterListPage::GetMessageMap() const
{
    static const MessageMap map = MessageMapFor<CFilterListPage>(CYKDialog::GetMessageMap())
                                      .Control(LBN_SELCHANGE, IDC_FILTER_LIST, &CFilterListPage::OnEntryChosen)
                                      .Control(EN_CHANGE, IDC_FILTER_NAME, &CFilterListPage::ShowNameOnButton)
                                      .Command(IDC_BROWSE, &CFilterListPage::OnBrowse);
    return map;
}

void CFilterListPage::DoDataExchange(CDataExchange& exchange)
{
    DDX_Control(exchange, IDC_FILTER_LIST, m_list);
    DDX_Control(exchange, IDC_BROWSE, m_browse);
    DDX_Text(exchange, IDC_FILTER_NAME, m_name);
    DDX_Text(exchange, IDC_FILTER_LOCATION, m_location);
    DDX_Check(exchange, IDC_FILTER_AND_BELOW, m_andBelow);
}

bool CFilterListPage::OnInitDialog()
{
    CYKDialog::OnInitDialog();
    m_list.SetGrid(kColumns, kRows);
    FillList();
    GetDlgItem(IDC_FILTER_NAME).SendMessage(EM_LIMITTEXT, kMaxNameLength);
    m_browse.LoadBitmap(IDB_BROWSE);
    m_browse.AssignBuddyControl(IDC_FILTER_LOCATION);
    ShowCleanupControls(m_dialog.EditsTemplates());
    return false;
}

void CFilterListPage::FillList()
{
    // `m_names[0]` pairs with slot 1, because the index before `kFirstEntry` is that of the
    // unnamed filter.
    int index = CFilterDlg::kFirstEntry;
    for (CString& name : m_names) {
        name = m_dialog.GetSlot(index++).GetName();
        m_list.AddButton(name);
    }
}

void CFilterListPage::ShowCleanupControls(bool show) const
{
    // Disabled too, because a hidden control still answers to its mnemonic.
    for (const UINT id : {IDC_FILTER_LOCATION_LABEL, IDC_FILTER_LOCATION, IDC_BROWSE, IDC_FILTER_AND_BELOW}) {
        GetDlgItem(id).ShowWindow(show ? SW_SHOW : SW_HIDE);
        GetDlgItem(id).EnableWindow(show);
    }
}

void CFilterListPage::Load(const CFilter& filter, int index)
{
    const bool listed = index >= CFilterDlg::kFirstEntry;
    m_name = listed ? filter.GetName() : CString();
    m_location = filter.GetCleanupLocation();
    m_andBelow = filter.GetCleanupLocationsAndBelow();
    UpdateData(false);
    GetDlgItem(IDC_FILTER_NAME).EnableWindow(listed);
    // Entry 3 selects item 2; the unnamed filter, or none, clears the selection. ShowNameOnButton
    // reads the selection and the name box, so both are set before it runs.
    m_list.SetCurSel(listed ? index - CFilterDlg::kFirstEntry : CControl::kNone);
    // The button may still show a name that was typed and then dropped by Clear.
    if (listed)
        ShowNameOnButton();
}

void CFilterListPage::Save(CFilter& filter, int index)
{
    // Without a list entry there is no name to store, and the filter stays as it is.
    if (index < CFilterDlg::kFirstEntry)
        return;
    UpdateData();
    filter.SetName(m_name);
    filter.SetCleanupLocation(m_location);
    filter.SetCleanupLocationsAndBelow(m_andBelow);
}

void CFilterListPage::OnEntryChosen()
{
    if (const int item = m_list.GetCurSel(); item != CControl::kNone)
        m_dialog.OnFilterChanged(item + CFilterDlg::kFirstEntry);
}

void CFilterListPage::ShowNameOnButton()
{
    const int item = m_list.GetCurSel();
    if (item == CControl::kNone)
        return;
    m_names[item] = GetDlgItemText(IDC_FILTER_NAME);
    // The outer dialog is given the name too, under the same control id.
    m_dialog.SetDlgItemText(IDC_FILTER_NAME, m_names[item]);
    m_list.Invalidate(false);
}

void CFilterListPage::OnBrowse()
{
    // The box is read rather than `m_location`, which lags behind typing until the next
    // UpdateData. Without an answer the box keeps its text.
    if (const auto directory = CTreeBrowseDlg(GetDlgItemText(IDC_FILTER_LOCATION), m_dialog).Ask())
        SetDlgItemText(IDC_FILTER_LOCATION, *directory);
}

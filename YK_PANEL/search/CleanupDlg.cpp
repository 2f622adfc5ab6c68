#include "search/CleanupDlg.h"

#include "filter/FilterDlg.h"
#include "framework/Path.h"
#include "framework/WinApp.h"
#include "obj/Alerts.h"
#include "obj/Registry.h"
#include "resources/DialogIds.h"
#include "resources/SearchIds.h"
#include "util/FitPath.h"

namespace {

const CFilter& TemplateAt(int index)
{
    return AfxGetRegistry()->filters[CRegistry::kFirstTemplate + index];
}

CString TemplateName(int index)
{
    const CString& name = TemplateAt(index).GetName();
    return name.IsEmpty() ? FormatText(IDS_NAMELESS_TEMPLATE, index + 1) : name;
}

} // namespace

CCleanupDlg::CCleanupDlg() : CSearchDlg(IDD_CLEANUP, DescribeControls())
{
    m_list.SelectNewItems();
}

CCleanupDlg::~CCleanupDlg() = default;

CSearchDlg::Controls CCleanupDlg::DescribeControls()
{
    Controls controls{.resultButton = IDC_CLEANUP_DELETE,
                      .criteria = {},
                      .stretched = {IDC_SEARCH_LOCATION, IDC_CLEANUP_FOLDER, IDC_CLEANUP_WARNING, IDC_CLEANUP_GROUP},
                      .rightAligned = {}};
    for (int index = 0; index < CRegistry::kTemplateCount; ++index)
        controls.criteria.push_back(IDC_CLEANUP_TEMPLATE + index);
    controls.criteria.push_back(IDC_SEARCH_LOCATION);
    return controls;
}

const MessageMap& CCleanupDlg::GetMessageMap() const
{
    static const MessageMap map = MessageMapFor<CCleanupDlg>(CSearchDlg::GetMessageMap())
                                      .Control(CBN_SELCHANGE, IDC_SEARCH_LOCATION, &CCleanupDlg::ShowChosenFolder)
                                      .Command(IDC_SEARCH_EDIT, &CCleanupDlg::OnEditTemplates)
                                      .Command(IDC_CLEANUP_DELETE, &CCleanupDlg::OnDelete);
    return map;
}

bool CCleanupDlg::OnInitDialog()
{
    CSearchDlg::OnInitDialog();
    m_location.SetItemHeights(GetSystemMetrics(SM_CYSMICON));
    ShowTemplateNames();
    ShowChosenFolder();
    return false;
}

void CCleanupDlg::ShowTemplateNames() const
{
    for (int index = 0; index < CRegistry::kTemplateCount; ++index) {
        CString caption = TemplateName(index);
        caption.Replace("&", "&&");
        SetDlgItemText(IDC_CLEANUP_TEMPLATE + index, caption);
    }
}

void CCleanupDlg::ShowChosenFolder()
{
    const WindowRef field = GetDlgItem(IDC_CLEANUP_FOLDER);
    FitPathInWindow(m_location.GetChosenFolder(), &field);
}

void CCleanupDlg::OnStart()
{
    // None is chosen at first when the current directory is on a share.
    const char drive = DriveLetterOf(m_location.GetChosenFolder());
    if (!drive) {
        FileAlert(IDS_CHOOSE_CLEANUP_DRIVE);
        GotoDlgCtrl(m_location);
        return;
    }

    std::vector<CSearchCriteria> criteria;
    for (int index = 0; index < CRegistry::kTemplateCount; ++index) {
        if (!IsDlgButtonChecked(IDC_CLEANUP_TEMPLATE + index))
            continue;
        const FilterFault fault = criteria.emplace_back().SetFromTemplate(TemplateAt(index), RootOfDrive(drive));
        if (ReportFault(fault, TemplateName(index)))
            return;
        criteria.back().skipsLinksToFiles = true;
    }
    if (criteria.empty())
        FileAlert(IDS_NO_TEMPLATE_CHECKED);
    else
        StartSearch(std::move(criteria), Listing::All);
}

void CCleanupDlg::OnEditTemplates()
{
    CFilterDlg dialog(m_hWnd, CFilterDlg::Mode::Templates, CFilterDlg::kFirstEntry);
    dialog.SetCaption(LoadText(IDS_CLEANUP_TEMPLATES));
    dialog.DoModal();
    ShowTemplateNames();
}

void CCleanupDlg::OnDelete()
{
    const CWaitCursor waiting;
    m_list.SetRedraw(false);
    // From the end, where removing an item moves no other.
    for (int index = m_list.GetItemCount() - 1; index >= 0; --index) {
        if (m_list.GetItemState(index, LVIS_SELECTED) && DeleteFile(m_list.GetRecord(index)->GetFullPath()))
            m_list.DeleteItem(index);
    }
    m_list.SetRedraw(true);
    m_list.Invalidate();
}

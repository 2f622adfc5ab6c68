/*
 * Searches a drive for files that match the checked filter templates, and deletes those found
 * files that stay selected. OnStart turns the checked templates into criteria for the base class's
 * search, whose results arrive in m_list. OnDelete goes through the selected items, removes the
 * deleted ones from the list and collects the others with their reasons for a single message at
 * the end. The templates live in the registry object shared with the filter dialog, so their names
 * are read again after editing.
 */
#include "search/CleanupDlg.h"

#include "filter/FilterDlg.h"
#include "framework/Path.h"
#include "framework/WinApp.h"
#include "obj/Alerts.h"
#include "obj/FileObject.h"
#include "obj/Registry.h"
#include "resources/DialogIds.h"
#include "resources/SearchIds.h"
#include "util/FitPath.h"

#include <algorithm>
#include <ranges>

namespace {

const CFilter& TemplateAt(int index)
{
    return AfxGetRegistry()->filters[CRegistry::kFirstTemplate + index];
}

CString TemplateName(int index)
{
    const CString& name = TemplateAt(index).GetName();
    // The index counts from 0 but the substitute name from 1, so the first nameless template gets
    // number 1.
    return name.IsEmpty() ? FormatText(IDS_NAMELESS_TEMPLATE, index + 1) : name;
}

/// Files that were not deleted, by the reason why, in the order of the list.
using NotDeleted = std::vector<std::pair<CString, std::vector<CString>>>;

/// Deletes a found file as it is, without asking; answers why not when it stays.
std::optional<CString> DeleteFound(const CString& path)
{
    if (IsLinkToFile(path))
        return LoadText(IDS_CLEANUP_LINKS);
    if (DeleteFileA(path))
        return std::nullopt;
    // Must be read before the attributes are queried, because that call can replace the last
    // error.
    const DWORD error = GetLastError();
    const DWORD attributes = GetFileAttributesA(path);
    // Access can be denied for other reasons too, so the read-only text is given only if the
    // attribute is really set. Otherwise the system's error text is the reason.
    if (error == ERROR_ACCESS_DENIED && attributes != INVALID_FILE_ATTRIBUTES && (attributes & FILE_ATTRIBUTE_READONLY))
        return LoadText(IDS_CLEANUP_READ_ONLY);
    return ErrorText(error);
}

void Note(NotDeleted& notDeleted, const CString& reason, const CString& path)
{
    // The reason's text is the key: files with the same text share one group, and a new reason
    // goes to the end. The groups thus keep the order in which their reasons first came up.
    auto same = std::ranges::find(notDeleted, reason, &NotDeleted::value_type::first);
    if (same == notDeleted.end())
        same = notDeleted.insert(same, {reason, {}});
    same->second.push_back(path);
}

/// Names as many of the files as a message box shows well.
void Report(const NotDeleted& notDeleted)
{
    constexpr int kMostShown = 12;
    int count = 0;
    CString list;
    for (const auto& [reason, paths] : notDeleted) {
        // A reason is shown only if at least one of its files still fits. If the first reason has
        // 12 files, the heading of the second is left out together with its files.
        if (count < kMostShown)
            list += "\n\n" + reason;
        for (const CString& path : paths) {
            // Counting goes on past the limit, because the total and the remainder are needed
            // below. With 15 files, 12 are named and 3 are reported as more.
            if (++count <= kMostShown)
                list += '\n' + path;
        }
    }
    if (count > kMostShown)
        list += "\n\n" + FormatText(IDS_CLEANUP_MORE_NOT_DELETED, count - kMostShown);
    AfxMessageBox(FormatText(IDS_CLEANUP_NOT_DELETED, count) + list, MB_OK | MB_ICONEXCLAMATION);
}

} // namespace

CCleanupDlg::CCleanupDlg() : CSearchDlg(IDD_CLEANUP, DescribeControls())
{
    // Found files arrive selected, so the delete button takes whatever the user has not
    // deselected.
    m_list.SelectNewItems();
}

CCleanupDlg::~CCleanupDlg() = default;

CSearchDlg::Controls CCleanupDlg::DescribeControls()
{
    Controls controls{.resultButton = IDC_CLEANUP_DELETE,
                      .criteria = {},
                      .stretched = {IDC_SEARCH_LOCATION, IDC_CLEANUP_FOLDER, IDC_CLEANUP_WARNING, IDC_CLEANUP_GROUP},
                      .rightAligned = {}};
    // The check boxes must have consecutive ids from IDC_CLEANUP_TEMPLATE on, one for each
    // template. ShowTemplateNames and OnStart rely on this as well.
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
    // False tells the system not to set the initial focus itself.
    return false;
}

void CCleanupDlg::ShowTemplateNames() const
{
    for (int index = 0; index < CRegistry::kTemplateCount; ++index) {
        CString caption = TemplateName(index);
        // A single ampersand in a caption would underline the next letter as a shortcut. "R&D" is
        // set as "R&&D" and appears as "R&D".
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
        // One faulty template calls off the whole search: the criteria gathered so far are
        // dropped, and the message names the template.
        if (ReportFault(fault, TemplateName(index)))
            return;
        // Deletion would refuse links to files anyway, so they are kept out of the results.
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
    // Done however the dialog was closed, as the names are simply read again.
    ShowTemplateNames();
}

void CCleanupDlg::OnDelete()
{
    // Pairs of reason and path, filled from the last item to the first.
    std::vector<std::pair<CString, CString>> stays;
    {
        // The block ends the wait cursor and has redrawing on again before the report waits for
        // the user.
        const CWaitCursor waiting;
        m_list.SetRedraw(false);
        // From the end, where removing an item moves no other.
        for (int index = m_list.GetItemCount() - 1; index >= 0; --index) {
            if (!m_list.GetItemState(index, LVIS_SELECTED))
                continue;
            const CString path = m_list.GetRecord(index)->GetFullPath();
            // A file that could not be deleted keeps its item, so the user can see it in the list
            // and try again.
            if (std::optional<CString> reason = DeleteFound(path))
                stays.emplace_back(std::move(*reason), path);
            else
                m_list.DeleteItem(index);
        }
        m_list.SetRedraw(true);
        m_list.Invalidate();
    }
    NotDeleted notDeleted;
    // Turning the order round restores that of the list: if items 1, 2 and 3 stay, they were
    // collected as 3, 2, 1 and are noted as 1, 2, 3.
    for (const auto& [reason, path] : std::views::reverse(stays))
        Note(notDeleted, reason, path);
    if (!notDeleted.empty())
        Report(notDeleted);
}

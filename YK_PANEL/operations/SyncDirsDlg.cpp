/*
 * Runs a comparison of two directories and then the copying of the entries left selected, in one
 * dialog with a short and a long form. OnCompare resolves the other directory, makes a new
 * CSynchronizer and hands its findings to ShowEntries, which fills both lists and decides whether
 * copying can be started. OnCopy picks the selected entries by their row and gives them to that
 * same CSynchronizer. ShowMore switches between the forms, and the state it sets governs what
 * OnSize lays out and which sizes OnGetMinMaxInfo permits.
 */
#include "operations/SyncDirsDlg.h"

#include "framework/MessageMap.h"
#include "obj/Alerts.h"
#include "operations/Destination.h"
#include "resources/DialogIds.h"
#include "resources/OperationIds.h"
#include "resources/PanelIds.h"
#include "util/FitPath.h"

namespace {

constexpr CSynchronizer::Side kSides[] = {CSynchronizer::kOwn, CSynchronizer::kOther};

} // namespace

CSyncDirsDlg::CSyncDirsDlg(CYKView& view) : COperationDlg(IDD_SYNCHRONIZE, view, true), m_directory(view.GetPanelNode())
{
}

const MessageMap& CSyncDirsDlg::GetMessageMap() const
{
    // Built at the first call on top of the base class's map, and shared by all instances.
    static const MessageMap map = MessageMapFor<CSyncDirsDlg>(COperationDlg::GetMessageMap())
                                      .On<WM_SIZE>(&CSyncDirsDlg::OnSize)
                                      .On<WM_GETMINMAXINFO>(&CSyncDirsDlg::OnGetMinMaxInfo)
                                      .Command(IDC_START_COMPARE, &CSyncDirsDlg::OnCompare)
                                      .Command(IDC_START_COPY, &CSyncDirsDlg::OnCopy)
                                      .Command(IDC_STOP, &CSyncDirsDlg::Stop);
    return map;
}

void CSyncDirsDlg::DoDataExchange(CDataExchange& exchange)
{
    COperationDlg::DoDataExchange(exchange);
    DDX_Control(exchange, IDC_OWN_LIST, m_lists[CSynchronizer::kOwn]);
    DDX_Control(exchange, IDC_OTHER_LIST, m_lists[CSynchronizer::kOther]);
    DDX_RegistryCheck(exchange, IDC_INCLUDE_DIRECTORIES, m_options.includeSubdirectories);
    DDX_RegistryCheck(exchange, IDC_ONE_WAY, m_options.oneWay);
    DDX_RegistryCheck(exchange, IDC_UPDATE_ONLY, m_options.existingOnly);
}

bool CSyncDirsDlg::OnInitDialog()
{
    COperationDlg::OnInitDialog();
    ShowSource(View().GetPanelPath());
    // Set after the base class has prepared the controls, so the dialog opens with subdirectories
    // included whatever the box showed before.
    CheckDlgButton(IDC_INCLUDE_DIRECTORIES, true);
    ProposeDestination(GetNeighbourPath());
    return true;
}

void CSyncDirsDlg::ShowMore(bool collapse)
{
    // A second comparison keeps the size that the user has chosen.
    if (!collapse && !m_collapsed)
        return;
    // Both members must change before the base class resizes the window, because that sends
    // WM_SIZE and WM_GETMINMAXINFO during the call. A limit left from the old form would be
    // applied to the new one, and OnSize would lay out the wrong form.
    m_collapsed = collapse;
    m_leastSize.reset();
    COperationDlg::ShowMore(collapse);
    // The size just given to the form becomes its lower limit.
    m_leastSize = GetWindowRect().Size();
    GetDlgItem(IDC_STATUS_LINE).ShowWindow(collapse ? SW_HIDE : SW_SHOW);
}

void CSyncDirsDlg::OnSize()
{
    const WindowRef status = GetDlgItem(IDC_STATUS_LINE);
    // A status bar moves itself to the parent's bottom edge when it gets WM_SIZE. This comes first
    // because the lists below end at its top.
    status.SendMessage(WM_SIZE);
    if (m_collapsed)
        return;
    // Only the height is meant to grow, but under Wine the window manager ignores that limit.
    const CRect own = m_lists[CSynchronizer::kOwn].GetRectInParent();
    const int margin = own.left;
    const int right = GetClientRect().right - margin;
    // The left margin is used again between the lists and at the right. In a client area 420 wide
    // with the own list at 10, right is 410 and width is (410 - 10 - 10) / 2 = 195, so the lists
    // span 10 to 205 and 215 to 410.
    const int width = (right - own.left - margin) / 2;
    const int bottom = status.GetRectInParent().top - margin;
    m_lists[CSynchronizer::kOwn].MoveWindow(CRect(own.left, own.top, own.left + width, bottom));
    m_lists[CSynchronizer::kOther].MoveWindow(CRect(right - width, own.top, right, bottom));

    const CRect label = GetDlgItem(IDC_OWN_LABEL).GetRectInParent();
    GetDlgItem(IDC_OTHER_LABEL).MoveWindow(CRect(right - width, label.top, right, label.bottom));
    const CRect line = GetDlgItem(IDC_SHORT_FORM_END).GetRectInParent();
    GetDlgItem(IDC_SHORT_FORM_END).MoveWindow(CRect(line.left, line.top, right, line.bottom));
    Invalidate();
}

void CSyncDirsDlg::OnGetMinMaxInfo(MINMAXINFO& info) const
{
    // Without a least size the system's own limits stay in force, which leaves ShowMore free to
    // change the form.
    if (!m_leastSize)
        return;
    info.ptMinTrackSize = {m_leastSize->cx, m_leastSize->cy};
    // The same least and greatest width keeps the width fixed. The short form has its height fixed
    // as well, while the long one may grow downwards.
    info.ptMaxTrackSize.x = m_leastSize->cx;
    if (m_collapsed)
        info.ptMaxTrackSize.y = m_leastSize->cy;
}

void CSyncDirsDlg::ShowCurrentObject(const CString& directory)
{
    const WindowRef status = GetDlgItem(IDC_STATUS_LINE);
    FitPathInWindow(directory, &status);
}

void CSyncDirsDlg::OnCompare()
{
    // Brings the check boxes into m_options, which the comparison reads.
    UpdateData();
    const NodeRef other = ResolveDestination(View().GetPanelPath(), GetDestination(), NodeKind::Directory);
    if (!other) {
        AskForAnotherDestination();
        return;
    }
    // Clears the former result before its synchronizer is replaced. This also disables the copy
    // button, so old entries cannot be copied while the new comparison runs.
    ShowEntries({});
    // Made anew for each comparison, so IsComplete starts out false. It is kept as a member
    // because OnCopy needs the same two directories.
    m_synchronizer.emplace(*m_directory, *other);
    std::optional<CSynchronizer::Entries> found;
    EnableStop(true);
    RunOperation([&](COperation& operation) {
        found = m_synchronizer->RunPaneToPaneOperation(operation, {View().GetSelectedList(), GetNeighbourMarks(*other)},
                                                       m_options);
    });
    ShowCurrentObject({});
    ShowEntries(found.value_or(CSynchronizer::Entries()));
    const WindowRef copy = GetDlgItem(IDC_START_COPY);
    // The focus has to move before the stop button is disabled, or it could remain on a control
    // that takes no input.
    GotoDlgCtrl(copy.IsWindowEnabled() ? copy : GetDlgItem(IDC_START_COMPARE));
    EnableStop(false);

    // No result at all means that there was nothing to compare, and the dialog closes. An empty
    // result counts as equality only if the comparison came to its end; after a stop the dialog
    // stays open without a message.
    if (!found) {
        EndDialog(IDCANCEL);
    } else if (m_synchronizer->IsComplete() && !copy.IsWindowEnabled()) {
        FileAlert(IDS_DIRECTORIES_EQUAL, nullptr, MB_OK | MB_ICONINFORMATION);
        EndDialog(IDOK);
    }
}

/// The neighbour's marks say nothing about another directory than its own.
COperationArray CSyncDirsDlg::GetNeighbourMarks(const CYkPathNode& directory) const
{
    CYKView* neighbour = View().GetNextView();
    const CYkPathNode* shown = neighbour ? neighbour->GetPanelNode() : nullptr;
    const bool showsIt = shown && IsFilePanelKind(neighbour->GetKindOfView()) &&
                         EqualsNoCase(shown->GetDisplayPath(), directory.GetDisplayPath());
    // An empty array makes the comparison take the whole directory in place of marked objects.
    return showsIt ? neighbour->GetSelectedList() : COperationArray();
}

void CSyncDirsDlg::ShowEntries(CSynchronizer::Entries entries)
{
    m_entries = std::move(entries);
    // The rows are added in the order of m_entries, and OnCopy relies on a row's index being that
    // of its entry. The two must therefore be replaced together.
    for (const auto side : kSides)
        m_lists[side].SetEntries(m_entries[side]);
    GetDlgItem(IDC_START_COPY)
        .EnableWindow(!m_entries[CSynchronizer::kOwn].empty() || !m_entries[CSynchronizer::kOther].empty());
}

void CSyncDirsDlg::EnableStop(bool enable) const
{
    GetDlgItem(IDC_STOP).EnableWindow(enable);
}

void CSyncDirsDlg::OnCopy()
{
    CSynchronizer::Entries selected;
    for (const auto side : kSides) {
        for (int index = 0; index < m_lists[side].GetCount(); ++index) {
            if (m_lists[side].GetSel(index))
                selected[side].push_back(m_entries[side][index]);
        }
    }
    // The progress display takes their place.
    for (const UINT id : {IDC_OWN_LABEL, IDC_OWN_LIST, IDC_OTHER_LABEL, IDC_OTHER_LIST, IDC_STATUS_LINE})
        GetDlgItem(id).ShowWindow(SW_HIDE);
    EnableStop(true);
    // The copy button is enabled only when there are entries, and those come from a comparison
    // that has set m_synchronizer.
    RunToEnd(IDD_TRANSFER_PROGRESS, [&](COperation& operation) { m_synchronizer->Copy(operation, selected); });
}

/*
 * Provides the common dialog of the file operations, which is also the user that a running
 * COperation asks and reports to. Run gathers the sources, shows the dialog, and afterwards has
 * the panes read again if anything may have changed. RunOperation and RunToEnd call the work
 * directly from a handler of the open dialog, so messages are handled meanwhile only because
 * PollCancel pumps them. A stop travels back to the work as the result of that poll.
 */
#include "operations/OperationDlg.h"

#include "filter/FilterDlg.h"
#include "framework/MessageMap.h"
#include "framework/Path.h"
#include "framework/WinApp.h"
#include "obj/Registry.h"
#include "operations/ConfirmDlg.h"
#include "operations/ObjectChecks.h"
#include "resources/OperationIds.h"
#include "resources/PanelIds.h"
#include "tree/TreeDialogs.h"
#include "util/NumberText.h"

#include <algorithm>

namespace {

constexpr char kCheckBoxSection[] = "Settings\\Dialogs";
constexpr char kDestinationHistory[] = "MRU\\Copy Destination";

size_t CountFiles(const COperationArray& list)
{
    return std::ranges::count_if(list, [](const NodeHold& node) { return node->Object()->IsFile(); });
}

/// Disables the controls of a dialog for the length of a scope, but for those that stop or show its operation.
class CBusyScope {
public:
    explicit CBusyScope(const CDialog& dialog)
    {
        for (WindowRef control = GetWindow(dialog, GW_CHILD); control; control = GetWindow(control, GW_HWNDNEXT)) {
            const UINT id = control.GetDlgCtrlID();
            // Controls that are disabled already, such as a source field that only shows a
            // summary, are not recorded and so stay disabled when the scope ends.
            if (control.IsWindowEnabled() && id != IDCANCEL && id != IDC_STOP && id != IDC_STATUS_LINE)
                m_disabled.push_back(control);
        }
        const WindowRef stop = dialog.GetDlgItem(IDC_STOP);
        // The focus moves before anything is disabled, since a disabled window that kept it would
        // leave the keyboard without effect.
        dialog.GotoDlgCtrl(stop ? stop : dialog.GetDlgItem(IDCANCEL));
        Enable(false);
    }
    // The destructor of a copy would enable the controls while the work is still running.
    CBusyScope(const CBusyScope&) = delete;
    CBusyScope& operator=(const CBusyScope&) = delete;
    ~CBusyScope() { Enable(true); }

private:
    void Enable(bool enable) const
    {
        for (const WindowRef& control : m_disabled)
            control.EnableWindow(enable);
    }

    std::vector<WindowRef> m_disabled;
};

} // namespace

// The stored value is read before DDX_Check puts it into the box, and written after DDX_Check has
// fetched the new one. A box with id 1234 is kept under "IDC_1234", and one without an entry
// starts clear.
void DDX_RegistryCheck(CDataExchange& exchange, UINT id, bool& value)
{
    const CString entry = FormatText("IDC_%d", id);
    if (!exchange.IsSaving())
        value = AfxGetApp()->GetProfileInt(kCheckBoxSection, entry, 0) != 0;
    DDX_Check(exchange, id, value);
    if (exchange.IsSaving())
        AfxGetApp()->WriteProfileInt(kCheckBoxSection, entry, value);
}

COperationDlg::COperationDlg(UINT templateId, CYKView& view, bool typedSource)
    : CYKDialog(templateId, view), m_view(view), m_viewWindow(view), m_typedSource(typedSource)
{
}

COperationDlg::COperationDlg(UINT templateId, CYKView& view, COperationArray givenList)
    : CYKDialog(templateId, view), m_view(view), m_viewWindow(view), m_sources(std::move(givenList))
{
}

const MessageMap& COperationDlg::GetMessageMap() const
{
    static const MessageMap map = MessageMapFor<COperationDlg>(CYKDialog::GetMessageMap())
                                      .Control(CBN_SELCHANGE, IDC_FILTER_COMBO, &COperationDlg::OnFilterChosen)
                                      .Command(IDC_FILTER_BUTTON, &COperationDlg::OnEditFilter)
                                      .Command(IDC_BROWSE, &COperationDlg::OnBrowse);
    return map;
}

void COperationDlg::Run()
{
    // A typed source or a given list takes precedence; the marks of the view count only without
    // either.
    const bool takesMarks = !m_typedSource && m_sources.IsEmpty();
    // Tested before the object is marked, so that returning here leaves no mark behind.
    if (takesMarks && !CursorObjectHasPath())
        return;
    const bool markedCursor = takesMarks && MarkObjectUnderCursor();
    if (takesMarks) {
        m_sources = m_view.GetSelectedList();
        // With nothing marked and no usable object under the cursor, the dialog lets the user type
        // a source instead.
        m_typedSource = m_sources.IsEmpty();
    }
    DoModal();
    m_sources.RemoveAll();

    // The view may have been destroyed while the dialog was open, so it is looked up again by its
    // handle; m_view must not be used from here on.
    CYKView* view = FromHandle<CYKView>(m_viewWindow);
    if (!view)
        return;
    // Concerns only the mark that was set above for this run, not those that the user made.
    if (markedCursor)
        view->AddObjectUnderCursorToSelectedList();
    if (m_processed) {
        view->UpdatePanel();
        if (CYKView* neighbour = view->GetNextView())
            neighbour->UpdatePanel();
    }
}

/// Forming the path tells the user when it is too long; the dialog would only tell again.
bool COperationDlg::CursorObjectHasPath() const
{
    const CUnknownObject* object = m_view.GetObjectUnderCursor();
    // Also true when there is no path to test: marks take precedence over the cursor, and the
    // parent entry is never taken as a source.
    if (!object || object->IsParentEntry() || m_view.CountSelectedItems().MarkCount() > 0)
        return true;
    return !object->GetFullName().IsEmpty();
}

/// Does so only when nothing is marked.
bool COperationDlg::MarkObjectUnderCursor()
{
    const CUnknownObject* object = m_view.GetObjectUnderCursor();
    if (!object || object->IsParentEntry() || m_view.CountSelectedItems().MarkCount() > 0)
        return false;
    m_view.UpDateFocusList(object->GetName());
    m_view.AddObjectUnderCursorToSelectedList();
    return true;
}

void COperationDlg::DoDataExchange(CDataExchange& exchange)
{
    DDX_Control(exchange, IDC_SOURCE, m_sourceField);
    DDX_Control(exchange, IDC_BROWSE, m_browse);
    DDX_Control(exchange, IDC_FILTER_COMBO, m_filterCombo);
}

bool COperationDlg::OnInitDialog()
{
    CYKDialog::OnInitDialog();
    if (!m_typedSource)
        ShowSource(Summary());
    m_filterCombo.Fill();
    if (m_browse.IsWindow()) {
        m_browse.LoadBitmap(IDB_BROWSE);
        m_browse.AssignBuddyControl(IDC_DESTINATION);
    }
    // Two directories on their own tick both boxes, since the operation would otherwise have no
    // file to start from; with a file among them, or with a typed source, the boxes start clear.
    const bool directoriesOnly = !m_sources.IsEmpty() && CountFiles(m_sources) == 0;
    CheckDlgButton(IDC_INCLUDE_DIRECTORIES, directoriesOnly);
    CheckDlgButton(IDC_DIRECTORIES_TOO, directoriesOnly);
    ShowMore(true);
    return true;
}

void COperationDlg::ShowSource(const CString& text) const
{
    m_sourceField.SetWindowText(text);
    m_sourceField.EnableWindow(false);
}

CString COperationDlg::Summary() const
{
    // A single object is shown by name. Of three objects with one file among them, the summary
    // counts 1 file and 2 directories, each count choosing its own singular or plural word.
    if (m_sources.GetSize() == 1)
        return m_sources[0]->GetName();
    const size_t files = CountFiles(m_sources);
    const size_t directories = m_sources.GetSize() - files;
    return FormatText(IDS_SOURCE_SUMMARY, CNumericString(files), LoadText(files == 1 ? IDS_WORD_FILE : IDS_WORD_FILES),
                      CNumericString(directories),
                      LoadText(directories == 1 ? IDS_WORD_DIRECTORY : IDS_WORD_DIRECTORIES));
}

void COperationDlg::OnFilterChosen()
{
    const CFilter* chosen = m_filterCombo.GetChosenFilter();
    // Without a choice, a default filter replaces the earlier one rather than leaving it in force.
    m_filter = chosen ? *chosen : CFilter();
    WarnOfUnreadableDate(m_filter);
}

void COperationDlg::OnEditFilter()
{
    m_filterCombo.Edit(&m_filter);
    // Takes the edited filter over as if it had been picked from the list, so the warning about
    // its date comes here too.
    OnFilterChosen();
    if (const WindowRef destination = GetDlgItem(IDC_DESTINATION))
        GotoDlgCtrl(destination);
}

void COperationDlg::OnBrowse()
{
    const CString destination = GetDestination();
    const std::optional<CString> directory = CTreeBrowseDlg(destination, *this).Ask();
    if (!directory)
        return;
    const CString name = LastElement(destination);
    // Where the destination is a file, its name is kept: "C:\A\x.txt" with "D:\B" chosen becomes
    // "D:\B\x.txt". Otherwise the chosen directory replaces the whole text.
    SetDlgItemText(IDC_DESTINATION, IsDestinationAFile() ? WithBackslash(*directory) + name : *directory);
}

CString COperationDlg::GetTypedSource() const
{
    return m_sourceField.GetWindowText().Trim();
}

CString COperationDlg::GetNeighbourPath() const
{
    CYKView* neighbour = m_view.GetNextView();
    const CString path = neighbour ? neighbour->GetPanelPath() : CString();
    // Without a neighbour, or with one that has no path, the view's own directory is used.
    return path.IsEmpty() ? m_view.GetPanelPath() : path;
}

// Keeps the path in m_proposal as well as in the field, because GetDestination falls back on it
// when the field is blank.
void COperationDlg::ProposeDestination(const CString& path)
{
    // Without its backslash, a drive would stand for its current directory.
    m_proposal = path.EndsWith(":") ? path + '\\' : path;
    AddHistory(IDC_DESTINATION, kDestinationHistory);
    // A combo box that has an entry selected goes back to that entry's text whenever it is moved or dropped down.
    GetDlgItem(IDC_DESTINATION).SendMessage(CB_SETCURSEL, CComboBox::kNone);
    SetDlgItemText(IDC_DESTINATION, m_proposal);
}

CString COperationDlg::GetDestination() const
{
    const CString text = GetDlgItemText(IDC_DESTINATION);
    // Only a copy is trimmed for the test, so a text that is not blank is returned with its
    // spaces.
    return CString(text).Trim().IsEmpty() ? m_proposal : text;
}

void COperationDlg::AskForAnotherDestination() const
{
    GotoDlgCtrl(GetDlgItem(IDC_DESTINATION));
}

// Moves the lower edge of the frame by the difference between the wanted and the present client
// height, which leaves title and borders out of the sum. With a marker at 200 and a client height
// of 300, the edge goes up by 100; a second call changes nothing.
void COperationDlg::ShowMore(bool collapse)
{
    const int clientBottom = collapse ? GetDlgItem(IDC_SHORT_FORM_END).GetRectInParent().top
                                      : GetDlgItem(IDC_LONG_FORM).GetRectInParent().bottom;
    CRect frame = GetWindowRect();
    frame.bottom += clientBottom - GetClientRect().Height();
    MoveWindow(frame);
}

void COperationDlg::RunOperation(const std::function<void(COperation&)>& work)
{
    // A stop from an earlier run in the same dialog would otherwise end this one at its first
    // poll.
    m_stopped = false;
    m_nextPoll = 0;
    const CBusyScope busy(*this);
    ShowMore(false);

    COperation operation(*this, m_filter);
    // Should the work end in an exception, anything may have changed.
    const bool processedBefore = std::exchange(m_processed, true);
    work(operation);
    // An earlier run's change is not forgotten when this run changes nothing.
    m_processed = processedBefore || operation.HasProcessed();
}

// The progress dialog is created before the work starts, because ShowProgressNames uses m_progress
// without testing it.
void COperationDlg::RunToEnd(UINT progressTemplate, const std::function<void(COperation&)>& work)
{
    RunOperation([&](COperation& operation) {
        ShowProgressDialog(progressTemplate);
        // Work that ends in an exception ends the operation too.
        try {
            work(operation);
        } catch (...) {
            EndOperation();
            throw;
        }
        EndOperation();
    });
}

void COperationDlg::ShowProgressDialog(UINT templateId)
{
    m_progress.emplace(templateId).Create(*this);
    // Covers the long form, which RunOperation has just uncovered, and is not activated, so the
    // focus stays on the button that stops the work.
    m_progress->SetWindowPos(HWND_TOP, GetDlgItem(IDC_LONG_FORM).GetRectInParent(), SWP_SHOWWINDOW | SWP_NOACTIVATE);
}

void COperationDlg::EndOperation()
{
    EndDialog(IDOK);
}

void COperationDlg::OnCancel()
{
    // During a run this handler is called from within PollCancel, with the work still on the
    // stack. EndDialog only marks the dialog as ended, so it is the stop that makes the work
    // return.
    Stop();
    EndDialog(IDCANCEL);
}

ConfirmAnswer COperationDlg::Confirm(const Question& question)
{
    const ConfirmAnswer answer = CConfirmDlg(*this, question).Ask();
    // A Cancel that follows the answer is seen before the next chunk.
    m_nextPoll = 0;
    return answer;
}

// Esc counts as a message to this dialog, not as the state of the key, which another program's user may be pressing.
// A look into the queue takes longer than the copy of a small file, so the looks come by the clock.
bool COperationDlg::PollCancel()
{
    // Once set, the stop is reported by every further call until RunOperation clears it.
    if (m_stopped || GetTickCount64() < m_nextPoll)
        return m_stopped;
    MSG message;
    // The message is only looked at and stays in the queue, so that PumpMessage can fetch it and
    // treat it like any other.
    while (!m_stopped && PeekMessage(&message, nullptr, 0, 0, PM_NOREMOVE)) {
        // A quit message ends the pumping and has to stop the work too, or the program could not
        // close before the work was done.
        if (!AfxGetApp()->PumpMessage())
            Stop();
    }
    // Counted from the end of the pumping, so a slow message handler does not bring on the next
    // look at once.
    m_nextPoll = GetTickCount64() + kPollMilliseconds;
    return m_stopped;
}

void COperationDlg::ShowProgressNames(const CString& source, const CString& target)
{
    m_progress->ShowProgressNames(source, target);
}

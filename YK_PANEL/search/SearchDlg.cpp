/*
 * Runs a search on a worker thread and lists its results in a dialog that moves through the modes
 * Idle, Searching and Done. StartSearch launches the worker, which gathers the records it finds
 * into batches, hands these to the list and posts an end message; OnEndOperation then joins the
 * worker and shows a summary. Batches hold pointers to records of m_search, so that object may be
 * replaced only once the worker is gone and the list is empty. Closing and starting anew both go
 * through Abandon, which tells the worker to give up.
 */
#include "search/SearchDlg.h"

#include "frame/MainWnd.h"
#include "frame/YKView.h"
#include "framework/Path.h"
#include "framework/WinApp.h"
#include "obj/Alerts.h"
#include "obj/ObjectManager.h"
#include "resources/Commands.h"
#include "resources/PanelIds.h"
#include "resources/SearchIds.h"
#include "util/NumberText.h"

namespace {

// The numbers are known only at run time, so the message map takes these two as arguments and not
// as template parameters.
const UINT kEndOperationMessage = RegisterWindowMessage("YK - End Operation Message");
const UINT kEndDuplicatesMessage = RegisterWindowMessage("YK - End Find Duplicates Message");

/// The dialog takes no input while it lists a batch of files.
constexpr size_t kLargestBatch = 500;

// With one single file of 100 bytes and two duplicates of 50 each, the summary tells of 2 files
// and 100 bytes if `duplicatesOnly`, else of 3 files and 200 bytes.
CString Summary(const CFoundFileTable& table, bool duplicatesOnly)
{
    constexpr int kDecimals = 2;
    uint64_t count = 0;
    uint64_t bytes = 0;
    for (const CFoundFileRecord& record : table.GetRecords()) {
        if (record.duplicate || !duplicatesOnly) {
            ++count;
            bytes += record.size;
        }
    }
    if (count == 0)
        return LoadText(IDS_NOTHING_FOUND);
    return FormatText(IDS_FOUND_SUMMARY, CByteString(bytes, kDecimals), CNumericString(count),
                      LoadText(count == 1 ? IDS_WORD_FILE : IDS_WORD_FILES));
}

} // namespace

CSearchDlg::CSearchDlg(UINT templateId, Controls controls) : CYKDialog(templateId), m_controls(std::move(controls)) {}

const MessageMap& CSearchDlg::GetMessageMap() const
{
    static const MessageMap map =
        MessageMapFor<CSearchDlg>(CYKDialog::GetMessageMap())
            .On<WM_GETMINMAXINFO>(&CSearchDlg::OnGetMinMaxInfo)
            .On<WM_SIZE>(&CSearchDlg::OnSize)
            .On<WM_DESTROY>(&CSearchDlg::OnDestroy)
            .On(kEndOperationMessage, [](CSearchDlg& dialog) { dialog.OnEndOperation(Listing::All); })
            .On(kEndDuplicatesMessage, [](CSearchDlg& dialog) { dialog.OnEndOperation(Listing::Duplicates); })
            .Command(IDC_SEARCH_START, &CSearchDlg::OnStartStop)
            .Command(IDC_SEARCH_NEW, &CSearchDlg::NewSearch)
            .Command(IDC_SEARCH_TO_PANEL, &CSearchDlg::OnToPanel);
    return map;
}

void CSearchDlg::DoDataExchange(CDataExchange& exchange)
{
    DDX_Control(exchange, IDC_SEARCH_LOCATION, m_location);
    DDX_Control(exchange, IDC_SEARCH_RESULTS, m_list);
}

bool CSearchDlg::OnInitDialog()
{
    CYKDialog::OnInitDialog();
    // At its full height, so that it has room to grow.
    CenterOnScreen();
    m_location.Fill(DriveLetterOf(CurrentDirectory()));
    m_status.Create(m_hWnd);
    m_list.SetExtendedStyle(LVS_EX_FULLROWSELECT | LVS_EX_DOUBLEBUFFER);
    m_list.AttachSystemImageList();
    m_list.InitColumns();
    // Before SetMode, which folds the window: the heights can be measured only while it still has
    // its full size.
    MeasureLayout();
    SetMode(Mode::Idle);
    // SetMode has placed the focus, and true would let Windows move it to the first control.
    return false;
}

void CSearchDlg::SetMode(Mode mode)
{
    m_mode = mode;
    const bool idle = mode == Mode::Idle;
    const bool done = mode == Mode::Done;
    SetCollapsed(idle);
    SetDlgItemText(IDC_SEARCH_START, LoadText(idle ? IDS_SEARCH_START : done ? IDS_SEARCH_DONE : IDS_SEARCH_STOP));

    // The focus moves before its control is disabled, or it would be nowhere.
    const WindowRef focus = idle ? GetDlgItem(m_controls.criteria.front()) : WindowRef(m_list);
    // A disabled control cannot take the focus, and after a search the first criterion is still
    // disabled here.
    focus.EnableWindow();
    GotoDlgCtrl(focus);

    GetDlgItem(IDC_SEARCH_TO_PANEL).EnableWindow(done);
    GetDlgItem(IDC_SEARCH_START).EnableWindow(!done);
    GetDlgItem(IDC_SEARCH_EDIT).EnableWindow(idle);
    GetDlgItem(m_controls.resultButton).EnableWindow(done);
    GetDlgItem(IDC_SEARCH_NEW).EnableWindow(!idle);
    for (const UINT id : m_controls.criteria)
        GetDlgItem(id).EnableWindow(idle);
}

bool CSearchDlg::ReportFault(FilterFault fault, const CString& name)
{
    if (fault == FilterFault::None)
        return false;
    const UINT reason = fault == FilterFault::Pattern ? IDS_INVALID_PATTERN
                        : fault == FilterFault::Date  ? IDS_UNREADABLE_DATE
                                                      : IDS_UNREADABLE_SIZE;
    AfxMessageBox(FormatText(IDS_UNUSABLE_FILTER, name, LoadText(reason)), MB_OK | MB_ICONEXCLAMATION);
    return true;
}

// Enter comes here too, through OnOK. Stopping leaves the mode at Searching until the end message
// arrives, so what was found so far is still summed up. In mode Done nothing happens.
void CSearchDlg::OnStartStop()
{
    if (m_mode == Mode::Searching)
        m_search->Stop();
    else if (m_mode == Mode::Idle && !m_closePending)
        OnStart();
}

void CSearchDlg::StartSearch(std::vector<CSearchCriteria> criteria, Listing listing)
{
    // First of all, since the previous worker may still be using m_search and adding to the list.
    EndWorker();
    m_list.DeleteAllItems();
    m_search = std::make_unique<CFileSearch>(std::move(criteria));
    // Only after EndWorker, which sets it by way of Abandon.
    m_abandoned = false;
    m_worker = AfxBeginThread([this, listing] {
        if (listing == Listing::All)
            SearchThreadProc();
        else
            FindDuplicatesThreadProc();
    });
    if (!m_worker) {
        FileAlert(IDS_SEARCH_NOT_STARTED);
        return;
    }
    m_status.SetText("");
    m_status.SetBusy(true);
    SetMode(Mode::Searching);
}

/// Lists each file as it is found.
void CSearchDlg::SearchThreadProc()
{
    RunWorker(kEndOperationMessage, [this](CFoundFileList::Batch& batch) { ScanLocations(batch, true); });
}

/// Lists the files that share a name with another, once all have been found.
void CSearchDlg::FindDuplicatesThreadProc()
{
    RunWorker(kEndDuplicatesMessage, [this](CFoundFileList::Batch& batch) {
        ScanLocations(batch, false);
        m_status.SetText(LoadText(IDS_LISTING_DUPLICATES));
        m_status.SetBusy(false);
        // A user's stop does not set m_abandoned, so the duplicates found until then are still
        // listed. Only closing the dialog or going back to Idle cuts this short.
        for (const CFoundFileRecord& record : m_search->GetTable().GetRecords()) {
            if (record.duplicate && !m_abandoned)
                ListFound(batch, record);
        }
    });
}

/// Posts the end message even after a fault.
void CSearchDlg::RunWorker(UINT endMessage, const std::function<void(CFoundFileList::Batch&)>& work)
{
    try {
        CFoundFileList::Batch batch;
        work(batch);
        // Adds what is left over. If 1,200 files come without a progress report in between,
        // ListFound hands over 500 twice and 200 remain for this call.
        m_list.AddFoundFiles(batch);
    } catch (...) {
        AfxReportCurrentException();
    }
    // Posted, not sent: the handler waits for this thread to end, and a sent message would keep
    // the thread waiting for the handler.
    PostMessage(endMessage);
}

void CSearchDlg::ScanLocations(CFoundFileList::Batch& batch, bool listNow)
{
    CFileSearch::Reports reports;
    if (listNow)
        reports.found = [this, &batch](const CFoundFileRecord& record) { ListFound(batch, record); };
    reports.progress = [this, &batch](const CString& folder) {
        // Each report empties the batch, full or not, so the list does not lag behind the folder
        // shown in the status bar.
        m_list.AddFoundFiles(std::exchange(batch, {}));
        m_status.SetText(folder + '\\');
        m_status.Step();
    };
    m_search->Run(std::move(reports));
}

void CSearchDlg::ListFound(CFoundFileList::Batch& batch, const CFoundFileRecord& record) const
{
    batch.push_back(&record);
    if (batch.size() == kLargestBatch)
        m_list.AddFoundFiles(std::exchange(batch, {}));
}

void CSearchDlg::Abandon()
{
    // Set before the search is stopped, so that the worker sees it as soon as Run returns and
    // lists no duplicates.
    m_abandoned = true;
    if (m_search)
        m_search->Stop();
}

/// Waits for the worker, and takes away its end message, which must not pass for that of the next search.
void CSearchDlg::EndWorker()
{
    if (!m_worker)
        return;
    // Without this the wait would last as long as the search. When the end message brought us
    // here, the work is already done and this changes nothing.
    Abandon();
    m_worker->Wait();
    m_worker.reset();
    MSG message;
    // Which kind of search ran last is not remembered, so both messages are looked for.
    for (const UINT end : {kEndOperationMessage, kEndDuplicatesMessage}) {
        if (PeekMessage(&message, m_hWnd, end, end, PM_REMOVE) && message.message == WM_QUIT)
            PostQuitMessage(static_cast<int>(message.wParam)); // it passes every filter
    }
}

void CSearchDlg::OnEndOperation(Listing listing)
{
    EndWorker();
    // OnCancel left the closing to this point because the worker was still running. After
    // NewSearch the mode is Idle, and then the message only serves to join the worker.
    if (m_closePending) {
        EndDialog(IDCANCEL);
    } else if (m_mode == Mode::Searching) {
        SetMode(Mode::Done);
        m_status.SetBusy(false);
        m_status.SetText(Summary(m_search->GetTable(), listing == Listing::Duplicates));
    }
}

// Does not wait for the worker. Its end message joins it later, or the next StartSearch does,
// whichever comes first.
void CSearchDlg::NewSearch()
{
    Abandon();
    SetMode(Mode::Idle);
}

void CSearchDlg::OnCancel()
{
    // While a worker exists the dialog stays open until OnEndOperation; until then the flag also
    // keeps OnStartStop from beginning another search.
    m_closePending = true;
    Abandon();
    if (!m_worker)
        EndDialog(IDCANCEL);
}

void CSearchDlg::OnDestroy()
{
    // Only the end of the program destroys the dialog during a search.
    EndWorker();
    Default();
}

void CSearchDlg::OnToPanel()
{
    const CWaitCursor waiting;
    m_status.SetText(LoadText(IDS_FILLING_PANEL));
    // Paints the text now, as the loop below handles no messages.
    m_status.UpdateWindow();

    std::vector<CString>& results = GetObjectManager()->GetResultArray();
    results.clear();
    for (int index = 0, count = m_list.GetItemCount(); index < count; ++index)
        results.push_back(m_list.GetRecord(index)->GetFullPath());

    if (auto* main = dynamic_cast<CYKMainWnd*>(AfxGetMainWnd())) {
        main->SendCommand(ID_PANEL_RESULTS);
        if (CYKView* view = main->GetActivePanelView())
            view->Update(true);
    }
    // The button is enabled only in mode Done, when the worker has been joined, so this closes the
    // dialog at once.
    OnCancel();
}

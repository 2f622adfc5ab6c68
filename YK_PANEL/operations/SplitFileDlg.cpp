/*
 * Lets the user set the size or the number of the pieces and then splits the file. Both fields
 * feed SetPieceSize, which derives the one from the other and keeps m_pieceSize, the value that
 * the split uses. The start handler reads both fields once more before it resolves the destination
 * and runs the operation.
 */
#include "operations/SplitFileDlg.h"

#include "framework/MessageMap.h"
#include "operations/Destination.h"
#include "operations/FileSplitter.h"
#include "resources/DialogIds.h"
#include "resources/OperationIds.h"
#include "util/NumberText.h"

namespace {

constexpr char kSizeHistory[] = "MRU\\Split Size";
constexpr uint64_t kDisketteBytes = 1'457'664;
constexpr uint64_t kFallbackPieceSize = 1024;
constexpr int kCountDigits = 3;

/// Zero for a text that is no size.
uint64_t SizeOf(const CString& text)
{
    uint64_t size = 0;
    ConvertStringToSize(text, &size);
    return size;
}

} // namespace

CSplitFileDlg::CSplitFileDlg(CYKView& view, COperationArray file) : COperationDlg(IDD_SPLIT, view, std::move(file)) {}

const MessageMap& CSplitFileDlg::GetMessageMap() const
{
    static const MessageMap map = MessageMapFor<CSplitFileDlg>(COperationDlg::GetMessageMap())
                                      .Control(EN_KILLFOCUS, IDC_PIECE_COUNT, &CSplitFileDlg::OnCountEntered)
                                      .Control(CBN_SELCHANGE, IDC_PIECE_SIZE, &CSplitFileDlg::OnSizeChosen)
                                      .Control(CBN_KILLFOCUS, IDC_PIECE_SIZE, &CSplitFileDlg::OnSizeEntered)
                                      .Command(IDC_START_SPLIT, &CSplitFileDlg::OnStart);
    return map;
}

void CSplitFileDlg::DoDataExchange(CDataExchange& exchange)
{
    COperationDlg::DoDataExchange(exchange);
    DDX_Control(exchange, IDC_PIECE_COUNT, m_count);
    DDX_Control(exchange, IDC_PIECE_SIZE, m_size);
}

bool CSplitFileDlg::OnInitDialog()
{
    COperationDlg::OnInitDialog();
    // EndDialog only marks the dialog for closing, so the rest of the initialization still runs.
    if (!CFileSplitter::CanSplit(Source()))
        EndDialog(IDCANCEL);
    ShowSource(Source().GetFullName());
    ProposeDestination(GetNeighbourPath());
    AddHistory(IDC_PIECE_SIZE, kSizeHistory);
    m_size.SetCurSel(CComboBox::kNone);
    m_count.LimitText(kCountDigits);
    const uint64_t size = Source().GetSize();
    // A file of 3,000,000 bytes starts with pieces of 1,457,664, while one of 1,000,000 starts
    // with the size that makes a single piece.
    SetPieceSize(size > kDisketteBytes ? kDisketteBytes : PieceSizeFor(size, 1));
    return true;
}

void CSplitFileDlg::SetPieceSize(uint64_t size)
{
    // A piece must be larger than its header to carry any data. Text that is no size arrives as 0
    // and so becomes 1024, which the field then shows.
    m_pieceSize = size > kSplitHeaderSize ? size : kFallbackPieceSize;
    m_size.SetWindowText(FormatText("%u", m_pieceSize));
    m_count.SetWindowText(FormatText("%u", PieceCountFor(Source().GetSize(), m_pieceSize)));
    // The flag now tells only of typing by the user, which OnCountEntered relies on.
    m_count.SetModify(false);
}

void CSplitFileDlg::OnCountEntered()
{
    // Merely passing through the field leaves a size alone that was chosen to fit a medium.
    if (m_count.GetModify())
        SetPieceSize(PieceSizeFor(Source().GetSize(), SizeOf(m_count.GetWindowText())));
}

void CSplitFileDlg::OnSizeChosen()
{
    // The text comes from the list, since the edit part does not yet hold the new choice when
    // CBN_SELCHANGE arrives.
    SetPieceSize(SizeOf(m_size.GetText(m_size.GetCurSel())));
}

void CSplitFileDlg::OnSizeEntered()
{
    SetPieceSize(SizeOf(m_size.GetWindowText()));
}

void CSplitFileDlg::OnStart()
{
    // Enter starts without the field that has the focus losing it.
    OnCountEntered();
    // The count goes first: if it was edited, it has just rewritten the size field, and this call
    // reads that size back. In the other order, a size still in the field would replace the typed
    // count.
    OnSizeEntered();
    const NodeRef directory = ResolveDestination(View().GetPanelPath(), GetDestination(), NodeKind::Directory);
    if (!directory) {
        AskForAnotherDestination();
        return;
    }
    RunToEnd(IDD_TRANSFER_PROGRESS, [&](COperation& operation) {
        CFileSplitter(operation, Source(), m_pieceSize).Split(*directory, IsDlgButtonChecked(IDC_REMOVE_SPLIT_FILE));
    });
}

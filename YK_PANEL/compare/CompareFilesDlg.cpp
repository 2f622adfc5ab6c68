/*
 * Runs the dialog around two text panes: it opens a file in each, compares the two texts and has
 * changes saved before closing. A name can come from a history list, from text typed into the box
 * and read when comparing, or from a document, whose callback leads to OnFileChanged. OnCompare
 * takes the texts from the edit controls rather than from disk, so unsaved edits are compared too.
 * The frame and the splitter exist only after CreatePanes, so OnCmdMsg and OnNameFocused test the
 * splitter's window first.
 */
#include "compare/CompareFilesDlg.h"

#include "framework/Exception.h"
#include "framework/FrameWnd.h"
#include "framework/Menu.h"
#include "framework/Path.h"
#include "framework/Resource.h"
#include "resources/Commands.h"
#include "resources/CompareIds.h"
#include "resources/DialogIds.h"

#include <algorithm>

namespace {

constexpr char kFirstHistory[] = "Compare Files\\File Name 1";
constexpr char kSecondHistory[] = "Compare Files\\File Name 2";
constexpr int kHistorySize = 4;
constexpr int kLeastPaneWidth = 10;

/// Posted when an entry of a history is chosen, with the id of the combo box. During its notification the box is not
/// done yet: it would overwrite the name that is put back after a refusal.
constexpr UINT kEntryChosenMessage = WM_APP;

/// Routes commands to the active pane, and lets Tab reach the panes.
class CCompareFrameWnd : public CFrameWnd {
protected:
    bool PreCreateWindow(CREATESTRUCT& creation) override
    {
        // The dialog manager looks for tab stops inside a child window only if that window has
        // this style.
        creation.dwExStyle |= WS_EX_CONTROLPARENT;
        return CFrameWnd::PreCreateWindow(creation);
    }
};

int CountChanged(const CLineDiff::Lines& lines)
{
    return static_cast<int>(std::ranges::count(lines, true, &CDiffLine::changed));
}

} // namespace

// The callback holds the addresses of this pane and of the dialog, so both must stay where they
// are for as long as the document can call it.
CCompareFilesDlg::Pane::Pane(CCompareFilesDlg& dialog)
    : document([this, &dialog](const CString& path) { dialog.OnFileChanged(*this, path); })
{
}

CCompareFilesDlg::CCompareFilesDlg()
    : CYKDialog(IDD_COMPARE_FILES), m_splitter(kLeastPaneWidth),
      m_accelerators(LoadAccelerators(AfxFindResourceHandle(IDR_COMPARE, RT_ACCELERATOR), MAKEINTRESOURCE(IDR_COMPARE)))
{
}

const MessageMap& CCompareFilesDlg::GetMessageMap() const
{
    using Self = CCompareFilesDlg;
    constexpr auto postChoice = [](Self& dialog, UINT id) { dialog.PostMessage(kEntryChosenMessage, id); };
    constexpr auto updateMenu = [](Self& dialog, HMENU popup, UINT, bool) { UpdateMenuCommands(popup, dialog); };
    // Built once and shared by all instances, so the lambdas get the dialog as an argument and
    // capture nothing.
    static const MessageMap map = MessageMapFor<Self>(CYKDialog::GetMessageMap())
                                      .On<WM_SIZE>(&Self::OnSize)
                                      .On<WM_GETMINMAXINFO>(&Self::OnGetMinMaxInfo)
                                      .On<WM_PAINT>(&Self::OnPaint)
                                      .On<WM_INITMENUPOPUP>(updateMenu)
                                      .On<WM_QUERYENDSESSION>(&Self::SaveModified)
                                      .On(kEntryChosenMessage, &Self::OnEntryChosen)
                                      .Control(CBN_SELCHANGE, IDC_COMPARE_FIRST_NAME, postChoice)
                                      .Control(CBN_SELCHANGE, IDC_COMPARE_SECOND_NAME, postChoice)
                                      .Control(CBN_SETFOCUS, IDC_COMPARE_FIRST_NAME, &Self::OnNameFocused)
                                      .Control(CBN_SETFOCUS, IDC_COMPARE_SECOND_NAME, &Self::OnNameFocused)
                                      .Command(IDC_COMPARE_FIRST_BROWSE, &Self::OnBrowse)
                                      .Command(IDC_COMPARE_SECOND_BROWSE, &Self::OnBrowse)
                                      .Command(IDC_COMPARE_RUN, &Self::OnCompare)
                                      .Command(ID_COMPARE_RUN, &Self::OnCompare)
                                      .Command(ID_COMPARE_CLOSE, &Self::OnOK);
    return map;
}

bool CCompareFilesDlg::OnCmdMsg(CommandMessage& message)
{
    // The dialog comes first, and the active pane gets only what it leaves. m_frame is set before
    // the splitter is created, so a living splitter means that the pointer can be used.
    return CYKDialog::OnCmdMsg(message) || (m_splitter.IsWindow() && m_frame->OnCmdMsg(message));
}

bool CCompareFilesDlg::PreTranslateMessage(MSG& message)
{
    return TranslateAccelerator(*this, m_accelerators, &message) || CYKDialog::PreTranslateMessage(message);
}

void CCompareFilesDlg::DoDataExchange(CDataExchange& exchange)
{
    DDX_Control(exchange, IDC_COMPARE_FIRST_NAME, m_first.name);
    DDX_Control(exchange, IDC_COMPARE_FIRST_BROWSE, m_first.browse);
    DDX_Control(exchange, IDC_COMPARE_SECOND_NAME, m_second.name);
    DDX_Control(exchange, IDC_COMPARE_SECOND_BROWSE, m_second.browse);
    DDX_Check(exchange, IDC_COMPARE_IGNORE_WHITE_SPACE, m_options.ignoreWhiteSpace);
    DDX_Check(exchange, IDC_COMPARE_MATCH_CASE, m_options.matchCase);
}

bool CCompareFilesDlg::OnInitDialog()
{
    CYKDialog::OnInitDialog();
    m_first.name.Load(kFirstHistory, kHistorySize);
    m_second.name.Load(kSecondHistory, kHistorySize);
    for (Pane* pane : {&m_first, &m_second}) {
        pane->browse.LoadBitmap(IDB_BROWSE);
        pane->browse.AssignBuddyControl(pane->name.GetDlgCtrlID());
    }
    SetDlgItemText(IDC_COMPARE_STATUS, LoadText(IDS_COMPARE_READY));
    CreatePanes();
    // The size at opening becomes the least one. It is taken once the panes exist, and LayOut
    // needs them too, since it moves the frame.
    m_leastSize = GetWindowRect().Size();
    LayOut();
    return true;
}

void CCompareFilesDlg::CreatePanes()
{
    using Side = CSplitterWnd::Side;
    m_frame = new CCompareFrameWnd;
    // Each step needs the window made by the one before, and the chain stops at the first failure.
    if (!m_frame->CreateEmbedded(*this, {}, IDC_COMPARE_FRAME) || !m_splitter.Create(*m_frame) ||
        !m_splitter.CreateView(Side::Left, {RUNTIME_CLASS(CCompareView), &m_first.document}) ||
        !m_splitter.CreateView(Side::Right, {RUNTIME_CLASS(CCompareView), &m_second.document}))
        throw CResourceException();
    // Gives commands a target before the user has been in either pane.
    m_frame->SetActiveView(&m_first.document.View(), false);
}

// Choosing the files

CCompareFilesDlg::Pane& CCompareFilesDlg::PaneOf(UINT controlId)
{
    // Any id other than the first pane's two means the second pane, so pass only ids of the name
    // boxes and browse buttons.
    return controlId == IDC_COMPARE_FIRST_NAME || controlId == IDC_COMPARE_FIRST_BROWSE ? m_first : m_second;
}

void CCompareFilesDlg::OnNameFocused(UINT controlId)
{
    // Entering a name box makes its pane the active one, so that menu commands go to the file
    // named there.
    if (m_splitter.IsWindow())
        m_frame->SetActiveView(PaneOf(controlId).document.GetFirstView(), false);
}

void CCompareFilesDlg::OnBrowse(UINT controlId)
{
    Pane& pane = PaneOf(controlId);
    // Moving the focus to the box also activates its pane, through OnNameFocused.
    GotoDlgCtrl(pane.name);
    pane.document.View().SendCommand(ID_COMPARE_OPEN);
}

void CCompareFilesDlg::OnEntryChosen(WPARAM controlId, LPARAM)
{
    Pane& pane = PaneOf(static_cast<UINT>(controlId));
    // The message was posted, so the selection may have gone by the time it is handled.
    const int entry = pane.name.GetCurSel();
    if (entry == CComboBox::kNone)
        return;
    // The list keeps its order, so that the arrow keys can walk through it.
    pane.document.OpenInstead(pane.name.GetText(entry));
    pane.name.SetWindowText(pane.document.GetPathName());
    SetDlgItemText(IDC_COMPARE_STATUS, LoadText(IDS_COMPARE_READY));
}

/// False when the box names a file that the pane does not hold and cannot open.
bool CCompareFilesDlg::OpenTypedName(Pane& pane)
{
    // Blanks and quotation marks around a pasted path go: "C:\a b.txt" in quotes becomes C:\a
    // b.txt, with its inner blank kept.
    const CString typed = pane.name.GetWindowText().Trim(" \"");
    // A name in a history must mean the same file whichever directory is current.
    const CString path = typed.IsEmpty() ? pane.document.GetPathName() : FullPathOf(typed).value_or(typed);
    // A pane that already holds the file is not loaded again, so its unsaved edits survive a
    // comparison. An empty box stands for the present file and takes the same way.
    if (!EqualsNoCase(path, pane.document.GetPathName()) && !pane.document.OpenInstead(path)) {
        // The box names what the pane shows, which is still the file before.
        pane.name.SetWindowText(pane.document.GetPathName());
        GotoDlgCtrl(pane.name);
        return false;
    }
    // Needed also when nothing was opened: it replaces what was typed by the full path and puts
    // that at the top of the history.
    OnFileChanged(pane, path);
    return true;
}

void CCompareFilesDlg::OnFileChanged(Pane& pane, const CString& path)
{
    // A pane without a file clears its box and adds no empty entry to the history.
    if (path.IsEmpty())
        pane.name.SetWindowText("");
    else
        pane.name.AddToTop(path);
    SetDlgItemText(IDC_COMPARE_STATUS, LoadText(IDS_COMPARE_READY));
}

// Comparing

void CCompareFilesDlg::OnCompare()
{
    // Takes the old result away first, so that it does not stay beside new texts if a name is
    // refused or an exception ends the comparison.
    SetDlgItemText(IDC_COMPARE_STATUS, LoadText(IDS_COMPARE_READY));
    // UpdateData brings the two check boxes into m_options. If the first name is refused, the
    // second is not tried.
    if (!UpdateData() || !OpenTypedName(m_first) || !OpenTypedName(m_second))
        return;

    const CWaitCursor wait;
    CCompareView& left = m_first.document.View();
    CCompareView& right = m_second.document.View();
    const auto [leftLines, rightLines] =
        CLineDiff::Run(left.Edit().StreamOutToBuffer(), right.Edit().StreamOutToBuffer(), m_options);
    left.ShowChanges(leftLines);
    right.ShowChanges(rightLines);
    // Both sides count: if b in a, b, c is replaced by x, b is marked on the left and x on the
    // right, which gives 2. A line that only one side has gives 1 and the singular noun.
    SetDlgItemText(IDC_COMPARE_STATUS, DescribeResult(CountChanged(leftLines) + CountChanged(rightLines)));
}

CString CCompareFilesDlg::DescribeResult(int changedLines) const
{
    const CString noun = LoadText(changedLines == 1 ? IDS_COMPARE_LINE : IDS_COMPARE_LINES);
    const CString result =
        changedLines == 0 ? LoadText(IDS_COMPARE_SAME) : FormatText(IDS_COMPARE_DIFFERENT, changedLines, noun);
    // One pane that is not exact is enough to wrap the result in the other message, also when no
    // line differs.
    const bool exact = m_first.document.View().IsExact() && m_second.document.View().IsExact();
    return exact ? result : FormatText(IDS_COMPARE_NOT_EXACT, result);
}

// Closing

bool CCompareFilesDlg::SaveModified()
{
    // If the first document refuses, the second is not asked.
    return m_first.document.SaveModified() && m_second.document.SaveModified();
}

void CCompareFilesDlg::Close(int result)
{
    // OK, Cancel and the close command all come through here, and a refusal leaves the dialog
    // open.
    if (SaveModified())
        EndDialog(result);
}

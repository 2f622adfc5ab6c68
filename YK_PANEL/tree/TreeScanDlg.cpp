#include "tree/TreeScanDlg.h"

#include "framework/MessageMap.h"
#include "obj/DirectoryReader.h"
#include "resources/Commands.h"
#include "resources/TreeIds.h"
#include "util/MessageQueue.h"

namespace {

/// Showing the counter takes longer than reading a small directory.
constexpr ULONGLONG kDisplayMilliseconds = 50;

} // namespace

CTreeScanDlg::CTreeScanDlg(char drive, HWND parent) : CDialog(IDD_TREE_SCAN, parent), m_drive(drive) {}

const MessageMap& CTreeScanDlg::GetMessageMap() const
{
    static const MessageMap map =
        MessageMapFor<CTreeScanDlg>(CDialog::GetMessageMap()).Command(ID_TREE_START_SCAN, &CTreeScanDlg::OnStartScan);
    return map;
}

std::unique_ptr<CTreeNode> CTreeScanDlg::Run()
{
    DoModal();
    return std::move(m_root);
}

bool CTreeScanDlg::OnInitDialog()
{
    SetDlgItemText(IDC_TREE_SCAN_HEADING, FormatNumbered(IDS_TREE_SCANNING, CString(ToUpper(m_drive))));
    PostCommand(ID_TREE_START_SCAN);
    return CDialog::OnInitDialog();
}

void CTreeScanDlg::OnStartScan()
{
    // The dialog stays until this handler is left, by whichever way.
    EndDialog(IDOK);
    auto root = std::make_unique<CTreeNode>(FormatText("%c:", m_drive));
    Scan(*root, root->GetName());
    m_root = std::move(root);
}

void CTreeScanDlg::Scan(CTreeNode& node, const CString& path)
{
    CDirectoryReader reader(path);
    while (const WIN32_FIND_DATAW* found = reader.Next()) {
        CheckMessageQueue();
        if (!(found->dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
            continue;
        if (const CString name = UsableName(*found); CTreeNode::IsValidChild(path, name)) {
            CTreeNode& child = node.AddChild(name);
            CountDirectory();
            // A link may lead to another drive, or in a circle.
            if (!(found->dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT))
                Scan(child, path + '\\' + name);
        }
        if (CheckEsc())
            break;
    }
}

void CTreeScanDlg::CountDirectory()
{
    ++m_count;
    if (const ULONGLONG now = GetTickCount64(); now >= m_nextDisplay) {
        m_nextDisplay = now + kDisplayMilliseconds;
        SetDlgItemText(IDC_TREE_SCAN_COUNTER, FormatText("%u", m_count));
    }
}

bool CTreeScanDlg::CheckEsc()
{
    // An Esc that is meant for another program must not leave half a tree in the cache.
    m_stopped = m_stopped || (GetAsyncKeyState(VK_ESCAPE) < 0 && GetForegroundWindow() == m_hWnd);
    return m_stopped;
}

#include "tree/TreeScanDlg.h"

#include "framework/MessageMap.h"
#include "obj/DirectoryReader.h"
#include "resources/Commands.h"
#include "resources/TreeIds.h"
#include "util/MessageQueue.h"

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
    for (const WIN32_FIND_DATAW* found = reader.Next(); found && !m_stopped; found = reader.Next()) {
        if (m_pump.IsDue())
            Pump();
        if (!(found->dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
            continue;
        if (const CString name = UsableName(*found); CTreeNode::IsValidChild(path, name)) {
            CTreeNode& child = node.AddChild(name);
            ++m_count;
            // A link may lead to another drive, or in a circle.
            if (!(found->dwFileAttributes & FILE_ATTRIBUTE_REPARSE_POINT))
                Scan(child, path + '\\' + name);
        }
    }
}

void CTreeScanDlg::Pump()
{
    // A new text repaints the counter, even if it is the same.
    if (m_count != m_shownCount) {
        SetDlgItemText(IDC_TREE_SCAN_COUNTER, FormatText("%u", m_count));
        m_shownCount = m_count;
    }
    m_pump.Pump();
    // The key's state comes with the messages. An Esc that is meant for another program must not leave half a tree in
    // the cache.
    m_stopped = GetAsyncKeyState(VK_ESCAPE) < 0 && GetForegroundWindow() == m_hWnd;
}

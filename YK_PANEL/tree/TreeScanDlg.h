#pragma once

#include "framework/Dialog.h"
#include "tree/TreeNode.h"
#include "util/MessageQueue.h"

#include <optional>

/// Walks a drive for its directories, and counts them before the user's eyes. It cannot be closed meanwhile.
class CTreeScanDlg : public CDialog {
public:
    CTreeScanDlg(char drive, HWND parent);

    /// The tree, or as much of it as was found before Esc. Null when the scan failed.
    std::unique_ptr<CTreeNode> Run();

protected:
    const MessageMap& GetMessageMap() const override;
    bool OnInitDialog() override;
    void OnOK() override {}
    void OnCancel() override {}

private:
    void OnStartScan();
    void Scan(CTreeNode& node, const CString& path);
    /// Shows the count, lets the windows and the user have their say, and takes a held Esc for a stop.
    void Pump();

    char m_drive;
    unsigned m_count = 0;
    std::optional<unsigned> m_shownCount;
    CTimedMessagePump m_pump;
    bool m_stopped = false;
    std::unique_ptr<CTreeNode> m_root;
};

#pragma once

#include "operations/OperationDlg.h"
#include "operations/SplitFileHeader.h"

/// Merges the pieces of a split file.
class YK_PANEL_API CMergeFileDlg : public COperationDlg {
public:
    /// `piece` holds any one piece of the set, and `header` is what that begins with.
    CMergeFileDlg(CYKView& view, COperationArray piece, CSplitFileHeader header);

private:
    const MessageMap& GetMessageMap() const override;
    bool OnInitDialog() override;
    bool IsDestinationAFile() const override { return true; }
    void OnStart();

    CUnknownObject& Piece() const { return *Sources()[0]->Object(); }

    CSplitFileHeader m_header;
};

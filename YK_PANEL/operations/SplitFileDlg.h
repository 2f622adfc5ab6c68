#pragma once

#include "operations/OperationDlg.h"

/// Splits a file into pieces, of which the user chooses the size or the number.
class YK_PANEL_API CSplitFileDlg : public COperationDlg {
public:
    /// `file` holds one file.
    CSplitFileDlg(CYKView& view, COperationArray file);

private:
    const MessageMap& GetMessageMap() const override;
    void DoDataExchange(CDataExchange& exchange) override;
    bool OnInitDialog() override;
    void OnCountEntered();
    void OnSizeChosen();
    void OnSizeEntered();
    void OnStart();

    CUnknownObject& Source() const { return *Sources()[0]->Object(); }
    void SetPieceSize(uint64_t size);

    CEdit m_count;
    CComboBox m_size;
    uint64_t m_pieceSize = 0;
};

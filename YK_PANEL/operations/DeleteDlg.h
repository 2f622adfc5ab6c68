#pragma once

#include "operations/DeleteStep.h"
#include "operations/OperationDlg.h"

/// Deletes the marked objects, or those that match a typed pattern.
class YK_PANEL_API CDeleteDlg : public COperationDlg {
public:
    CDeleteDlg(CYKView& view, bool typedSource);

private:
    const MessageMap& GetMessageMap() const override;
    void DoDataExchange(CDataExchange& exchange) override;
    void OnStart();

    DeleteOptions m_options;
};

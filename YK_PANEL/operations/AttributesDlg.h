#pragma once

#include "operations/AttributesStep.h"
#include "operations/OperationDlg.h"

/// Sets and clears attributes of the marked objects. For one file, the set boxes show all that it is to have.
class YK_PANEL_API CAttributesDlg : public COperationDlg {
public:
    explicit CAttributesDlg(CYKView& view);

private:
    const MessageMap& GetMessageMap() const override;
    void DoDataExchange(CDataExchange& exchange) override;
    bool OnInitDialog() override;
    void OnAttributeBox(UINT id);
    void OnStart();

    AttributeChange m_change;
};

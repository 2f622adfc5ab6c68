#pragma once

#include "operations/CopyStep.h"
#include "operations/OperationDlg.h"
#include "resources/DialogIds.h"
#include "zip/ZipType.h"

/// Copy, Move, Pack or Extract, according to its template.
class YK_PANEL_API CCopyMoveDlg : public COperationDlg {
public:
    CCopyMoveDlg(UINT templateId, CYKView& view, bool typedSource) : COperationDlg(templateId, view, typedSource) {}
    /// Copies files that were dropped on a pane; there must be some.
    CCopyMoveDlg(CYKView& view, COperationArray dropped, CString destination);

private:
    const MessageMap& GetMessageMap() const override;
    void DoDataExchange(CDataExchange& exchange) override;
    bool OnInitDialog() override;
    bool IsDestinationAFile() const override { return Is(IDD_PACK); }
    void OnStart();

    bool Is(UINT templateId) const { return GetTemplateId() == templateId; }
    ZIP_TYPE GetArchiveType() const;
    CopyOptions GetOptions() const;
    void CopyTo(CYkPathNode* destination);
    void Copy(COperation& operation, CUnknownObject& destination) const;

    CString m_dropDestination;
    bool m_includeDirectories = false;
    bool m_updateOnly = false;
};

#pragma once

#include "common/PictureButton.h"
#include "config/Association.h"
#include "util/YKDialog.h"

/// Asks for the extension, description and command of an association. It saves nothing.
class CAssociationEditDlg : public CYKDialog {
public:
    /// `start` is null for a new association.
    CAssociationEditDlg(const CAssociation* start, HWND parent);

    /// After OK.
    CAssociation GetResult() const;

protected:
    const MessageMap& GetMessageMap() const override;
    void DoDataExchange(CDataExchange& exchange) override;
    bool OnInitDialog() override;

private:
    /// The typed extension, trimmed and with its dot.
    CString GetExtension() const;
    void OnBrowse();

    CString m_extension;
    CString m_description;
    CString m_command;
    CPictureButton m_browse;
};

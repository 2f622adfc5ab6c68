#pragma once

#include "config/AssociationListDlg.h"

/// Asks for the program that is to open a file, and makes it that extension's if the user wants.
class COpenWithDlg : public CAssociationListDlg {
public:
    COpenWithDlg(const CString& file, HWND parent);

    /// After OK: the program's file, without quotes or arguments.
    CString GetProgram() const;

protected:
    const MessageMap& GetMessageMap() const override;
    bool OnInitDialog() override;
    void OnOK() override;

private:
    void OnBrowse();

    CString m_file;
    /// With its dot; empty if the file has none.
    CString m_extension;
    CString m_command;
};

#pragma once

#include "common/PictureButton.h"
#include "frame/EditorList.h"
#include "framework/Dialog.h"

/// Asks for the extension and the program of one entry of the editor list.
class CYKEditorEntryDlg : public CDialog {
public:
    CYKEditorEntryDlg(const CYKEditorEntry& entry, HWND parent);

    CYKEditorEntry GetEntry() const { return {m_extension, m_program}; }

protected:
    const MessageMap& GetMessageMap() const override;
    void DoDataExchange(CDataExchange& exchange) override;
    bool OnInitDialog() override;

private:
    void OnBrowse();

    CString m_extension;
    CString m_program;
    CPictureButton m_browse;
};

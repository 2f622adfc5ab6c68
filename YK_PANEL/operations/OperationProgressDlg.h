#pragma once

#include "PanelApi.h"
#include "framework/Dialog.h"

#include <cstdint>

/// The names and bars in the lower part of an operation's dialog. It paints by a timer what it was told last, since
/// painting for each chunk and each small file would take longer than copying them.
class YK_PANEL_API COperationProgressDlg : public CDialog {
public:
    explicit COperationProgressDlg(UINT templateId) : CDialog(templateId) {}

    void ShowProgressNames(const CString& source, const CString& target);
    void SetTotalRange(uint64_t amount) { m_total = {amount, 0}; }
    void SetFileRange(uint64_t amount) { m_file = {amount, 0}; }
    void SetProgress(uint64_t totalPosition, uint64_t filePosition);

private:
    struct Bar {
        uint64_t amount = 0;
        uint64_t position = 0;
    };

    const MessageMap& GetMessageMap() const override;
    bool OnInitDialog() override;
    void OnTimer();
    void ShowName(UINT id, const CString& name) const;
    void ShowBar(UINT id, const Bar& bar) const;

    CString m_source;
    CString m_target;
    bool m_namesChanged = false;
    Bar m_total;
    Bar m_file;
};

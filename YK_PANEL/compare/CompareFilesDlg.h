#pragma once

#include "common/HistoryCombo.h"
#include "common/PictureButton.h"
#include "compare/MultiDoc.h"
#include "framework/SplitterWnd.h"
#include "util/YKDialog.h"

/// Shows two text files side by side, lets the user edit them, and colours the lines in which they differ. Commands
/// that are not its own go to the pane that was used last.
class CCompareFilesDlg : public CYKDialog {
public:
    CCompareFilesDlg();

    bool OnCmdMsg(CommandMessage& message) override;
    bool PreTranslateMessage(MSG& message) override;

protected:
    const MessageMap& GetMessageMap() const override;
    void DoDataExchange(CDataExchange& exchange) override;
    bool OnInitDialog() override;
    void OnOK() override { Close(IDOK); }
    void OnCancel() override { Close(IDCANCEL); }

private:
    /// One of the two files, with the controls that choose it.
    struct Pane {
        explicit Pane(CCompareFilesDlg& dialog);

        CMultiDoc document;
        CHistoryCombo name;
        CPictureButton browse;
    };

    // CompareFilesDlg.cpp
    void CreatePanes();
    Pane& PaneOf(UINT controlId);
    void OnNameFocused(UINT controlId);
    void OnBrowse(UINT controlId);
    void OnEntryChosen(WPARAM controlId, LPARAM);
    bool OpenTypedName(Pane& pane);
    void OnFileChanged(Pane& pane, const CString& path);
    void OnCompare();
    CString DescribeResult(int changedLines) const;
    bool SaveModified();
    void Close(int result);

    // CompareFilesDlgLayout.cpp
    void LayOut();
    void FollowWidth(int growth);
    void OnSize(UINT type, CSize client);
    void OnGetMinMaxInfo(MINMAXINFO& limits) const;
    void OnPaint();

    Pane m_first{*this};
    Pane m_second{*this};
    DiffOptions m_options;
    /// Owns itself. Null until the dialog has its panes.
    CFrameWnd* m_frame = nullptr;
    CSplitterWnd m_splitter;
    HACCEL m_accelerators;
    CSize m_leastSize;
};

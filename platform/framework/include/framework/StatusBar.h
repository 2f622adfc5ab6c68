#pragma once

#include "framework/ControlBar.h"
#include "framework/StandardIds.h"

#include <span>
#include <vector>

/// Whether a status pane keeps its width, or takes what the others leave.
enum StatusPaneStyle { SBPS_NORMAL, SBPS_STRETCH };

/// The system's font for status bars, shared by all who use it.
FRAMEWORK_API HFONT AfxGetStatusFont();

/// A bar of text panes. The one with the id AFX_IDW_STATUS_BAR shows the prompts of its frame's menu items.
class FRAMEWORK_API CStatusBar : public CControlBar {
public:
    bool Create(CFrameWnd& frame, UINT id = AFX_IDW_STATUS_BAR, BarAlignment alignment = CBRS_BOTTOM,
                bool visible = true);

    /// Makes one pane for each id: ID_SEPARATOR for a pane of free text, ID_INDICATOR_CAPS and its like for one that
    /// shows a lock key's name while that is on. A first pane of free text stretches.
    void SetIndicators(std::span<const UINT> ids);
    int GetCount() const { return static_cast<int>(m_panes.size()); }
    /// `width` is the room for the text.
    void SetPaneInfo(int index, UINT id, StatusPaneStyle style, int width);
    /// Shows the text at once; false when there is no such pane.
    bool SetPaneText(int index, const CString& text);
    CString GetPaneText(int index) const;

    int CalcFixedHeight() const override;

protected:
    const MessageMap& GetMessageMap() const override;
    void OnUpdateCmdUI(CFrameWnd& frame) override;

    /// Shares the width out among the panes.
    void OnSize();

private:
    struct Pane {
        UINT id = ID_SEPARATOR;
        StatusPaneStyle style = SBPS_NORMAL;
        int width = 0;
        CString text;
    };

    bool HasPane(int index) const { return index >= 0 && index < GetCount(); }
    CSize MeasureText(const CString& text) const;
    void LayOutPanes();

    std::vector<Pane> m_panes;
};

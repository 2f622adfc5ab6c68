#pragma once

#include "bars/PlainBar.h"
#include "bars/TabStrip.h"
#include "frame/PaneInfo.h"

class CYKMainWnd;
class CYKTabBar;

/// The tab strip of one column: its tabs are pane kinds. Its top edge is a handle for the splitter above it.
class CYKPaneTabStrip : public CYKTabStrip {
public:
    CYKPaneTabStrip(CYKTabBar& bar, int column) : m_bar(bar), m_column(column) {}

protected:
    const MessageMap& GetMessageMap() const override;
    void SendTabCommand(UINT id) override;
    void ActivateColumn() override;

private:
    /// While on, the main window puts the pane that a command asks for into this strip's column.
    void SetSendingColumn(bool on);
    /// Marks the kind of the pane that is active in the column, or of its first pane.
    void ShowKindOfColumn();
    LRESULT OnNcHitTest(CPoint point);
    LRESULT OnSetCursor(HWND window, int hitTest, UINT);

    CYKTabBar& m_bar;
    int m_column;
};

/// The bar directly below the panes, with a tab strip under each column.
class CYKTabBar : public CPlainBar {
public:
    explicit CYKTabBar(CYKMainWnd& mainWnd) : m_mainWnd(mainWnd) {}

    bool Create();
    int CalcFixedHeight() const override { return m_strips[kLeftColumn].GetHeight(); }
    /// Gives each strip the width of its column.
    void PlaceStrips() const;

    CYKTabStrip& GetStrip(int column) { return m_strips[column]; }
    /// The column whose strip is sending its command just now.
    std::optional<int> GetSendingColumn() const { return m_sendingColumn; }

private:
    friend CYKPaneTabStrip;

    CYKMainWnd& m_mainWnd;
    CYKPaneTabStrip m_strips[2] = {{*this, kLeftColumn}, {*this, kRightColumn}};
    std::optional<int> m_sendingColumn;
};

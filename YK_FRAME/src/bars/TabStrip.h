#pragma once

#include "frame/TabLayout.h"
#include "framework/Menu.h"
#include "framework/Wnd.h"

#include <optional>

class CDC;

/// A row of tabs that hang from its top edge, each of which stands for a command, and a button that lists them all.
class CYKTabStrip : public CWnd {
public:
    /// The menu's items become the tabs.
    bool Create(HWND parent, HFONT font, const CMenu& items);
    int GetHeight() const { return m_layout.StripHeight(); }

    /// Marks the tab of a kind; a kind without a tab leaves none marked.
    bool SelectByID(UINT id);
    // These choose the tab beside the marked one, if there is one; with none marked, the first or the last.
    void SelectPrev() { Choose(m_selected == kNone ? static_cast<int>(m_tabs.size()) - 1 : m_selected - 1); }
    void SelectNext() { Choose(m_selected + 1); }

protected:
    const MessageMap& GetMessageMap() const override;

    virtual void SendTabCommand(UINT id) = 0;
    /// The list of tabs is about to open.
    virtual void ActivateColumn() = 0;

private:
    struct Tab {
        CString text;
        UINT id;
        int textWidth;
    };

    void AddTabs(const CMenu& items, const CDC& dc);
    void SetCurSel(int index);
    void Choose(int index);
    std::vector<CRect> PlaceTabs() const;
    std::optional<int> TabFromPoint(CPoint point) const;
    void RunMenu();

    void OnLButtonDown(UINT keys, CPoint point);
    void OnMouseMove(UINT keys, CPoint point);
    void OnLButtonUp(UINT keys, CPoint point);
    void OnCaptureChanged();

    void OnPaint();
    void DrawButton(const CDC& dc) const;
    void DrawTab(const CDC& dc, int index, const CRect& rect) const;

    static constexpr int kNone = -1;

    HFONT m_font = nullptr;
    TabLayout m_layout{0};
    std::vector<Tab> m_tabs;
    CMenu m_menu;
    int m_selected = 0;                      ///< kNone while the column shows a kind that has no tab
    std::optional<int> m_selectedBeforeDrag; ///< set while the mouse is dragged over the tabs
    bool m_menuOpen = false;
};

#pragma once

#include "framework/Dialog.h"
#include "framework/Gdi.h"

#include <functional>

/// The twenty colours of the system palette and a button for any other. It closes when a colour has been chosen, or
/// when another window becomes active.
class CColorPopupDlg : public CDialog {
public:
    explicit CColorPopupDlg(std::function<void(COLORREF)> onChoice);

    /// Opens with the cell of `current` framed, if it is one of the twenty.
    void OpenBelow(WindowRef anchor, COLORREF current);

protected:
    const MessageMap& GetMessageMap() const override;
    bool PreTranslateMessage(MSG& message) override;

private:
    CSize ArrangeControls();
    CRect GetCellRect(int index) const;
    std::optional<int> CellAt(CPoint point) const;
    void DrawCell(const CDC& dc, int index) const;
    void Choose(COLORREF color);
    void Hover(std::optional<int> cell);
    void PlaceFocus() const;
    void MoveByKey(UINT key);

    void OnPaint();
    void OnMouseMove(UINT keys, CPoint point);
    void OnLButtonUp(UINT keys, CPoint point);
    void OnOtherColors();
    void OnActivate(UINT state, HWND other, bool minimized);
    void OnSetFocus();

    std::function<void(COLORREF)> m_onChoice;
    int m_cellSize = 0;
    std::optional<int> m_hovered;
    /// On the screen. A pointer that rests there takes no cell from the keys.
    CPoint m_pointer;
    bool m_colorDialogOpen = false;
};

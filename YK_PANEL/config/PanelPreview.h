#pragma once

#include "config/ColorItem.h"
#include "framework/CommonControls.h"
#include "framework/Gdi.h"

#include <functional>
#include <vector>

/// A sample panel and command line in a font and colours that are being chosen. Its parts can be clicked.
class CPanelPreview : public CWnd {
public:
    /// The font and the colours stay the caller's.
    CPanelPreview(const LOGFONT& font, const ColorSettings& colors, std::function<void(ColorItem)> onClick);

    bool Create(const CRect& rect, HWND parent, UINT id);
    /// Lays the sample out again, after a change of the font.
    void Arrange();
    /// The item that paints a point of the client area; nothing on the frames.
    std::optional<ColorItem> HitTest(CPoint point) const;

protected:
    const MessageMap& GetMessageMap() const override;

private:
    /// A text and the gap that follows it.
    struct Field {
        std::string_view text;
        CRect textRect;
        CRect gapRect;
        ColorItem textItem;
        ColorItem backgroundItem;
    };

    CRect GetPanelArea() const;
    CRect GetCommandArea() const;
    void ArrangeLines(const CDC& dc);
    void ArrangeCommandLine(const CDC& dc);
    void SetTools(const Field& field, const CRect& area, UINT firstTool) const;
    void PaintArea(const CDC& dc, CRect area, HFONT font, ColorItem background, std::span<const Field> fields) const;
    void OnPaint();
    void OnLButtonDown(UINT keys, CPoint point);

    const LOGFONT& m_font;
    const ColorSettings& m_colors;
    std::function<void(ColorItem)> m_onClick;
    std::vector<Field> m_fields;
    Field m_prompt{};
    CToolTipCtrl m_toolTips;
};

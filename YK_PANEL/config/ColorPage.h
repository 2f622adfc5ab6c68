#pragma once

#include "config/ColorPopupDlg.h"
#include "config/ConfigurationPage.h"
#include "config/PanelPreview.h"

/// A push button that shows a colour. Its control has the style BS_OWNERDRAW.
class CColorCellButton : public CButton {
public:
    void SetColor(COLORREF color);

protected:
    void DrawItem(const DRAWITEMSTRUCT& item) override;

private:
    COLORREF m_color = 0;
};

/// The font of the panels, and their colours and those of the command line.
class CColorPage : public CConfigurationPage {
public:
    CColorPage();

    void Load() override;
    void Save() override;

    /// Changes the colour of the current item.
    void SetColour(COLORREF color);
    void SelectItem(ColorItem item);

protected:
    const MessageMap& GetMessageMap() const override;
    bool OnInitDialog() override;

private:
    void ShowColors();
    void ShowFontName();
    void OnItemChosen();
    void OnColorCell();
    void OnDefaults();
    void OnFont();

    LOGFONT m_font{};
    ColorSettings m_colors;
    ColorItem m_item = ColorItem::Text;

    CComboBox m_itemList;
    CColorCellButton m_cell;
    CPanelPreview m_preview;
    CColorPopupDlg m_popup;
};

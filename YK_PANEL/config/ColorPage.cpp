/*
 * Edits the page's own copies of the panel font and colours, which Load fetches from the shared
 * settings and Save puts back. A current item ties the controls together: it is chosen in the list
 * or the preview, the cell button shows its colour, and a colour picked in the popup is stored
 * under it. After a colour change both the cell and the preview are redrawn.
 */
#include "config/ColorPage.h"

#include "framework/CommonDialogs.h"
#include "resources/DialogIds.h"

namespace {

constexpr CSize kSwatchInset(6, 5);
constexpr int kFocusInset = 3;
constexpr int kPointsPerInch = 72;

/// A pane in a cell of the grid still shows a few lines at 72 points, the end of the font dialog's own list, and none
/// at 1000; below 6 points the letters cannot be told apart.
constexpr FontSizeRange kPanelFontSizes{6, 72};

} // namespace

void CColorCellButton::SetColor(COLORREF color)
{
    m_color = color;
    Invalidate();
}

void CColorCellButton::DrawItem(const DRAWITEMSTRUCT& item)
{
    const CDC dc(item.hDC);
    const bool pressed = item.itemState & ODS_SELECTED;
    // BF_MIDDLE fills the face as well, which wipes out the previous state. The focus rectangle
    // below is drawn by XOR and needs that fresh ground.
    dc.DrawEdge(item.rcItem, pressed ? EDGE_SUNKEN : EDGE_RAISED, BF_RECT | BF_MIDDLE);

    CRect swatch = item.rcItem;
    swatch.DeflateRect(kSwatchInset.cx, kSwatchInset.cy);
    // As a number `pressed` is 0 or 1, so the swatch moves one pixel right and down while the
    // button is held.
    swatch.OffsetRect(pressed, pressed);
    const CBrush brush(m_color);
    // Declared after the brush and so destroyed before it: the brush is out of the device context
    // by the time it is deleted.
    const ScopedSelection selection = dc.Select(brush);
    dc.Rectangle(swatch);

    if (item.itemState & ODS_FOCUS) {
        CRect focus = item.rcItem;
        focus.DeflateRect(kFocusInset, kFocusInset);
        dc.DrawFocusRect(focus);
    }
}

CColorPage::CColorPage()
    : CConfigurationPage(IDD_CONFIG_COLORS), m_preview(m_font, m_colors, [this](ColorItem item) { SelectItem(item); }),
      m_popup([this](COLORREF color) { SetColour(color); })
{
}

const MessageMap& CColorPage::GetMessageMap() const
{
    static const MessageMap map = MessageMapFor<CColorPage>(CConfigurationPage::GetMessageMap())
                                      .Control(CBN_SELCHANGE, IDC_COLOR_ITEM, &CColorPage::OnItemChosen)
                                      .Command(IDC_COLOR_CELL, &CColorPage::OnColorCell)
                                      .Command(IDC_DEFAULT_COLORS, &CColorPage::OnDefaults)
                                      .Command(IDC_CHOOSE_PANEL_FONT, &CColorPage::OnFont);
    return map;
}

void CColorPage::Load()
{
    m_font = AfxGetRegistry()->fonts.panel;
    m_colors = AfxGetRegistry()->colors;
}

void CColorPage::Save()
{
    AfxGetRegistry()->fonts.panel = m_font;
    AfxGetRegistry()->colors = m_colors;
}

bool CColorPage::OnInitDialog()
{
    CConfigurationPage::OnInitDialog();
    m_cell.SubclassDlgItem(IDC_COLOR_CELL, *this);
    m_itemList.SubclassDlgItem(IDC_COLOR_ITEM, *this);
    m_preview.Create(GetDlgItem(IDC_PREVIEW_PLACE).GetRectInParent(), *this, IDC_PANEL_PREVIEW);
    // The lines are added in the order of ColorItem, so a line's number is the item's value.
    // SelectItem and OnItemChosen cast between the two and rely on this.
    for (const ColorItemInfo& item : kColorItems)
        m_itemList.AddString(LoadText(item.nameId));
    SelectItem(m_item);
    ShowFontName();
    return true;
}

void CColorPage::SetColour(COLORREF color)
{
    m_colors.*InfoOf(m_item).setting = color;
    ShowColors();
}

void CColorPage::SelectItem(ColorItem item)
{
    m_item = item;
    // Setting the selection from code sends no CBN_SELCHANGE, so this does not come back through
    // OnItemChosen.
    m_itemList.SetCurSel(static_cast<int>(item));
    m_cell.SetColor(m_colors.*InfoOf(item).setting);
}

void CColorPage::ShowColors()
{
    m_cell.SetColor(m_colors.*InfoOf(m_item).setting);
    m_preview.Invalidate();
}

void CColorPage::ShowFontName()
{
    // The height may be negative, which in a LOGFONT means the height of the characters without
    // internal leading. At 96 pixels per inch, -16 gives 16 * 72 / 96 = 12 points.
    const int points = MulDiv(std::abs(m_font.lfHeight), kPointsPerInch, CClientDC(*this).GetDeviceCaps(LOGPIXELSY));
    SetDlgItemText(IDC_PANEL_FONT_NAME, FormatText(IDS_PANEL_FONT_NAME, CString(m_font.lfFaceName), points));
}

void CColorPage::OnItemChosen()
{
    // With no line selected the current item stays, since the index would lie outside kColorItems.
    if (const int index = m_itemList.GetCurSel(); index != CControl::kNone)
        SelectItem(static_cast<ColorItem>(index));
}

void CColorPage::OnColorCell()
{
    m_popup.OpenBelow(m_cell, m_colors.*InfoOf(m_item).setting);
}

void CColorPage::OnDefaults()
{
    const ColorSettings defaults;
    // Copied item by item, so that a colour setting without an entry in kColorItems keeps its
    // value.
    for (const ColorItemInfo& item : kColorItems)
        m_colors.*item.setting = defaults.*item.setting;
    ShowColors();
}

void CColorPage::OnFont()
{
    // A cancelled dialog gives no choice, and the font, the preview and the shown name stay as
    // they were.
    if (const auto choice = PromptFont(*this, m_font, CF_SCREENFONTS | CF_EFFECTS, 0, kPanelFontSizes)) {
        m_font = choice->font;
        m_preview.Arrange();
        ShowFontName();
    }
}

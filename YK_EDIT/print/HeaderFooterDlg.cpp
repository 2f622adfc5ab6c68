/*
 * Lets the user edit the header and footer formats, the rule for each and their common font. Both
 * halves are handled alike by a Group, which joins a combo box for the format, a preview and a
 * list of rules. Picking a format changes the preview only; formats and rules are stored in OnOK,
 * the formats through the caller's reference. A font goes into the settings as soon as it is
 * chosen.
 */
#include "print/HeaderFooterDlg.h"

#include "framework/CommonDialogs.h"
#include "obj/Registry.h"
#include "resources/DialogIds.h"
#include "resources/EditorIds.h"

#include <algorithm>

// Keeps a reference, so the caller's formats must outlive the dialog.
CHeaderFooterDlg::CHeaderFooterDlg(HeaderAndFooter& formats) : CYKDialog(IDD_HEADER_FOOTER), m_formats(formats) {}

const MessageMap& CHeaderFooterDlg::GetMessageMap() const
{
    using Self = CHeaderFooterDlg;
    static const MessageMap map =
        MessageMapFor<Self>(CYKDialog::GetMessageMap())
            .Control(CBN_EDITCHANGE, IDC_HEADER_FORMAT, [](Self& dialog) { dialog.m_header.OnEdited(); })
            .Control(CBN_EDITCHANGE, IDC_FOOTER_FORMAT, [](Self& dialog) { dialog.m_footer.OnEdited(); })
            .Control(CBN_SELCHANGE, IDC_HEADER_FORMAT, [](Self& dialog) { dialog.m_header.OnSelected(); })
            .Control(CBN_SELCHANGE, IDC_FOOTER_FORMAT, [](Self& dialog) { dialog.m_footer.OnSelected(); })
            .Command(IDC_HEADER_FONT, &Self::OnFont);
    return map;
}

void CHeaderFooterDlg::DoDataExchange(CDataExchange& exchange)
{
    DDX_Control(exchange, IDC_HEADER_FORMAT, m_header.format);
    DDX_Control(exchange, IDC_HEADER_PREVIEW, m_header.preview);
    DDX_Control(exchange, IDC_HEADER_RULE, m_header.rule);
    DDX_Control(exchange, IDC_FOOTER_FORMAT, m_footer.format);
    DDX_Control(exchange, IDC_FOOTER_PREVIEW, m_footer.preview);
    DDX_Control(exchange, IDC_FOOTER_RULE, m_footer.rule);
}

bool CHeaderFooterDlg::OnInitDialog()
{
    // Comes first, so that the controls are attached before Fill uses them.
    CYKDialog::OnInitDialog();
    const PageSettings& page = AfxGetRegistry()->page;
    m_header.Fill("Editor\\Header Combo", m_formats.header, page.headerRule);
    m_footer.Fill("Editor\\Footer Combo", m_formats.footer, page.footerRule);
    DescribeFont();
    return true;
}

void CHeaderFooterDlg::Group::Fill(const char* historySection, const CHeaderFooterFormat& present, int ruleStyle)
{
    constexpr int kHistoryLength = 4;
    format.Load(historySection, kHistoryLength);
    format.SetWindowText(present.GetFormat());
    preview.SetFormat(present.GetFormat());
    // The order matters: an entry's index is the rule style that OnOK stores.
    for (const UINT style : {IDS_RULE_NONE, IDS_RULE_THIN, IDS_RULE_MEDIUM, IDS_RULE_THICK})
        rule.AddString(LoadText(style));
    // A stored style outside the list is brought into it: 7 selects entry 3, and -1 entry 0.
    rule.SetCurSel(std::clamp(ruleStyle, 0, rule.GetCount() - 1));
}

void CHeaderFooterDlg::Group::OnSelected()
{
    // The edit field does not have the entry's text yet.
    if (format.GetCurSel() != CComboBox::kNone)
        preview.SetFormat(format.GetText(format.GetCurSel()));
}

void CHeaderFooterDlg::OnFont()
{
    LOGFONT& setting = AfxGetRegistry()->fonts.header;
    // No choice comes back from a cancelled prompt, and the setting stays. `setting` refers into
    // the registry object, so DescribeFont already finds the new font there.
    if (const auto choice = PromptFont(*this, setting, CF_SCREENFONTS)) {
        setting = choice->font;
        DescribeFont();
        m_header.preview.Invalidate();
        m_footer.preview.Invalidate();
    }
}

void CHeaderFooterDlg::DescribeFont()
{
    const LOGFONT& font = AfxGetRegistry()->fonts.header;
    // Only a weight of exactly FW_BOLD counts as bold. A bold italic font is shown as its name
    // followed by " - Bold Italic ".
    const CString style = CString(font.lfWeight == FW_BOLD ? "Bold " : "") + (font.lfItalic ? "Italic " : "");
    SetDlgItemText(IDC_HEADER_FONT_NAME, CString(font.lfFaceName) + (style.IsEmpty() ? "" : " - ") + style);
}

void CHeaderFooterDlg::OnOK()
{
    m_formats = {CHeaderFooterFormat(m_header.format.GetWindowText()),
                 CHeaderFooterFormat(m_footer.format.GetWindowText())};
    PageSettings& page = AfxGetRegistry()->page;
    page.headerRule = m_header.rule.GetCurSel();
    page.footerRule = m_footer.rule.GetCurSel();
    CYKDialog::OnOK();
}

#pragma once

#include "common/HistoryCombo.h"
#include "print/HeaderFooterPreview.h"
#include "util/YKDialog.h"

/// Edits a document's header and footer, and the settings for their rules and their font.
class CHeaderFooterDlg : public CYKDialog {
public:
    explicit CHeaderFooterDlg(HeaderAndFooter& formats);

protected:
    const MessageMap& GetMessageMap() const override;
    void DoDataExchange(CDataExchange& exchange) override;
    bool OnInitDialog() override;
    void OnOK() override;

private:
    /// The controls of the header, or those of the footer.
    struct Group {
        CHistoryCombo format;
        CHeaderFooterPreview preview;
        CComboBox rule;

        void Fill(const char* historySection, const CHeaderFooterFormat& present, int ruleStyle);
        void OnEdited() { preview.SetFormat(format.GetWindowText()); }
        void OnSelected();
    };

    void OnFont();
    void DescribeFont();

    HeaderAndFooter& m_formats;
    Group m_header;
    Group m_footer;
};

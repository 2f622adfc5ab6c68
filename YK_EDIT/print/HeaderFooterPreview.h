#pragma once

#include "framework/Wnd.h"
#include "print/HeaderFooterFormat.h"

/// A strip that shows a header or footer as if it were the width of the printed text. It subclasses a static control.
class CHeaderFooterPreview : public CWnd {
public:
    /// Shows a format as on the first page of an untitled text.
    void SetFormat(const CString& format);

protected:
    const MessageMap& GetMessageMap() const override;

private:
    void OnPaint();

    CHeaderFooterFormat m_sample;
};

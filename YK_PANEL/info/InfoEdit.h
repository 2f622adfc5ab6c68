#pragma once

#include "framework/Controls.h"

/// The read-only box for a directory's "dirinfo" text, in the panels' colours. A click asks its pane to edit the text.
class CInfoEdit : public CEdit {
public:
    /// Hidden at first.
    bool Create(HWND pane);
    void ShowText(CString text, HFONT font, const CRect& place) const;

protected:
    const MessageMap& GetMessageMap() const override;

private:
    HBRUSH OnColors(HDC dc, HWND);
    bool OnEraseBackground(HDC dc);
    void OnLButtonUp();
};

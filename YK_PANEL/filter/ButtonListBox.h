#pragma once

#include "framework/Controls.h"

/// A list box that looks like a grid of buttons, of which the selected one is pressed.
class CButtonListBox : public CListBox {
public:
    void SetGrid(int columns, int rows) const;
    /// The item refers to `text`, and shows what that holds whenever it is drawn.
    void AddButton(const CString& text) const { InsertPointer(kNone, &text); }

protected:
    const MessageMap& GetMessageMap() const override;
    void DrawItem(const DRAWITEMSTRUCT& item) override;

private:
    bool OnEraseBackground(HDC dc) const;
};

#pragma once

#include "framework/Controls.h"

class CToolBar;

/// A combo box that takes the place of a toolbar's first entry.
class CYKPathCombo : public CComboBox {
public:
    /// The box is a visible child with a scroll bar, of `style` beside that, and centred in the bar's height; its list
    /// drops down to `dropHeight`.
    virtual bool Create(CToolBar& bar, int width, int dropHeight, UINT id, HFONT font, DWORD style);
};

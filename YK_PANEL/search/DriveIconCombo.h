#pragma once

#include "framework/Controls.h"

/// An owner-drawn combo box that lists the current directory of each drive, with the drive's icon.
class CDriveIconCombo : public CComboBox {
public:
    /// Selects the item of `driveLetter`, if there is one.
    void Fill(char driveLetter);
    void SetItemHeights(int height) const;
    /// The text of the item that was selected last, whatever has been typed since; empty if none was.
    CString GetChosenFolder() const { return GetText(m_chosen); }

protected:
    const MessageMap& GetMessageMap() const override;
    void DrawItem(const DRAWITEMSTRUCT& item) override;

private:
    bool OnSelectionChange();

    int m_chosen = kNone;
};

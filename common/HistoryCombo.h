#pragma once

#include "framework/Controls.h"

/// A combo box whose list is the texts last entered, the newest first. It keeps them in a section of the profile,
/// which it writes, with the text of its edit field on top, when its window is destroyed.
class CHistoryCombo : public CComboBox {
public:
    /// Fills the list with at most `largest` entries, and selects none.
    void Load(const char* section, int largest);
    /// Makes a text the first entry, in the place of one that differs at most in case, and selects it. An empty text
    /// changes nothing.
    void AddToTop(const CString& text);

protected:
    const MessageMap& GetMessageMap() const override;

private:
    void OnDestroy();
    void Store() const;

    CString m_section;
    int m_largest = 0;
};

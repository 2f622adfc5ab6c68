#pragma once

// The pages of the filter dialog that edit criteria. `Load` shows a filter's values, `Save` gives it the page's.

#include "framework/Controls.h"
#include "obj/Filter.h"
#include "util/YKDialog.h"

/// The name masks and the attributes.
class CNameAttributesDlg : public CYKDialog {
public:
    CNameAttributesDlg();

    void Load(const CFilter& filter) const;
    void Save(CFilter& filter) const;
};

/// The text that a file must contain.
class CContainsDlg : public CYKDialog {
public:
    CContainsDlg();

    void Load(const CFilter& filter) const;
    void Save(CFilter& filter) const;

protected:
    bool OnInitDialog() override;
};

/// The bounds of the last-write time and of the size.
class CDateDlg : public CYKDialog {
public:
    struct DroppedBound {
        UINT fieldId;
        CString text;
    };

    CDateDlg();

    void Load(const CFilter& filter);
    void Save(CFilter& filter);
    /// A text that was removed as unreadable and whose field is still empty. Each is answered once.
    std::optional<DroppedBound> TakeDroppedBound();

protected:
    const MessageMap& GetMessageMap() const override;
    void DoDataExchange(CDataExchange& exchange) override;
    bool OnInitDialog() override;

private:
    void OnModeChosen();
    void EnableFieldsOfMode() const;
    void OnDateLeft(UINT id);
    void OnSizeLeft(UINT id);
    void DropBound(UINT id);
    void OnNumberChosen() const;
    void ComputeDates() const;

    /// The index of the checked radio button, which is what a filter stores.
    int m_mode = 0;
    CComboBox m_number;
    CComboBox m_unit;
    std::vector<DroppedBound> m_dropped;
};

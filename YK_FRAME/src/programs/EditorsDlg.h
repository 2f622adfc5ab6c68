#pragma once

#include "frame/EditorList.h"
#include "framework/Controls.h"
#include "util/YKDialog.h"

/// The list of the Editors dialog, with an extension and a program on each line. Ins and Del press Add and Delete.
class CYKEditorListBox : public CListBox {
public:
    /// Adds a line for the entry at `position` of the editor list.
    void AddEntry(const CYKEditorEntry& entry, size_t position);
    /// The position in the editor list of the selected line's entry.
    std::optional<size_t> GetSelectedEntry() const;

protected:
    const MessageMap& GetMessageMap() const override;
    void DrawItem(const DRAWITEMSTRUCT& item) override;

private:
    void OnKeyDown(UINT key);
};

/// Lets the user add, change and delete the entries of an editor list, which OK saves.
class CYKEditorsDlg : public CYKDialog {
public:
    explicit CYKEditorsDlg(CYKEditorList& editors);

protected:
    const MessageMap& GetMessageMap() const override;
    bool OnInitDialog() override;
    void OnOK() override;

private:
    void ShowEntries(int lineToSelect);
    void OnAdd();
    void OnChange();
    void OnDelete();

    CYKEditorList& m_editors;
    CYKEditorListBox m_listBox;
};

#pragma once

#include "common/RichEditView.h"
#include "compare/LineDiff.h"

/// A pane of the Compare Files window: a text view that lives among the controls of a dialog and colours lines.
class CCompareView : public CRichEditViewOf<CView> {
public:
    /// Makes the changed lines blue and all others plain. The selection and the modified flag stay as they are; what
    /// there was to undo is gone.
    void ShowChanges(const CLineDiff::Lines& lines) const;

    bool PreTranslateMessage(MSG& message) override;

protected:
    const MessageMap& GetMessageMap() const override;
    bool PreCreateWindow(CREATESTRUCT& creation) override;

private:
    /// No colour means the system's for text.
    void SetColor(TextRange range, std::optional<COLORREF> color) const;
    LRESULT OnGetDlgCode(WPARAM key, LPARAM message);
};

#pragma once

#include "common/RichEditView.h"
#include "compare/LineDiff.h"

/// A pane of the Compare Files window: a text view that lives among the controls of a dialog and colours lines.
class CCompareView : public CRichEditViewOf<CView> {
public:
    /// Makes the changed lines blue and all others plain, in a new control that takes the text as it is. The selection,
    /// the scroll position and the modified flag stay as they are; what there was to undo is gone. Throws, with the
    /// text as it was, if the control cannot hold it so.
    void ShowChanges(const CLineDiff::Lines& lines);

    bool PreTranslateMessage(MSG& message) override;

protected:
    const MessageMap& GetMessageMap() const override;
    bool PreCreateWindow(CREATESTRUCT& creation) override;

private:
    LRESULT OnGetDlgCode(WPARAM key, LPARAM message);
};

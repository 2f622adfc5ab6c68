#pragma once

#include "framework/SplitterWnd.h"

/// The Day and Week layout: the list on the left, and on the right the calendar, which keeps its width.
class CSchedSplitter : public CSplitterWnd {
public:
    CSchedSplitter();

    /// Creates the splitter as the frame's pane, with new views of the document.
    bool Create(HWND frame, CDocument& document, const CRuntimeClass* leftClass, const CRuntimeClass* rightClass);
    CView* GetLeftView() const { return GetView(Side::Left); }

    /// Tab goes through the controls of both views.
    bool PreTranslateMessage(MSG& message) override;
};

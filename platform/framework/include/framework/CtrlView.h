#pragma once

#include "framework/View.h"

/// A view whose window is a control, which paints itself.
class FRAMEWORK_API CCtrlView : public CView {
protected:
    /// `style` is added to the default style of a view.
    CCtrlView(const char* className, DWORD style) : m_className(className), m_style(style) {}

    const MessageMap& GetMessageMap() const override;
    bool PreCreateWindow(CREATESTRUCT& creation) override;

private:
    CString m_className;
    DWORD m_style;
};

/// A view that is a multi-line edit control.
class FRAMEWORK_API CEditView : public CCtrlView {
public:
    CEditView();
};

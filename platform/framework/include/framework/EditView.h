#pragma once

#include "framework/View.h"

/// A view that is a multi-line edit control, which paints itself.
class FRAMEWORK_API CEditView : public CView {
protected:
    const MessageMap& GetMessageMap() const override;
    bool PreCreateWindow(CREATESTRUCT& creation) override;
};

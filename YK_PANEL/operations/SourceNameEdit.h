#pragma once

#include "PanelApi.h"
#include "framework/Controls.h"

/// The source field of an operation. It is disabled unless the source is typed, but its text is not greyed: what is
/// about to be moved or deleted must be easy to read.
class YK_PANEL_API CSourceNameEdit : public CEdit {
private:
    const MessageMap& GetMessageMap() const override;
    void OnPaint();
};

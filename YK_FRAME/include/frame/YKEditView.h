#pragma once

#include "frame/PaneView.h"
#include "framework/EditView.h"

/// The view of a pane that is an edit control. It has no panel interface.
class YK_FRAME_API CYKEditView : public CPaneViewOf<CEditView> {};

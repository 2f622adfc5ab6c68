#pragma once

#include "frame/YKFrameWnd.h"

/// The frame of the editor pane and of the quick-view pane.
class CEditFrameWnd : public CYKFrameWnd {};

#pragma once

#include "frame/PaneView.h"
#include "framework/ScrollView.h"

/// The view of a pane that scrolls a picture. It has no panel interface.
class YK_FRAME_API CYKScrollView : public CPaneViewOf<CScrollView> {};

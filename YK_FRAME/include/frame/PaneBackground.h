#pragma once

#include "frame/Api.h"
#include "framework/Gdi.h"

/// The background of a pane that shows facts instead of a list: the panels' colours, and two double lines round it.
YK_FRAME_API void PaintFramedBackground(const CDC& dc, const CRect& client);

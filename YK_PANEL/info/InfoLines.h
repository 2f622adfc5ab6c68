#pragma once

#include "frame/PaneText.h"
#include "frame/YKView.h"
#include "listing/DirInfo.h"

// What the two information panes say, line by line.

/// The lines about the machine, the drive and the directory. An empty line stands for a separator; the last one is
/// the top of the area for the "dirinfo" text.
YK_PANEL_API std::vector<PaneLine> DescribeDirectory(const CDirInfo& info);

/// The lines about a selection: each is empty, a heading, or a label and its value.
YK_PANEL_API std::vector<PaneLine> DescribeSelection(const SelectionCounts& counts);

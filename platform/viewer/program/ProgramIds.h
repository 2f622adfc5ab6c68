#pragma once

// The icon, the keys and the title.
#define IDR_VIEWER 1

#define IDS_VIEWER_USAGE 2
#define IDS_VIEWER_NO_LIBRARY 3

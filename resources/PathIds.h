#pragma once

// Resources of the path tree.

#define IDS_REMOTE_PREFIX 20040
#define IDS_PATH_TOO_LONG 24143

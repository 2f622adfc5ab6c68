// Windows has no langinfo.h. The regex module asks it only whether texts are UTF-8, and ours never are.
#pragma once

#define CODESET 0
#define nl_langinfo(item) ""

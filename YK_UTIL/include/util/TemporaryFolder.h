#pragma once

#include "framework/String.h"
#include "util/Api.h"

/// The system's folder for temporary files, with a backslash at its end; empty when it cannot be had.
YK_UTIL_API CString TemporaryFolder();

#pragma once

#include "framework/String.h"
#include "util/Api.h"

#include <functional>
#include <string_view>

class WindowRef;

/// Replaces ever more of the start of `path`, after its drive, by "..." until `fits` agrees or nothing is left to drop.
YK_UTIL_API CString ShortenPath(const char* path, const std::function<bool(std::string_view)>& fits);

/// Makes `path` the window's text, shortened to the window's width.
YK_UTIL_API void FitPathInWindow(const char* path, const WindowRef* window);

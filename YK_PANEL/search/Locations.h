#pragma once

#include "PanelApi.h"
#include "framework/String.h"

#include <string_view>
#include <vector>

/// Folders to search, each with a backslash at its end.
using Locations = std::vector<CString>;

/// The folders of a text in which blanks separate them, unless the whole text names one existing directory.
/// "%NAME%" stands for each folder that the environment variable lists, and what follows it is joined to each.
///
/// A cleanup template has a `defaultRoot`, for which an empty text stands and, as to its drive, a lone backslash.
/// It names no relative folders, so there a word that starts no path belongs to the one before: "C:\Work Files" never
/// means C:\Work, whether or not it exists.
YK_PANEL_API Locations ParseLocations(std::string_view text, const char* defaultRoot = nullptr);

/// The folders of a text in which semicolons separate them, each with `suffix` joined to it.
YK_PANEL_API Locations ParseLocationList(std::string_view text, std::string_view suffix = {});

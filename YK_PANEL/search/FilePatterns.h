#pragma once

#include "PanelApi.h"
#include "framework/String.h"

#include <string_view>
#include <vector>

/// Matches names without a dot too.
constexpr char kEveryName[] = "*.*";

/// The upper-case patterns that decide which names a search finds.
struct YK_PANEL_API FilePatterns {
    /// Whether a name, in upper case, matches an include pattern and no exclude pattern.
    bool MatchUpperCase(std::string_view name) const;

    std::vector<CString> include;
    std::vector<CString> exclude;
};

/// Where a list of patterns comes from. Blanks separate the patterns of each; ";" and "," those of a filter too.
enum class PatternSource { Typed, FilterInclude, FilterExclude };

/// Adds the patterns of a text; "~" before one makes it an exclusion. False at the first invalid pattern, which
/// leaves the lists incomplete and so unfit for a search.
[[nodiscard]] YK_PANEL_API bool ParsePatternList(std::string_view text, FilePatterns& patterns, PatternSource source);

/// Whether a pattern's quotes are closed or, if it has none, its brackets balance.
YK_PANEL_API bool IsValidPattern(std::string_view pattern);

/// Matches by the rules of MS-DOS, where "*" stands for the rest of the base name or of the extension, with sets such
/// as [A-C] and [^A] added. Between double quotes, brackets are ordinary characters.
YK_PANEL_API bool MatchFilePattern(std::string_view name, std::string_view pattern);

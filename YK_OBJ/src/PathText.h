#pragma once

#include "framework/String.h"

#include <optional>
#include <vector>

/// A path taken apart: first the drive ("C:") or the share, with its mark if it has one, then one name for each level.
using PathElements = std::vector<CString>;

bool IsSeparator(char character);
bool StartsWithShare(const char* path);
bool EndsWithSeparator(const char* path);
/// The mark in front of the paths of the linked PC.
CString GetRemotePrefix();
bool IsRemotePath(const char* path);
/// Whether the name is "." or "..".
bool IsDotName(std::string_view name);

/// The elements of a full path, with "." and ".." worked out; none when it begins with no drive or share.
std::optional<PathElements> SplitPath(const char* path);
/// Follows a relative path from `elements`. ".." stops at the root.
void WalkPath(PathElements& elements, const char* path);
CString JoinPath(const PathElements& elements);

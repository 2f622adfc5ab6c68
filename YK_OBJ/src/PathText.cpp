#include "PathText.h"

#include "framework/Path.h"
#include "obj/PathNode.h"
#include "resources/PathIds.h"

namespace {

/// Takes the text up to the next separator, and that separator, off `rest`.
CString GetObjectName(const char*& rest)
{
    // The second byte of a double-byte character may look like a backslash.
    const char* start = rest;
    while (*rest && !IsSeparator(*rest))
        rest = CharNextA(rest);
    CString element(start, rest - start);
    if (*rest)
        ++rest;
    return element;
}

/// Takes the drive or the share off `rest`.
std::optional<CString> TakeRoot(const char*& rest)
{
    if (StartsWithShare(rest)) {
        rest += 2;
        const CString server = GetObjectName(rest);
        const CString share = GetObjectName(rest);
        if (CYkPathNode::IsValidChildName(server) && CYkPathNode::IsValidChildName(share))
            return "\\\\" + server + '\\' + share;
    } else if (DriveLetterOf(rest)) {
        const CString drive = GetObjectName(rest);
        if (drive.GetLength() == kDriveLength)
            return ToUpper(drive);
    }
    return std::nullopt;
}

} // namespace

bool IsSeparator(char character)
{
    return character == '\\' || character == '/';
}

bool StartsWithShare(const char* path)
{
    return IsSeparator(path[0]) && IsSeparator(path[1]);
}

bool EndsWithSeparator(const char* path)
{
    return IsSeparator(*CharPrevA(path, path + lstrlenA(path)));
}

CString GetRemotePrefix()
{
    return LoadText(IDS_REMOTE_PREFIX);
}

bool IsRemotePath(const char* path)
{
    if (DriveLetterOf(path))
        return false;
    const CString prefix = GetRemotePrefix();
    return !prefix.IsEmpty() && StartsWithNoCase(path, prefix);
}

bool IsDotName(std::string_view name)
{
    return name == "." || name == "..";
}

std::optional<PathElements> SplitPath(const char* path)
{
    const CString mark = IsRemotePath(path) ? GetRemotePrefix() : CString();
    path += mark.GetLength();
    const auto root = TakeRoot(path);
    if (!root)
        return std::nullopt;
    PathElements elements{mark + *root};
    WalkPath(elements, path);
    return elements;
}

void WalkPath(PathElements& elements, const char* path)
{
    while (*path) {
        CString element = GetObjectName(path);
        if (element == ".." && elements.size() > 1)
            elements.pop_back();
        else if (!element.IsEmpty() && !IsDotName(element))
            elements.push_back(std::move(element));
    }
}

CString JoinPath(const PathElements& elements)
{
    CString path;
    for (const CString& element : elements) {
        if (!path.IsEmpty())
            path += '\\';
        path += element;
    }
    return path;
}

#include "obj/PathResolver.h"

#include "FileSystem.h"
#include "PathText.h"
#include "obj/ObjectManager.h"
#include "obj/link/LinkClient.h"

namespace {

/// The directory that a relative path starts from. A drive in front of the path is taken off it.
std::optional<PathElements> TakeStart(const char* base, const char*& path)
{
    if (!StartsWithDrive(path))
        return SplitPath(base);
    char current[MAX_PATH];
    const DWORD length = ChangeDrive(path[0]) ? GetCurrentDirectoryA(MAX_PATH, current) : 0;
    if (length == 0 || length >= MAX_PATH)
        return std::nullopt;
    path += 2;
    return SplitPath(current);
}

} // namespace

bool CPathResolver::ResolveRemotely(const char* base, const char* path)
{
    const size_t markLength = GetRemotePrefix().GetLength();
    const auto remote = GetObjectManager()->GetRemote();
    const auto resolved = remote ? remote->GetRemotePath(IsRemotePath(base) ? base + markLength : "",
                                                         IsRemotePath(path) ? path + markLength : path)
                                 : std::nullopt;
    m_result = resolved.value_or("");
    return resolved.has_value();
}

bool CPathResolver::Resolve(const char* base, const char* path)
{
    m_result.Empty();
    if (IsRemotePath(path) || (IsRemotePath(base) && !StartsWithDrive(path) && !StartsWithShare(path)))
        return ResolveRemotely(base, path);
    if (StartsWithShare(path) || (StartsWithDrive(path) && IsSeparator(path[2]))) {
        m_result = path;
        return true;
    }

    auto elements = TakeStart(base, path);
    if (!elements)
        return false;
    if (IsSeparator(path[0]))
        elements->resize(1);
    WalkPath(*elements, path);
    m_result = JoinPath(*elements);
    // A backslash after a name says that it is a directory's.
    if (elements->size() > 1 && EndsWithSeparator(*path ? path : base))
        m_result += '\\';
    return true;
}

#include "obj/PathResolver.h"

#include "FileSystem.h"
#include "PathText.h"
#include "framework/Path.h"
#include "obj/ObjectManager.h"
#include "obj/link/LinkClient.h"

namespace {

/// The directory that a relative path starts from. A drive in front of the path is taken off it.
std::optional<PathElements> TakeStart(const char* base, const char*& path)
{
    if (!DriveLetterOf(path))
        return SplitPath(base);
    if (!ChangeDrive(path[0]))
        return std::nullopt;
    path += kDriveLength;
    return SplitPath(CurrentDirectory());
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
    if (IsRemotePath(path) || (IsRemotePath(base) && !DriveLetterOf(path) && !StartsWithShare(path)))
        return ResolveRemotely(base, path);
    if (StartsWithShare(path) || (DriveLetterOf(path) && IsSeparator(path[2]))) {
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

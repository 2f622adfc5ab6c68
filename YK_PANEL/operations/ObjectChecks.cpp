/*
 * Answers questions about sources and targets, mostly by climbing from a node through its parents
 * or by comparing freshly filled attributes. Some checks show their own alert, so a caller that
 * gets true only has to stop, whereas TooLargeForTarget hands back a text id and leaves the
 * telling to its caller.
 */
#include "operations/ObjectChecks.h"

#include "framework/EntryName.h"
#include "framework/Path.h"
#include "framework/Time.h"
#include "obj/Alerts.h"
#include "obj/NodeSearch.h"
#include "obj/link/LinkErrors.h"
#include "resources/OperationIds.h"

namespace {

/// Spares the opening of both files, which their identities would take.
bool AreSurelyTwoFiles(CUnknownObject& one, CUnknownObject& other)
{
    if (EqualsNoCase(one.GetName(), other.GetName()))
        return false;
    // Different names do not settle it, since a file may have a long and a short one. Only unequal
    // sizes do, and only if both sets of attributes could be filled.
    one.FillAttributes(true);
    other.FillAttributes(true);
    return (one.Flags() & other.Flags() & CUnknownObject::kAttributesFilled) && one.Size() != other.Size();
}

} // namespace

bool IsOnDiskette(const CString& path)
{
    return StartsWithNoCase(path, "A:") || StartsWithNoCase(path, "B:");
}

bool HoldsObjects(const CUnknownObject& object)
{
    return !object.IsFile() || object.HasContainer();
}

bool IsEntryOf(const CUnknownObject& object, CUnknownObject& file)
{
    // The climb starts at the parent, so an object is no entry of itself, and the nearest ancestor
    // that is a file decides.
    for (const CYkPathNode* node = object.GetPathNode()->GetParent(); node; node = node->GetParent()) {
        if (node->Object()->IsFile())
            return !AreSurelyTwoFiles(*node->Object(), file) && node->IsSameAs(*file.GetPathNode());
    }
    return false;
}

bool IsWithin(const CYkPathNode& node, const CYkPathNode& directory)
{
    return node.IsSameAs(directory) || (node.GetParent() && IsWithin(*node.GetParent(), directory));
}

bool IsEmptyDirectory(CYkPathNode& directory)
{
    CNodeSearch search(directory);
    // A failed search finds nothing either, so Succeeded is what tells an empty directory from an
    // unreadable one.
    return !search.FindFirst() && search.Succeeded();
}

bool IsNewer(CUnknownObject& object, CUnknownObject& other)
{
    object.FillAttributes(true);
    other.FillAttributes(true);
    // Equal times give false, which makes an update skip the file.
    return CTime(object.GetModifiedTime()) > CTime(other.GetModifiedTime());
}

bool IsCopyIntoItself(const CUnknownObject& source, CUnknownObject& target)
{
    if (!source.GetPathNode()->IsSameAs(*target.GetPathNode()) && !IsEntryOf(source, target))
        return false;
    FileAlert(IDS_ONTO_ITSELF, source.GetFullName());
    return true;
}

bool ReportIfCutOff(CUnknownObject& object)
{
    if (!object.GetPathNode()->IsCutOff())
        return false;
    SetLastError(kErrorLinkDown);
    FileError(&object);
    return true;
}

UINT TooLargeForTarget(const CUnknownObject& target, uint64_t size)
{
    // The sizes of a zip entry and of a disk image's file are 32-bit fields, and the zip writer keeps the last
    // value of its field for a sign of more.
    constexpr uint64_t kLargestZipEntry = UINT32_MAX - 1;
    constexpr uint64_t kLargestImageFile = UINT32_MAX;
    switch (target.GetPathNode()->GetConType()) {
    case ConstructType::Zip:
        // A file of 4294967295 bytes is refused here but still accepted for an image.
        return size > kLargestZipEntry ? IDS_TOO_LARGE_FOR_ARCHIVE : 0;
    case ConstructType::Image:
        return size > kLargestImageFile ? IDS_TOO_LARGE_FOR_IMAGE : 0;
    default:
        return 0;
    }
}

bool IsDosDeviceName(const CString& path)
{
    // A device may be written with a colon, as in "LPT1:".
    const CString bare = path.EndsWith(":") ? path.Left(path.GetLength() - 1) : path;
    if (!IsDeviceName(ToWide(LastElement(bare))))
        return false;
    FileAlert(IDS_DEVICE_NAME, path);
    return true;
}

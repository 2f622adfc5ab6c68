#include "operations/AttributesStep.h"

#include "obj/Alerts.h"
#include "obj/PathNode.h"
#include "operations/LeftOutList.h"
#include "resources/OperationIds.h"

namespace {

struct AttributeName {
    DWORD attribute;
    UINT nameId;
};

constexpr AttributeName kChangeable[] = {
    {FILE_ATTRIBUTE_READONLY, IDS_ATTRIBUTE_READ_ONLY},
    {FILE_ATTRIBUTE_HIDDEN, IDS_ATTRIBUTE_HIDDEN},
    {FILE_ATTRIBUTE_SYSTEM, IDS_ATTRIBUTE_SYSTEM},
    {FILE_ATTRIBUTE_ARCHIVE, IDS_ATTRIBUTE_ARCHIVE},
};
constexpr DWORD kChangeableMask =
    FILE_ATTRIBUTE_READONLY | FILE_ATTRIBUTE_HIDDEN | FILE_ATTRIBUTE_SYSTEM | FILE_ATTRIBUTE_ARCHIVE;

enum class ChangeResult {
    Taken,
    NotTaken,
    /// A read-only object did not take the rest of the change, and has its read-only back as far as the medium keeps
    /// it.
    Withdrawn,
    Failed,
};

bool Has(CUnknownObject& object, DWORD attributes)
{
    return ((object.GetAttribute() ^ attributes) & kChangeableMask) == 0;
}

/// Reads the attributes back: a medium may keep less than it accepted.
ChangeResult ChangeTo(CUnknownObject& object, DWORD attributes)
{
    if (Has(object, attributes))
        return ChangeResult::Taken;
    if (!object.SetAttribute(attributes))
        return ChangeResult::Failed;
    object.FillAttributes(true);
    return Has(object, attributes) ? ChangeResult::Taken : ChangeResult::NotTaken;
}

/// Under Wine a file that is read-only takes no other change, so read-only goes first and comes back last. It comes
/// back too when the rest fails, so that a file is never left open to writing by a change that did not happen.
ChangeResult ChangeInSteps(CUnknownObject& object, DWORD wanted)
{
    const DWORD now = object.GetAttribute();
    const DWORD others = wanted & ~FILE_ATTRIBUTE_READONLY;
    const bool opens = (now & FILE_ATTRIBUTE_READONLY) && !Has(object, others | FILE_ATTRIBUTE_READONLY);
    if (opens) {
        if (const ChangeResult opened = ChangeTo(object, now & ~FILE_ATTRIBUTE_READONLY); opened != ChangeResult::Taken)
            return opened;
    }
    const ChangeResult result = ChangeTo(object, others);
    if (result == ChangeResult::Taken)
        return ChangeTo(object, wanted);
    if (!opens)
        return result;
    object.FillAttributes(true);
    const ChangeResult closed = ChangeTo(object, object.GetAttribute() | FILE_ATTRIBUTE_READONLY);
    return result == ChangeResult::Failed || closed == ChangeResult::Failed ? ChangeResult::Failed
                                                                            : ChangeResult::Withdrawn;
}

CString DescribeAttributes(DWORD attributes)
{
    CString names;
    for (const AttributeName& each : kChangeable) {
        if (attributes & each.attribute)
            names += (names.IsEmpty() ? "" : ", ") + LoadText(each.nameId);
    }
    return names.IsEmpty() ? LoadText(IDS_ATTRIBUTES_NONE) : names;
}

StepResult AttributesCallback(COperation& operation, const AttributeChange& change, CUnknownObject& object,
                              CLeftOutList& notTaken)
{
    if (object.IsFile())
        operation.Advance(1);
    operation.User().ShowProgressNames(object.GetFullName(), {});
    object.FillAttributes(true);
    if (!operation.Filter().Apply(object, false))
        return StepResult::Skipped;
    switch (ChangeInSteps(object, (object.GetAttribute() | change.set) & ~change.clear)) {
    case ChangeResult::Taken:
        return StepResult::Done;
    case ChangeResult::NotTaken:
        notTaken.Add(FormatText("%s: %s", object.GetFullName(), DescribeAttributes(object.GetAttribute())));
        return StepResult::Done;
    case ChangeResult::Withdrawn:
        notTaken.Add(FormatText("%s: %s", object.GetFullName(), DescribeAttributes(object.GetAttribute())));
        return StepResult::Skipped;
    case ChangeResult::Failed:
        break;
    }
    if (object.Type() == obType::File || object.Type() == obType::Directory)
        return StepResult::Skipped;
    // The entries of a container refuse without a word, and all alike.
    FileAlert(IDS_ATTRIBUTES_FIXED, object.GetFullName());
    return StepResult::Cancel;
}

} // namespace

void ChangeAttributes(COperation& operation, const COperationArray& list, const AttributeChange& change)
{
    CLeftOutList notTaken;
    const auto callback = [&](CUnknownObject& object, CUnknownObject*) {
        return AttributesCallback(operation, change, object, notTaken);
    };
    COperationWalk walk(operation, {.callback = callback,
                                    .includeDirectories = change.includeSubdirectories || change.changeDirectories,
                                    .directoryCallback = change.changeDirectories,
                                    .listOnly = !change.includeSubdirectories,
                                    .unit = ProgressUnit::Files});
    walk.RunOperationList(list, nullptr);
    notTaken.Tell(IDS_ATTRIBUTES_NOT_TAKEN);
}

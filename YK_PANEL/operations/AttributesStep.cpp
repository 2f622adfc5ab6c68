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

enum class ChangeResult { Taken, NotTaken, Failed };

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

/// Under Wine a file that is read-only takes no other change, so read-only goes first and comes back last.
ChangeResult ChangeInSteps(CUnknownObject& object, DWORD wanted)
{
    const DWORD now = object.GetAttribute();
    const DWORD others = wanted & ~FILE_ATTRIBUTE_READONLY;
    ChangeResult result = ChangeResult::Taken;
    if ((now & FILE_ATTRIBUTE_READONLY) && !Has(object, others | FILE_ATTRIBUTE_READONLY))
        result = ChangeTo(object, now & ~FILE_ATTRIBUTE_READONLY);
    if (result == ChangeResult::Taken)
        result = ChangeTo(object, others);
    if (result == ChangeResult::Taken)
        result = ChangeTo(object, wanted);
    return result;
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

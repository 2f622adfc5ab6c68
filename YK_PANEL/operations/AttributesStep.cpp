#include "operations/AttributesStep.h"

#include "obj/Alerts.h"
#include "obj/PathNode.h"
#include "resources/OperationIds.h"

namespace {

StepResult AttributesCallback(COperation& operation, const AttributeChange& change, CUnknownObject& object)
{
    if (object.IsFile())
        operation.Advance(1);
    operation.User().ShowProgressNames(object.GetFullName(), {});
    object.FillAttributes(true);
    if (!operation.Filter().Apply(object, false))
        return StepResult::Skipped;
    if (object.SetAttribute((object.GetAttribute() | change.set) & ~change.clear))
        return StepResult::Done;
    if (object.Type() == obType::File || object.Type() == obType::Directory)
        return StepResult::Skipped;
    // The entries of a container refuse without a word, and all alike.
    FileAlert(IDS_ATTRIBUTES_FIXED, object.GetFullName());
    return StepResult::Cancel;
}

} // namespace

void ChangeAttributes(COperation& operation, const COperationArray& list, const AttributeChange& change)
{
    const auto callback = [&](CUnknownObject& object, CUnknownObject*) {
        return AttributesCallback(operation, change, object);
    };
    COperationWalk walk(operation, {.callback = callback,
                                    .includeDirectories = change.includeSubdirectories || change.changeDirectories,
                                    .directoryCallback = change.changeDirectories,
                                    .listOnly = !change.includeSubdirectories,
                                    .unit = ProgressUnit::Files});
    walk.RunOperationList(list, nullptr);
}

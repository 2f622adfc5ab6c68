#include "operations/OperationWalk.h"

#include "framework/ScopedValue.h"
#include "framework/WinApp.h"
#include "obj/Alerts.h"
#include "operations/Directories.h"
#include "operations/ObjectChecks.h"
#include "resources/OperationIds.h"

#include <algorithm>

namespace {

StepResult Refuse(UINT textId, const CYkPathNode& node)
{
    FileAlert(textId, node.GetDisplayPath());
    return StepResult::Cancel;
}

/// An archive that lies in the source does not count: the walk takes it for a file and never enters it.
bool HoldsDirectory(const CYkPathNode& source, const CYkPathNode& destination)
{
    const auto isDirectory = [](const CYkPathNode& node) { return !node.Object()->IsFile(); };
    return isDirectory(source) && !source.Object()->IsLink() && isDirectory(destination) &&
           source.GetConType() == destination.GetConType() && IsWithin(destination, source);
}

/// When a directory goes up into one that holds it, as A\A does into the root, one of its entries may have the
/// directory itself, or one on the way to it, for its target. That entry goes last, or it would replace files that are
/// still to be taken.
std::vector<CYkPathNode*> InSafeOrder(const COperationArray& entries, const CYkPathNode& directory,
                                      const CUnknownObject* target)
{
    std::vector<CYkPathNode*> order;
    for (const NodeHold& entry : entries)
        order.push_back(entry.Get());
    if (target) {
        const CString source = directory.GetDisplayPath() + '\\';
        const CString parent = target->GetPathNode()->GetDisplayPath() + '\\';
        std::ranges::stable_partition(order, [&](const CYkPathNode* entry) {
            return !StartsWithNoCase(source, parent + entry->GetName() + '\\');
        });
    }
    return order;
}

} // namespace

StepResult COperationWalk::RunOperationList(const COperationArray& list, CUnknownObject* destination)
{
    if (destination) {
        if (IsDosDeviceName(destination->GetPathNode()->GetDisplayPath()))
            return StepResult::Cancel;
        const auto taken = std::ranges::count_if(list, [this](const NodeHold& node) { return Takes(*node); });
        if (taken > 1 && !HoldsObjects(*destination))
            return Refuse(IDS_ONTO_ONE_FILE, *destination->GetPathNode());
    }
    m_operation.SetSingleFile(list.GetSize() == 1 && list[0]->Object()->IsFile());
    ShowTotal(list);
    return ExecuteOperation(list, destination);
}

StepResult COperationWalk::RunOperationOnPath(const CString& pattern, CYkPathNode& directory,
                                              CUnknownObject* destination)
{
    COperationArray list;
    if (!directory.GetListForOperation(list, pattern))
        return Refuse(IDS_SOURCE_NOT_LISTED, directory);
    m_operation.Filter().SetInclude(pattern);
    return RunOperationList(list, destination);
}

void COperationWalk::ShowTotal(const COperationArray& list) const
{
    if (m_context.unit == ProgressUnit::None)
        return;
    SizeTotals totals;
    for (const NodeHold& node : list) {
        const bool isCounted = m_context.listOnly ? node->Object()->IsFile() : Takes(*node);
        // A key ends the count, so that Esc need not wait for it.
        if (isCounted && node->GetChildrenSize(totals, true) == CountResult::Cancelled)
            break;
    }
    m_operation.User().SetTotalRange(m_context.unit == ProgressUnit::Bytes ? totals.all.bytes : totals.all.files);
}

StepResult COperationWalk::ExecuteOperation(const COperationArray& list, CUnknownObject* destination)
{
    const ScopedValue walkedList(m_list, &list);
    const ScopedValue walkedTo(m_destination, destination ? destination->GetPathNode() : nullptr);
    for (const NodeHold& node : list) {
        if (!Takes(*node))
            continue;
        if ((m_destination && HoldsDirectory(*node, *m_destination) && !MayCopyIntoSubtree(*node)) ||
            ProcessOperationObject(*node->Object(), destination) == StepResult::Cancel)
            return StepResult::Cancel;
    }
    return StepResult::Done;
}

StepResult COperationWalk::ProcessOperationObject(CUnknownObject& object, CUnknownObject* target)
{
    if (m_operation.User().PollCancel())
        return StepResult::Cancel;
    if (!object.IsFile() && !m_operation.Filter().Apply(object, false))
        return StepResult::Skipped;
    // The user is told of a path that is too long by the attempt to form it.
    if (object.GetFullName().IsEmpty())
        return object.IsFile() ? StepResult::Skipped : StepResult::Cancel;

    if (target && HoldsObjects(*target))
        return ProcessInto(object, *target->GetPathNode());
    if (object.IsFile())
        return Call(object, target);
    return target ? Refuse(IDS_ONTO_ONE_FILE, *target->GetPathNode()) : ProcessOperationDirectory(object, nullptr);
}

StepResult COperationWalk::ProcessInto(CUnknownObject& object, CYkPathNode& parent)
{
    // A copy named after a short name would lose the real name for good. That of an entry of an archive or disk image
    // is named after its spelling, which the copy step lists.
    const std::wstring& realName = object.GetRealName();
    if (!realName.empty() && object.GetPathNode()->GetConType() == ConstructType::FileSystem) {
        const std::wstring text = FormatWideText(IDS_REAL_NAME_NOT_KEPT, {ToWide(object.GetFullName()), realName});
        const int answer = AfxMessageBox(text.c_str(), MB_OKCANCEL | MB_ICONEXCLAMATION);
        return answer == IDOK ? StepResult::Skipped : StepResult::Cancel;
    }
    const NodeRef child = parent.NewChildObject(object.GetStoredName(), object.IsFile());
    if (!child)
        return AskToLeaveOut(IDS_NAME_NOT_USABLE, object.GetFullName());
    CUnknownObject& target = *child->Object();
    const CString name = target.GetFullName();
    if (name.IsEmpty())
        return object.IsFile() ? StepResult::Skipped : StepResult::Cancel;
    if (IsDosDeviceName(name))
        return StepResult::Skipped;
    if (object.IsFile())
        return Call(object, &target);

    // A container answers the entry that it has of a name, whatever kind was asked for.
    if (target.IsFile())
        return Refuse(IDS_ONTO_ONE_FILE, *child);
    if (!object.IsLink() && IsCopyIntoItself(object, target))
        return StepResult::Cancel;
    return ProcessOperationDirectory(object, &target);
}

StepResult COperationWalk::ProcessOperationDirectory(CUnknownObject& directory, CUnknownObject* target)
{
    m_operation.User().ShowCurrentObject(directory.GetFullName());
    const bool enters = !m_context.listOnly && !directory.IsLink();
    const StepResult result = enters ? ProcessEntries(*directory.GetPathNode(), target) : StepResult::Done;
    return result == StepResult::Done && m_context.directoryCallback ? Call(directory, target) : result;
}

/// Answers the result of the last entry.
StepResult COperationWalk::ProcessEntries(CYkPathNode& directory, CUnknownObject* target)
{
    // Through another drive letter or a link, the destination can lie below a source without its path showing that.
    const bool isDestination = m_destination && directory.IsSameAs(*m_destination);
    if (isDestination && !MayCopyIntoSubtree(directory))
        return StepResult::Cancel;

    COperationArray entries;
    if (!directory.GetListForOperation(entries))
        return AskToLeaveOut(IDS_DIRECTORY_NOT_LISTED, directory.GetDisplayPath());
    const bool creates = target && m_context.createDirectories && !entries.IsEmpty() && !target->Exists();
    if (creates) {
        if (!CreateTargetDirectory(*target))
            return StepResult::Cancel;
        m_operation.NoteProcessed();
    }

    StepResult result = StepResult::Done;
    for (const CYkPathNode* entry : InSafeOrder(entries, directory, target)) {
        if (isDestination && IsOutputName(entry->GetName()))
            continue;
        result = ProcessOperationObject(*entry->Object(), target);
        if (result == StepResult::Cancel)
            break;
    }
    // A directory that was made for entries none of which arrived goes again, so that a failed copy leaves nothing
    // empty behind. Should it stay, it harms nothing.
    if (creates && result != StepResult::Done && IsDiskDirectory(*target) && IsEmptyDirectory(*target->GetPathNode()))
        static_cast<void>(target->Remove());
    return result;
}

bool COperationWalk::MayCopyIntoSubtree(const CYkPathNode& directory)
{
    if (!m_subtreeAllowed) {
        const CString question =
            FormatText(IDS_INTO_OWN_SUBTREE, directory.GetDisplayPath(), m_destination->GetDisplayPath());
        m_subtreeAllowed = AfxMessageBox(question, MB_OKCANCEL | MB_DEFBUTTON2 | MB_ICONQUESTION) == IDOK;
    }
    return m_subtreeAllowed;
}

/// Whether this walk writes an entry of that name into the destination.
bool COperationWalk::IsOutputName(const char* name) const
{
    return std::ranges::any_of(*m_list, [&](const NodeHold& node) { return EqualsNoCase(node->GetName(), name); });
}

StepResult COperationWalk::Call(CUnknownObject& object, CUnknownObject* target)
{
    m_operation.NoteProcessed();
    return m_context.callback(object, target);
}

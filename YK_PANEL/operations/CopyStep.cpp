#include "operations/CopyStep.h"

#include "obj/Alerts.h"
#include "obj/ContainerObject.h"
#include "obj/FileObject.h"
#include "obj/PathNode.h"
#include "operations/Directories.h"
#include "operations/ObjectChecks.h"
#include "operations/TargetFile.h"
#include "resources/OperationIds.h"
#include "util/FileName.h"

#include <cstring>

namespace {

/// A link to a file is copied instead: Wine would move the file that it points to, and leave the link.
bool RenameFile(CUnknownObject& source, CUnknownObject& target, bool replace)
{
    if (!IsDiskFile(source) || !IsDiskFile(target))
        return false;
    const CString from = source.GetFullName();
    const CString to = target.GetFullName();
    if (!CFileName(from).HasSameRoot(to) || IsLinkToFile(from) ||
        !MoveFileExA(from, to, replace ? MOVEFILE_REPLACE_EXISTING : 0))
        return false;
    source.GetPathNode()->SetDeleted();
    return true;
}

/// The full name of the file that `target` stands for: on a disk, a name like REPORT~1.DOC may be another's short one.
CString LongNameOf(const CUnknownObject& target)
{
    const bool mayBeShort = IsDiskFile(target) && std::strchr(target.GetName(), '~');
    const NodeRef found = mayBeShort ? target.GetPathNode()->GetParent()->FindEntry(target.GetName()) : NodeRef();
    return found ? found->GetDisplayPath() : target.GetFullName();
}

/// A file without them does not count as copied, and its source stays.
bool CarryAttributes(CUnknownObject& source, CUnknownObject& target)
{
    const DWORD attributes = source.GetAttribute();
    if (IsDiskFile(target) && target.GetAttribute() == attributes)
        return true;
    // Archives and disk images give their entries attributes of their own.
    return TryOrTell(target, IDS_ATTRIBUTES_NOT_SET, source.GetFullName(),
                     [&] { return target.SetAttribute(attributes) || GetLastError() == ERROR_NOT_SUPPORTED; });
}

} // namespace

CCopyStep::~CCopyStep()
{
    SaveContainer();
    m_spelled.Tell(IDS_NAMES_SPELLED);
}

void CCopyStep::SaveContainer()
{
    if (!m_container)
        return;
    CContainerObject& container = *m_container->GetContainer();
    container.DeferSaving(false);
    if (container.Save())
        RemoveWaitingSources();
    else
        FileError(m_container->Object());
}

/// A copy of an entry of an archive is named after the spelling that the panel shows.
void CCopyStep::NoteSpelling(const CUnknownObject& source, const CUnknownObject& target)
{
    const std::wstring& realName = source.GetRealName();
    if (!realName.empty() && source.GetPathNode()->GetConType() != ConstructType::FileSystem)
        m_spelled.Add(FormatWideText(IDS_NAME_SPELLED, {realName, ToWide(target.GetFullName())}));
}

COperationWalk CCopyStep::Walk(bool includeDirectories)
{
    const auto callback = [this](CUnknownObject& source, CUnknownObject* target) {
        return CopyCallback(source, *target);
    };
    return COperationWalk(m_operation, {.callback = callback,
                                        .includeDirectories = includeDirectories,
                                        .directoryCallback = true,
                                        .unit = ProgressUnit::Bytes});
}

bool CCopyStep::RenameDirectory(CUnknownObject& directory, CUnknownObject& destination)
{
    if (!IsDiskDirectory(directory) || directory.IsLink() || !IsDiskFile(destination) ||
        !MoveFileExA(directory.GetFullName(), destination.GetFullName(), 0))
        return false;
    directory.GetPathNode()->SetDeleted();
    m_operation.NoteProcessed();
    return true;
}

StepResult CCopyStep::CopyCallback(CUnknownObject& source, CUnknownObject& target)
{
    if (source.IsLink())
        return AskToLeaveOut(IDS_LINK_LEFT_OUT, source.GetFullName());
    if (!source.IsFile())
        return FinishDirectory(source, target);

    // A pane's entry may be much older than the file.
    source.FillAttributes(true);
    const uint64_t size = source.GetSize();
    StepResult result = StepResult::Skipped;
    if (IsWanted(source, target)) {
        // The size is known before a byte is read.
        const UINT tooLarge = TooLargeForTarget(target, size);
        result = tooLarge ? AskToLeaveOut(tooLarge, source.GetFullName()) : CopyUnlessNamesake(source, target);
        if (result == StepResult::Done)
            NoteSpelling(source, target);
    }
    m_operation.Advance(size);
    return result;
}

bool CCopyStep::IsWanted(CUnknownObject& source, const CUnknownObject& target) const
{
    if (!IsEntryOf(target, source))
        return m_operation.Filter().Apply(source, false);
    // An archive does not go into itself, which needs no word when it merely lies among the files being packed.
    if (m_operation.IsSingleFile())
        FileAlert(IDS_ONTO_ITSELF, source.GetFullName());
    return false;
}

StepResult CCopyStep::FinishDirectory(CUnknownObject& source, CUnknownObject& target)
{
    if (!CreateTargetDirectory(target))
        return StepResult::Cancel;
    NoteSpelling(source, target);
    if (!m_options.removeSource)
        return StepResult::Done;
    if (!m_waiting.empty()) {
        m_waiting.push_back({NodeRef(source.GetPathNode()), {}});
        return StepResult::Done;
    }
    return RemoveDirectory(source) ? StepResult::Done : StepResult::Skipped;
}

bool CCopyStep::RemoveDirectory(CUnknownObject& source) const
{
    if (RemoveSourceDirectory(source))
        return true;
    ReportDirectoryNotEmptied(source);
    return false;
}

// Found files from several directories may share a name. What has arrived may be the only copy by now, and where
// nobody is asked, the user would take both for copied.
StepResult CCopyStep::CopyUnlessNamesake(CUnknownObject& source, CUnknownObject& target)
{
    if (m_options.overwrite.ask && !m_options.removeSource)
        return CopyOneFile(source, target);
    const CString name = ToUpper(LongNameOf(target));
    if (m_arrived.contains(name))
        return AskToLeaveOut(IDS_NAMESAKE_LEFT_OUT, source.GetFullName());
    const StepResult result = CopyOneFile(source, target);
    if (result == StepResult::Done)
        m_arrived.insert(name);
    return result;
}

StepResult CCopyStep::CopyOneFile(CUnknownObject& source, CUnknownObject& target)
{
    const CString sourceName = source.GetFullName();
    for (;;) {
        const TargetAction action = m_operation.ConfirmOverwrite(source, target, m_options.overwrite);
        if (action == TargetAction::Skip)
            return StepResult::Skipped;
        if (action == TargetAction::Cancel)
            return StepResult::Cancel;

        const bool replace = action == TargetAction::Replace;
        m_operation.BeginFile(sourceName, target.GetFullName(), source.GetSize());
        if (m_options.removeSource && RenameFile(source, target, replace))
            return StepResult::Done;
        const TransferResult result = CopyData(source, target, replace);
        if (result == TransferResult::Complete)
            break;
        if (!ReportOrChangeDiskette(result, sourceName, target))
            return StepResult::Cancel;
    }
    if (!CarryAttributes(source, target))
        return StepResult::Skipped;
    if (m_options.removeSource && !RemoveWhenSafe(source, target.GetFullName()))
        return StepResult::Skipped;
    return StepResult::Done;
}

void CCopyStep::DeferSavingOf(const CUnknownObject& target)
{
    // The target's own node has a container when it is an archive that was opened, which this run replaces.
    CYkPathNode* directory = target.GetPathNode()->GetParent();
    CContainerObject* container = directory ? directory->GetContainer() : nullptr;
    if (!container || m_container)
        return;
    container->DeferSaving(true);
    m_container = NodeRef(directory);
}

/// False when the source was to go at once and could not; the user has been told.
bool CCopyStep::RemoveWhenSafe(CUnknownObject& source, const CString& arrivedAt)
{
    m_waiting.push_back({NodeRef(source.GetPathNode()), arrivedAt});
    return (m_container && m_container->GetContainer()->HasUnsaved()) || RemoveWaitingSources();
}

bool CCopyStep::RemoveWaitingSources()
{
    // A power cut must not take both the entries and their sources.
    if (m_container && !m_waiting.empty() && !FlushContainerOf(*m_container)) {
        m_waiting.clear();
        return false;
    }
    bool isAllRemoved = true;
    for (const WaitingSource& waiting : std::exchange(m_waiting, {})) {
        CUnknownObject& source = *waiting.node->Object();
        const bool isRemoved = source.IsFile() ? TryOrTell(source, IDS_SOURCE_NOT_REMOVED, waiting.arrivedAt,
                                                           [&] { return source.Remove(); })
                                               : RemoveDirectory(source);
        isAllRemoved = isAllRemoved && isRemoved;
    }
    return isAllRemoved;
}

TransferResult CCopyStep::CopyData(CUnknownObject& source, CUnknownObject& target, bool replace)
{
    DeferSavingOf(target);
    COpenObject input(source, OpenMode::Read);
    CTargetFile output(target);
    if (!input || !output.Open(replace, source.GetSize()))
        return TransferResult::Stopped;
    if (const TransferResult result = m_operation.Transfer(input, output); result != TransferResult::Complete)
        return result;
    if (m_operation.GetFilePosition() < source.GetSize())
        return TransferResult::ReadFailed;
    const auto fate = m_options.removeSource ? CTargetFile::SourceFate::Goes : CTargetFile::SourceFate::Stays;
    const bool isStored = input.Close() && output.Commit(source.GetModifiedTime(), fate);
    return isStored ? TransferResult::Complete : TransferResult::Stopped;
}

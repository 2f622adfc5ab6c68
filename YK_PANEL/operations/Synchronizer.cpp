/*
 * Compares two directories by walking each against the other, and later copies chosen entries
 * across. RunPaneToPaneOperation has CompareSide collect the path and size of files that are newer
 * than their counterpart or have none. Copy takes such entries, looks each path up afresh in
 * CopyEntry, has MakeSyncTarget find or create the matching directory and passes the file to a
 * copying walk. Because time may pass between the two stages, the copy tests again which file is
 * newer, and what it passes over is gathered with a reason.
 */
#include "operations/Synchronizer.h"

#include "framework/Path.h"
#include "obj/Alerts.h"
#include "operations/CopyStep.h"
#include "operations/Destination.h"
#include "operations/Directories.h"
#include "operations/ObjectChecks.h"
#include "resources/OperationIds.h"

namespace {

bool Differs(CUnknownObject& file, CUnknownObject& counterpart, bool existingOnly)
{
    // A directory of the same name does not count as a counterpart, nor does an object for which
    // Exists gives no positive answer. Such a file is wanted unless only existing ones are to be
    // updated.
    const bool hasCounterpart = counterpart.IsFile() && counterpart.Exists() > 0;
    return hasCounterpart ? IsNewer(file, counterpart) : !existingOnly;
}

/// Why the copy step passed over an entry that the comparison found.
UINT WhyLeftOut(COperation& operation, CUnknownObject& entry, CYkPathNode& directory)
{
    // The filter is asked first, so a file it rejects is reported as filtered even if its
    // counterpart has changed too.
    if (!operation.Filter().Apply(entry, false))
        return IDS_SYNC_FILTERED;
    const NodeRef counterpart = directory.NewChildObject(entry.GetName(), true);
    if (counterpart && counterpart->Object()->Exists() > 0 && !IsNewer(entry, *counterpart->Object()))
        return IDS_SYNC_COUNTERPART_CHANGED;
    return IDS_SYNC_AS_TOLD;
}

} // namespace

std::optional<CSynchronizer::Entries>
CSynchronizer::RunPaneToPaneOperation(COperation& operation, BySide<COperationArray> marked, const SyncOptions& options)
{
    if (m_directories[kOwn]->IsSameAs(*m_directories[kOther])) {
        FileAlert(IDS_SAME_DIRECTORY);
        return std::nullopt;
    }
    Entries found;
    const auto compare = [&](Side side) {
        return CompareSide(operation, side, std::move(marked[side]), options, found[side]) != StepResult::Cancel;
    };
    // A stop on the own side keeps the other from being walked, and the comparison is then
    // incomplete. With oneWay the own side alone makes it complete. What was found before a stop
    // is still returned.
    m_isComplete = compare(kOwn) && (options.oneWay || compare(kOther));
    return found;
}

StepResult CSynchronizer::CompareSide(COperation& operation, Side side, COperationArray list,
                                      const SyncOptions& options, std::vector<SyncEntry>& found) const
{
    // Marked objects are taken as they are; the directory is listed only when there are none. A
    // listing that fails ends the comparison after a message.
    if (list.IsEmpty() && !m_directories[side]->GetListForOperation(list)) {
        FileAlert(IDS_SOURCE_NOT_LISTED, m_directories[side]->GetDisplayPath());
        return StepResult::Cancel;
    }
    const auto SyncCompareCallback = [&](CUnknownObject& file, CUnknownObject* counterpart) {
        const bool isWanted =
            Differs(file, *counterpart, options.existingOnly) && operation.Filter().Apply(file, false);
        // A file that could not be asked about would pass for a missing one.
        if (ReportIfCutOff(file) || ReportIfCutOff(*counterpart))
            return StepResult::Cancel;
        if (isWanted)
            found.push_back({file.GetFullName(), file.GetSize()});
        return StepResult::Done;
    };
    // Creating directories is switched off so that a comparison leaves the other side as it is.
    COperationWalk walk(operation, {.callback = SyncCompareCallback,
                                    .includeDirectories = options.includeSubdirectories,
                                    .createDirectories = false});
    return walk.RunOperationList(list, Opposite(side).Object());
}

void CSynchronizer::Copy(COperation& operation, const Entries& entries) const
{
    uint64_t total = 0;
    for (const auto& side : entries) {
        for (const SyncEntry& entry : side)
            total += entry.size;
    }
    // Both sides are added up before the copying starts, so that one progress range covers the
    // two. The sizes are those found by the comparison.
    operation.User().SetTotalRange(total);

    // A counterpart may have been edited since the comparison, which can be hours ago.
    CCopyStep step(operation, {.overwrite = {.ask = false, .updateOnly = true}});
    COperationWalk walk = step.Walk(false);
    CLeftOutList leftOut;
    for (const Side side : {kOwn, kOther}) {
        for (const SyncEntry& entry : entries[side]) {
            // The break leaves only the loop over this side, and the other side's entries are
            // still attempted.
            if (operation.User().PollCancel() ||
                CopyEntry(operation, walk, side, entry.path, leftOut) == StepResult::Cancel)
                break;
        }
    }
    leftOut.Tell(IDS_SYNC_LEFT_OUT);
}

StepResult CSynchronizer::CopyEntry(COperation& operation, COperationWalk& walk, Side side, const CString& path,
                                    CLeftOutList& leftOut) const
{
    const NodeRef entry = GetObjectManager()->AddNewObject(path, PathMode::Existing, NodeKind::File);
    if (!entry) {
        const StepResult result = AskToLeaveOut(IDS_SOURCE_GONE, path);
        // The file is noted whatever the answer was, so it appears in the final list even when the
        // user cancels here.
        leftOut.Add(FormatText(IDS_SYNC_GONE, path));
        return result;
    }
    const NodeRef directory = MakeSyncTarget(side, *entry->Object());
    if (!directory)
        return StepResult::Cancel;
    const StepResult result = walk.ProcessOperationObject(*entry->Object(), directory->Object());
    // Only skipped files are explained here. Other results go back to Copy, which ends the side on
    // Cancel.
    if (result == StepResult::Skipped)
        leftOut.Add(FormatText(WhyLeftOut(operation, *entry->Object(), *directory), path));
    return result;
}

/// The directory of the other side in which the entry belongs; it is created if need be, named as the entry's medium
/// names its levels.
NodeRef CSynchronizer::MakeSyncTarget(Side side, const CUnknownObject& entry) const
{
    const int sideLength = m_directories[side]->GetDisplayPath().GetLength();
    CString below;
    for (const CYkPathNode* level = entry.GetPathNode()->GetParent();
         level && level->GetDisplayPath().GetLength() > sideLength; level = level->GetParent())
        below = CString(level->Object()->GetStoredName()) + '\\' + below;
    return ResolveDestination({}, WithBackslash(Opposite(side).GetDisplayPath()) + below, NodeKind::Directory);
}

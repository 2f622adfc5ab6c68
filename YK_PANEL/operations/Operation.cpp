/*
 * Carries the steps that file operations share: the question before a file is replaced, the moving
 * of its bytes, and the reports of what failed. For each file BeginFile resets the file position,
 * Transfer moves it on chunk by chunk, and Advance adds to the total on which the next file's
 * progress builds. Transfer shows no message for a failed read or write itself; its result goes to
 * ReportTransfer or ReportOrChangeDiskette for that.
 */
#include "operations/Operation.h"

#include "obj/Alerts.h"
#include "obj/DiskObjects.h"
#include "operations/ObjectChecks.h"
#include "operations/TargetFile.h"
#include "resources/OperationIds.h"

#include <algorithm>

StepResult CRepeatedQuestion::Ask(COperationUser& user, const Question& question)
{
    if (m_answerForAll)
        return *m_answerForAll;
    const ConfirmAnswer answer = user.Confirm(question);
    if (answer == ConfirmAnswer::Cancel)
        return StepResult::Cancel;
    const bool yes = answer == ConfirmAnswer::Yes || answer == ConfirmAnswer::YesToAll;
    const StepResult result = yes ? StepResult::Done : StepResult::Skipped;
    // Only the answers for all are remembered. A plain yes or no holds for this one question, and
    // a Cancel is not stored.
    if (answer == ConfirmAnswer::YesToAll || answer == ConfirmAnswer::NoToAll)
        m_answerForAll = result;
    return result;
}

TargetAction COperation::ConfirmOverwrite(CUnknownObject& source, CUnknownObject& target, OverwriteRule rule)
{
    // Zero means that nothing is there, and a negative value that something other than a file is
    // in the way.
    const int exists = target.IsFile() ? target.Exists() : -1;
    if (exists == 0)
        return TargetAction::Create;
    if (exists < 0) {
        FileAlert(IDS_TARGET_IS_DIRECTORY, target.GetFullName());
        return TargetAction::Cancel;
    }
    // Comes before the rules, so that switching the question off cannot let a source be replaced
    // by itself.
    if (IsCopyIntoItself(source, target))
        return TargetAction::Cancel;
    // Decided before the question, so files that are already up to date are passed over silently.
    if (rule.updateOnly && !IsNewer(source, target))
        return TargetAction::Skip;
    if (!rule.ask)
        return TargetAction::Replace;

    const StepResult answer = m_overwrite.Ask(
        m_user, {{LoadText(IDS_OVERWRITE_FILE), target.GetFullName(), LoadText(IDS_OVERWRITE_QUESTION)}, m_singleFile});
    if (answer == StepResult::Cancel)
        return TargetAction::Cancel;
    return answer == StepResult::Done ? TargetAction::Replace : TargetAction::Skip;
}

void COperation::BeginFile(const CString& source, const CString& target, uint64_t size)
{
    m_filePosition = 0;
    m_user.ShowProgressNames(source, target);
    m_user.SetFileRange(size);
}

// `limit` is a position in the file, not an amount: from position 100, a limit of 250 moves at
// most 150 bytes. A later call without BeginFile goes on from where this one ended.
TransferResult COperation::Transfer(COpenObject& source, CTargetFile& target, uint64_t limit)
{
    // The linked PC and the containers take small pieces, each of which may take a while; between two files of the
    // disks here, large pieces and a look at the messages now and then cost nothing that anybody sees.
    using Clock = std::chrono::steady_clock;
    constexpr auto kPollPeriod = std::chrono::milliseconds(20);
    const bool isOnDisks = target.IsOnDisk() && IsDiskFile(source.Object());
    char smallChunk[kChunkSize];
    // The large buffer belongs to the operation, so later files use it again without a new
    // allocation.
    if (isOnDisks)
        m_diskChunk.resize(kDiskChunkSize);
    char* const chunk = isOnDisks ? m_diskChunk.data() : smallChunk;
    const DWORD chunkSize = isOnDisks ? kDiskChunkSize : kChunkSize;
    Clock::time_point nextPoll{};
    while (m_filePosition < limit) {
        const auto count =
            source.Read(chunk, static_cast<DWORD>(std::min<uint64_t>(chunkSize, limit - m_filePosition)));
        if (!count)
            return TransferResult::ReadFailed;
        if (*count == 0)
            break;
        // The look comes between reading and writing, so a chunk that has been read is dropped
        // when the user cancels.
        if (const Clock::time_point now = Clock::now(); !isOnDisks || now >= nextPoll) {
            if (m_user.PollCancel())
                return TransferResult::Stopped;
            nextPoll = now + kPollPeriod;
        }
        if (!target.Write(chunk, *count))
            return TransferResult::WriteFailed;
        // Counted only after the write has succeeded, so a failed chunk is not part of the
        // position.
        m_filePosition += *count;
        m_user.SetProgress(m_totalPosition + m_filePosition, m_filePosition);
    }
    return TransferResult::Complete;
}

// Leaves m_filePosition alone, so BeginFile has to come before the next file's Transfer.
void COperation::Advance(uint64_t amount)
{
    m_totalPosition += amount;
    m_user.SetProgress(m_totalPosition, 0);
}

bool TryOrTell(CUnknownObject& object, UINT textId, const CString& argument, const std::function<bool()>& attempt)
{
    for (;;) {
        // Only the flag of this PC: the reports of the object itself would be shown here.
        const BYTE flags = object.Flags();
        object.SetFlags(flags | CUnknownObject::kIgnoreErrors);
        const bool isDone = attempt();
        // Fetched at once, because the calls that follow could overwrite the thread's last error
        // before it is reported.
        const DWORD error = GetLastError();
        // Puts back this one bit only; whatever else the attempt changed in the flags is kept.
        object.SetFlags((object.Flags() & ~CUnknownObject::kIgnoreErrors) | (flags & CUnknownObject::kIgnoreErrors));
        if (isDone)
            return true;
        SetLastError(error);
        if (FileError(&object, textId, argument) != IDRETRY)
            return false;
    }
}

// Complete and Stopped show nothing: the first is no failure, and the second the user already
// knows of.
void ReportTransfer(TransferResult result, const CString& source)
{
    if (result == TransferResult::ReadFailed)
        FileAlert(IDS_READ_FAILED, source);
    else if (result == TransferResult::WriteFailed)
        FileAlert(IDS_WRITE_FAILED);
}

bool ReportOrChangeDiskette(TransferResult result, const CString& source, CUnknownObject& target)
{
    // A lost link explains the failed write better than the general text, so it is looked for
    // first.
    if (result == TransferResult::WriteFailed && ReportIfCutOff(target))
        return false;
    const CString name = target.GetFullName();
    if (result != TransferResult::WriteFailed || !IsOnDiskette(name)) {
        ReportTransfer(result, source);
        return false;
    }
    if (FileAlert(IDS_DISKETTE_FULL, name, MB_OKCANCEL | MB_ICONEXCLAMATION) != IDOK)
        return false;
    // The new diskette may lack the directories that lead to the target, so these are made before
    // the caller goes on.
    if (target.Create(CreateMode::ParentsOnly))
        return true;
    FileAlert(IDS_DIRECTORY_NOT_CREATED, target.GetPathName());
    return false;
}

#pragma once

#include "PanelApi.h"
#include "obj/Filter.h"
#include "obj/OpenObject.h"
#include "operations/OperationUser.h"

#include <chrono>
#include <functional>
#include <limits>
#include <optional>
#include <vector>

class CTargetFile;

/// What became of one object. Cancel ends the whole operation, be it the user's wish or a failure that they were told.
enum class StepResult { Done, Skipped, Cancel };

/// A question that comes up again and again, until it is answered for all.
class CRepeatedQuestion {
public:
    /// Done stands for yes and Skipped for no.
    StepResult Ask(COperationUser& user, const Question& question);

private:
    std::optional<StepResult> m_answerForAll;
};

struct OverwriteRule {
    bool ask = true;
    /// Only a newer source replaces a file.
    bool updateOnly = false;
};

enum class TargetAction { Create, Replace, Skip, Cancel };

enum class TransferResult {
    Complete,
    /// Cancelled, or failed in a way that the user has been told already.
    Stopped,
    ReadFailed,
    WriteFailed,
};

/// One run of a file operation: what its steps share, whichever they are.
class YK_PANEL_API COperation {
public:
    /// What the linked PC and the containers take in one piece.
    static constexpr DWORD kChunkSize = 0x7FFF;
    /// Between two files of this PC's disks, where a piece is only a call of the system.
    static constexpr DWORD kDiskChunkSize = 1024 * 1024;

    explicit COperation(COperationUser& user, const CFilter& filter = {}) : m_user(user), m_filter(filter) {}

    COperationUser& User() const { return m_user; }
    CFilter& Filter() { return m_filter; }

    /// Whether anything may have changed, so that the panes have to be read again.
    bool HasProcessed() const { return m_processed; }
    void NoteProcessed() { m_processed = true; }
    /// With one file, the questions offer no answers for all.
    bool IsSingleFile() const { return m_singleFile; }
    void SetSingleFile(bool single) { m_singleFile = single; }

    /// Decides what happens to a file that is about to be written. The source itself is never replaced.
    TargetAction ConfirmOverwrite(CUnknownObject& source, CUnknownObject& target, OverwriteRule rule);

    void BeginFile(const CString& source, const CString& target, uint64_t size);
    /// Moves data in chunks up to the end of the source, or until the file position has reached `limit`.
    TransferResult Transfer(COpenObject& source, CTargetFile& target,
                            uint64_t limit = std::numeric_limits<uint64_t>::max());
    /// The bytes moved since BeginFile.
    uint64_t GetFilePosition() const { return m_filePosition; }
    /// Moves the total bar on, past a file's bytes or past one object.
    void Advance(uint64_t amount);

private:
    COperationUser& m_user;
    CFilter m_filter;
    CRepeatedQuestion m_overwrite;
    bool m_processed = false;
    bool m_singleFile = false;
    uint64_t m_totalPosition = 0;
    std::vector<char> m_diskChunk;
    uint64_t m_filePosition = 0;
};

/// Tries something on an object, with the object's own reports held back, for as long as it fails and the user asks
/// for another try. A failure is told once: the text `textId`, a format for the object's full name and `argument`, and
/// then the reason.
bool TryOrTell(CUnknownObject& object, UINT textId, const CString& argument, const std::function<bool()>& attempt);

/// Tells the user of a failed read or write.
void ReportTransfer(TransferResult result, const CString& source);
/// The same, but a full diskette may be changed: true when another is ready for the target.
bool ReportOrChangeDiskette(TransferResult result, const CString& source, CUnknownObject& target);

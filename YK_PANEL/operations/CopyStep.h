#pragma once

#include "obj/NodeRef.h"
#include "operations/LeftOutList.h"
#include "operations/OperationWalk.h"

#include <unordered_set>
#include <vector>

struct CopyOptions {
    OverwriteRule overwrite;
    /// Whether each source is removed once it has arrived whole.
    bool removeSource = false;
};

/// Copies or moves one object at a time between any two media: disks, archives, disk images and the linked PC.
class YK_PANEL_API CCopyStep {
public:
    CCopyStep(COperation& operation, CopyOptions options) : m_operation(operation), m_options(options) {}
    CCopyStep(const CCopyStep&) = delete;
    CCopyStep& operator=(const CCopyStep&) = delete;
    /// Saves the container written into, and then removes the sources that wait for that. Then lists the entries of
    /// archives whose copies have names spelled otherwise than theirs.
    ~CCopyStep();

    /// A walk that takes its objects to this step, which must outlive it.
    COperationWalk Walk(bool includeDirectories);
    /// Gives a directory of a disk the name of a missing file in one step; false if the walk has to do the work.
    bool RenameDirectory(CUnknownObject& directory, CUnknownObject& destination);

private:
    StepResult CopyCallback(CUnknownObject& source, CUnknownObject& target);
    bool IsWanted(CUnknownObject& source, const CUnknownObject& target) const;
    StepResult FinishDirectory(CUnknownObject& source, CUnknownObject& target);
    StepResult CopyUnlessNamesake(CUnknownObject& source, CUnknownObject& target);
    StepResult CopyOneFile(CUnknownObject& source, CUnknownObject& target);
    TransferResult CopyData(CUnknownObject& source, CUnknownObject& target, bool replace);
    void DeferSavingOf(const CUnknownObject& target);
    /// Removes a source once its target is safe: a container may keep it from its file for a while.
    bool RemoveWhenSafe(CUnknownObject& source, const CString& arrivedAt);
    bool RemoveWaitingSources();
    bool RemoveDirectory(CUnknownObject& source) const;
    void SaveContainer();
    void NoteSpelling(const CUnknownObject& source, const CUnknownObject& target);

    COperation& m_operation;
    CopyOptions m_options;
    /// The targets, in upper case, that this run has written and must not replace.
    std::unordered_set<CString> m_arrived;
    /// The directory, in a container, that this run writes into, if any.
    NodeRef m_container;
    /// Sources, in the order of the walk, that go once the container written into has stored what came from them, with
    /// where that is.
    struct WaitingSource {
        NodeRef node;
        CString arrivedAt;
    };
    std::vector<WaitingSource> m_waiting;
    CLeftOutList m_spelled;
};

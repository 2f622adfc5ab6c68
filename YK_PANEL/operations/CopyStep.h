#pragma once

#include "operations/OperationWalk.h"

#include <unordered_set>

struct CopyOptions {
    OverwriteRule overwrite;
    /// Whether each source is removed once it has arrived whole.
    bool removeSource = false;
};

/// Copies or moves one object at a time between any two media: disks, archives, disk images and the linked PC.
class YK_PANEL_API CCopyStep {
public:
    CCopyStep(COperation& operation, CopyOptions options) : m_operation(operation), m_options(options) {}

    /// A walk that takes its objects to this step, which must outlive it.
    COperationWalk Walk(bool includeDirectories);
    /// Gives a directory of a disk the name of a missing file in one step; false if the walk has to do the work.
    bool RenameDirectory(CUnknownObject& directory, CUnknownObject& destination);

private:
    StepResult CopyCallback(CUnknownObject& source, CUnknownObject& target);
    bool IsWanted(CUnknownObject& source, const CUnknownObject& target) const;
    StepResult FinishDirectory(CUnknownObject& source, CUnknownObject& target) const;
    StepResult CopyUnlessNamesake(CUnknownObject& source, CUnknownObject& target);
    StepResult CopyOneFile(CUnknownObject& source, CUnknownObject& target);
    TransferResult CopyData(CUnknownObject& source, CUnknownObject& target, bool replace);

    COperation& m_operation;
    CopyOptions m_options;
    /// The targets, in upper case, that this run has written and must not replace.
    std::unordered_set<CString> m_arrived;
};

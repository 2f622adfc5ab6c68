#pragma once

#include "operations/OperationWalk.h"

#include <set>

struct DeleteOptions {
    bool ask = true;
    bool includeDirectories = false;
    /// Without this, directories are emptied and stay.
    bool removeDirectories = false;
};

/// Deletes objects for good. An object that cannot be removed ends the operation.
class YK_PANEL_API CDeleteStep {
public:
    CDeleteStep(COperation& operation, DeleteOptions options) : m_operation(operation), m_options(options) {}

    void Delete(const COperationArray& list);
    /// Deletes the files that match, and the empty directories that match or that were emptied here.
    void DeleteMatches(const CString& pattern, CYkPathNode& directory);

private:
    COperationWalk Walk();
    StepResult DeleteCallback(CUnknownObject& object);
    bool IsWanted(CUnknownObject& object);
    StepResult ConfirmDelete(CUnknownObject& object);
    StepResult ConfirmDeleteProtected(CUnknownObject& object);
    bool Remove(CUnknownObject& object);

    COperation& m_operation;
    DeleteOptions m_options;
    CRepeatedQuestion m_deleteQuestion;
    CRepeatedQuestion m_protectedQuestion;
    bool m_byPattern = false;
    bool m_hasMatched = false;
    /// The directories from which something was removed.
    std::set<CString> m_thinned;
};

#pragma once

#include "obj/OperationArray.h"
#include "operations/Operation.h"

#include <functional>

/// An operation's work on one object. A file comes with the file that it is to become, a directory, after its
/// contents, with the directory that it is to become; the target is null in an operation without a destination.
using OperationCallback = std::function<StepResult(CUnknownObject& object, CUnknownObject* target)>;

/// What the total bar counts.
enum class ProgressUnit { None, Files, Bytes };

/// How the objects of an operation are walked.
struct COperationContext {
    OperationCallback callback;
    /// Whether the directories of the list are entered or passed over.
    bool includeDirectories = false;
    /// Whether the callback gets directories too. One whose last entry was skipped is left out.
    bool directoryCallback = false;
    /// Whether a directory of the destination is created before its first entry.
    bool createDirectories = true;
    /// Whether the walk stops at the objects of the list, without a look into its directories.
    bool listOnly = false;
    ProgressUnit unit = ProgressUnit::None;
};

/// Takes the objects of a list, and all that lies below them, to a callback. It never enters a link, refuses
/// destinations that cannot work, and tells the user of all that it leaves out for a reason of its own.
class YK_PANEL_API COperationWalk {
public:
    COperationWalk(COperation& operation, COperationContext context)
        : m_operation(operation), m_context(std::move(context))
    {
    }

    /// `destination` may be null. Answers Cancel for an operation that was refused or ended early.
    StepResult RunOperationList(const COperationArray& list, CUnknownObject* destination);
    /// The same for the entries of a directory that match a pattern, which then holds at every depth.
    StepResult RunOperationOnPath(const CString& pattern, CYkPathNode& directory, CUnknownObject* destination);
    /// Walks one object, into or onto `target`.
    StepResult ProcessOperationObject(CUnknownObject& object, CUnknownObject* target);

private:
    bool Takes(const CYkPathNode& listed) const { return m_context.includeDirectories || listed.Object()->IsFile(); }
    void ShowTotal(const COperationArray& list) const;
    StepResult ExecuteOperation(const COperationArray& list, CUnknownObject* destination);
    StepResult ProcessInto(CUnknownObject& object, CYkPathNode& parent);
    StepResult ProcessOperationDirectory(CUnknownObject& directory, CUnknownObject* target);
    StepResult ProcessEntries(CYkPathNode& directory, CUnknownObject* target);
    bool MayCopyIntoSubtree(const CYkPathNode& directory);
    bool IsOutputName(const char* name) const;
    StepResult Call(CUnknownObject& object, CUnknownObject* target);

    COperation& m_operation;
    COperationContext m_context;
    // Both null outside ExecuteOperation.
    const COperationArray* m_list = nullptr;
    const CYkPathNode* m_destination = nullptr;
    bool m_subtreeAllowed = false;
};

#pragma once

#include "operations/LeftOutList.h"
#include "operations/OperationWalk.h"

#include <array>
#include <vector>

struct SyncOptions {
    bool includeSubdirectories = true;
    /// Whether only the own side's files are listed.
    bool oneWay = false;
    /// Whether files without a counterpart are left out.
    bool existingOnly = false;
};

/// A file that the other side lacks, or has in an older form.
struct SyncEntry {
    CString path;
    uint64_t size = 0;
};

/// Finds what differs between two directories, and copies it across.
class YK_PANEL_API CSynchronizer {
public:
    enum Side { kOwn, kOther, kSideCount };
    template <class T>
    using BySide = std::array<T, kSideCount>;
    using Entries = BySide<std::vector<SyncEntry>>;

    CSynchronizer(CYkPathNode& own, CYkPathNode& other) : m_directories{NodeRef(&own), NodeRef(&other)} {}

    /// Walks each side against the other: its marked objects or, with none, all. Answers what was found until the end
    /// or until the user stopped it, and nothing when the two directories are one.
    std::optional<Entries> RunPaneToPaneOperation(COperation& operation, BySide<COperationArray> marked,
                                                  const SyncOptions& options);
    /// Whether that comparison came to its end.
    bool IsComplete() const { return m_isComplete; }

    /// Copies each side's entries to their places on the other, without asking, and tells at the end which it left
    /// out and why. A failure ends one side.
    void Copy(COperation& operation, const Entries& entries) const;

private:
    StepResult CompareSide(COperation& operation, Side side, COperationArray list, const SyncOptions& options,
                           std::vector<SyncEntry>& found) const;
    StepResult CopyEntry(COperation& operation, COperationWalk& walk, Side side, const CString& path,
                         CLeftOutList& leftOut) const;
    NodeRef MakeSyncTarget(Side side, const CUnknownObject& entry) const;
    CYkPathNode& Opposite(Side side) const { return *m_directories[side == kOwn ? kOther : kOwn]; }

    BySide<NodeRef> m_directories;
    bool m_isComplete = false;
};

#pragma once

#include "frame/YKView.h"
#include "listing/SortOrder.h"

#include <unordered_map>

enum class MarkMode { Unmark, Mark, Toggle };
/// Whether a search wants the whole name or its start.
enum class ItemMatch { Whole, Prefix };

/// One mark of a listing: the marked node, and its place in the order of marking.
struct CSelectedItem {
    CYkPathNode* node;
    uint64_t order;
};

/// What a list pane shows, apart from its window: the nodes, those of them that pass the filters as rows in their
/// order, and the marks. A mark belongs to a row of this listing alone, even when another listing has the same node.
class YK_PANEL_API CPanelListing {
public:
    static constexpr int kNoRow = -1;

    /// Takes other nodes, of which none is a row until `Arrange`, and drops the marks.
    void SetNodes(CPanelList nodes);
    /// Sorts the nodes and picks the rows. What is no longer a row loses its mark.
    void Arrange(SortOrder order, const CFilter* filter);

    int GetCount() const { return static_cast<int>(m_rows.size()); }
    /// Null for a row that is not there.
    CYkPathNode* GetNode(int row) const { return row >= 0 && row < GetCount() ? m_rows[row] : nullptr; }
    /// Of the rows; ".." counts as a directory.
    const ObjectCounts& GetCounts() const { return m_counts; }

    /// Ignores case, and searches from the row `start` on and round the end.
    int FindItem(const CString& text, ItemMatch match, int start = 0) const;

    void SetMarked(int row, MarkMode mode);
    /// As `SetMarked`, but ".." is never marked.
    void SetMarkedExceptParent(int row, MarkMode mode);
    bool IsMarked(int row) const { return m_marks.contains(GetNode(row)); }
    bool HasMarks() const { return !m_marks.empty(); }
    void ClearMarks() { m_marks.clear(); }
    /// Changes the marks of the rows that match the masks, or of all rows for null. A directory takes part only if the
    /// settings say so or if it is marked.
    void SelectByWildcard(const char* masks, MarkMode mode);
    /// Marks the files, and only those, that `other` lacks or holds older; answers how many they are.
    size_t CompareDirectories(const CPanelListing& other);

    /// In the order of their marking.
    COperationArray GetSelectedList() const;
    /// The marked nodes, or without marks the one in the row `cursor` unless that is "..".
    COperationArray GetOperands(int cursor) const;
    /// Sizes and contents are those of `GetOperands`.
    SelectionCounts CountSelectedItems(CountDepth depth, int cursor, const CFilter* filter) const;

private:
    bool IsShown(CUnknownObject& object, const CFilter* filter) const;
    std::vector<int> GetFileRowsByName() const;

    CPanelList m_nodes;
    std::vector<CYkPathNode*> m_rows;
    ObjectCounts m_counts;
    /// By their nodes.
    std::unordered_map<CYkPathNode*, CSelectedItem> m_marks;
    uint64_t m_nextMark = 0;
};

#pragma once

#include "obj/PathNode.h"

#include <functional>
#include <vector>

enum class PanelType { Directory = 0, SearchResults = 1, Selection = 2 };

/// One entry of a pane's list.
struct PanelItem {
    NodeHold node;
    /// Its position when it was added, which sorting leaves alone. Another list of the same node has its own.
    size_t index = 0;
};

/// The nodes that a pane shows, each with a pane hold for as long as it is in the list.
class YK_OBJ_API CPanelList {
public:
    /// Below zero when the first goes first, above zero when the second does.
    using Comparator = std::function<int(const PanelItem&, const PanelItem&)>;

    CPanelList() = default;
    CPanelList(const CPanelList&) = delete;
    CPanelList(CPanelList&&) = default;
    CPanelList& operator=(const CPanelList&) = delete;
    CPanelList& operator=(CPanelList&&) = default;

    /// Appends the node; refuses one named "." or "..".
    bool AddItem(CYkPathNode* node);
    /// Appends a new ".." entry that leads out of `directory`.
    void AddParentEntry(CYkPathNode& directory);
    /// Replaces the contents.
    void Update(const COperationArray& nodes, PanelType type);
    /// Takes the node out, with this list's hold on it.
    void RemoveNode(const CYkPathNode* node);
    void RemoveAll();
    /// Entries that compare equal keep their order.
    void Sort(const Comparator& compare);

    PanelType GetType() const { return m_type; }
    void SetType(PanelType type) { m_type = type; }
    size_t GetSize() const { return m_items.size(); }
    bool IsEmpty() const { return m_items.empty(); }
    CYkPathNode* operator[](size_t position) const { return m_items[position].node.Get(); }
    auto begin() const { return m_items.begin(); }
    auto end() const { return m_items.end(); }

private:
    std::vector<PanelItem> m_items;
    size_t m_nextIndex = 0;
    PanelType m_type = PanelType::Directory;
};

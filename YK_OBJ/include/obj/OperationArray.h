#pragma once

#include "obj/PathNode.h"

#include <vector>

/// The nodes that an operation works on, each with an operation hold for as long as it is in the array.
class COperationArray {
public:
    COperationArray() = default;
    COperationArray(COperationArray&&) = default;
    COperationArray& operator=(COperationArray&&) = default;

    void Add(CYkPathNode* node) { m_nodes.emplace_back(node, DelFlag::Operation); }
    void RemoveAll() { m_nodes.clear(); }

    size_t GetSize() const { return m_nodes.size(); }
    bool IsEmpty() const { return m_nodes.empty(); }
    CYkPathNode* operator[](size_t position) const { return m_nodes[position].Get(); }
    auto begin() const { return m_nodes.begin(); }
    auto end() const { return m_nodes.end(); }

private:
    std::vector<NodeHold> m_nodes;
};

#pragma once

#include "obj/Api.h"

#include <utility>

class CYkPathNode;

/// The delete flag of a hold: who keeps the node.
enum class DelFlag { Pane = 1, Operation = 2 };

/// One counted reference to a path node. A node, with its ancestors, lives exactly as long as a NodeRef or a NodeHold
/// lies on it or below it. Whoever wants to keep a node that it was shown makes an owner of its own from the pointer.
class YK_OBJ_API NodeRef {
public:
    NodeRef() = default;
    /// Takes a new reference; null gives an empty owner.
    explicit NodeRef(CYkPathNode* node);
    NodeRef(NodeRef&& other) noexcept : m_node(std::exchange(other.m_node, nullptr)) {}
    NodeRef& operator=(NodeRef other) noexcept
    {
        std::swap(m_node, other.m_node);
        return *this;
    }
    ~NodeRef() { Reset(); }

    void Reset();
    CYkPathNode* Get() const { return m_node; }
    CYkPathNode* operator->() const { return m_node; }
    CYkPathNode& operator*() const { return *m_node; }
    explicit operator bool() const { return m_node != nullptr; }

private:
    CYkPathNode* m_node = nullptr;
};

/// One hold of a pane or an operation on a path node. It keeps the node on its own, without a reference beside it.
class YK_OBJ_API NodeHold {
public:
    NodeHold() = default;
    /// Puts a new hold on the node; null gives an empty owner.
    NodeHold(CYkPathNode* node, DelFlag flag);
    NodeHold(NodeHold&& other) noexcept : m_node(std::exchange(other.m_node, nullptr)), m_flag(other.m_flag) {}
    NodeHold& operator=(NodeHold other) noexcept
    {
        std::swap(m_node, other.m_node);
        std::swap(m_flag, other.m_flag);
        return *this;
    }
    ~NodeHold() { Reset(); }

    void Reset();
    CYkPathNode* Get() const { return m_node; }
    CYkPathNode* operator->() const { return m_node; }
    CYkPathNode& operator*() const { return *m_node; }
    explicit operator bool() const { return m_node != nullptr; }

private:
    CYkPathNode* m_node = nullptr;
    DelFlag m_flag = DelFlag::Pane;
};

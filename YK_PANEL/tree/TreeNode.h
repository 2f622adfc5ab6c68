#pragma once

#include "PanelApi.h"
#include "framework/Object.h"
#include "framework/String.h"

#include <vector>

/// One directory of a drive's tree. The root is named by its drive, as "C:".
class YK_PANEL_API CTreeNode : public CObject {
public:
    using Children = std::vector<std::unique_ptr<CTreeNode>>;

    CTreeNode() = default;
    explicit CTreeNode(CString name) : m_name(std::move(name)) {}
    CTreeNode(const CTreeNode&) = delete;
    CTreeNode& operator=(const CTreeNode&) = delete;

    /// Whether a name may stand in the tree below a full path: it leads nowhere but down, and the path still fits.
    static bool IsValidChild(const CString& path, const CString& name);

    const CString& GetName() const { return m_name; }
    CTreeNode* GetParent() const { return m_parent; }
    /// In the order in which they were added.
    const Children& GetChildren() const { return m_children; }
    CTreeNode& AddChild(CString name);
    /// Deletes a child with its branch.
    void RemoveChild(const CTreeNode& child);
    /// The root counts as one.
    bool IsLastChild() const { return !m_parent || m_parent->m_children.back().get() == this; }

    bool IsExpanded() const { return m_expanded; }
    void SetExpanded(bool expanded) { m_expanded = expanded; }
    /// The lines that follow this node's while it is expanded.
    std::vector<CTreeNode*> GetBranch() const;

    /// Without a backslash at its end, even for the root.
    CString GetFullPath() const;
    /// The path that names the directory: the root's ends with a backslash.
    CString GetItemPath() const { return m_parent ? GetFullPath() : m_name + '\\'; }
    /// The node of a path relative to this one; failing that, of its deepest known ancestor.
    CTreeNode& FindPath(std::string_view rest);

    /// Reading leaves the parents unset, for `Relink`.
    void Serialize(CArchive& archive) override;
    /// Gives the node its parent, and each node below it its own, once the tree has been read.
    void Relink(CTreeNode* parent);

private:
    void AppendBranch(std::vector<CTreeNode*>& lines) const;

    CString m_name;
    Children m_children;
    CTreeNode* m_parent = nullptr;
    bool m_expanded = true;
};

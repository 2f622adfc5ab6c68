/*
 * Builds, walks and stores a tree in which each parent owns its children and each child points
 * back without owning. The back pointers are not archived, so after reading, `Relink` must run
 * before anything that asks for a parent or a full path.
 */
#include "tree/TreeNode.h"

#include "framework/Archive.h"
#include "framework/EntryName.h"

#include <algorithm>

namespace {

const CSerialClass kSerialClass(RUNTIME_CLASS(CTreeNode), "CTreeNode", 0);

} // namespace

bool CTreeNode::IsValidChild(const CString& path, const CString& name)
{
    // A question mark stands for what the code page cannot hold. Such a directory is shown, but no call reaches it.
    CString plain = name;
    plain.Replace('?', '_');
    // Below "C:" a name may have up to 256 characters, as 2 + 1 + 256 is 259.
    return IsSafeName(plain) && path.GetLength() + 1 + name.GetLength() < MAX_PATH;
}

CTreeNode& CTreeNode::AddChild(CString name)
{
    CTreeNode& child = *m_children.emplace_back(std::make_unique<CTreeNode>(std::move(name)));
    child.m_parent = this;
    return child;
}

void CTreeNode::RemoveChild(const CTreeNode& child)
{
    std::erase_if(m_children, [&](const std::unique_ptr<CTreeNode>& node) { return node.get() == &child; });
}

std::vector<CTreeNode*> CTreeNode::GetBranch() const
{
    std::vector<CTreeNode*> lines;
    AppendBranch(lines);
    return lines;
}

void CTreeNode::AppendBranch(std::vector<CTreeNode*>& lines) const
{
    for (const auto& child : m_children) {
        lines.push_back(child.get());
        // A collapsed child is listed itself, but nothing below it.
        if (child->m_expanded)
            child->AppendBranch(lines);
    }
}

CString CTreeNode::GetFullPath() const
{
    return m_parent ? m_parent->GetFullPath() + '\\' + m_name : m_name;
}

// Stops at the first element without a match: with A\B known, A\B\X gives B, and an unknown first
// element gives this node.
CTreeNode& CTreeNode::FindPath(std::string_view rest)
{
    CTreeNode* node = this;
    for (const std::string_view element : SplitEntryPath(rest)) {
        const auto child = std::ranges::find_if(
            node->m_children, [&](const auto& candidate) { return EqualsNoCase(candidate->m_name, element); });
        if (child == node->m_children.end())
            break;
        node = child->get();
    }
    return *node;
}

// The expanded flag is not stored, so newly read nodes start out expanded.
void CTreeNode::Serialize(CArchive& archive)
{
    if (archive.IsStoring()) {
        archive << m_name;
        archive.WriteObjects(m_children);
        return;
    }
    archive >> m_name;
    m_children = archive.ReadObjects<CTreeNode>();
}

void CTreeNode::Relink(CTreeNode* parent)
{
    m_parent = parent;
    for (const auto& child : m_children)
        child->Relink(this);
}

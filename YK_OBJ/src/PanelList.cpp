#include "obj/PanelList.h"

#include "PathText.h"
#include "obj/FileObject.h"
#include "obj/OperationArray.h"

#include <algorithm>

bool CPanelList::AddItem(CYkPathNode* node)
{
    if (IsDotName(node->GetName()))
        return false;
    m_items.push_back({NodeHold(node, DelFlag::Pane), m_nextIndex++});
    return true;
}

void CPanelList::AddParentEntry(CYkPathNode& directory)
{
    // The cache is filled so that the entry never takes on the attributes of the directory above, which may be hidden.
    auto object = std::make_unique<CDirectoryObject>("..");
    object->SetCachedAttributes(FILE_ATTRIBUTE_DIRECTORY, 0, directory.Object()->GetModifiedTime());
    const NodeRef entry = CYkPathNode::New(&directory, ConstructType::FileSystem, std::move(object));
    m_items.push_back({NodeHold(entry.Get(), DelFlag::Pane), m_nextIndex++});
}

void CPanelList::Update(const COperationArray& nodes, PanelType type)
{
    RemoveAll();
    m_type = type;
    for (const NodeHold& node : nodes)
        AddItem(node.Get());
}

void CPanelList::RemoveNode(const CYkPathNode* node)
{
    const auto item = std::ranges::find(m_items, node, [](const PanelItem& each) { return each.node.Get(); });
    if (item != m_items.end())
        m_items.erase(item);
}

void CPanelList::RemoveAll()
{
    m_items.clear();
    m_nextIndex = 0;
}

void CPanelList::Sort(const Comparator& compare)
{
    std::stable_sort(m_items.begin(), m_items.end(),
                     [&](const PanelItem& left, const PanelItem& right) { return compare(left, right) < 0; });
}

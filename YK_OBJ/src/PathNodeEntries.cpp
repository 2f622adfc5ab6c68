// What lies below a path node: single entries, lists and counts.

#include "FileSystem.h"
#include "link/RemoteObject.h"
#include "obj/ContainerObject.h"
#include "obj/FileObject.h"
#include "obj/Filter.h"
#include "obj/NodeSearch.h"
#include "obj/OperationArray.h"
#include "obj/PanelList.h"
#include "util/FileName.h"

namespace {

bool CheckChildName(const char* name)
{
    if (CYkPathNode::IsValidChildName(name))
        return true;
    SetLastError(ERROR_INVALID_NAME);
    return false;
}

/// This passes over the ".." that came with the entries: the list has its own, which is there even when they are not.
void Append(CPanelList& list, CYkPathNode& node)
{
    list.AddItem(&node);
}

void Append(COperationArray& list, CYkPathNode& node)
{
    list.Add(&node);
}

template <class List>
bool FillFromLinkedPc(CYkPathNode& directory, std::optional<RemoteObjects> entries, List& list)
{
    if (!entries)
        return false;
    for (auto& entry : *entries)
        Append(list, *CYkPathNode::New(&directory, directory.GetConType(), std::move(entry)));
    return true;
}

} // namespace

/// A look into the message queue costs more than an entry of a directory, so after the first look they come by the
/// clock.
class CInputLook {
public:
    bool IsKeyOrButtonWaiting()
    {
        const uint64_t now = GetTickCount64();
        if (now < m_next)
            return false;
        m_next = now + kIntervalMilliseconds;
        MSG message;
        return PeekMessageA(&message, nullptr, WM_KEYDOWN, WM_KEYDOWN, PM_NOREMOVE) ||
               PeekMessageA(&message, nullptr, WM_LBUTTONDOWN, WM_RBUTTONUP, PM_NOREMOVE);
    }

private:
    /// Soon enough that a key seems to stop the count at once.
    static constexpr uint64_t kIntervalMilliseconds = 20;

    uint64_t m_next = 0;
};

bool CYkPathNode::CanHoldEntries()
{
    // MakeContainer says why a file cannot be entered.
    if (m_object->IsFile())
        return MakeContainer();
    // A walk through ".." would leave the directory that the user chose.
    if (!m_object->IsParentEntry())
        return true;
    SetLastError(ERROR_PATH_NOT_FOUND);
    return false;
}

NodeRef CYkPathNode::NewEntryNode(std::unique_ptr<CUnknownObject> object)
{
    if (!object)
        return {};
    const ConstructType type = !m_container            ? m_type
                               : m_container->bIsZip() ? ConstructType::Zip
                                                       : ConstructType::Image;
    return New(this, type, std::move(object));
}

std::unique_ptr<CSearchHandle> CYkPathNode::OpenSearch()
{
    if (!CanHoldEntries())
        return nullptr;
    if (CRemoteObject* remote = CRemoteObject::Of(*this))
        return remote->OpenSearch();
    if (CContainerObject* container = GetContainer())
        return container->FindFirstObject(GetSubPath());
    const CString path = GetFullName();
    return path.IsEmpty() ? nullptr : ListDirectory(path);
}

NodeRef CYkPathNode::FindEntry(const char* name)
{
    if (!CheckChildName(name) || !CanHoldEntries())
        return {};
    if (CRemoteObject* remote = CRemoteObject::Of(*this))
        return NewEntryNode(remote->FindEntry(name));
    if (CContainerObject* container = GetContainer())
        return NewEntryNode(container->FindObject(GetSubPath(), name));
    return NewEntryNode(FindDirectoryEntry(GetDisplayPath(), name));
}

NodeRef CYkPathNode::NewChildObject(const char* name, bool isFile)
{
    if (!CheckChildName(name) || !CanHoldEntries())
        return {};
    if (CRemoteObject* remote = CRemoteObject::Of(*this))
        return NewEntryNode(remote->NewChild(name, isFile));
    if (CContainerObject* container = GetContainer()) {
        NodeRef existing = FindEntry(name);
        return existing ? std::move(existing) : NewEntryNode(container->CreateNewObject(GetSubPath(), name, isFile));
    }
    if (isFile)
        return NewEntryNode(std::make_unique<CFileObject>(name));
    return NewEntryNode(std::make_unique<CDirectoryObject>(name));
}

bool CYkPathNode::GetPanelList(CPanelList& list)
{
    // The search comes first because it keeps this node, which the list's old entries may be alone in keeping.
    CNodeSearch search(*this);
    list.RemoveAll();
    list.SetType(PanelType::Directory);
    if (CContainerObject* container = GetContainer())
        container->ReFresh();
    if (m_parent)
        list.AddParentEntry(*this);
    if (CRemoteObject* remote = CRemoteObject::Of(*this))
        return FillFromLinkedPc(*this, remote->GetPanelList(), list);
    for (NodeRef entry = search.FindFirst(); entry; entry = search.FindNext())
        list.AddItem(entry.Get());
    return search.Succeeded();
}

bool CYkPathNode::GetListForOperation(COperationArray& list, const char* masks)
{
    CNodeSearch search(*this);
    list.RemoveAll();
    if (CRemoteObject* remote = CRemoteObject::Of(*this))
        return FillFromLinkedPc(*this, remote->GetListForOperation(masks), list);
    for (NodeRef entry = search.FindFirst(); entry; entry = search.FindNext()) {
        if (!masks || !entry->Object()->IsFile() || CFileName(entry->GetName()).WildcardMatch(masks))
            list.Add(entry.Get());
    }
    return search.Succeeded();
}

bool CYkPathNode::CountFilesAndDirs(ObjectCounts& counts)
{
    CNodeSearch search(*this);
    for (NodeRef entry = search.FindFirst(); entry; entry = search.FindNext())
        counts.Add(*entry->Object());
    counts.directories += search.GetDotEntryCount();
    return search.Succeeded();
}

CountResult CYkPathNode::GetChildrenSize(SizeTotals& totals, bool cancellable, const CFilter* filter)
{
    CInputLook look;
    return AddChildrenSize(totals, cancellable ? &look : nullptr, filter);
}

CountResult CYkPathNode::AddChildrenSize(SizeTotals& totals, CInputLook* look, const CFilter* filter)
{
    const NodeHold hold(this, DelFlag::Operation);
    totals.all.Add(*m_object);
    if (filter && filter->Apply(*m_object, false))
        totals.filtered.Add(*m_object);
    if (m_object->IsFile() || m_object->IsLink())
        return CountResult::Done;

    CNodeSearch search(*this);
    for (NodeRef entry = search.FindFirst(); entry; entry = search.FindNext()) {
        if (look && look->IsKeyOrButtonWaiting())
            return CountResult::Cancelled;
        entry->Object()->SetIgnoreErrors(true);
        if (entry->AddChildrenSize(totals, look, filter) == CountResult::Cancelled)
            return CountResult::Cancelled;
    }
    return CountResult::Done;
}

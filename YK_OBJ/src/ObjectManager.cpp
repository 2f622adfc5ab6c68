#include "obj/ObjectManager.h"

#include "containers/ImageObject.h"
#include "containers/ZipObject.h"
#include "link/RemoteObject.h"
#include "obj/OperationArray.h"

#include <algorithm>

namespace {

/// Whether `shared` can go on standing for the entry that `fresh` was just made for.
bool CanStandFor(const CYkPathNode& shared, const CYkPathNode& fresh)
{
    // The object of a file in a container remembers where its data lay, which may have changed.
    const bool isPackedFile = fresh.GetConType() != ConstructType::FileSystem && fresh.Object()->IsFile();
    return !isPackedFile && !shared.IsDeleted() && shared.Object()->Type() == fresh.Object()->Type() &&
           std::string_view(shared.GetName()) == fresh.GetName();
}

} // namespace

CYkObjectManager* GetObjectManager()
{
    // Never destroyed, since other static objects may still give nodes back when the process ends.
    static CYkObjectManager* const manager = new CYkObjectManager;
    return manager;
}

CYkObjectManager::CYkObjectManager()
{
    AddContainerFormat({IsZipFile, CZipObject::Open});
    AddContainerFormat({IsImageFile, CImageObject::Open});
}

void CYkObjectManager::DeleteObject(CYkPathNode* node)
{
    // An owner may go out of scope between a failure and its report.
    const DWORD error = GetLastError();
    while (node && node->GetUsageCount() == 0 && node->CanDelete()) {
        CYkPathNode* parent = node->GetParent();
        if (parent)
            parent->RemoveChild(*node);
        else
            m_roots.Remove(*node);
        delete node;
        node = parent;
    }
    SetLastError(error);
}

NodeRef CYkObjectManager::TransferNode(CYkPathNode& node)
{
    CYkPathNode* parent = node.GetParent();
    CYkPathNode* shared = parent ? parent->FindChild(node.GetName()) : &node;
    if (shared == &node)
        return NodeRef(&node);
    if (!shared || !CanStandFor(*shared, node)) {
        if (CRemoteObject* remote = CRemoteObject::Of(node))
            remote->Transfer();
        parent->AddChild(node);
        return NodeRef(&node);
    }
    CUnknownObject& fresh = *node.Object();
    shared->Object()->SetCachedAttributes(fresh.GetAttribute(), fresh.GetSize(), fresh.GetModifiedTime());
    return NodeRef(shared);
}

void CYkObjectManager::GetResultsList(COperationArray& list)
{
    for (const CString& path : m_results) {
        if (const NodeRef node = AddNewObject(path, PathMode::Existing, NodeKind::File))
            list.Add(node.Get());
    }
}

const ContainerFormat* CYkObjectManager::FindContainerFormat(const char* path) const
{
    const auto format = std::ranges::find_if(m_formats, [&](const auto& each) { return each.recognise(path); });
    return format != m_formats.end() ? &*format : nullptr;
}

std::shared_ptr<CContainerObject> CYkObjectManager::OpenContainer(const char* path, bool readOnly)
{
    const ContainerFormat* format = FindContainerFormat(path);
    if (!format) {
        SetLastError(ERROR_PATH_NOT_FOUND);
        return nullptr;
    }
    std::erase_if(m_containers, [](const auto& each) { return each.expired(); });
    for (const auto& each : m_containers) {
        if (auto container = each.lock(); container->CompareName(path))
            return container;
    }
    std::shared_ptr<CContainerObject> container = format->open(path, readOnly);
    m_containers.push_back(container);
    return container;
}

size_t CYkObjectManager::GetContainerCount() const
{
    return std::ranges::count_if(m_containers, [](const auto& each) { return !each.expired(); });
}

CSearchHandle* CYkObjectManager::AddHandle(std::unique_ptr<CSearchHandle> handle)
{
    return m_handles.emplace_back(std::move(handle)).get();
}

void CYkObjectManager::CloseHandle(const CSearchHandle* handle)
{
    std::erase_if(m_handles, [&](const auto& each) { return each.get() == handle; });
}

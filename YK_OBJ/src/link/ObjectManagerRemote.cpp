// The other PC's branch of the tree of path nodes.

#include "link/RemoteObject.h"
#include "obj/ObjectManager.h"
#include "obj/link/LinkErrors.h"

void CYkObjectManager::SetRemote(std::shared_ptr<CLinkClient> remote)
{
    // Proxies share ownership of the client, so dropping this pointer alone need not end the link.
    if (m_remote)
        m_remote->Disconnect();
    m_remote = std::move(remote);
}

NodeRef CYkObjectManager::GetRemoteNode()
{
    if (!m_remote) {
        SetLastError(kErrorLinkDown);
        return {};
    }
    // For the levels root, A and B, the root is found or made first, then A goes in below it and B
    // below A, and B's node is returned. An empty path gives a null node.
    NodeRef node;
    for (auto& level : CRemoteObject::GetCurrentPath(GetRemote())) {
        if (node) {
            node = TransferNode(*node->NewEntryNode(std::move(level)));
        } else if (node = FindLiveRoot(level->GetName()); !node) {
            node = CYkPathNode::New(nullptr, ConstructType::None, std::move(level));
            node->SetClient(true);
            m_roots.Add(*node);
        }
    }
    return node;
}

NodeRef CYkObjectManager::FindLiveRoot(const char* name) const
{
    CYkPathNode* root = m_roots.Find(name);
    return NodeRef(root && !root->IsCutOff() ? root : nullptr);
}

/// The other PC sends no root but that of its current directory.
NodeRef CYkObjectManager::GetRemoteRoot(const char* name)
{
    // The local holds its reference to the fetched node until the second lookup has run.
    const NodeRef current = FindLiveRoot(name) ? NodeRef() : GetRemoteNode();
    return FindLiveRoot(name);
}

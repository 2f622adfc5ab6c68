#pragma once

#include "obj/SearchHandle.h"
#include "obj/link/LinkClient.h"

#include <memory>

class CRemoteObject;
using RemoteObjects = std::vector<std::unique_ptr<CRemoteObject>>;

/// The proxy of an object of the other PC, and of its path node there. It reports failures as a local object of its
/// kind does. Its size, time and attributes are those that came with it.
class CRemoteObject : public CUnknownObject {
public:
    /// Null for a node of this PC.
    static CRemoteObject* Of(const CYkPathNode& node);
    /// The levels of the other PC's current directory, root first; empty on failure.
    static RemoteObjects GetCurrentPath(const std::shared_ptr<CLinkClient>& client);

    [[nodiscard]] bool Create(CreateMode how) override;
    [[nodiscard]] bool Remove() override;
    int Exists() override;
    HANDLE Open(OpenMode mode) override;
    std::optional<DWORD> Read(HANDLE handle, void* buffer, DWORD count) override;
    DWORD Write(HANDLE handle, const void* buffer, DWORD count) override;
    bool Close(HANDLE handle) override;
    void Abandon(HANDLE handle) override;
    [[nodiscard]] bool SetAttribute(DWORD attributes) override;
    bool SetModifiedTime(HANDLE handle, const FILETIME& time) override;

    // For its path node. None or null is a failure, with the last error set.
    bool IsConnected() const { return m_client->IsConnected(); }
    std::optional<RemoteObjects> GetPanelList();
    std::optional<RemoteObjects> GetListForOperation(const char* masks);
    std::unique_ptr<CSearchHandle> OpenSearch();
    std::unique_ptr<CRemoteObject> NewChild(const char* name, bool isFile);
    std::unique_ptr<CRemoteObject> FindEntry(const char* name);
    /// Parts it from the list that it came in, so that the other PC need not keep all of that for its sake.
    void Transfer();

private:
    class CLease;

    /// Without a `listLease` it has a lease of its own.
    CRemoteObject(std::shared_ptr<CLinkClient> client, const NodeRecord& record, std::shared_ptr<CLease> listLease);
    static RemoteObjects Adopt(const std::shared_ptr<CLinkClient>& client, const CLinkListPacket& list, ListForm form);
    std::optional<RemoteObjects> AdoptEntries(const std::optional<CLinkListPacket>& list, ListForm form) const;
    void LeaseNode();

    uint32_t Perform(LinkOperation code, uint32_t argument1 = 0, uint32_t argument2 = 0, uint32_t argument3 = 0);
    bool Report();

    std::shared_ptr<CLinkClient> m_client;
    std::shared_ptr<CLease> m_lease;
    RemoteId m_nodeId;
    RemoteId m_objectId;
    bool m_isListed;
    bool m_peerIgnoresErrors = false;
};

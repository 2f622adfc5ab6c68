#pragma once

#include "obj/link/ListPacket.h"

#include <initializer_list>

/// The requests of one connection. What fails answers none or false, with one of LinkErrors.h as the last error.
/// The proxies share it and may outlive the connection: their ids mean nothing on the next one.
class YK_OBJ_API CLinkClient {
public:
    explicit CLinkClient(CLinkTransport& transport) : m_transport(&transport) {}

    bool IsConnected() const { return m_transport != nullptr; }
    void Disconnect() { m_transport = nullptr; }

    /// The levels of the other PC's current directory, root first.
    std::optional<CLinkListPacket> GetCurrentPathData();
    std::optional<CLinkListPacket> GetPanelList(RemoteId node);
    std::optional<CLinkListPacket> GetRemoteListForOperation(RemoteId node, const char* wildcard);
    /// Makes the other PC keep a listed node beyond its list.
    bool TransferNode(RemoteId node);
    std::optional<NodeRecord> RemoteNewChildObject(RemoteId parent, const char* name, bool isFile);
    std::optional<uint32_t> RemoteOperation(const CLinkOpPacket& packet);
    /// These two move kMaxBlockSize bytes at most, and answer how many they did.
    std::optional<size_t> RemoteRead(RemoteId object, RemoteId file, std::span<uint8_t> buffer);
    std::optional<size_t> RemoteWrite(RemoteId object, RemoteId file, ByteSpan data);
    /// The full path, with the mark of the other PC, for two texts without it.
    std::optional<CString> GetRemotePath(const char* base, const char* path);

    /// Has an operation that gives something back sent ahead of the next request, so that no destructor has to wait.
    void Release(const CLinkOpPacket& packet) { m_releases.push_back(packet); }

private:
    template <class Exchange>
    auto Request(Exchange exchange) -> decltype(exchange());
    std::optional<LinkPacket> Ask(std::initializer_list<LinkPacket> request);
    std::optional<CLinkListPacket> AskForList(std::initializer_list<LinkPacket> request, ListForm form);
    std::optional<LinkPacket> Receive();
    std::optional<uint32_t> ResultOf(const std::optional<LinkPacket>& answer);
    std::nullopt_t GiveUp();

    CLinkTransport* m_transport;
    std::vector<CLinkOpPacket> m_releases;
};

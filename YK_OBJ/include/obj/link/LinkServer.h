#pragma once

#include "obj/NodeRef.h"
#include "obj/link/ListPacket.h"

#include <map>
#include <memory>

/// Answers the requests of the other PC on this PC's objects. Nothing in a request is trusted: it can name only what
/// was sent to that PC and has not been given back.
class YK_OBJ_API CLinkServer {
public:
    explicit CLinkServer(CLinkTransport& transport) : m_transport(transport) {}
    CLinkServer(const CLinkServer&) = delete;
    CLinkServer& operator=(const CLinkServer&) = delete;
    ~CLinkServer();

    /// Carries out the request that begins with this packet.
    void CommsServer(const LinkPacket& request);
    /// Lets go of all that is kept for the other PC. A new file that it has not finished writing is removed.
    void DeleteServerNodes();
    /// The nodes, lists and open files that are kept for the other PC.
    size_t GetServedCount() const { return m_nodes.size() + m_lists.size() + m_files.size(); }

private:
    class CServedFile;

    struct ServedNode {
        NodeRef node;
        RemoteId list; // The list that it goes with; zero when it stays until it is given back itself.
    };

    // LinkServer.cpp: requests for nodes. A transfer may close the link, so no entry of a table is kept across one.
    void GetLinkPathData(const LinkPacket& request);
    void GetDataForPanelList(const LinkPacket& request);
    void ServeOperationList(const LinkPacket& request);
    void ServeTransferNode(const LinkPacket& request);
    void ServeNewChild(const LinkPacket& request);
    void ServeResolvePath(const LinkPacket& request);
    std::optional<CString> ReceiveText(LinkCommand command);
    void SendList(LinkCommand command, ListForm form, const std::vector<CYkPathNode*>& nodes);
    void Refuse(LinkCommand command);
    bool SendResult(uint32_t result);
    NodeRef FindNode(RemoteId id) const;

    // LinkServerOperations.cpp
    void ServeOperation(const LinkPacket& request);
    void ServeRead(const CLinkOpPacket& packet);
    void ServeWrite(const CLinkOpPacket& packet);
    uint32_t Perform(const CLinkOpPacket& packet);
    uint32_t PerformOnObject(const CLinkOpPacket& packet);
    uint32_t Open(RemoteId object, CYkPathNode& node, OpenMode mode);
    std::shared_ptr<CServedFile> FindFile(const CLinkOpPacket& packet) const;
    bool DeleteRemotePanelList(RemoteId list);
    bool DeleteOperationList(RemoteId list);
    /// Lets go of a list of this form, and of the nodes that go with it.
    bool ForgetList(RemoteId list, ListForm form);
    bool RemoveFromList(RemoteId list, RemoteId node);

    /// A node's object has the id after the node's.
    static constexpr RemoteId kObjectOffset = 1;

    CLinkTransport& m_transport;
    RemoteId m_nextId = 1;
    std::map<RemoteId, ServedNode> m_nodes;
    std::map<RemoteId, ListForm> m_lists;
    std::map<RemoteId, std::shared_ptr<CServedFile>> m_files;
};

#include "obj/link/LinkServer.h"

#include "PathText.h"
#include "framework/EntryName.h"
#include "obj/ObjectManager.h"
#include "obj/OperationArray.h"
#include "obj/PanelList.h"
#include "obj/PathResolver.h"

namespace {

CString GetCurrentPath()
{
    char path[MAX_PATH];
    const DWORD length = GetCurrentDirectoryA(MAX_PATH, path);
    return length > 0 && length < MAX_PATH ? path : "";
}

NodeRecord Describe(const CYkPathNode& node)
{
    CUnknownObject& object = *node.Object();
    const CIgnoreErrorsScope quiet(object);
    return {.name = node.GetParent() ? CString(node.GetName()) : GetRemotePrefix() + node.GetName(),
            .time = object.GetModifiedTime(),
            .size = static_cast<uint32_t>(std::min(object.GetSize(), kMaxLinkFileSize)),
            .attributes = object.GetAttribute(),
            .type = object.Type()};
}

std::optional<CString> ResolveHere(const CString& base, const CString& path)
{
    if (IsRemotePath(base) || IsRemotePath(path))
        return std::nullopt;
    CPathResolver resolver;
    // A path like "D:FILE" changes the drive, but the commands of this PC's user must run where the prompt says.
    const CString current = GetCurrentPath();
    const bool isResolved = resolver.Resolve(base, path);
    SetCurrentDirectoryA(current);
    if (!isResolved || resolver.GetResult().GetLength() >= MAX_PATH)
        return std::nullopt;
    return resolver.GetResult();
}

} // namespace

CLinkServer::~CLinkServer() = default;

void CLinkServer::DeleteServerNodes()
{
    m_files.clear();
    m_lists.clear();
    m_nodes.clear();
}

void CLinkServer::CommsServer(const LinkPacket& request)
{
    // To refuse a stray answer would be to send one, and so on for ever.
    if (BeginsAnswer(request))
        return;
    const auto busy = m_transport.MarkBusy();
    switch (request.command) {
    case LinkCommand::CurrentPath:
        return GetLinkPathData(request);
    case LinkCommand::PanelList:
        return GetDataForPanelList(request);
    case LinkCommand::OperationList:
        return ServeOperationList(request);
    case LinkCommand::TransferNode:
        return ServeTransferNode(request);
    case LinkCommand::NewChild:
        return ServeNewChild(request);
    case LinkCommand::Operation:
        return ServeOperation(request);
    case LinkCommand::ResolvePath:
        return ServeResolvePath(request);
    default:
        return;
    }
}

void CLinkServer::GetLinkPathData(const LinkPacket& request)
{
    // The acknowledgement of a list has this command too. It is not waited for: if both PCs were waiting for one,
    // neither would get round to sending its own.
    if (NumberOf<uint32_t>(request.data) == kAcknowledgement)
        return;
    const NodeRef current = GetObjectManager()->AddNewObject(GetCurrentPath(), PathMode::Nearest, NodeKind::Any);
    if (!request.data.empty() || !current)
        return Refuse(request.command);
    std::vector<CYkPathNode*> chain;
    for (CYkPathNode* node = current.Get(); node; node = node->GetParent())
        chain.insert(chain.begin(), node);
    SendList(request.command, ListForm::Nodes, chain);
}

void CLinkServer::GetDataForPanelList(const LinkPacket& request)
{
    const auto packet = CLinkOpPacket::FromBlock(request.data);
    const NodeRef directory = FindNode(packet ? packet->target : 0);
    CPanelList list;
    if (!directory || !directory->GetPanelList(list))
        return Refuse(request.command);
    std::vector<CYkPathNode*> nodes;
    for (const PanelItem& item : list)
        nodes.push_back(item.node.Get());
    SendList(request.command, ListForm::PanelList, nodes);
}

void CLinkServer::ServeOperationList(const LinkPacket& request)
{
    const auto masks = ReceiveText(LinkCommand::Wildcard);
    const NodeRef directory = FindNode(NumberOf<RemoteId>(request.data).value_or(0));
    COperationArray list;
    if (!masks || !directory ||
        !directory->GetListForOperation(list, *masks == kAllEntries ? nullptr : masks->GetString()))
        return Refuse(request.command);
    std::vector<CYkPathNode*> nodes;
    for (const NodeHold& node : list)
        nodes.push_back(node.Get());
    SendList(request.command, ListForm::OperationArray, nodes);
}

/// The id stays the same even where the node does not, and no longer goes with its list.
void CLinkServer::ServeTransferNode(const LinkPacket& request)
{
    const RemoteId id = NumberOf<RemoteId>(request.data).value_or(0);
    const NodeRef node = FindNode(id);
    if (!node || node->Object()->IsParentEntry())
        return Refuse(request.command);
    m_nodes[id] = {GetObjectManager()->TransferNode(*node), 0};
    m_transport.SendData(request);
}

void CLinkServer::ServeNewChild(const LinkPacket& request)
{
    const auto name = ReceiveText(LinkCommand::NewChild);
    const auto packet = CLinkOpPacket::FromBlock(request.data);
    const NodeRef parent = FindNode(packet ? packet->target : 0);
    if (!name || !parent || IsDeviceName(ToWide(*name)))
        return Refuse(request.command);
    const NodeRef child = parent->NewChildObject(*name, packet->code != LinkOperation{});
    if (!child)
        return Refuse(request.command);
    SendList(request.command, ListForm::Nodes, {child.Get()});
}

void CLinkServer::ServeResolvePath(const LinkPacket& request)
{
    const auto base = TextOf(request.data, MAX_PATH);
    const auto path = ReceiveText(LinkCommand::ResolvePath);
    const auto resolved = base && path ? ResolveHere(*base, *path) : std::nullopt;
    if (SendResult(resolved.has_value()) && resolved)
        m_transport.SendData({LinkCommand::Result, TextBlock(GetRemotePrefix() + *resolved)});
}

std::optional<CString> CLinkServer::ReceiveText(LinkCommand command)
{
    const auto packet = m_transport.GetData();
    return packet && packet->command == command ? TextOf(packet->data, MAX_PATH) : std::nullopt;
}

/// Keeps the nodes for the other PC and sends them, all or none.
void CLinkServer::SendList(LinkCommand command, ListForm form, const std::vector<CYkPathNode*>& nodes)
{
    CLinkListPacket packet{.list = form == ListForm::Nodes ? 0 : m_nextId++};
    for (const CYkPathNode* node : nodes) {
        NodeRecord record = Describe(*node);
        record.index = form == ListForm::PanelList ? packet.nodes.size() : 0;
        record.node = m_nextId;
        record.object = record.node + kObjectOffset;
        m_nextId = record.object + 1;
        packet.nodes.push_back(std::move(record));
    }
    const Bytes block = packet.ToBlock(form);
    if (block.size() > kMaxBlockSize)
        return Refuse(command);

    for (size_t index = 0; index < nodes.size(); ++index)
        m_nodes[packet.nodes[index].node] = {NodeRef(nodes[index]), packet.list};
    // An empty panel list is never given back.
    if (form == ListForm::OperationArray || (form == ListForm::PanelList && !nodes.empty()))
        m_lists[packet.list] = form;
    if (m_transport.SendData({command, NumberBlock<uint16_t>(block.size())}))
        m_transport.SendData({command, block});
}

void CLinkServer::Refuse(LinkCommand command)
{
    m_transport.SendData({command, NumberBlock<uint16_t>(0)});
}

bool CLinkServer::SendResult(uint32_t result)
{
    return m_transport.SendData({LinkCommand::Result, NumberBlock(result)});
}

NodeRef CLinkServer::FindNode(RemoteId id) const
{
    const auto found = m_nodes.find(id);
    return NodeRef(found != m_nodes.end() ? found->second.node.Get() : nullptr);
}

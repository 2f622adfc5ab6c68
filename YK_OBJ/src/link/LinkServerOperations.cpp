// The operations on objects, open files and lists that the other PC asks for.

#include "obj/link/LinkServer.h"

#include "obj/Alerts.h"
#include "obj/BesideFile.h"
#include "obj/DiskObjects.h"
#include "obj/PathNode.h"
#include "resources/ObjectIds.h"

namespace {

constexpr OpenMode kOpenModes[] = {OpenMode::Read, OpenMode::Write, OpenMode::Update, OpenMode::Create,
                                   OpenMode::Replace};

bool IsNew(OpenMode mode)
{
    return mode == OpenMode::Write || mode == OpenMode::Create || mode == OpenMode::Replace;
}

} // namespace

/// A file that the other PC has open. The system's handle never leaves this PC. A new file of the disks is written
/// beside its target, and takes the target's name only when it is closed after its time was set, which the other PC
/// does once the whole file has arrived; so whenever either program stops or the link is lost, the name holds the old
/// file or the whole new one.
class CLinkServer::CServedFile {
public:
    CServedFile(RemoteId objectId, CYkPathNode& node, OpenMode mode)
        : m_objectId(objectId), m_node(&node), m_isNew(IsNew(mode)), m_replace(mode == OpenMode::Replace)
    {
        CUnknownObject& object = *node.Object();
        if (!m_isNew || !IsDiskFile(object))
            m_file.emplace(object, mode);
        else if (!m_replace && object.Exists()) {
            SetLastError(ERROR_FILE_EXISTS);
            FileError(&object);
        } else if (!m_beside.emplace(object).Open(m_replace))
            m_beside.reset();
    }

    /// What was begun and never closed would pass for the whole file. A container has stored nothing of it.
    ~CServedFile()
    {
        DropPart();
        if (!m_file || !m_isNew)
            return;
        CUnknownObject& object = *m_node->Object();
        const bool isPartial = *m_file && object.Type() == obType::File;
        bool isRemoved = true;
        {
            const CIgnoreErrorsScope quiet(object);
            m_file->Abandon();
            isRemoved = !isPartial || object.Remove();
        }
        // Nobody on the other PC hears of it any more; this one has the file.
        if (!isRemoved)
            FileError(&object, IDS_RECEIVED_PARTIAL_LEFT, "");
    }

    bool IsOpen() const { return m_beside || (m_file && *m_file); }
    RemoteId GetObjectId() const { return m_objectId; }

    bool SetModifiedTime(const FILETIME& time)
    {
        if (!m_beside)
            return m_file->SetModifiedTime(time);
        m_isTimed = m_beside->SetModifiedTime(time);
        return m_isTimed;
    }

    /// The data of a new file of the disks are on the disk before it is answered, as the other PC may then remove
    /// their source. One that is closed before its time was set was given up.
    bool Close()
    {
        if (!m_beside)
            return m_file->Close();
        const bool isKept = m_isTimed && m_beside->Commit(m_replace, true);
        DropPart();
        return isKept;
    }

    std::optional<Bytes> Read(DWORD count)
    {
        Bytes data(count);
        const auto read = m_file ? m_file->Read(data.data(), count) : std::nullopt;
        if (!read || !Advance(*read))
            return std::nullopt;
        data.resize(*read);
        return data;
    }

    DWORD Write(ByteSpan data)
    {
        if (!Advance(data.size()))
            return 0;
        if (m_beside)
            return m_beside->Write(data.data(), static_cast<DWORD>(data.size())) ? static_cast<DWORD>(data.size()) : 0;
        return m_node->Object()->Write(m_file->Get(), data.data(), data.size());
    }

private:
    bool Advance(size_t count) { return (m_position += count) <= kMaxLinkFileSize; }

    void DropPart()
    {
        CUnknownObject* part = m_beside ? m_beside->GetPart() : nullptr;
        if (part && !m_beside->Discard()) {
            part->SetIgnoreErrors(false);
            FileError(part, IDS_RECEIVED_PARTIAL_LEFT, "");
        }
        m_beside.reset();
    }

    RemoteId m_objectId;
    NodeRef m_node;
    bool m_isNew;
    bool m_replace;
    /// A file of the disks that is written, until it takes its name.
    std::optional<CBesideFile> m_beside;
    /// Any other file that is read or written.
    std::optional<COpenObject> m_file;
    bool m_isTimed = false;
    uint64_t m_position = 0;
};

void CLinkServer::ServeOperation(const LinkPacket& request)
{
    const auto packet = CLinkOpPacket::FromBlock(request.data);
    if (packet && packet->code == LinkOperation::Read)
        ServeRead(*packet);
    else if (packet && packet->code == LinkOperation::Write)
        ServeWrite(*packet);
    else
        SendResult(packet ? Perform(*packet) : 0);
}

/// A read that fails sends no data packet. That tells it from the end of the file, which sends an empty one.
void CLinkServer::ServeRead(const CLinkOpPacket& packet)
{
    const auto file = FindFile(packet);
    const auto data = file && packet.argument2 <= kMaxBlockSize ? file->Read(packet.argument2) : std::nullopt;
    if (!data || m_transport.SendData({LinkCommand::ReadData, *data}))
        SendResult(data ? data->size() : 0);
}

void CLinkServer::ServeWrite(const CLinkOpPacket& packet)
{
    const auto received = m_transport.GetData();
    if (!received)
        return;
    const auto file = FindFile(packet);
    const bool isWhole = received->command == LinkCommand::Operation && received->data.size() == packet.argument2;
    SendResult(file && isWhole ? file->Write(received->data) : 0);
}

uint32_t CLinkServer::Perform(const CLinkOpPacket& packet)
{
    switch (packet.code) {
    case LinkOperation::Exists:
    case LinkOperation::Remove:
    case LinkOperation::Open:
    case LinkOperation::Create:
    case LinkOperation::SetAttribute:
    case LinkOperation::SetIgnoreErrors:
        return PerformOnObject(packet);
    case LinkOperation::Close: {
        const auto file = FindFile(packet);
        return file && m_files.erase(packet.argument1) && file->Close();
    }
    case LinkOperation::SetModifiedTime: {
        const auto file = FindFile(packet);
        return file && file->SetModifiedTime({packet.argument2, packet.argument3});
    }
    case LinkOperation::DeleteNode:
        return m_nodes.erase(packet.target);
    case LinkOperation::DeletePanelList:
        return DeleteRemotePanelList(packet.argument1);
    case LinkOperation::DeleteOperationList:
        return DeleteOperationList(packet.argument1);
    case LinkOperation::RemoveFromPanelList:
        return RemoveFromList(packet.argument1, packet.argument2);

    // These two announce DeleteNode, with which a node loses its id and leaves its parent.
    case LinkOperation::ClearServedMark:
        return m_nodes.contains(packet.target);
    case LinkOperation::RemoveChild:
        return m_nodes.contains(packet.argument1) && m_nodes.contains(packet.argument2);
    default:
        return true;
    }
}

uint32_t CLinkServer::PerformOnObject(const CLinkOpPacket& packet)
{
    // The ".." of a list stands for another directory than the one that was listed.
    const NodeRef node = FindNode(packet.target - kObjectOffset);
    if (!node || node->Object()->IsParentEntry())
        return false;
    CUnknownObject& object = *node->Object();
    const uint32_t argument = packet.argument1;
    switch (packet.code) {
    case LinkOperation::Exists:
        return object.Exists();
    case LinkOperation::Remove:
        return object.Remove();
    case LinkOperation::Open:
        return Open(packet.target, *node, OpenMode{argument});
    case LinkOperation::Create:
        return CreateMode{argument} <= CreateMode::ParentsOnly && object.Create(CreateMode{argument});
    case LinkOperation::SetAttribute:
        return object.SetAttribute(argument);
    default:
        object.SetIgnoreErrors(argument != 0);
        return true;
    }
}

uint32_t CLinkServer::Open(RemoteId object, CYkPathNode& node, OpenMode mode)
{
    node.Object()->FillAttributes(true);
    const bool isTooLarge = mode == OpenMode::Read && node.Object()->GetSize() > kMaxLinkFileSize;
    // Only a file of the disks can be written beside the one that it replaces.
    const bool isUnfit = mode == OpenMode::Replace && !IsDiskFile(*node.Object());
    if (isTooLarge || isUnfit || std::ranges::count(kOpenModes, mode) == 0)
        return kOpenFailed;
    auto file = std::make_shared<CServedFile>(object, node, mode);
    if (!file->IsOpen())
        return kOpenFailed;
    m_files[m_nextId] = std::move(file);
    return m_nextId++;
}

std::shared_ptr<CLinkServer::CServedFile> CLinkServer::FindFile(const CLinkOpPacket& packet) const
{
    const auto found = m_files.find(packet.argument1);
    return found != m_files.end() && found->second->GetObjectId() == packet.target ? found->second : nullptr;
}

bool CLinkServer::DeleteRemotePanelList(RemoteId list)
{
    return ForgetList(list, ListForm::PanelList);
}

bool CLinkServer::DeleteOperationList(RemoteId list)
{
    return ForgetList(list, ListForm::OperationArray);
}

bool CLinkServer::ForgetList(RemoteId list, ListForm form)
{
    const auto found = m_lists.find(list);
    if (found == m_lists.end() || found->second != form)
        return false;
    m_lists.erase(found);
    std::erase_if(m_nodes, [&](const auto& entry) { return entry.second.list == list; });
    return true;
}

bool CLinkServer::RemoveFromList(RemoteId list, RemoteId node)
{
    const auto found = m_nodes.find(node);
    if (!m_lists.contains(list) || found == m_nodes.end() || found->second.list != list)
        return false;
    found->second.list = 0;
    return true;
}

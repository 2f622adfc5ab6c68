/*
 * Turns a list of node records into archive bytes and back, each record travelling as a node
 * object that encloses a second object. ToBlock copies a record into a CArchivedNode, whose
 * Serialize writes the CArchivedObject inside it; FromBlock runs the same pair in reverse and
 * moves the records out. Both directions must keep the same field order and be given the same
 * form, since the block does not say which one it has.
 */
#include "obj/link/ListPacket.h"

#include "framework/Archive.h"

namespace {

constexpr obType kTypes[] = {obType::File, obType::ImageFile,      obType::ZipFile,     obType::Directory,
                             obType::Disk, obType::ImageDirectory, obType::ZipDirectory};

/// A record in the two shapes that an archive knows it by: the node, and the object within it.
struct CArchivedObject : CObject {
    void Serialize(CArchive& archive) override
    {
        FILETIME& time = record.time;
        if (archive.IsStoring()) {
            archive << record.name << time.dwLowDateTime << time.dwHighDateTime << record.size << record.attributes
                    << record.index << record.object << static_cast<uint32_t>(record.type);
            return;
        }
        archive >> record.name >> time.dwLowDateTime >> time.dwHighDateTime >> record.size >> record.attributes >>
            record.index >> record.object;
        // A number that kTypes does not list throws, and FromBlock then refuses the whole list,
        // not just this record.
        record.type = obType{archive.Read<uint32_t>()};
        if (std::ranges::count(kTypes, record.type) == 0)
            throw CArchiveException(CArchiveException::Cause::BadValue);
    }

    NodeRecord record;
};

struct CArchivedNode : CObject {
    void Serialize(CArchive& archive) override
    {
        if (archive.IsStoring()) {
            archive << object.record.node;
            archive.WriteObject(&object);
            return;
        }
        // Moving the loaded record in overwrites its node field too, so the id waits in a local
        // and is put back last.
        const auto id = archive.Read<RemoteId>();
        object.record = std::move(archive.ReadObject<CArchivedObject>()->record);
        object.record.node = id;
    }

    CArchivedObject object;
};

const CSerialClass kObjectClass(RUNTIME_CLASS(CArchivedObject), "CUnknownObject", 0);
const CSerialClass kNodeClass(RUNTIME_CLASS(CArchivedNode), "CYkPathNode", 0);

} // namespace

Bytes CLinkListPacket::ToBlock(ListForm form) const
{
    Bytes block;
    CArchive archive = CArchive::StoringTo(block);
    // The list id leads the nodes in an operation array and follows them in a panel list. With
    // neither form it is not written, and FromBlock leaves the field as constructed.
    if (form == ListForm::OperationArray)
        archive << list;
    archive.WriteCount(nodes.size());
    for (const NodeRecord& record : nodes) {
        CArchivedNode node;
        node.object.record = record;
        archive.WriteObject(&node);
    }
    if (form == ListForm::PanelList)
        archive << list;
    return block;
}

std::optional<CLinkListPacket> CLinkListPacket::FromBlock(ByteSpan block, ListForm form)
{
    try {
        CLinkListPacket packet;
        CArchive archive = CArchive::LoadingFrom(block);
        if (form == ListForm::OperationArray)
            archive >> packet.list;
        for (const auto& node : archive.ReadObjects<CArchivedNode>())
            packet.nodes.push_back(std::move(node->object.record));
        if (form == ListForm::PanelList)
            archive >> packet.list;
        return packet;
    } catch (const CArchiveException&) {
        return std::nullopt;
    }
}

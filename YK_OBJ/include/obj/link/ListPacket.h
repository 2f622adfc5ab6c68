#pragma once

#include "obj/UnknownObject.h"
#include "obj/link/Protocol.h"

/// A path node and its object as they travel.
struct NodeRecord {
    RemoteId node = 0;
    CString name;
    FILETIME time{};
    uint32_t size = 0;
    uint32_t attributes = 0;
    uint32_t index = 0;
    RemoteId object = 0;
    obType type = obType::File;
};

/// Where a block has the id of its list.
enum class ListForm {
    Nodes,          ///< Nowhere: the server keeps each node by itself.
    PanelList,      ///< After the nodes.
    OperationArray, ///< Before them.
};

/// A list of nodes, and its form as a block.
struct YK_OBJ_API CLinkListPacket {
    RemoteId list = 0;
    std::vector<NodeRecord> nodes;

    Bytes ToBlock(ListForm form) const;
    /// None for a damaged block. The names are not checked.
    static std::optional<CLinkListPacket> FromBlock(ByteSpan block, ListForm form);
};

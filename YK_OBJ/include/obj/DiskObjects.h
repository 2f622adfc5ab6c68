#pragma once

#include "obj/PathNode.h"
#include "obj/UnknownObject.h"

// Whether an object lies in this PC's file system, so that the system's own calls apply to its path. The path of an
// object of the linked PC may well name another one here.

inline bool IsDiskFile(const CUnknownObject& object)
{
    return object.Type() == obType::File && !object.GetPathNode()->IsClient();
}

inline bool IsDiskDirectory(const CUnknownObject& object)
{
    return object.Type() == obType::Directory && !object.GetPathNode()->IsClient();
}

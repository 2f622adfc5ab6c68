#pragma once

#include "obj/DiskObjects.h"
#include "obj/PathNode.h"

// What the operations need to know about their sources and targets before they touch them.

bool IsOnDiskette(const CString& path);

/// Whether the object takes others in: a directory, or an archive or disk image that has been opened.
bool HoldsObjects(const CUnknownObject& object);
/// Whether the object is an entry, at any depth, of the archive or disk image `file`.
bool IsEntryOf(const CUnknownObject& object, CUnknownObject& file);
/// Whether `node` is `directory` or lies below it.
bool IsWithin(const CYkPathNode& node, const CYkPathNode& directory);
/// Whether the directory can be listed and holds nothing.
bool IsEmptyDirectory(CYkPathNode& directory);
/// Compares, in whole seconds, the times that the two have now.
bool IsNewer(CUnknownObject& object, CUnknownObject& other);

// These tell the user when they answer true.
/// Whether writing `target` would replace `source`, or the archive that holds it.
bool IsCopyIntoItself(const CUnknownObject& source, CUnknownObject& target);
/// Whether the object lies on a PC to which the link has been lost.
bool ReportIfCutOff(CUnknownObject& object);
/// The text that leaves out a file of `size` bytes because the container of `target` cannot hold one so large, or 0.
UINT TooLargeForTarget(const CUnknownObject& target, uint64_t size);
/// Whether the last element of the path names a device, which would swallow what is written to it.
bool IsDosDeviceName(const CString& path);

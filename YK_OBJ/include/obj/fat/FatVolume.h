#pragma once

#include "obj/Api.h"
#include "obj/fat/FatDirectory.h"

#include <map>

/// The files of a FAT12 or FAT16 disk image. Each call is handed the image and reads what it needs afresh, so the
/// image may be closed and changed between calls. Directories are named by their backslash-separated path.
///
/// Failures throw StoreError and leave files, directories and tables as they were. Besides the store's own errors:
/// ERROR_DISK_CORRUPT for a damaged image, ERROR_DISK_FULL, and ERROR_CANNOT_MAKE for a full directory.
class YK_OBJ_API FatVolume {
public:
    /// The answer holds until the next call.
    const FatDirectory& ReadDirectory(ByteStore& image, std::string_view directory);
    void Extract(ByteStore& image, std::string_view directory, std::string_view name, ByteStore& target);
    /// Adds `source` under the name, time and attributes of `entry`.
    void Add(ByteStore& image, std::string_view directory, CImageDirEntry entry, ByteStore& source);
    void Remove(ByteStore& image, std::string_view directory, std::string_view name);

private:
    class Visit;

    /// By first cluster, 0 for the root: saves decoding a directory again while its bytes stay the same.
    std::map<FatCluster, FatDirectory> m_directories;
};

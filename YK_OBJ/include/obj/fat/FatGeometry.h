#pragma once

#include "framework/ByteStore.h"

using FatCluster = uint16_t;

/// The values are the width of a table entry in bits.
enum class FatType { None = 0, Fat12 = 12, Fat16 = 16 };

/// Throws the error of a damaged disk image unless `condition` holds.
void RequireSoundImage(bool condition);

/// The type that an image's boot sector names; None for a file that is no disk image.
FatType ReadFatType(ByteStore& image);

/// Where the parts of a FAT volume lie in its image, in bytes.
struct FatGeometry {
    static constexpr FatCluster kFirstCluster = 2;
    static constexpr size_t kSlotSize = 32;

    /// Reads the boot sector, and throws StoreError when its numbers make no volume.
    explicit FatGeometry(ByteStore& image);

    bool Holds(FatCluster cluster) const { return cluster >= kFirstCluster && cluster < clusterLimit; }
    uint64_t OffsetOf(FatCluster cluster) const
    {
        return dataOffset + uint64_t{clusterSize} * (cluster - kFirstCluster);
    }
    uint64_t ClustersFor(uint64_t size) const { return (size + clusterSize - 1) / clusterSize; }

    FatType type;
    uint64_t fatOffset;
    uint32_t fatSize;
    unsigned fatCount;
    uint64_t rootOffset;
    size_t rootSize;
    uint64_t dataOffset;
    uint32_t clusterSize;
    FatCluster clusterLimit; ///< one past the last cluster that the volume, the table and the file all have room for
    /// Systems go by the number of clusters and not by the boot sector's text; where the two disagree, we do not write.
    bool isTypeCertain;
};

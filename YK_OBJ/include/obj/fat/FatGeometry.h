#pragma once

#include "framework/ByteStore.h"

using FatCluster = uint16_t;

/// The values are the width of a table entry in bits.
enum class FatType {
    None = 0,
    Fat12 = 12,
    Fat16 = 16,
    Fat32 = 32, ///< recognised only to be refused by name
};

// The errors of a boot sector whose numbers make no FAT12 or FAT16 volume, each for what is wrong with it.
constexpr DWORD kErrorImageFat32 = APPLICATION_ERROR_MASK | 0x200;
constexpr DWORD kErrorImageSectorSize = APPLICATION_ERROR_MASK | 0x201;
constexpr DWORD kErrorImageClusterSize = APPLICATION_ERROR_MASK | 0x202;
constexpr DWORD kErrorImageNoReservedSector = APPLICATION_ERROR_MASK | 0x203;
constexpr DWORD kErrorImageRootSize = APPLICATION_ERROR_MASK | 0x204;
constexpr DWORD kErrorImageTableSize = APPLICATION_ERROR_MASK | 0x205;
constexpr DWORD kErrorImageLayout = APPLICATION_ERROR_MASK | 0x206;
constexpr DWORD kErrorImageTruncated = APPLICATION_ERROR_MASK | 0x207;
constexpr DWORD kErrorImageTooFewClusters = APPLICATION_ERROR_MASK | 0x208;
constexpr DWORD kErrorImageTooManyClusters = APPLICATION_ERROR_MASK | 0x209;

/// Throws the error of a damaged disk image unless `condition` holds.
void RequireSoundImage(bool condition);

/// The type that an image's boot sector names; None for a file that is no disk image.
FatType ReadFatType(ByteStore& image);

/// Where the parts of a FAT volume lie in its image, in bytes.
struct FatGeometry {
    static constexpr FatCluster kFirstCluster = 2;
    static constexpr size_t kSlotSize = 32;

    /// Reads the boot sector, and throws StoreError with one of the errors above when its numbers disagree with each
    /// other, with the type that it names or with the size of the image.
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
    FatCluster clusterLimit; ///< one past the last cluster, and below the values that a table reserves
};

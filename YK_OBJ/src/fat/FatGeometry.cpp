#include "obj/fat/FatGeometry.h"

#include "framework/EntryName.h"

#include <bit>

namespace {

constexpr uint64_t kLargestNonImage = 320'000;
constexpr size_t kBootRecordSize = 62;
constexpr size_t kSectorSizeField = 11;
constexpr size_t kLargeSectorCountField = 32;
constexpr size_t kTypeField = 54;
constexpr size_t kTypeField32 = 82;
constexpr size_t kTypeLength = 5;

constexpr uint32_t kSmallestSector = 512;
constexpr uint32_t kLargestSector = 32'768;
constexpr unsigned kMostSectorsPerCluster = 128;

// The number of clusters decides the type of a volume, whatever its boot sector's text says.
constexpr uint64_t kMostClusters12 = 4084;
constexpr uint64_t kFewestClusters16 = 4085;
constexpr uint64_t kMostClusters16 = 65'524;
constexpr uint64_t kFirstReserved12 = 0xFF0;
constexpr uint64_t kFirstReserved16 = 0xFFF0;

void Require(bool condition, DWORD error)
{
    if (!condition)
        throw StoreError{error};
}

std::string TypeText(ByteStore& image, size_t field)
{
    return FoldName(AsText(image.ReadBlock(field, kTypeLength)));
}

} // namespace

void RequireSoundImage(bool condition)
{
    Require(condition, ERROR_DISK_CORRUPT);
}

FatType ReadFatType(ByteStore& image)
{
    if (image.Size() <= kLargestNonImage)
        return FatType::None;
    const std::string text = TypeText(image, kTypeField);
    if (text == "FAT12")
        return FatType::Fat12;
    if (text == "FAT16")
        return FatType::Fat16;
    return TypeText(image, kTypeField32) == "FAT32" ? FatType::Fat32 : FatType::None;
}

FatGeometry::FatGeometry(ByteStore& image) : type(ReadFatType(image))
{
    Require(type != FatType::Fat32, kErrorImageFat32);
    RequireSoundImage(type != FatType::None);
    const Bytes boot = image.ReadBlock(0, kBootRecordSize);
    ByteReader reader(boot);
    const uint32_t sectorSize = reader.Seek(kSectorSizeField).ReadU16();
    const unsigned sectorsPerCluster = reader.ReadU8();
    const unsigned reservedSectors = reader.ReadU16();
    fatCount = reader.ReadU8();
    const unsigned rootEntries = reader.ReadU16();
    uint64_t sectorCount = reader.ReadU16();
    const uint32_t fatSectors = reader.Skip(sizeof(uint8_t)).ReadU16(); // behind the media byte
    if (sectorCount == 0)
        sectorCount = reader.Seek(kLargeSectorCountField).ReadU32();

    // Each number on its own, then the parts that they lay out, then the clusters that are left for the data.
    Require(std::has_single_bit(sectorSize) && sectorSize >= kSmallestSector && sectorSize <= kLargestSector,
            kErrorImageSectorSize);
    Require(std::has_single_bit(sectorsPerCluster) && sectorsPerCluster <= kMostSectorsPerCluster,
            kErrorImageClusterSize);
    Require(reservedSectors > 0, kErrorImageNoReservedSector);
    rootSize = rootEntries * kSlotSize;
    Require(rootSize > 0 && rootSize % sectorSize == 0, kErrorImageRootSize);
    Require(fatCount > 0 && fatSectors > 0, kErrorImageTableSize);

    clusterSize = sectorsPerCluster * sectorSize;
    fatOffset = uint64_t{reservedSectors} * sectorSize;
    fatSize = fatSectors * sectorSize;
    rootOffset = fatOffset + uint64_t{fatCount} * fatSize;
    dataOffset = rootOffset + rootSize;
    const uint64_t volumeSize = sectorCount * sectorSize;
    Require(dataOffset + clusterSize <= volumeSize, kErrorImageLayout);
    // An image may be longer than its volume, but every cluster must be in it.
    Require(volumeSize <= image.Size(), kErrorImageTruncated);

    const uint64_t clusterCount = (volumeSize - dataOffset) / clusterSize;
    const bool isFat16 = type == FatType::Fat16;
    Require(!isFat16 || clusterCount >= kFewestClusters16, kErrorImageTooFewClusters);
    Require(clusterCount <= (isFat16 ? kMostClusters16 : kMostClusters12), kErrorImageTooManyClusters);
    const uint64_t inTable = uint64_t{fatSize} * CHAR_BIT / static_cast<unsigned>(type);
    Require(kFirstCluster + clusterCount <= inTable, kErrorImageTableSize);
    const uint64_t firstReserved = isFat16 ? kFirstReserved16 : kFirstReserved12;
    clusterLimit = static_cast<FatCluster>(std::min(kFirstCluster + clusterCount, firstReserved));
}

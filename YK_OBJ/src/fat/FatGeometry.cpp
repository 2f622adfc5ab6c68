#include "obj/fat/FatGeometry.h"

#include "framework/EntryName.h"

#include <bit>

namespace {

constexpr uint64_t kLargestNonImage = 320'000;
constexpr size_t kBootRecordSize = 62;
constexpr size_t kSectorSizeField = 11;
constexpr size_t kLargeSectorCountField = 32;
constexpr size_t kTypeField = 54;
constexpr size_t kTypeLength = 5;

constexpr uint64_t kFirstReserved12 = 0xFF0;
constexpr uint64_t kFirstReserved16 = 0xFFF0;
constexpr uint64_t kFewestClusters16 = 4085;

} // namespace

void RequireSoundImage(bool condition)
{
    if (!condition)
        throw StoreError{ERROR_DISK_CORRUPT};
}

FatType ReadFatType(ByteStore& image)
{
    if (image.Size() <= kLargestNonImage)
        return FatType::None;
    const std::string text = FoldName(AsText(image.ReadBlock(kTypeField, kTypeLength)));
    if (text == "FAT12")
        return FatType::Fat12;
    return text == "FAT16" ? FatType::Fat16 : FatType::None;
}

FatGeometry::FatGeometry(ByteStore& image) : type(ReadFatType(image))
{
    RequireSoundImage(type != FatType::None);
    const Bytes boot = image.ReadBlock(0, kBootRecordSize);
    ByteReader reader(boot);
    const uint32_t sectorSize = reader.Seek(kSectorSizeField).ReadU16();
    clusterSize = reader.ReadU8() * sectorSize;
    fatOffset = reader.ReadU16() * sectorSize;
    fatCount = std::max<unsigned>(reader.ReadU8(), 1);
    rootSize = reader.ReadU16() * kSlotSize;
    uint64_t sectorCount = reader.ReadU16();
    fatSize = reader.Skip(sizeof(uint8_t)).ReadU16() * sectorSize; // behind the media byte
    if (sectorCount == 0)
        sectorCount = reader.Seek(kLargeSectorCountField).ReadU32();
    RequireSoundImage(std::has_single_bit(clusterSize) && sectorSize >= kBootRecordSize && fatOffset > 0 &&
                      fatSize > 0 && rootSize > 0);

    rootOffset = fatOffset + uint64_t{fatCount} * fatSize;
    dataOffset = rootOffset + (rootSize + sectorSize - 1) / sectorSize * sectorSize;
    const uint64_t fileSize = image.Size();
    const uint64_t volumeSize = sectorCount ? sectorCount * sectorSize : fileSize;
    RequireSoundImage(dataOffset <= std::min(volumeSize, fileSize));

    const uint64_t inVolume = (volumeSize - dataOffset) / clusterSize;
    const uint64_t inFile = (fileSize - dataOffset) / clusterSize;
    const uint64_t inTable = uint64_t{fatSize} * CHAR_BIT / static_cast<unsigned>(type);
    const uint64_t firstReserved = type == FatType::Fat12 ? kFirstReserved12 : kFirstReserved16;
    clusterLimit =
        static_cast<FatCluster>(std::min({kFirstCluster + std::min(inVolume, inFile), inTable, firstReserved}));
    isTypeCertain = (inVolume >= kFewestClusters16) == (type == FatType::Fat16);
}

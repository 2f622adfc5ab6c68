#include "fat/FatTable.h"

namespace {

// The values of a 16-bit table; those of a 12-bit table are their low bits.
constexpr uint16_t kFree = 0;
constexpr uint16_t kFirstEndOfChain = 0xFFF8;
constexpr uint16_t kEndOfChain = 0xFFFF;
constexpr int kHalfByte = 4;

} // namespace

CFatTable::CFatTable(ByteStore& image) : m_geometry(image)
{
    m_table = image.ReadBlock(m_geometry.fatOffset, EntryOffset(m_geometry.clusterLimit - 1) + sizeof(uint16_t));
}

std::vector<FatCluster> CFatTable::Chain(FatCluster first) const
{
    std::vector<FatCluster> chain;
    // A chain that is longer than the volume must have met itself.
    for (FatCluster cluster = first; m_geometry.Holds(cluster) && chain.size() < m_geometry.clusterLimit;) {
        chain.push_back(cluster);
        cluster = ReadEntry(cluster);
        if (cluster >= (kFirstEndOfChain & EntryMask()))
            return chain;
    }
    return {};
}

std::vector<FatCluster> CFatTable::FindFree(uint64_t count) const
{
    std::vector<FatCluster> found;
    for (FatCluster cluster = FatGeometry::kFirstCluster; found.size() < count; ++cluster) {
        if (!m_geometry.Holds(cluster))
            throw StoreError{ERROR_DISK_FULL};
        if (ReadEntry(cluster) == kFree)
            found.push_back(cluster);
    }
    return found;
}

void CFatTable::Link(std::span<const FatCluster> chain)
{
    for (size_t i = 0; i < chain.size(); ++i)
        WriteEntry(chain[i], i + 1 < chain.size() ? chain[i + 1] : kEndOfChain);
}

void CFatTable::Free(std::span<const FatCluster> chain)
{
    for (const FatCluster cluster : chain)
        WriteEntry(cluster, kFree);
}

void CFatTable::Save(FatChange& change)
{
    if (m_changedBegin >= m_changedEnd)
        return;
    const ByteSpan changed = ByteSpan(m_table).subspan(m_changedBegin, m_changedEnd - m_changedBegin);
    for (uint64_t copy = 0; copy < m_geometry.fatCount; ++copy)
        change.Write(m_geometry.fatOffset + copy * m_geometry.fatSize + m_changedBegin, changed);
    m_changedBegin = SIZE_MAX;
    m_changedEnd = 0;
}

size_t CFatTable::EntryOffset(FatCluster cluster) const
{
    return size_t{cluster} * static_cast<size_t>(m_geometry.type) / CHAR_BIT;
}

uint16_t CFatTable::EntryMask() const
{
    return static_cast<uint16_t>((1 << static_cast<int>(m_geometry.type)) - 1);
}

// Two 12-bit entries share their middle byte.
int CFatTable::EntryShift(FatCluster cluster) const
{
    return m_geometry.type == FatType::Fat12 && cluster % 2 != 0 ? kHalfByte : 0;
}

uint16_t CFatTable::ReadEntry(FatCluster cluster) const
{
    return (ByteReader(m_table).Seek(EntryOffset(cluster)).ReadU16() >> EntryShift(cluster)) & EntryMask();
}

void CFatTable::WriteEntry(FatCluster cluster, uint16_t value)
{
    const size_t offset = EntryOffset(cluster);
    const int shift = EntryShift(cluster);
    const int neighbour = ByteReader(m_table).Seek(offset).ReadU16() & ~(EntryMask() << shift);
    ByteWriter(std::span(m_table))
        .Seek(offset)
        .WriteU16(static_cast<uint16_t>(neighbour | (value & EntryMask()) << shift));
    m_changedBegin = std::min(m_changedBegin, offset);
    m_changedEnd = std::max(m_changedEnd, offset + sizeof(uint16_t));
}

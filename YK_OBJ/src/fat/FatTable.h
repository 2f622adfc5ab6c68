#pragma once

#include "fat/FatChange.h"
#include "obj/fat/FatGeometry.h"

/// The file allocation table of an image, read into memory for one operation.
class CFatTable {
public:
    explicit CFatTable(ByteStore& image);

    const FatGeometry& Geometry() const { return m_geometry; }

    /// The clusters of a chain; none when it loops, leaves the volume or meets a free, bad or reserved entry.
    std::vector<FatCluster> Chain(FatCluster first) const;
    /// Throws when the volume has fewer free clusters.
    std::vector<FatCluster> FindFree(uint64_t count) const;

    void Link(std::span<const FatCluster> chain);
    void Append(FatCluster last, FatCluster next) { WriteEntry(last, next); }
    void Free(std::span<const FatCluster> chain);
    /// Writes the entries changed since the last call to every copy of the table.
    void Save(FatChange& change);

private:
    size_t EntryOffset(FatCluster cluster) const;
    uint16_t EntryMask() const;
    int EntryShift(FatCluster cluster) const;
    uint16_t ReadEntry(FatCluster cluster) const;
    void WriteEntry(FatCluster cluster, uint16_t value);

    FatGeometry m_geometry;
    Bytes m_table;
    size_t m_changedBegin = SIZE_MAX;
    size_t m_changedEnd = 0;
};

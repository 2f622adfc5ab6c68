#include "obj/fat/FatVolume.h"

#include "fat/FatTable.h"

#include <set>

namespace {

constexpr FatCluster kRootCluster = 0;
constexpr size_t kSlotSize = FatGeometry::kSlotSize;

/// Calls `visit(imageOffset, chainOffset, size)` for each run of adjacent clusters in the chain's first `size` bytes.
template <typename Visitor>
void ForEachRun(const FatGeometry& geometry, std::span<const FatCluster> chain, uint64_t size, Visitor visit)
{
    for (size_t first = 0, end = 0; uint64_t{first} * geometry.clusterSize < size; first = end) {
        for (end = first + 1; end < chain.size() && chain[end] == chain[end - 1] + 1;)
            ++end;
        const uint64_t start = uint64_t{first} * geometry.clusterSize;
        visit(geometry.OffsetOf(chain[first]), start, std::min(uint64_t{end} * geometry.clusterSize, size) - start);
    }
}

/// Fills the chain's clusters with `source` and then zeros.
void WriteClusters(ByteStore& image, const FatGeometry& geometry, std::span<const FatCluster> chain, ByteStore& source)
{
    const uint64_t size = source.Size();
    ForEachRun(geometry, chain, size,
               [&](uint64_t offset, uint64_t start, uint64_t count) { source.CopyTo(start, count, image, offset); });
    if (const auto used = static_cast<size_t>(size % geometry.clusterSize))
        image.Write(geometry.OffsetOf(chain.back()) + used, Bytes(geometry.clusterSize - used));
}

} // namespace

/// One operation's view of the image: its table, and the directory that a path leads to.
class FatVolume::Visit {
public:
    Visit(FatVolume& volume, ByteStore& image, std::string_view path) : m_volume(volume), m_image(image), m_table(image)
    {
        const FatGeometry& geometry = m_table.Geometry();
        Decode(image.ReadBlock(geometry.rootOffset, geometry.rootSize));
        for (const std::string_view element : SplitEntryPath(path))
            Enter(element);
    }

    CFatTable& Table() { return m_table; }
    FatDirectory& Directory() { return *m_directory; }

    const CImageDirEntry& FindFile(std::string_view name) const
    {
        const CImageDirEntry* entry = m_directory->Find(name);
        if (!entry || entry->IsDirectory())
            throw StoreError{ERROR_FILE_NOT_FOUND};
        return *entry;
    }

    /// How many clusters the directory must grow by to have this many slots.
    size_t ClustersToReach(size_t slotCount) const
    {
        const size_t size = m_directory->Slots().size();
        if (slotCount * kSlotSize <= size)
            return 0;
        if (m_chain.empty() || slotCount > FatDirectory::kMostSlots)
            throw StoreError{ERROR_CANNOT_MAKE};
        return static_cast<size_t>(m_table.Geometry().ClustersFor(slotCount * kSlotSize - size));
    }

    void Extend(FatChange& change, std::span<const FatCluster> clusters)
    {
        if (clusters.empty())
            return;
        MemoryStore zeros(Bytes(clusters.size() * m_table.Geometry().clusterSize));
        WriteClusters(m_image, m_table.Geometry(), clusters, zeros);
        // In two steps, so that the directory's chain never leads to a free entry.
        m_table.Link(clusters);
        m_table.Save(change);
        m_table.Append(m_chain.back(), clusters.front());
        m_table.Save(change);
        m_chain.insert(m_chain.end(), clusters.begin(), clusters.end());
        m_directory->Grow(zeros.Contents().size());
    }

    void SaveSlot(FatChange& change, size_t index) const
    {
        const FatGeometry& geometry = m_table.Geometry();
        const size_t start = index * kSlotSize;
        const uint64_t offset =
            m_chain.empty() ? geometry.rootOffset + start
                            : geometry.OffsetOf(m_chain[start / geometry.clusterSize]) + start % geometry.clusterSize;
        change.Write(offset, ByteSpan(m_directory->Slots()).subspan(start, kSlotSize));
    }

private:
    FatCluster FirstCluster() const { return m_chain.empty() ? kRootCluster : m_chain.front(); }

    // A subdirectory must have clusters of its own and name this directory as its parent. Otherwise whatever is done
    // to the files inside it would reach files elsewhere, and a walk of the tree might never end.
    void Enter(std::string_view name)
    {
        const CImageDirEntry* entry = m_directory->Find(name);
        if (!entry || !entry->IsDirectory() || name == "." || name == "..")
            throw StoreError{ERROR_PATH_NOT_FOUND};
        const auto& siblings = m_directory->Entries();
        RequireSoundImage(std::none_of(siblings.data(), entry, [&](const CImageDirEntry& earlier) {
            return earlier.IsDirectory() && earlier.firstCluster == entry->firstCluster;
        }));

        const FatCluster parent = FirstCluster();
        m_chain = m_table.Chain(entry->firstCluster);
        const uint64_t size = uint64_t{m_table.Geometry().clusterSize} * m_chain.size();
        RequireSoundImage(size > 0 && size <= FatDirectory::kMostSlots * kSlotSize);
        for (const FatCluster cluster : m_chain)
            RequireSoundImage(m_clustersOnPath.insert(cluster).second);

        Bytes slots(static_cast<size_t>(size));
        ForEachRun(m_table.Geometry(), m_chain, size, [&](uint64_t offset, uint64_t start, uint64_t count) {
            m_image.Read(offset, std::span(slots).subspan(static_cast<size_t>(start), static_cast<size_t>(count)));
        });
        Decode(std::move(slots));
        const CImageDirEntry* up = m_directory->Find("..");
        RequireSoundImage(up && up->firstCluster == parent);
    }

    void Decode(Bytes slots)
    {
        auto& directories = m_volume.m_directories;
        auto known = directories.find(FirstCluster());
        if (known == directories.end() || known->second.Slots() != slots)
            known = directories.insert_or_assign(FirstCluster(), FatDirectory(std::move(slots), m_chain.empty())).first;
        m_directory = &known->second;
    }

    FatVolume& m_volume;
    ByteStore& m_image;
    CFatTable m_table;
    std::vector<FatCluster> m_chain; ///< empty for the root
    std::set<FatCluster> m_clustersOnPath;
    FatDirectory* m_directory = nullptr;
};

const FatDirectory& FatVolume::ReadDirectory(ByteStore& image, std::string_view directory)
{
    return Visit(*this, image, directory).Directory();
}

void FatVolume::Extract(ByteStore& image, std::string_view directory, std::string_view name, ByteStore& target)
{
    Visit visit(*this, image, directory);
    const FatGeometry& geometry = visit.Table().Geometry();
    const CImageDirEntry& entry = visit.FindFile(name);
    // A chain longer than the file needs is as suspect as a shorter one: its clusters may not be the file's.
    const auto chain = visit.Table().Chain(entry.firstCluster);
    RequireSoundImage(entry.size == 0 || chain.size() == geometry.ClustersFor(entry.size));
    ForEachRun(geometry, chain, entry.size,
               [&](uint64_t offset, uint64_t start, uint64_t count) { image.CopyTo(offset, count, target, start); });
}

// Data, then the table, then the slots: an interruption costs some free clusters at worst.
void FatVolume::Add(ByteStore& image, std::string_view directory, CImageDirEntry entry, ByteStore& source)
{
    Visit visit(*this, image, directory);
    CFatTable& table = visit.Table();
    if (source.Size() > UINT32_MAX)
        throw StoreError{ERROR_FILE_TOO_LARGE};
    entry.size = static_cast<uint32_t>(source.Size());
    visit.Directory().Place(entry);
    const size_t growth = visit.ClustersToReach(entry.location.firstSlot + entry.location.slotCount);
    const auto clusters = table.FindFree(growth + table.Geometry().ClustersFor(entry.size));
    const auto chain = std::span(clusters).subspan(growth);
    entry.firstCluster = chain.empty() ? 0 : chain.front();

    WriteClusters(image, table.Geometry(), chain, source);
    FatChange change(image);
    table.Link(chain);
    table.Save(change);
    visit.Extend(change, std::span(clusters).first(growth));
    // Last slot first: the end mark that the first one replaces hides the others until all are there.
    for (size_t count = visit.Directory().Insert(entry); count > 0; --count)
        visit.SaveSlot(change, entry.location.firstSlot + count - 1);
    change.Complete();
}

void FatVolume::Remove(ByteStore& image, std::string_view directory, std::string_view name)
{
    Visit visit(*this, image, directory);
    CFatTable& table = visit.Table();
    const CImageDirEntry entry = visit.FindFile(name);

    FatChange change(image);
    visit.Directory().Erase(entry);
    for (size_t i = 0; i < entry.location.slotCount; ++i)
        visit.SaveSlot(change, entry.location.firstSlot + i);
    // A chain that does not fit the size may have run into another file's, and is better lost than freed.
    const auto chain = table.Chain(entry.firstCluster);
    if (chain.size() == std::max<uint64_t>(table.Geometry().ClustersFor(entry.size), 1))
        table.Free(chain);
    table.Save(change);
    change.Complete();
}

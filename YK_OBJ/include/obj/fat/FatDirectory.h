#pragma once

#include "framework/EntryName.h"
#include "obj/Api.h"
#include "obj/fat/FatGeometry.h"

/// Where an entry's slots lie in its directory.
struct CImageEntryPos {
    size_t firstSlot = 0; ///< the first slot of its long name, else its own
    size_t slotCount = 0;
};

/// A file or directory of a disk image.
struct CImageDirEntry {
    std::string name;      ///< the long name if it has a usable one; safe to create on a disk, and unique
    std::string shortName; ///< the eleven bytes of its slot
    uint8_t attributes = 0;
    uint8_t caseFlags = 0; ///< byte 12 of its slot, as it was read; a new slot gets 0
    WORD dosDate = 0;
    WORD dosTime = 0;
    FatCluster firstCluster = 0;
    uint32_t size = 0;
    CImageEntryPos location;

    bool IsDirectory() const { return attributes & FILE_ATTRIBUTE_DIRECTORY; }
};

/// The slots of one directory and the entries that they describe. Changes are made in memory.
class YK_OBJ_API FatDirectory {
public:
    static constexpr size_t kMostSlots = 0x10000;

    FatDirectory(Bytes slots, bool isRoot);

    const Bytes& Slots() const { return m_slots; }
    /// In the order of their slots, with the "." and ".." of a subdirectory.
    const std::vector<CImageDirEntry>& Entries() const { return m_entries; }
    /// Compares literally, without case.
    const CImageDirEntry* Find(std::string_view name) const;

    /// Chooses a short name and slots for a new entry. The slots may lie beyond the directory's end.
    void Place(CImageDirEntry& entry) const;
    void Grow(size_t bytes) { m_slots.resize(m_slots.size() + bytes); }
    /// Fills the slots that Place chose. Answers how many slots it changed, from the entry's first on.
    size_t Insert(const CImageDirEntry& entry);
    void Erase(const CImageDirEntry& entry);

private:
    size_t SlotCount() const { return m_slots.size() / FatGeometry::kSlotSize; }
    std::span<uint8_t> Slot(size_t index);
    void Remember(CImageDirEntry entry, size_t position);
    std::string ChooseShortName(std::string_view name) const;
    size_t FindFreeSlots(size_t count) const;

    Bytes m_slots;
    size_t m_usedSlots = 0; ///< up to the mark that ends the directory
    std::vector<CImageDirEntry> m_entries;
    std::vector<std::string> m_foldedNames; ///< in step with the entries
    UniqueNames m_names;
};

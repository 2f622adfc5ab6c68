#pragma once

// The 32-byte slots of a FAT directory, to and from bytes.

#include "obj/fat/FatDirectory.h"

constexpr uint8_t kEndOfDirectory = 0;
constexpr uint8_t kDeletedSlot = 0xE5;
constexpr size_t kShortStemLength = 8;
constexpr size_t kShortExtensionLength = 3;

enum class SlotKind { End, Deleted, LongName, Label, Entry };

SlotKind KindOfSlot(ByteSpan slot);
/// Leaves the entry's name and place empty.
CImageDirEntry ParseEntrySlot(ByteSpan slot);
/// "NAME.EXT" in the OEM code page, for the eleven bytes of a slot.
std::string ShortNameText(std::string_view shortName);
/// The same with the parts that the slot's flags ask to be shown in lower case, as other systems write "x.txt".
std::string ShownShortNameText(const CImageDirEntry& entry);

size_t CountLongNameSlots(std::wstring_view longName);
/// Writes the slots of the entry's long name, if it has room for one, and then its own.
void WriteEntrySlots(const CImageDirEntry& entry, std::span<uint8_t> slots);

/// Collects the slots of a long name, which come last part first.
class LongNameReader {
public:
    void Feed(ByteSpan slot);
    /// How many slots the name has taken; 0 unless they were complete and in order.
    size_t SlotCount() const { return m_nextOrdinal == 0 ? m_slotCount : 0; }
    std::wstring_view Name() const { return m_name.c_str(); }

private:
    std::wstring m_name;
    size_t m_slotCount = 0;
    size_t m_nextOrdinal = 0;
};

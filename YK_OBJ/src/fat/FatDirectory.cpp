#include "obj/fat/FatDirectory.h"

#include "fat/FatSlots.h"

#include <unordered_set>

namespace {

constexpr size_t kSlotSize = FatGeometry::kSlotSize;
constexpr std::string_view kDotNames[] = {".", ".."};

std::string ShownName(const CImageDirEntry& entry, const LongNameReader& longName)
{
    if (longName.SlotCount() > 0 && !longName.Name().empty() && EncodeText(longName.Name(), CP_ACP))
        return MakeSafeName(longName.Name());
    return MakeSafeName(DecodeText(ShownShortNameText(entry), CP_OEMCP));
}

/// Only ASCII goes into a short name, since the code page of whoever reads the image is unknown.
std::string ShortNameCharacters(std::string_view text)
{
    constexpr std::string_view kAllowed = "ABCDEFGHIJKLMNOPQRSTUVWXYZ0123456789!#$%&'()-@^_`{}~";
    std::string characters;
    for (const char character : text) {
        if (character != ' ' && character != '.')
            characters += kAllowed.find(character) == kAllowed.npos ? '_' : character;
    }
    return characters;
}

std::string PackShortName(std::string stem, std::string extension)
{
    stem.resize(kShortStemLength, ' ');
    extension.resize(kShortExtensionLength, ' ');
    return stem + extension;
}

} // namespace

FatDirectory::FatDirectory(Bytes slots, bool isRoot) : m_slots(std::move(slots))
{
    LongNameReader longName;
    for (; m_usedSlots < SlotCount(); ++m_usedSlots) {
        const ByteSpan slot = Slot(m_usedSlots);
        const SlotKind kind = KindOfSlot(slot);
        if (kind == SlotKind::End)
            break;
        if (kind == SlotKind::LongName) {
            longName.Feed(slot);
            continue;
        }
        if (kind == SlotKind::Entry) {
            CImageDirEntry entry = ParseEntrySlot(slot);
            entry.location.firstSlot = m_usedSlots - longName.SlotCount();
            entry.location.slotCount = longName.SlotCount() + 1;
            const size_t position = m_entries.size();
            const bool isDots = !isRoot && position < std::size(kDotNames) && entry.IsDirectory() &&
                                ShortNameText(entry.shortName) == kDotNames[position];
            entry.name = isDots ? std::string(kDotNames[position]) : ShownName(entry, longName);
            Remember(std::move(entry), position);
        }
        longName = {};
    }
}

const CImageDirEntry* FatDirectory::Find(std::string_view name) const
{
    const auto found = std::ranges::find(m_foldedNames, FoldName(name));
    return found == m_foldedNames.end() ? nullptr : &m_entries[found - m_foldedNames.begin()];
}

void FatDirectory::Place(CImageDirEntry& entry) const
{
    if (!IsSafeName(entry.name))
        throw StoreError{ERROR_INVALID_NAME};
    if (Find(entry.name))
        throw StoreError{ERROR_FILE_EXISTS};
    entry.shortName = ChooseShortName(entry.name);
    // Behind a long name that has lost its file, an entry without one of its own would be listed by that one.
    const size_t single = FindFreeSlots(1);
    const bool followsOrphan =
        single > 0 && KindOfSlot(ByteSpan(m_slots).subspan((single - 1) * kSlotSize)) == SlotKind::LongName;
    const bool needsLongName = followsOrphan || ShortNameText(entry.shortName) != entry.name;
    entry.location.slotCount = 1 + (needsLongName ? CountLongNameSlots(DecodeText(entry.name, CP_ACP)) : 0);
    entry.location.firstSlot = FindFreeSlots(entry.location.slotCount);
}

size_t FatDirectory::Insert(const CImageDirEntry& entry)
{
    const CImageEntryPos& location = entry.location;
    WriteEntrySlots(entry, std::span(m_slots).subspan(location.firstSlot * kSlotSize, location.slotCount * kSlotSize));
    const auto firstSlotOf = [](const CImageDirEntry& each) { return each.location.firstSlot; };
    Remember(entry, std::ranges::lower_bound(m_entries, location.firstSlot, {}, firstSlotOf) - m_entries.begin());

    const size_t end = location.firstSlot + location.slotCount;
    if (end <= m_usedSlots)
        return location.slotCount;
    m_usedSlots = end;
    // Behind the old end mark there may be leftovers, which must stay out of sight.
    if (end == SlotCount() || std::exchange(Slot(end).front(), kEndOfDirectory) == kEndOfDirectory)
        return location.slotCount;
    return location.slotCount + 1;
}

void FatDirectory::Erase(const CImageDirEntry& entry)
{
    for (size_t i = 0; i < entry.location.slotCount; ++i)
        Slot(entry.location.firstSlot + i).front() = kDeletedSlot;
    m_names.Release({}, entry.name);
    const auto position = Find(entry.name) - m_entries.data();
    m_foldedNames.erase(m_foldedNames.begin() + position);
    m_entries.erase(m_entries.begin() + position);
}

std::span<uint8_t> FatDirectory::Slot(size_t index)
{
    return std::span(m_slots).subspan(index * kSlotSize, kSlotSize);
}

void FatDirectory::Remember(CImageDirEntry entry, size_t position)
{
    entry.name = m_names.Claim({}, std::move(entry.name));
    m_foldedNames.insert(m_foldedNames.begin() + position, FoldName(entry.name));
    m_entries.insert(m_entries.begin() + position, std::move(entry));
}

std::string FatDirectory::ChooseShortName(std::string_view name) const
{
    const std::string folded = FoldName(name);
    const size_t lastDot = folded.rfind('.');
    const size_t stemEnd = lastDot == 0 ? folded.size() : std::min(lastDot, folded.size());
    const std::string stem = ShortNameCharacters(folded.substr(0, stemEnd));
    const std::string extension = ShortNameCharacters(folded.substr(stemEnd));

    std::unordered_set<std::string_view> taken(m_entries.size());
    for (const CImageDirEntry& entry : m_entries)
        taken.insert(entry.shortName);

    std::string shortName = PackShortName(stem, extension);
    if (ShortNameText(shortName) == folded) {
        // To every other reader this name means the entry that has it as its short name.
        if (taken.contains(shortName))
            throw StoreError{ERROR_FILE_EXISTS};
        return shortName;
    }
    for (size_t number = 1;; ++number) {
        const std::string tail = "~" + std::to_string(number);
        shortName = PackShortName(stem.substr(0, kShortStemLength - tail.size()) + tail, extension);
        if (!taken.contains(shortName) && !m_names.Contains({}, ShortNameText(shortName)))
            return shortName;
    }
}

size_t FatDirectory::FindFreeSlots(size_t count) const
{
    size_t first = 0;
    for (size_t index = 0; index < m_usedSlots && index - first < count; ++index) {
        if (m_slots[index * kSlotSize] != kDeletedSlot)
            first = index + 1;
    }
    return first;
}

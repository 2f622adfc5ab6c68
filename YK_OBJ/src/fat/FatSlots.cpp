#include "fat/FatSlots.h"

#include <bit>

namespace {

constexpr size_t kAttributesField = 11;
constexpr size_t kCaseField = 12;
constexpr uint8_t kLowerCaseStem = 0x08;
constexpr uint8_t kLowerCaseExtension = 0x10;
constexpr size_t kChecksumField = 13;
constexpr size_t kTimeField = 22;
constexpr uint8_t kLongNameAttributes = 0x0F;
constexpr uint8_t kLabelAttribute = 0x08;
constexpr char kEscapedFirstByte = 0x05; // stands for the byte that would mark the slot as deleted

constexpr uint8_t kOrdinalMask = 0x1F;
constexpr uint8_t kLastPartFlag = 0x40;
constexpr size_t kCharacterFields[] = {1, 3, 5, 7, 9, 14, 16, 18, 20, 22, 24, 28, 30};
constexpr size_t kCharactersPerSlot = std::size(kCharacterFields);
constexpr wchar_t kPadding = 0xFFFF;

uint8_t Checksum(std::string_view shortName)
{
    uint8_t sum = 0;
    for (const uint8_t byte : AsBytes(shortName))
        sum = static_cast<uint8_t>(std::rotr(sum, 1) + byte);
    return sum;
}

void WriteLongNameSlots(const CImageDirEntry& entry, std::span<uint8_t> slots)
{
    const size_t count = entry.location.slotCount - 1;
    std::wstring name = DecodeText(entry.name, CP_ACP) + L'\0';
    name.resize(count * kCharactersPerSlot, kPadding);
    for (size_t ordinal = count; ordinal > 0; --ordinal) {
        ByteWriter writer(slots.subspan((count - ordinal) * FatGeometry::kSlotSize));
        writer.WriteU8(static_cast<uint8_t>(ordinal == count ? ordinal | kLastPartFlag : ordinal));
        writer.Seek(kAttributesField).WriteU8(kLongNameAttributes);
        writer.Seek(kChecksumField).WriteU8(Checksum(entry.shortName));
        for (size_t i = 0; i < kCharactersPerSlot; ++i)
            writer.Seek(kCharacterFields[i]).WriteU16(name[(ordinal - 1) * kCharactersPerSlot + i]);
    }
}

} // namespace

SlotKind KindOfSlot(ByteSpan slot)
{
    if (slot.front() == kEndOfDirectory)
        return SlotKind::End;
    if (slot.front() == kDeletedSlot)
        return SlotKind::Deleted;
    if (slot[kAttributesField] == kLongNameAttributes)
        return SlotKind::LongName;
    return slot[kAttributesField] & kLabelAttribute ? SlotKind::Label : SlotKind::Entry;
}

CImageDirEntry ParseEntrySlot(ByteSpan slot)
{
    CImageDirEntry entry;
    ByteReader reader(slot);
    entry.shortName = AsText(reader.ReadBytes(kShortStemLength + kShortExtensionLength));
    entry.attributes = reader.ReadU8();
    entry.caseFlags = reader.Seek(kCaseField).ReadU8();
    entry.dosTime = reader.Seek(kTimeField).ReadU16();
    entry.dosDate = reader.ReadU16();
    entry.firstCluster = reader.ReadU16();
    entry.size = reader.ReadU32();
    return entry;
}

std::string ShortNameText(std::string_view shortName)
{
    std::string text(shortName.substr(0, kShortStemLength));
    if (text.front() == kEscapedFirstByte)
        text.front() = static_cast<char>(kDeletedSlot);
    std::erase(text, ' ');
    const std::string_view extension = shortName.substr(kShortStemLength);
    if (extension.front() != ' ')
        text.append(".").append(extension.substr(0, extension.find_last_not_of(' ') + 1));
    return text;
}

std::string ShownShortNameText(const CImageDirEntry& entry)
{
    std::string shortName = entry.shortName;
    const auto lower = [&](size_t start, size_t length, uint8_t flag) {
        if (!(entry.caseFlags & flag))
            return;
        for (char& character : std::span(shortName).subspan(start, length)) {
            if (character >= 'A' && character <= 'Z')
                character = static_cast<char>(character - 'A' + 'a');
        }
    };
    lower(0, kShortStemLength, kLowerCaseStem);
    lower(kShortStemLength, kShortExtensionLength, kLowerCaseExtension);
    return ShortNameText(shortName);
}

size_t CountLongNameSlots(std::wstring_view longName)
{
    return (longName.size() + kCharactersPerSlot - 1) / kCharactersPerSlot;
}

void WriteEntrySlots(const CImageDirEntry& entry, std::span<uint8_t> slots)
{
    std::ranges::fill(slots, 0);
    WriteLongNameSlots(entry, slots);
    ByteWriter writer(slots.last(FatGeometry::kSlotSize));
    writer.WriteBytes(AsBytes(entry.shortName)).WriteU8(entry.attributes);
    writer.Seek(kTimeField).WriteU16(entry.dosTime).WriteU16(entry.dosDate);
    writer.WriteU16(entry.firstCluster).WriteU32(entry.size);
}

void LongNameReader::Feed(ByteSpan slot)
{
    const size_t ordinal = slot.front() & kOrdinalMask;
    if (slot.front() & kLastPartFlag) {
        m_slotCount = m_nextOrdinal = ordinal;
        m_name.assign(ordinal * kCharactersPerSlot, L'\0');
    }
    if (ordinal == 0 || ordinal != m_nextOrdinal) {
        *this = {};
        return;
    }
    --m_nextOrdinal;
    ByteReader reader(slot);
    for (size_t i = 0; i < kCharactersPerSlot; ++i) {
        const wchar_t character = reader.Seek(kCharacterFields[i]).ReadU16();
        m_name[m_nextOrdinal * kCharactersPerSlot + i] = character == kPadding ? L'\0' : character;
    }
}

/*
 * Cuts a file into rows and makes each row printable, as lines of text or as a hex dump. For
 * chooses between two shared objects without state; with the chosen one, a caller gets from any
 * offset to its row by RowStart, goes on by RowEnd and hands both ends to RowText. Row limits are
 * worked out anew from the offset and the bytes in CFileBytes, so no table of rows has to be kept.
 */
#include "RowFormat.h"

#include <algorithm>
#include <string_view>

namespace {

constexpr uint64_t kProbedBytes = 4096;
constexpr wchar_t kUnprintable = L'.';

/// Empty when the bytes are no text of that code page.
std::wstring Decode(std::string_view bytes, UINT codePage, DWORD flags = 0)
{
    // UTF-8 has at least one byte for each UTF-16 unit, so this is room enough for it. A failed
    // conversion returns 0, which empties the text.
    std::wstring text(bytes.size(), L'\0');
    const int size = static_cast<int>(bytes.size());
    text.resize(MultiByteToWideChar(codePage, flags, bytes.data(), size, text.data(), size));
    return text;
}

// Covers the controls below the space and those from 0x7F to 0x9F. A null character becomes a dot
// as well.
wchar_t Printable(wchar_t character)
{
    constexpr wchar_t kFirstHighControl = 0x7F;
    constexpr wchar_t kLastHighControl = 0x9F;
    const bool isControl = character < L' ' || (character >= kFirstHighControl && character <= kLastHighControl);
    return isControl ? kUnprintable : character;
}

class CTextFormat : public CRowFormat {
public:
    uint64_t RowStart(CFileBytes& file, uint64_t offset) const override
    {
        // Stops at offset 0 at the latest, which StartsRow accepts.
        while (!StartsRow(file, offset))
            --offset;
        return offset;
    }

    uint64_t RowEnd(CFileBytes& file, uint64_t start) const override
    {
        // Starting one further on keeps a row from being empty, so a walk from row to row moves
        // forward.
        uint64_t end = start + 1;
        while (end < file.GetSize() && !StartsRow(file, end))
            ++end;
        return end;
    }

    std::wstring RowText(CFileBytes& file, uint64_t start, uint64_t end) const override
    {
        std::string bytes = file.Range(start, end);
        if (start == 0 && bytes.starts_with(kByteOrderMark))
            bytes.erase(0, kByteOrderMark.size());
        // If the row is nothing but line-end characters, the search gives npos, and npos plus one
        // is 0, so everything is erased.
        bytes.erase(bytes.find_last_not_of("\r\n") + 1);

        // Each row is judged by itself: one with an invalid sequence falls back to the system's
        // code page, while its neighbours stay UTF-8.
        const std::wstring utf8 = Decode(bytes, CP_UTF8, MB_ERR_INVALID_CHARS);
        std::wstring text;
        for (const wchar_t character : utf8.empty() ? Decode(bytes, CP_ACP) : utf8) {
            // A tab fills up to the next multiple of eight: after 3 characters it adds 5 spaces,
            // after 8 it adds 8.
            if (character == L'\t')
                text.append(kTabWidth - text.size() % kTabWidth, L' ');
            else
                text += Printable(character);
        }
        return text;
    }

private:
    static constexpr size_t kTabWidth = 8;
    static constexpr uint64_t kLongLine = 1024;
    static constexpr std::string_view kByteOrderMark = "\xEF\xBB\xBF";

    /// A long line is broken at fixed offsets of the file, which are the same from whichever side one comes.
    static bool StartsRow(CFileBytes& file, uint64_t offset)
    {
        if (offset == 0 || file.At(offset - 1) == '\n')
            return true;
        // With line feeds only at 100 and 5000, rows start at 101, 2048, 3072 and 4096. Offset
        // 1024 starts none, as the line feed at 100 lies within the 1024 bytes before it. The byte
        // at the offset is searched too, so that a line feed is not split off into a row of its
        // own.
        return offset % kLongLine == 0 && file.Range(offset - kLongLine, offset + 1).find('\n') == std::string::npos;
    }
};

class CHexFormat : public CRowFormat {
public:
    uint64_t RowStart(CFileBytes&, uint64_t offset) const override { return offset - offset % kRowBytes; }

    uint64_t RowEnd(CFileBytes& file, uint64_t start) const override
    {
        return std::min(start + kRowBytes, file.GetSize());
    }

    std::wstring RowText(CFileBytes& file, uint64_t start, uint64_t end) const override
    {
        const std::string bytes = file.Range(start, end);
        std::wstring text = Digits(start, file.GetSize() > UINT32_MAX ? kLongOffsetDigits : kOffsetDigits);
        for (size_t index = 0; index < kRowBytes; ++index) {
            // An extra space goes before bytes 0 and 8. Bytes missing from a short last row are
            // padded, so that the characters on the right stay in line.
            text += index % kGroupBytes == 0 ? L"  " : L" ";
            text += index < bytes.size() ? Digits(static_cast<uint8_t>(bytes[index]), kByteDigits) : L"  ";
        }
        text += L"  ";
        // One by one, so that each byte keeps its column in a double-byte code page too.
        for (const char byte : bytes)
            text += Printable(Decode({&byte, 1}, CP_ACP)[0]);
        return text;
    }

private:
    static constexpr uint64_t kRowBytes = 16;
    static constexpr size_t kGroupBytes = 8;
    static constexpr size_t kByteDigits = 2;
    static constexpr size_t kOffsetDigits = 8;
    static constexpr size_t kLongOffsetDigits = 12;

    static std::wstring Digits(uint64_t value, size_t count)
    {
        constexpr std::wstring_view kDigits = L"0123456789ABCDEF";
        std::wstring text;
        // Pads with zeros up to the count, but does not cut a longer number: 10 with two digits
        // gives 0A.
        for (; text.size() < count || value != 0; value /= kDigits.size())
            text.insert(text.begin(), kDigits[value % kDigits.size()]);
        return text;
    }
};

} // namespace

const CRowFormat& CRowFormat::For(CFileBytes& file)
{
    static const CTextFormat text;
    static const CHexFormat hex;
    // An empty file has no zero byte and so counts as text.
    if (file.Range(0, kProbedBytes).find('\0') == std::string::npos)
        return text;
    return hex;
}

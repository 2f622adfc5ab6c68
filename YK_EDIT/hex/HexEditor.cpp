/*
 * Turns a byte position and a nibble flag into lines of dump, cursor columns and edits.
 * Formatting, clicking and the cursor share the arithmetic of ColumnOfByte, so they agree on the
 * layout. Moves end in MoveToByte, which clamps to the data's length and goes to the high digit;
 * Type alone puts the cursor on the low one.
 */
#include "hex/HexEditor.h"

#include <algorithm>

namespace {

constexpr std::string_view kDigits = "0123456789ABCDEF";
constexpr int kNibbleBits = 4;
constexpr int kLowNibble = 0x0F;
constexpr int kHighNibble = 0xF0;

/// The column of a byte's first digit. Bytes are a blank apart, and groups of them two.
constexpr int ColumnOfByte(int indexInLine)
{
    constexpr int kFirstColumn = 11;
    constexpr int kColumnsPerByte = 3;
    // Byte 0 is at column 11, byte 7 at 32 and byte 8 at 36, past the wider gap. The index just
    // behind a line of 16 gives 61, where the characters begin.
    return kFirstColumn + indexInLine * kColumnsPerByte + indexInLine / CHexEditor::kShortLine;
}

} // namespace

void CHexEditor::Reset(CHexData data, int lengthLimit)
{
    m_data = std::move(data);
    m_lengthLimit = lengthLimit;
    m_inserting = false;
    MoveToByte(0);
}

int CHexEditor::CharactersColumn() const
{
    return ColumnOfByte(m_bytesPerLine);
}

int CHexEditor::GetLineWidth() const
{
    return CharactersColumn() + m_bytesPerLine;
}

CString CHexEditor::FormatLine(int line) const
{
    const int offset = line * m_bytesPerLine;
    const Bytes bytes = m_data.Read(offset, m_bytesPerLine);
    std::string text = FormatText(" %08X", offset).Str();
    text.resize(GetLineWidth(), ' ');
    for (int index = 0; const std::uint8_t byte : bytes) {
        text[ColumnOfByte(index)] = kDigits[byte >> kNibbleBits];
        text[ColumnOfByte(index) + 1] = kDigits[byte & kLowNibble];
        text[CharactersColumn() + index] = byte < ' ' ? '.' : static_cast<char>(byte);
        ++index;
    }
    return text;
}

int CHexEditor::GetCursorColumn() const
{
    return ColumnOfByte(m_position % m_bytesPerLine) + (m_onLowNibble ? 1 : 0);
}

void CHexEditor::MoveToByte(int position)
{
    m_position = std::clamp(position, 0, m_data.GetLength());
    m_onLowNibble = false;
}

void CHexEditor::MoveLeft()
{
    MoveToByte(m_onLowNibble ? m_position : m_position - 1);
}

void CHexEditor::MoveByLines(int count)
{
    const int line = std::clamp(GetCursorLine() + count, 0, GetLineCount() - 1);
    MoveToByte(line * m_bytesPerLine + m_position % m_bytesPerLine);
}

void CHexEditor::MoveToCharacter(int line, int column)
{
    int index = m_bytesPerLine - 1;
    if (column >= CharactersColumn())
        index = std::min(index, column - CharactersColumn());
    // Goes back to the last byte that begins at or before the column: 34, in the gap behind byte
    // 7, gives 7, and a column in the offset gives 0.
    while (index > 0 && column < ColumnOfByte(index))
        --index;
    MoveToByte(std::clamp(line, 0, GetLineCount() - 1) * m_bytesPerLine + index);
}

bool CHexEditor::Type(char character)
{
    const std::size_t digit = kDigits.find(ToUpper(character));
    // The second digit never grows the data, as the first has already put the byte there.
    const bool grows = !m_onLowNibble && (m_inserting || m_position == m_data.GetLength());
    if (digit == std::string_view::npos || (grows && m_data.GetLength() >= m_lengthLimit))
        return false;

    const std::uint8_t old = grows ? 0 : m_data.Read(m_position, 1).front();
    // Typing A and then 5 over 3C gives AC, then A5. A new byte starts from 0, so A gives A0.
    const auto value = static_cast<std::uint8_t>(m_onLowNibble ? (old & kHighNibble) | digit
                                                               : (old & kLowNibble) | digit << kNibbleBits);
    if (grows)
        m_data.Insert(m_position, value);
    else
        m_data.Overwrite(m_position, value);

    if (m_onLowNibble)
        MoveRight();
    else
        m_onLowNibble = true;
    return true;
}

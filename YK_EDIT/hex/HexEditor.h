#pragma once

#include "hex/HexData.h"

/// Hex editing without a window: the data as lines of text, a cursor on one half of a byte, and what typing does. The
/// cursor stays inside the data or just behind it, where typing appends.
class YK_EDIT_API CHexEditor {
public:
    static constexpr int kLongLine = 16;
    static constexpr int kShortLine = 8;

    /// Starts at the beginning of other data, overwriting. The data will not grow beyond `lengthLimit`.
    void Reset(CHexData data = {}, int lengthLimit = INT_MAX);
    CHexData& GetData() { return m_data; }

    void ToggleBytesPerLine() { m_bytesPerLine = m_bytesPerLine == kLongLine ? kShortLine : kLongLine; }
    /// With the line that holds the place behind the data.
    int GetLineCount() const { return m_data.GetLength() / m_bytesPerLine + 1; }
    /// In characters.
    int GetLineWidth() const;
    /// The offset, the bytes in hex and the bytes as characters.
    CString FormatLine(int line) const;

    int GetCursorLine() const { return m_position / m_bytesPerLine; }
    /// The character of its line on which the cursor stands.
    int GetCursorColumn() const;
    void MoveLeft();
    void MoveRight() { MoveToByte(m_position + 1); }
    /// As far as there are lines.
    void MoveByLines(int count);
    void MoveToLineStart() { MoveToByte(GetCursorLine() * m_bytesPerLine); }
    void MoveToLineEnd() { MoveToByte((GetCursorLine() + 1) * m_bytesPerLine - 1); }
    /// To the byte that is shown nearest to a character.
    void MoveToCharacter(int line, int column);
    void MoveToByte(int position);

    void ToggleInserting() { m_inserting = !m_inserting; }
    /// False, with nothing changed, for any character but a hex digit and when the data cannot grow.
    bool Type(char character);

private:
    int CharactersColumn() const;

    CHexData m_data;
    int m_lengthLimit = INT_MAX;
    int m_bytesPerLine = kLongLine;
    int m_position = 0;
    bool m_onLowNibble = false;
    bool m_inserting = false;
};

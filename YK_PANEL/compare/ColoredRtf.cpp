#include "compare/ColoredRtf.h"

#include "framework/Win32.h"

#include <cstdint>
#include <optional>

namespace {

/// The control takes a large text fastest in pieces of about this many lines.
constexpr std::size_t kLinesPerPiece = 5000;

/// No font table, \pard or \plain: any of them would change the control's font.
std::string Header()
{
    return "{\\rtf1\\ansi\\ansicpg" + std::to_string(GetACP()) + "\\deff0{\\colortbl ;\\red0\\green0\\blue255;}";
}

/// Colour 1 of the table, or 0: the control's own.
const char* ColorWord(bool changed)
{
    return changed ? "\\cf1 " : "\\cf0 ";
}

void PutCharacter(std::string& rtf, wchar_t character)
{
    if (character == L'\\' || character == L'{' || character == L'}') {
        rtf += '\\';
        rtf += static_cast<char>(character);
    } else if (character == L'\t') {
        rtf += "\\tab ";
    } else if (character >= L' ' && character < 0x7F) {
        rtf += static_cast<char>(character);
    } else {
        // By number, whatever the code page; the control takes the ? for none. Lone line breaks come through so, as
        // characters of their own, where a raw or escaped one would be dropped.
        rtf += "\\u" + std::to_string(static_cast<std::int16_t>(character)) + '?';
    }
}

} // namespace

std::vector<std::string> WriteColoredRtf(std::wstring_view text, const CLineDiff::Lines& lines)
{
    const std::string header = Header();
    std::vector<std::string> pieces;
    std::string piece;
    std::optional<bool> color;
    std::size_t line = 0;
    bool atLineStart = true;
    for (std::size_t at = 0; at < text.size(); ++at) {
        if (atLineStart) {
            if (line % kLinesPerPiece == 0) {
                if (!piece.empty())
                    pieces.push_back(std::move(piece) + '}');
                piece = header;
                color.reset();
            }
            const bool changed = line < lines.size() && lines[line].changed;
            if (color != changed)
                piece += ColorWord(changed);
            color = changed;
            atLineStart = false;
        }
        // A CR LF is a paragraph mark; the control keeps the line breaks of other kinds as their characters.
        const bool paragraphMark =
            text[at] == L'\r' && at + 1 < text.size() && text[at + 1] == L'\n' && (at == 0 || text[at - 1] != L'\r');
        if (paragraphMark)
            piece += "\\par ";
        else
            PutCharacter(piece, text[at]);
        at += paragraphMark;
        if (text[at] == L'\n') {
            ++line;
            atLineStart = true;
        }
    }
    if (!piece.empty())
        pieces.push_back(std::move(piece) + '}');
    return pieces;
}

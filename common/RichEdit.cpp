/*
 * Turns the messages of a rich edit control into typed calls. Whole texts go through the control's
 * streaming, in which it calls back for one piece after another: Supply feeds it from a view, and
 * Collect gathers its output in a string. The other methods pass a small structure or a position
 * with a message and convert the answer.
 */
#include "common/RichEdit.h"

#include "framework/Exception.h"

#include <commdlg.h>

namespace {

// The cookie is the view of what is still to be sent, shortened by each call; an empty piece ends
// the stream. With a size of 3, "ab\r\ncd" goes out as "ab", "\r\nc" and "d". A lone CR is never
// held back, as the piece would then be empty and end the stream early.
DWORD CALLBACK Supply(DWORD_PTR cookie, BYTE* buffer, LONG size, LONG* supplied)
{
    auto& rest = *reinterpret_cast<std::string_view*>(cookie);
    std::string_view piece = rest.substr(0, size);
    // A CR LF that is spread over two pieces would show as two line breaks.
    if (piece.size() > 1 && piece.size() < rest.size() && piece.ends_with('\r'))
        piece.remove_suffix(1);
    *supplied = static_cast<LONG>(piece.copy(reinterpret_cast<char*>(buffer), piece.size()));
    rest.remove_prefix(piece.size());
    return ERROR_SUCCESS;
}

/// Appends what the control hands over, always whole characters, to a string of `Char`.
template <class Char>
DWORD CALLBACK Collect(DWORD_PTR cookie, BYTE* buffer, LONG size, LONG* taken)
{
    // No exception may pass through the control, which is the caller here. The error code ends the
    // stream and comes back in `dwError`, from which StreamOut throws again.
    try {
        auto& text = *reinterpret_cast<std::basic_string<Char>*>(cookie);
        text.append(reinterpret_cast<const Char*>(buffer), static_cast<std::size_t>(size) / sizeof(Char));
        *taken = size;
        return ERROR_SUCCESS;
    } catch (const std::bad_alloc&) {
        *taken = 0;
        return ERROR_NOT_ENOUGH_MEMORY;
    }
}

template <class Char>
std::basic_string<Char> StreamOut(const CRichEdit& edit, UINT format)
{
    std::basic_string<Char> text;
    EDITSTREAM stream{reinterpret_cast<DWORD_PTR>(&text), 0, Collect<Char>};
    edit.SendMessage(EM_STREAMOUT, format, &stream);
    if (stream.dwError != ERROR_SUCCESS)
        throw CResourceException();
    return text;
}

} // namespace

void CRichEdit::StreamIn(std::string_view text) const
{
    EDITSTREAM stream{reinterpret_cast<DWORD_PTR>(&text), 0, Supply};
    SendMessage(EM_STREAMIN, SF_TEXT, &stream);
}

std::string CRichEdit::StreamOutToBuffer() const
{
    return StreamOut<char>(*this, SF_TEXT);
}

std::wstring CRichEdit::StreamOutUnicode() const
{
    return StreamOut<wchar_t>(*this, SF_TEXT | SF_UNICODE);
}

void CRichEdit::AppendRtf(const std::string& rtf) const
{
    // ST_SELECTION replaces what is selected, so the selection is first moved to the end;
    // otherwise the new text would overwrite it.
    SendMessage(EM_SETSEL, kEnd, kEnd);
    SETTEXTEX where{ST_SELECTION, CP_ACP};
    SendMessage(EM_SETTEXTEX, &where, rtf.c_str());
}

TextRange CRichEdit::GetSel() const
{
    CHARRANGE range{};
    SendMessage(EM_EXGETSEL, 0, &range);
    return {range.cpMin, range.cpMax};
}

void CRichEdit::SetSel(TextRange range) const
{
    const CHARRANGE characters{range.start, range.end};
    SendMessage(EM_EXSETSEL, 0, &characters);
}

bool CRichEdit::HasSelection() const
{
    const TextRange selection = GetSel();
    return selection.end > selection.start;
}

CString CRichEdit::GetSelText() const
{
    CString text;
    if (const TextRange selection = GetSel(); selection.end > selection.start) {
        // The message is not told the size of the buffer, and a position may stand for two bytes.
        SendMessage(EM_GETSELTEXT, 0, text.GetBuffer(2 * (selection.end - selection.start)));
        text.ReleaseBuffer();
    }
    return text;
}

std::optional<TextRange> CRichEdit::Find(const char* text, TextRange range, DWORD flags) const
{
    // An empty or reversed range is answered here without asking the control, and SelectNext in
    // the search relies on that. It also means that kEnd, being -1, cannot serve as the end of
    // this range.
    FINDTEXTEX request{{range.start, range.end}, text, {}};
    if (range.start >= range.end || SendMessage(EM_FINDTEXTEX, flags | FR_DOWN, &request) < 0)
        return std::nullopt;
    return TextRange{request.chrgText.cpMin, request.chrgText.cpMax};
}

CPoint CRichEdit::PosFromChar(int position) const
{
    POINTL point{};
    // A rich edit control takes the address of the point first and the position second, unlike a
    // plain edit control, which returns the point.
    SendMessage(EM_POSFROMCHAR, &point, position);
    return CPoint(point.x, point.y);
}

bool CRichEdit::CanPaste() const
{
    return CountClipboardFormats() > 0 && (IsClipboardFormatAvailable(CF_TEXT) || SendMessage(EM_CANPASTE));
}

CHARFORMAT CRichEdit::GetDefaultFormat() const
{
    CHARFORMAT format{.cbSize = sizeof format};
    SendMessage(EM_GETCHARFORMAT, SCF_DEFAULT, &format);
    return format;
}

void CRichEdit::SetDefaultFormat(const CHARFORMAT& format) const
{
    // Read before the format is set, since the message may raise the flag.
    const bool modified = GetModify();
    SendMessage(EM_SETCHARFORMAT, SCF_DEFAULT, &format);
    SetModify(modified);
}

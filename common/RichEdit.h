#pragma once

#include "framework/Controls.h"

#include <optional>
#include <richedit.h>
#include <string>

/// The operations of a rich edit control, version 1.0, in which a position counts each byte of a line break. It does
/// not own the window.
class CRichEdit : public WindowRef {
public:
    static constexpr char kClassName[] = "RICHEDIT";
    /// The most characters that a text may have.
    static constexpr int kTextLimit = 0xFFFFFF;
    /// As the end of a range: the end of the text.
    static constexpr int kEnd = -1;

    explicit CRichEdit(HWND window) : WindowRef(window) {}

    int GetTextLength() const { return static_cast<int>(SendMessage(WM_GETTEXTLENGTH)); }
    /// Replaces the whole text. The control may change or drop some of it without saying so.
    void StreamIn(std::string_view text) const;
    /// The whole text. Throws if the control fails.
    std::string StreamOutToBuffer() const;
    /// The whole text as the control holds it, also the characters that the code page lacks. Throws if the control
    /// fails.
    std::wstring StreamOutUnicode() const;
    /// Puts a rich text at the end of the text.
    void AppendRtf(const std::string& rtf) const;

    TextRange GetSel() const;
    void SetSel(TextRange range) const;
    bool HasSelection() const;
    CString GetSelText() const;
    void ReplaceSel(const char* text, bool canUndo = true) const { SendMessage(EM_REPLACESEL, canUndo, text); }
    void HideSelection(bool hide) const { SendMessage(EM_HIDESELECTION, hide); }
    /// The first occurrence within a range; `flags` are FR_MATCHCASE and FR_WHOLEWORD.
    std::optional<TextRange> Find(const char* text, TextRange range, DWORD flags) const;
    /// In client coordinates.
    CPoint PosFromChar(int position) const;

    bool GetModify() const { return SendMessage(EM_GETMODIFY); }
    void SetModify(bool modified) const { SendMessage(EM_SETMODIFY, modified); }
    bool IsReadOnly() const { return GetStyle() & ES_READONLY; }
    void SetReadOnly(bool readOnly) const { SendMessage(EM_SETREADONLY, readOnly); }
    bool CanUndo() const { return SendMessage(EM_CANUNDO); }
    bool CanPaste() const;

    CHARFORMAT GetDefaultFormat() const;
    /// Does not count as a modification: the file holds no formats.
    void SetDefaultFormat(const CHARFORMAT& format) const;
};

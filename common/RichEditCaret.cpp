#include "common/RichEditCaret.h"

#include <array>

namespace {

constexpr int kLongestLineBreak = 3;
constexpr int kKeyCount = 256;

/// Zero behind the end of the text.
char CharAt(CRichEdit edit, int position)
{
    char text[sizeof "\r\r\n"] = "";
    TEXTRANGE range{{position, position + 1}, text};
    if (position < edit.GetTextLength())
        edit.SendMessage(EM_GETTEXTRANGE, 0, &range);
    return text[0];
}

bool IsInsideLineBreak(CRichEdit edit, int position)
{
    if (position == 0 || CharAt(edit, position - 1) != '\r')
        return false;
    // The control takes CR CR LF for one line break too.
    const char next = CharAt(edit, position);
    return next == '\n' || (next == '\r' && CharAt(edit, position + 1) == '\n');
}

/// Answers where the caret is then, or nothing if it has not moved.
std::optional<int> StepOneCharacter(CRichEdit edit, const std::function<void()>& press)
{
    const TextRange before = edit.GetSel();
    TextRange after;
    int presses = 0;
    do {
        press();
        after = edit.GetSel();
    } while (++presses < kLongestLineBreak &&
             (IsInsideLineBreak(edit, after.start) || IsInsideLineBreak(edit, after.end)));

    if (after.end != before.end)
        return after.end;
    return after.start != before.start ? std::optional(after.start) : std::nullopt;
}

enum class CharKind { LineEnd, Blank, Word, Punctuation };

CharKind KindAt(CRichEdit edit, int position)
{
    const char character = position < 0 ? '\0' : CharAt(edit, position);
    if (character == '\r' || character == '\n' || character == '\0')
        return CharKind::LineEnd;
    if (character == ' ' || character == '\t')
        return CharKind::Blank;
    return IsCharAlphaNumeric(character) || character == '_' ? CharKind::Word : CharKind::Punctuation;
}

/// At the start of a word, and at either end of a line.
bool IsWordStop(CRichEdit edit, int position)
{
    const CharKind previous = KindAt(edit, position - 1);
    const CharKind next = KindAt(edit, position);
    return previous == CharKind::LineEnd || next == CharKind::LineEnd || (next != previous && next != CharKind::Blank);
}

void StepOneWord(CRichEdit edit, const std::function<void()>& press)
{
    std::array<BYTE, kKeyCount> keys{};
    GetKeyboardState(keys.data());
    const BYTE control = std::exchange(keys[VK_CONTROL], 0);
    SetKeyboardState(keys.data());

    std::optional<int> caret;
    do
        caret = StepOneCharacter(edit, press);
    while (caret && !IsWordStop(edit, *caret));

    keys[VK_CONTROL] = control;
    SetKeyboardState(keys.data());
}

void KeepCaretInText(CRichEdit edit)
{
    if (const int end = edit.GetTextLength(); edit.GetSel().start > end)
        edit.SetSel({end, end});
}

} // namespace

void PressKeyWithCare(CRichEdit edit, WPARAM key, const std::function<void()>& press)
{
    if (key == VK_RIGHT && GetKeyState(VK_CONTROL) < 0)
        StepOneWord(edit, press);
    else if (key == VK_RIGHT || key == VK_LEFT)
        StepOneCharacter(edit, press);
    else
        press();
    KeepCaretInText(edit);
}

void SettleCaretAfterClick(CRichEdit edit, int y)
{
    KeepCaretInText(edit);
    // A click right behind a line's last character puts the caret behind the line break.
    int caret = edit.GetSel().start;
    if (edit.HasSelection() || caret == 0 || KindAt(edit, caret - 1) != CharKind::LineEnd ||
        edit.PosFromChar(caret).y <= y)
        return;
    do
        --caret;
    while (IsInsideLineBreak(edit, caret));
    edit.SetSel({caret, caret});
}

void DoubleClickWithCare(CRichEdit edit, const std::function<void()>& click)
{
    // The first click has placed the caret.
    const int caret = edit.GetSel().start;
    click();
    // Or a drag would go on from where the control believes the word to end.
    edit.SendMessage(WM_LBUTTONUP);

    TextRange word{caret, caret};
    if (KindAt(edit, caret) != CharKind::LineEnd)
        ++word.end;
    else if (KindAt(edit, caret - 1) != CharKind::LineEnd)
        --word.start;
    while (!IsWordStop(edit, word.start))
        --word.start;
    while (!IsWordStop(edit, word.end))
        ++word.end;
    edit.SetSel(word);
}

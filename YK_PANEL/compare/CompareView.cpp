#include "compare/CompareView.h"

#include <algorithm>

namespace {

constexpr COLORREF kChangedColor = RGB(0, 0, 255);
constexpr TextRange kWholeText{0, CRichEdit::kEnd};

} // namespace

const MessageMap& CCompareView::GetMessageMap() const
{
    static const MessageMap map =
        MessageMapFor<CCompareView>(CRichEditViewOf::GetMessageMap()).On(WM_GETDLGCODE, &CCompareView::OnGetDlgCode);
    return map;
}

bool CCompareView::PreCreateWindow(CREATESTRUCT& creation)
{
    creation.style |= WS_TABSTOP;
    return CRichEditViewOf::PreCreateWindow(creation);
}

/// Tab and Esc are the dialog's. The control must not see this message: it would take its parent, the splitter, for the
/// dialog, and close that on Esc.
LRESULT CCompareView::OnGetDlgCode(WPARAM key, LPARAM)
{
    return DLGC_WANTCHARS | DLGC_WANTARROWS | (key == VK_RETURN ? DLGC_WANTMESSAGE : 0);
}

bool CCompareView::PreTranslateMessage(MSG& message)
{
    // As Tab moves the focus, Ctrl+Tab types a tab.
    if (message.message != WM_KEYDOWN || message.wParam != VK_TAB || !IsKeyHeld(VK_CONTROL))
        return false;
    if (!Edit().IsReadOnly())
        Edit().ReplaceSel("\t");
    return true;
}

void CCompareView::ShowChanges(const CLineDiff::Lines& lines) const
{
    const CRichEdit edit = Edit();
    const bool modified = edit.GetModify();
    const TextRange selection = edit.GetSel();
    const LRESULT topLine = SendMessage(EM_GETFIRSTVISIBLELINE);
    POINT scrolled{};
    SendMessage(EM_GETSCROLLPOS, 0, &scrolled);
    SetRedraw(false);
    edit.HideSelection(true);

    SetColor(kWholeText, std::nullopt);
    auto first = lines.begin();
    while ((first = std::ranges::find(first, lines.end(), true, &CDiffLine::changed)) != lines.end()) {
        const auto end = std::ranges::find(first, lines.end(), false, &CDiffLine::changed);
        const CDiffLine& last = *std::prev(end);
        SetColor({first->offset, last.offset + last.length}, kChangedColor);
        first = end;
    }

    edit.SetSel(selection);
    edit.HideSelection(false);
    SetRedraw(true);
    // Selecting has scrolled. The position is exact only up to 16 bits, so the top line is set as well.
    SendMessage(EM_SETSCROLLPOS, 0, &scrolled);
    SendMessage(EM_LINESCROLL, 0, topLine - SendMessage(EM_GETFIRSTVISIBLELINE));
    RedrawWindow(RDW_INVALIDATE | RDW_FRAME | RDW_UPDATENOW);
    edit.SetModify(modified);
    // The control keeps each colouring as a step to undo, which would take the colours away run by run and push the
    // user's own steps out of its short history. Colours are not an edit: nothing is left to undo.
    SendMessage(EM_EMPTYUNDOBUFFER);
}

void CCompareView::SetColor(TextRange range, std::optional<COLORREF> color) const
{
    CHARFORMAT format{.cbSize = sizeof format, .dwMask = CFM_COLOR};
    format.dwEffects = color ? 0 : CFE_AUTOCOLOR;
    format.crTextColor = color.value_or(0);
    Edit().SetSel(range);
    SendMessage(EM_SETCHARFORMAT, SCF_SELECTION, &format);
}

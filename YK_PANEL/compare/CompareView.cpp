#include "compare/CompareView.h"

#include "compare/ColoredRtf.h"
#include "resources/CompareIds.h"

namespace {

/// The control's own number of steps to undo.
constexpr int kUndoSteps = 100;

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

void CCompareView::ShowChanges(const CLineDiff::Lines& lines)
{
    const CRichEdit present = Edit();
    const std::wstring text = present.StreamOutUnicode();
    const std::vector<std::string> pieces = WriteColoredRtf(text, lines);
    const CHARFORMAT font = present.GetDefaultFormat();
    const bool modified = present.GetModify();
    const TextRange selection = present.GetSel();
    const LRESULT topLine = SendMessage(EM_GETFIRSTVISIBLELINE);
    POINT scrolled{};
    SendMessage(EM_GETSCROLLPOS, 0, &scrolled);

    // Colouring the present text would take a search from the start of the text for each run, and a layout of the
    // whole text to take the old colours away.
    const auto fill = [&](CRichEdit edit) {
        // Drawing, keeping steps to undo and telling of each change would each slow the filling down many times.
        edit.SetRedraw(false);
        edit.SendMessage(EM_SETEVENTMASK, 0, 0);
        edit.SendMessage(EM_SETUNDOLIMIT, 0);
        edit.SendMessage(EM_EXLIMITTEXT, 0, CRichEdit::kTextLimit);
        edit.SetDefaultFormat(font);
        for (const std::string& piece : pieces)
            edit.AppendRtf(piece);
        return edit.StreamOutUnicode() == text;
    };
    if (!ReplaceControl(GetStyle(), fill))
        throw CException(LoadText(IDS_COMPARE_NOT_COLORED));

    const CRichEdit edit = Edit();
    edit.SendMessage(EM_SETUNDOLIMIT, kUndoSteps);
    edit.SetSel(selection);
    SetRedraw(true);
    // Selecting has scrolled. The position is exact only up to 16 bits, so the top line is set as well.
    SendMessage(EM_SETSCROLLPOS, 0, &scrolled);
    SendMessage(EM_LINESCROLL, 0, topLine - SendMessage(EM_GETFIRSTVISIBLELINE));
    RedrawWindow(RDW_INVALIDATE | RDW_FRAME | RDW_UPDATENOW);
    edit.SetModify(modified);
}

/*
 * Runs Find and Replace on a control, driven by the dialog's buttons or by a repeat command.
 * OnDialogButton copies the dialog's fields into `shared`, from which the searches take them, so a
 * repeat works without a dialog and in other controls. A sequence starts in BeginSequenceIfDue,
 * advances and wraps in SelectNext, and ends in TextNotFound, after which the next search starts a
 * new one.
 */
#include "common/RichEditSearch.h"

#include "framework/MessageMap.h"
#include "framework/WinApp.h"
#include "resources/TextIds.h"

#include <algorithm>

namespace {

struct CFindReplaceState {
    CString findText;
    CString replaceText;
    /// FR_MATCHCASE and FR_WHOLEWORD.
    DWORD options = 0;
    /// The search whose dialog was opened last.
    CRichEditSearch* dialogOwner = nullptr;
};

CFindReplaceState shared;

} // namespace

const MessageMap& CRichEditSearch::CListener::GetMessageMap() const
{
    static const MessageMap map =
        MessageMapFor<CListener>(CWnd::GetMessageMap())
            .On(CFindReplaceDialog::NotifyMessage(), [](CListener& listener) { listener.m_search.OnDialogButton(); });
    return map;
}

void CRichEditSearch::OpenDialog(CFindReplaceDialog::Kind kind)
{
    if (m_dialog.IsWindow() && m_dialog.GetKind() == kind) {
        SetActiveWindow(m_dialog);
        m_dialog.ShowWindow(SW_SHOW);
        return;
    }
    // This may be another search's dialog or this one's own of the other kind.
    if (shared.dialogOwner)
        shared.dialogOwner->CloseDialog();

    const CString selected = Edit().GetSelText();
    const bool isOneLine = !selected.IsEmpty() && selected.FindOneOf("\n\r") == CString::kNotFound;
    if (!m_listener.IsWindow() && !m_listener.Create(nullptr, "", 0, {}, m_window.GetParent(), 0))
        return;
    if (m_dialog.Create(kind, isOneLine ? selected : shared.findText, shared.replaceText,
                        shared.options | FR_DOWN | FR_HIDEUPDOWN, m_listener))
        shared.dialogOwner = this;
}

void CRichEditSearch::CloseDialog()
{
    m_dialog.DestroyWindow();
    if (shared.dialogOwner == this)
        shared.dialogOwner = nullptr;
}

void CRichEditSearch::OnDialogButton()
{
    if (m_dialog.IsTerminating())
        return;
    shared.findText = m_dialog.GetFindString();
    shared.options = (m_dialog.MatchCase() ? FR_MATCHCASE : 0) | (m_dialog.MatchWholeWord() ? FR_WHOLEWORD : 0);
    if (m_dialog.FindNext())
        return FindNext();

    // The text may have become read-only since the dialog was opened.
    if (Edit().IsReadOnly() || shared.findText.IsEmpty())
        return;
    shared.replaceText = m_dialog.GetReplaceString();
    m_dialog.SetDlgItemText(IDCANCEL, LoadText(IDS_TEXT_CLOSE_BUTTON));
    if (m_dialog.ReplaceCurrent())
        ReplaceSelection();
    else if (m_dialog.ReplaceAll())
        ReplaceAll();
}

bool CRichEditSearch::CanRepeat() const
{
    return Edit().GetTextLength() > 0 && !shared.findText.IsEmpty();
}

void CRichEditSearch::FindNext()
{
    const CWaitCursor wait;
    BeginSequenceIfDue();
    if (SelectNext())
        MoveDialogOutOfTheWay();
    else
        TextNotFound();
}

void CRichEditSearch::ReplaceSelection()
{
    BeginSequenceIfDue();
    // When something else is selected, the button only moves on to the next match. OnDialogButton
    // has already turned away an empty find text, which would equal an empty selection.
    if (IsFindTextSelected())
        Edit().ReplaceSel(shared.replaceText);
    FindNext();
}

void CRichEditSearch::ReplaceAll()
{
    const CWaitCursor wait;
    BeginSequenceIfDue();
    // After wrapping, the search must stop short of the first replacement, which may contain the text itself.
    m_start = std::min(m_start, Edit().GetSel().start);

    Edit().HideSelection(true);
    for (bool found = IsFindTextSelected() || SelectNext(); found; found = SelectNext())
        Edit().ReplaceSel(shared.replaceText);
    Edit().HideSelection(false);
    TextNotFound();
}

bool CRichEditSearch::IsFindTextSelected() const
{
    const CString selected = Edit().GetSelText();
    return shared.options & FR_MATCHCASE ? selected == shared.findText : EqualsNoCase(selected, shared.findText);
}

void CRichEditSearch::BeginSequenceIfDue()
{
    // Within a sequence the start stays put, although each match moves the selection.
    if (std::exchange(m_restartPending, false))
        m_start = Edit().GetSel().start;
}

bool CRichEditSearch::SelectNext()
{
    const TextRange selection = Edit().GetSel();
    const int length = Edit().GetTextLength();
    // One past the start of the present match, so that it is not found again but an overlapping
    // one is: in "aaa", "aa" is found at 0 and then at 1.
    const int from = selection.start + (selection.end > selection.start ? 1 : 0);
    if (SelectWithin({from, length + std::min(m_start, 0)}))
        return true;
    // Zero means that the whole text has been covered from its beginning, a negative value that
    // the search has already wrapped.
    if (m_start <= 0)
        return false;

    const int began = std::min(m_start, length);
    // In a text of 100 characters, a sequence begun at 30 gets -70 here and searches 0 to 30. If
    // replacements then add 5 characters, SelectNext stops at 105 - 70 = 35, which is the same
    // place in the text.
    m_start = began - length;
    return SelectWithin({0, began});
}

bool CRichEditSearch::SelectWithin(TextRange range) const
{
    const std::optional<TextRange> found = Edit().Find(shared.findText, range, shared.options);
    if (found)
        Edit().SetSel(*found);
    return found.has_value();
}

void CRichEditSearch::MoveDialogOutOfTheWay() const
{
    constexpr int kGapAbove = 20;
    constexpr int kGapBelow = 40;
    const CPoint found = m_window.ClientToScreen(Edit().PosFromChar(Edit().GetSel().start));
    CRect dialog = m_dialog.GetWindowRect();
    if (!m_dialog.IsWindow() || !dialog.PtInRect(found))
        return;

    // Above the match if the dialog fits there, else below it, else it stays. For a match at
    // height 500, a dialog 200 high gets its lower edge at 480.
    if (dialog.Height() < found.y)
        dialog.OffsetRect(0, found.y - kGapAbove - dialog.bottom);
    else if (found.y + dialog.Height() < GetSystemMetrics(SM_CYSCREEN))
        dialog.OffsetRect(0, found.y + kGapBelow - dialog.top);
    m_dialog.MoveWindow(dialog);
}

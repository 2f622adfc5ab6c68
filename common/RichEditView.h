#pragma once

#include "common/RichEditCaret.h"
#include "common/RichEditFile.h"
#include "common/RichEditSearch.h"
#include "framework/Archive.h"
#include "framework/Exception.h"
#include "framework/FrameWnd.h"
#include "framework/MessageMap.h"
#include "framework/View.h"
#include "framework/WinApp.h"
#include "resources/TextIds.h"

/// A view whose window is a rich edit control with a plain text in it, and which takes the commands of the Edit menu.
/// `View` is CView or a class derived from it.
///
/// The control holds the modified flag: the document's `IsModified` and `SetModifiedFlag` should go to `Edit()`.
template <class View>
class CRichEditViewOf : public View {
public:
    CRichEdit Edit() const { return CRichEdit(*this); }

    /// Loads or saves the text; the archive must be one on a file.
    void Serialize(CArchive& archive) override
    {
        if (archive.IsStoring())
            return m_file.Save(Edit(), *archive.GetFile());
        m_file.Load(Edit(), *archive.GetFile());
        SetReadOnly(false);
        Edit().SetModify(false);
        this->Invalidate();
    }

    /// Leaves the view empty, writable and unmodified, with nothing to undo. A new control takes the place of the
    /// present one, which goes as a whole: Wine's control takes a time that grows with the square of the number of
    /// lines to empty itself, by any means. What the control is told when it is made, and the focus, carry over.
    virtual void ClearText()
    {
        m_file = {};
        constexpr DWORD kKept = WS_VISIBLE | WS_DISABLED;
        if (!ReplaceControl((CView::kDefaultStyle & ~kKept) | (this->GetStyle() & kKept)))
            throw CResourceException();
    }

    /// False when the control could not take the file to the byte: the text is then read-only and cannot be saved.
    bool IsExact() const { return m_file.IsExact(); }
    void SetReadOnly(bool readOnly) { Edit().SetReadOnly(readOnly || !IsExact()); }

    /// For the document to call when it has opened a file.
    void WarnIfNotExact() const
    {
        if (!IsExact())
            AfxMessageBox(m_file.DescribeFlaw());
    }

protected:
    const MessageMap& GetMessageMap() const override
    {
        using Self = CRichEditViewOf;
        using Kind = CFindReplaceDialog::Kind;
        static const MessageMap map =
            MessageMapFor<Self>(View::GetMessageMap())
                .On(WM_PAINT, [](Self& view) { return view.Default(); })
                .On(WM_CREATE, &Self::OnCreate)
                .On(WM_DESTROY, &Self::OnDestroy)
                .On(WM_KEYDOWN, &Self::OnKeyDown)
                .template On<WM_LBUTTONUP>(&Self::OnLButtonUp)
                .On(WM_LBUTTONDBLCLK, [](Self& view) { DoubleClickWithCare(view.Edit(), [&] { view.Default(); }); })
                // Wine's control does not count Cut, Delete, Undo and Redo as modifications by itself.
                .ReflectedControl(EN_CHANGE, [](Self& view) { view.Edit().SetModify(true); })
                .ReflectedControl(EN_ERRSPACE, [](Self&) { AfxMessageBox(IDS_TEXT_OUT_OF_SPACE); })
                .Command(ID_EDIT_UNDO, [](Self& view) { view.SendMessage(EM_UNDO); })
                .Command(ID_EDIT_CUT, [](Self& view) { view.SendMessage(WM_CUT); })
                .Command(ID_EDIT_COPY, [](Self& view) { view.SendMessage(WM_COPY); })
                .Command(ID_EDIT_PASTE, [](Self& view) { view.SendMessage(WM_PASTE); })
                .Command(ID_EDIT_CLEAR, [](Self& view) { view.SendMessage(WM_CLEAR); })
                .Command(ID_EDIT_SELECT_ALL,
                         [](Self& view) {
                             view.Edit().SetSel({0, CRichEdit::kEnd});
                         })
                .Command(ID_EDIT_FIND, [](Self& view) { view.m_search.OpenDialog(Kind::Find); })
                .Command(ID_EDIT_REPLACE, [](Self& view) { view.m_search.OpenDialog(Kind::Replace); })
                .Command(ID_EDIT_REPEAT, [](Self& view) { view.m_search.FindNext(); })
                .UpdateRange(ID_EDIT_CLEAR, ID_EDIT_UNDO, &Self::OnUpdateEditCommand);
        return map;
    }

    bool PreCreateWindow(CREATESTRUCT& creation) override
    {
        constexpr int kInitialSize = 100;
        creation.lpszClass = CRichEdit::kClassName;
        creation.style |= WS_CLIPSIBLINGS | WS_HSCROLL | WS_VSCROLL | ES_SAVESEL | ES_NOHIDESEL | ES_MULTILINE |
                          ES_AUTOHSCROLL | ES_AUTOVSCROLL | ES_WANTRETURN;
        creation.cx = creation.cy = kInitialSize;
        return View::PreCreateWindow(creation);
    }

    /// Puts a new control of `style` in the place of the present one, which goes as a whole, and tells it what a
    /// control is told when it is made; the focus carries over. `fill`, if given, works on the new control first, and
    /// the present one stays when it answers false.
    bool ReplaceControl(DWORD style, const std::function<bool(CRichEdit edit)>& fill = {})
    {
        CFrameWnd* frame = this->GetParentFrame();
        const bool active = frame && frame->GetActiveView() == this;
        const auto prepare = [&fill](HWND window) { return !fill || fill(CRichEdit(window)); };
        if (!this->ReplaceWindow({.style = static_cast<LONG>(style), .lpszName = ""}, prepare))
            return false;
        if (active)
            frame->SetActiveView(this, false);
        return true;
    }

    /// What the control is told when it is made, before it holds any text.
    virtual void SetUpControl()
    {
        this->SendMessage(EM_EXLIMITTEXT, 0, CRichEdit::kTextLimit);
        this->SendMessage(EM_SETEVENTMASK, 0, ENM_CHANGE);
    }
    void OnSubclassed() override { SetUpControl(); }

    void CloseFindDialog() { m_search.CloseDialog(); }

private:
    LRESULT OnCreate()
    {
        const LRESULT result = this->Default();
        SetUpControl();
        return result;
    }

    void OnDestroy()
    {
        CloseFindDialog();
        this->Default();
    }

    void OnKeyDown()
    {
        PressKeyWithCare(Edit(), this->GetCurrentMessage().wParam, [this] { this->Default(); });
    }

    void OnLButtonUp(UINT, CPoint point)
    {
        this->Default();
        SettleCaretAfterClick(Edit(), point.y);
    }

    void OnUpdateEditCommand(CCmdUI& ui)
    {
        const CRichEdit edit = Edit();
        const bool writable = !edit.IsReadOnly();
        switch (ui.Id()) {
        case ID_EDIT_UNDO:
            return ui.Enable(writable && edit.CanUndo());
        case ID_EDIT_CUT:
        case ID_EDIT_CLEAR:
            return ui.Enable(writable && edit.HasSelection());
        case ID_EDIT_COPY:
            return ui.Enable(edit.HasSelection());
        case ID_EDIT_PASTE:
            return ui.Enable(writable && edit.CanPaste());
        case ID_EDIT_FIND:
        case ID_EDIT_SELECT_ALL:
            return ui.Enable(edit.GetTextLength() > 0);
        case ID_EDIT_REPLACE:
            return ui.Enable(writable && edit.GetTextLength() > 0);
        case ID_EDIT_REPEAT:
            return ui.Enable(m_search.CanRepeat());
        }
    }

    CRichEditFile m_file;
    CRichEditSearch m_search{*this};
};

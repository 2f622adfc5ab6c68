#pragma once

#include "common/RichEdit.h"
#include "framework/CommonDialogs.h"

/// Find and Replace in one rich edit control. The texts and options are shared by all searches of the library, and
/// only one of them has its dialog open at a time.
///
/// A sequence of searches runs from the selection to the end of the text and then from its beginning up to where the
/// sequence began. The first sequence in a control does not wrap, and a search in vain is silent.
class CRichEditSearch {
public:
    /// `window` is the control, which may be replaced by another window while the dialog is open.
    explicit CRichEditSearch(const WindowRef& window) : m_window(window), m_listener(*this) {}
    ~CRichEditSearch() { CloseDialog(); }

    void OpenDialog(CFindReplaceDialog::Kind kind);
    void CloseDialog();

    bool CanRepeat() const;
    /// Looks for the last text again.
    void FindNext();

private:
    /// Hears the dialog's buttons in the place of the control, which the dialog would go on telling after its window
    /// had been replaced. A hidden child of the control's parent, so that the dialog belongs to the same window.
    class CListener : public CWnd {
    public:
        explicit CListener(CRichEditSearch& search) : m_search(search) {}

    protected:
        const MessageMap& GetMessageMap() const override;

    private:
        CRichEditSearch& m_search;
    };

    CRichEdit Edit() const { return CRichEdit(m_window); }
    void OnDialogButton();

    void ReplaceSelection();
    void ReplaceAll();
    bool IsFindTextSelected() const;
    void BeginSequenceIfDue();
    bool SelectNext();
    bool SelectWithin(TextRange range) const;
    void TextNotFound() { m_restartPending = true; }
    void MoveDialogOutOfTheWay() const;

    const WindowRef& m_window;
    CFindReplaceDialog m_dialog;
    CListener m_listener;
    bool m_restartPending = false;
    /// Where the sequence began. Once it has wrapped this is counted from the end of the text, and so negative, which
    /// keeps it true while the text before it grows or shrinks.
    int m_start = 0;
};

/*
 * Runs the editor pane's document, whose contents lie in its first view rather than in the
 * document itself. Opening a file first decides between text and hex, exchanges the view if need
 * be and only then lets the base class load; Serialize passes the archive on to the view. The
 * modified flag follows the same split: the edit control keeps it for text, the base class for
 * hex. Saving in hex ends with a notice to the view, whatever the outcome.
 */
#include "EditorDoc.h"

#include "frame/YKFrameWnd.h"
#include "framework/File.h"
#include "framework/MessageMap.h"
#include "hex/HexView.h"
#include "obj/PathNode.h"
#include "obj/UnknownObject.h"
#include "print/PageSetup.h"
#include "resources/EditorIds.h"
#include "text/RichEditView.h"
#include "util/NumberText.h"

CEditorDoc::CEditorDoc()
{
    UpdatePaperSize();
}

const MessageMap& CEditorDoc::GetMessageMap() const
{
    static const MessageMap map = MessageMapFor<CEditorDoc>(CYKDocument::GetMessageMap())
                                      .Command(ID_FILE_NEW, &CEditorDoc::OnFileNew)
                                      .Command(ID_FILE_OPEN, &CEditorDoc::OnFileOpen)
                                      .Command(ID_EDITOR_PAGE_SETUP, [](CEditorDoc&) { RunPageSetup(); })
                                      .UpdateRange(ID_FILE_SAVE, ID_FILE_SAVE_AS, &CEditorDoc::OnUpdateFileSave);
    return map;
}

CRichEditView* CEditorDoc::TextView() const
{
    return dynamic_cast<CRichEditView*>(GetFirstView());
}

CHexView* CEditorDoc::HexView() const
{
    return dynamic_cast<CHexView*>(GetFirstView());
}

void CEditorDoc::SwitchView(ViewKind kind)
{
    // Both sides are equal when the right view is already there: asking for text with no hex view
    // compares false with false.
    if ((kind == ViewKind::Hex) == (HexView() != nullptr))
        return;
    CView& old = *GetFirstView();
    CFrameWnd& frame = *old.GetParentFrame();
    const CRuntimeClass* viewClass = kind == ViewKind::Hex ? RUNTIME_CLASS(CHexView) : RUNTIME_CLASS(CRichEditView);
    // The new view comes first: a document closes with its last one.
    CView* view = CView::CreateView({viewClass, this}, frame);
    if (!view)
        throw CResourceException();
    frame.SetActiveView(view, false);
    // The focus is handed over while the old window still exists; after DestroyWindow, `old` must
    // not be used again.
    if (old.HasFocus())
        view->SetFocus();
    old.DestroyWindow();
    frame.RecalcLayout();
    view->SendMessage(WM_INITIALUPDATE);
}

// Opening

bool CEditorDoc::OnNewDocument()
{
    const CUnknownObject* object = GetActiveObject();
    return object && object->IsFile() && !object->GetPathNode()->IsClient() && OpenPanelFile();
}

bool CEditorDoc::OpenPanelFile()
{
    const CUnknownObject* object = GetActiveObject();
    const CString path = object ? object->GetFullName() : CString();
    return !path.IsEmpty() && OnOpenDocument(path);
}

bool CEditorDoc::OnOpenDocument(const CString& path)
{
    // Open until it is loaded, so that nobody can lock it once the present contents have been given up for it.
    std::optional<CFile> file;
    try {
        file.emplace(path, CFile::Mode::Read, CFile::Share::ReadWrite);
        const bool binary = CRichEditFile::IsBinaryFile(*file);
        // The limit is checked before SwitchView, so a file that is too large leaves the present
        // view and its contents as they are.
        if (binary && file->GetLength() > CHexView::GetLengthLimit())
            throw CException(FormatText(IDS_HEX_TOO_LARGE, path, CNumericString(CHexView::GetLengthLimit())));
        SwitchView(binary ? ViewKind::Hex : ViewKind::Text);
    } catch (const CException&) {
        AfxReportCurrentException();
        return false;
    }

    if (!CYKDocument::OnOpenDocument(path))
        return false;
    ShowNewContents();
    if (const CRichEditView* view = TextView())
        view->WarnIfNotExact();
    return true;
}

void CEditorDoc::ShowNewContents()
{
    if (CYKFrameWnd* frame = GetActiveFrame())
        frame->OnActiveView();
    UpdateAllViews();
}

void CEditorDoc::OnFileNew()
{
    if (!SaveModified())
        return;
    SwitchView(ViewKind::Text);
    // Has to be the base version: the override in this class opens the active object's file.
    CYKDocument::OnNewDocument();
    SetTitle(LoadText(IDS_TEXT_UNTITLED));
    ShowNewContents();
    GetFirstView()->SetFocus();
}

void CEditorDoc::OnFileOpen()
{
    CString path;
    // SaveModified comes last, so that cancelling the file prompt asks nothing about the present
    // contents.
    if (AfxGetApp()->DoPromptFileName(path, AFX_IDS_OPENFILE, OFN_FILEMUSTEXIST, true) && SaveModified())
        OnOpenDocument(path);
}

// Saving

void CEditorDoc::OnUpdateFileSave(CCmdUI& ui)
{
    ui.Enable(!TextView() || TextView()->IsExact());
}

bool CEditorDoc::OnSaveDocument(const CString& path)
{
    const bool saved = CYKDocument::OnSaveDocument(path);
    // Needed after a failure too: writing may have closed the file that the hex data rests on, and
    // this opens one again.
    if (CHexView* view = HexView())
        view->OnSaveEnded(saved, path);
    return saved;
}

// What lies in the view

void CEditorDoc::Serialize(CArchive& archive)
{
    GetFirstView()->Serialize(archive);
}

void CEditorDoc::DeleteContents()
{
    if (CRichEditView* text = TextView())
        text->ClearText();
    else if (CHexView* hex = HexView())
        hex->ResetData();
}

bool CEditorDoc::IsModified() const
{
    // The edit control sets its own flag as the user types, so the base flag is not asked for
    // text. Without a view the answer is false.
    if (const CRichEditView* text = TextView())
        return text->Edit().GetModify();
    return HexView() && CYKDocument::IsModified();
}

void CEditorDoc::SetModifiedFlag(bool modified)
{
    // Both flags are set, since IsModified reads the edit control's for text and the base one for
    // hex.
    CYKDocument::SetModifiedFlag(modified);
    if (const CRichEditView* text = TextView())
        text->Edit().SetModify(modified);
}

void CEditorDoc::SetReadOnly(bool readOnly)
{
    if (CRichEditView* text = TextView())
        text->SetReadOnly(readOnly);
}

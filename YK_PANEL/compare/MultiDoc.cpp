/*
 * Handles New, Open and Save for the text of one compare pane, while the text itself and its
 * modified flag stay in the view. A file is checked before the base class loads it, and the
 * listener hears of the path after New, Open and a save under another name.
 */
#include "compare/MultiDoc.h"

#include "framework/Exception.h"
#include "framework/File.h"
#include "resources/Commands.h"
#include "resources/CompareIds.h"

namespace {

bool IsReadableText(const CString& path)
{
    try {
        // Sharing for reading and writing lets a file open that another program still holds open
        // for writing.
        CFile file(path, CFile::Mode::Read, CFile::Share::ReadWrite);
        return file.GetLength() > 0 && !CRichEditFile::IsBinaryFile(file);
    } catch (const CException&) {
        return false;
    }
}

} // namespace

CMultiDoc::CMultiDoc(FileListener listener) : m_listener(std::move(listener))
{
    SetAutoDelete(false);
    SetTitle(LoadText(IDS_TEXT_UNTITLED));
}

const MessageMap& CMultiDoc::GetMessageMap() const
{
    static const MessageMap map = MessageMapFor<CMultiDoc>(CDocument::GetMessageMap())
                                      .Command(ID_FILE_NEW, &CMultiDoc::OnFileNew)
                                      .Command(ID_COMPARE_OPEN, &CMultiDoc::OnFileOpen)
                                      .Command(ID_COMPARE_SAVE, &CMultiDoc::OnFileSave)
                                      .Update(ID_COMPARE_SAVE, &CMultiDoc::OnUpdateSave)
                                      .Update(ID_FILE_SAVE_AS, &CMultiDoc::OnUpdateSaveAs);
    return map;
}

bool CMultiDoc::OnOpenDocument(const CString& path)
{
    // Tested before the base class runs, since a refused file must leave the present text in
    // place.
    if (!IsReadableText(path)) {
        AfxMessageBox(FormatText(IDS_COMPARE_NOT_TEXT, path));
        return false;
    }
    if (!CDocument::OnOpenDocument(path))
        return false;
    UpdateAllViews();
    View().WarnIfNotExact();
    return true;
}

bool CMultiDoc::OnSaveDocument(const CString& path)
{
    const bool saved = CDocument::OnSaveDocument(path);
    // Relies on the document still having its old path here: saving under that same path tells the
    // listener nothing.
    if (saved && path != GetPathName())
        m_listener(path);
    return saved;
}

void CMultiDoc::OnFileNew()
{
    if (!SaveModified())
        return;
    OnNewDocument();
    SetTitle(LoadText(IDS_TEXT_UNTITLED));
    m_listener(GetPathName());
}

void CMultiDoc::OnFileOpen()
{
    CString path;
    if (!AfxGetApp()->DoPromptFileName(path, AFX_IDS_OPENFILE, OFN_FILEMUSTEXIST, true))
        return;
    OpenInstead(path);
    // Called even if the user kept the old text or the file was refused; the listener then gets
    // whatever path the document has.
    m_listener(GetPathName());
}

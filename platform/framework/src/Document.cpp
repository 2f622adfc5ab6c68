#include "framework/Document.h"

#include "../res/DocumentsIds.h"
#include "framework/Archive.h"
#include "framework/DocTemplate.h"
#include "framework/FrameWnd.h"
#include "framework/MessageMap.h"
#include "framework/Path.h"
#include "framework/ReplacementFile.h"
#include "framework/ScopedValue.h"
#include "framework/View.h"
#include "framework/WinApp.h"

#include <algorithm>

namespace {

/// Runs file work under the hourglass; false, with the user told why, when it throws.
template <class Work>
bool Attempt(Work work)
{
    try {
        const CWaitCursor wait;
        work();
        return true;
    } catch (...) {
        AfxReportCurrentException();
        return false;
    }
}

} // namespace

CDocument::~CDocument()
{
    for (CView* view : m_views)
        view->m_document = nullptr;
    LeaveTemplate();
}

const MessageMap& CDocument::GetMessageMap() const
{
    static const MessageMap map = MessageMapFor<CDocument>(CCmdTarget::GetMessageMap())
                                      .Command(ID_FILE_CLOSE, &CDocument::OnFileClose)
                                      .Command(ID_FILE_SAVE, &CDocument::OnFileSave)
                                      .Command(ID_FILE_SAVE_AS, &CDocument::OnFileSaveAs);
    return map;
}

void CDocument::SetTitle(const CString& title)
{
    m_title = title;
    for (const CView* view : m_views) {
        if (CFrameWnd* frame = view->GetParentFrame())
            frame->OnUpdateFrameTitle();
    }
}

void CDocument::SetPathName(const CString& path)
{
    m_pathName = path;
    SetTitle(LastElement(path));
}

CString CDocument::GetDisplayName() const
{
    if (!m_pathName.IsEmpty())
        return m_pathName;
    return m_title.IsEmpty() ? LoadText(IDS_DOCUMENT_UNTITLED) : m_title;
}

void CDocument::AddView(CView& view)
{
    m_views.push_back(&view);
    view.m_document = this;
}

void CDocument::RemoveView(CView& view)
{
    std::erase(m_views, &view);
    view.m_document = nullptr;
    if (m_views.empty() && m_autoDelete && m_closesWithLastView)
        OnCloseDocument();
}

void CDocument::LeaveTemplate()
{
    if (m_template)
        std::erase(m_template->m_documents, this);
}

bool CDocument::HasViewOutside(const CFrameWnd& frame) const
{
    return std::ranges::any_of(m_views, [&](const CView* view) { return view->GetParentFrame() != &frame; });
}

void CDocument::UpdateAllViews(CView* sender, LPARAM hint)
{
    const InUse use(*this);
    // A view's update may create or destroy views.
    for (CView* view : std::vector(m_views)) {
        if (view != sender && std::ranges::find(m_views, view) != m_views.end())
            view->OnUpdate(sender, hint);
    }
}

void CDocument::ForgetFile()
{
    // The path goes first: an empty document that kept it would empty the file at the next save.
    m_pathName.Empty();
    DeleteContents();
    SetModifiedFlag(false);
}

bool CDocument::OnNewDocument()
{
    ForgetFile();
    return true;
}

bool CDocument::OnOpenDocument(const CString& path)
{
    std::optional<CFile> file;
    if (!Attempt([&] { file.emplace(path, CFile::Mode::Read, CFile::Share::ReadWrite); }))
        return false;

    const bool loaded = Attempt([&] {
        ForgetFile();
        CArchive archive(*file, CArchive::Mode::Load);
        Serialize(archive);
    });
    if (!loaded) {
        ForgetFile();
        SetTitle(LoadText(IDS_DOCUMENT_UNTITLED));
        UpdateAllViews();
        return false;
    }
    SetModifiedFlag(false);
    SetPathName(path);
    return true;
}

bool CDocument::OnSaveDocument(const CString& path)
{
    const bool saved = Attempt([&] {
        CReplacementFile file(path);
        CArchive archive(file, CArchive::Mode::Store);
        Serialize(archive);
        archive.Flush();
        file.Commit();
    });
    if (saved)
        SetModifiedFlag(false);
    return saved;
}

void CDocument::OnCloseDocument()
{
    const InUse use(*this);
    {
        const ScopedValue closing(m_closesWithLastView, false);
        while (CView* view = GetFirstView()) {
            CWnd* frame = view->GetParentFrame();
            // A window that is being destroyed already refuses.
            if (!(frame ? frame : view)->DestroyWindow() || GetFirstView() == view)
                RemoveView(*view);
        }
    }
    DeleteContents();
    if (m_autoDelete) {
        // Deletion may have to wait for a running handler; the document must not be found open meanwhile.
        LeaveTemplate();
        DeleteThis();
    }
}

bool CDocument::SaveModified()
{
    if (!IsModified())
        return true;
    const CString question = FormatText(IDS_DOCUMENT_ASK_TO_SAVE, GetDisplayName());
    const int answer = AfxMessageBox(question, MB_YESNOCANCEL);
    return answer == IDYES ? DoFileSave() : answer == IDNO;
}

bool CDocument::CanCloseFrame(CFrameWnd& frame)
{
    return HasViewOutside(frame) || SaveModified();
}

bool CDocument::DoFileSave()
{
    const auto status = CFile::GetStatus(m_pathName);
    const bool readOnly = status && (status->attributes & FILE_ATTRIBUTE_READONLY);
    return m_pathName.IsEmpty() || readOnly ? DoFileSaveAs() : DoSave(m_pathName);
}

bool CDocument::DoFileSaveAs()
{
    CString path = GetDisplayName();
    return AfxGetApp()->DoPromptFileName(path, AFX_IDS_SAVEFILE, 0, false) && DoSave(path);
}

bool CDocument::DoSave(const CString& path)
{
    if (!OnSaveDocument(path))
        return false;
    SetPathName(path);
    return true;
}

void CDocument::OnFileClose()
{
    if (SaveModified())
        OnCloseDocument();
}

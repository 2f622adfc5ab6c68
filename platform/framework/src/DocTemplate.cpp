#include "framework/DocTemplate.h"

#include "../res/DocumentsIds.h"
#include "ResourceLines.h"
#include "framework/Document.h"
#include "framework/FrameWnd.h"
#include "framework/WinApp.h"

#include <algorithm>

CDocTemplate::CDocTemplate(UINT resourceId, const CRuntimeClass* documentClass, const CRuntimeClass* frameClass,
                           const CRuntimeClass* viewClass)
    : m_resourceId(resourceId), m_documentClass(documentClass), m_frameClass(frameClass), m_viewClass(viewClass)
{
}

CDocTemplate::~CDocTemplate()
{
    for (CDocument* document : m_documents)
        document->m_template = nullptr;
}

bool CDocTemplate::IsOpen(const CDocument* document) const
{
    return std::ranges::find(m_documents, document) != m_documents.end();
}

bool CDocTemplate::SaveAllModified()
{
    // Messages are pumped while a question shows, so documents may close meanwhile.
    return std::ranges::all_of(std::vector(m_documents), [this](CDocument* document) {
        if (!IsOpen(document))
            return true;
        const CCmdTarget::InUse use(*document);
        return document->SaveModified();
    });
}

void CDocTemplate::CloseAllDocuments()
{
    for (CDocument* document : std::vector(m_documents)) {
        if (IsOpen(document))
            document->OnCloseDocument();
    }
}

CDocument* CDocTemplate::OpenInNewFrame(const CString& path)
{
    CDocument* document = m_documentClass->CreateAs<CDocument>().release();
    if (!document)
        return nullptr;
    const CCmdTarget::InUse use(*document);
    document->m_template = this;
    m_documents.push_back(document);

    bool opened = false;
    document->m_closesWithLastView = false;
    try {
        opened = BuildAndShow(*document, path);
    } catch (...) {
        AfxReportCurrentException();
    }
    document->m_closesWithLastView = true;

    if (IsOpen(document) && (!opened || document->GetViews().empty()))
        document->OnCloseDocument();
    return IsOpen(document) ? document : nullptr;
}

bool CDocTemplate::BuildAndShow(CDocument& document, const CString& path) const
{
    CFrameWnd* frame = m_frameClass->CreateAs<CFrameWnd>().release();
    if (!frame)
        return false;
    // An override of `LoadFrame` may go on after its base has failed.
    const CCmdTarget::InUse use(*frame);
    const CCreateContext context{m_viewClass, &document};
    if (!frame->LoadFrame(m_resourceId, CFrameWnd::kDefaultStyle, nullptr, &context)) {
        frame->DestroyWindow();
        AfxMessageBox(IDS_DOCUMENT_NO_WINDOW);
        return false;
    }

    CWinApp& app = *AfxGetApp();
    if (!app.GetMainWnd())
        app.SetMainWnd(frame);
    if (!Load(document, path))
        return false;
    frame->InitialUpdateFrame(app.GetMainWnd() == frame ? app.GetShowCommand() : CFrameWnd::kShowAsNeeded);
    return true;
}

bool CDocTemplate::Load(CDocument& document, const CString& path) const
{
    if (!path.IsEmpty())
        return document.OnOpenDocument(path);

    constexpr int kNewTitleLine = 1;
    const CString title = LoadTextLine(m_resourceId, kNewTitleLine);
    document.SetTitle(title.IsEmpty() ? LoadText(IDS_DOCUMENT_UNTITLED) : title);
    return document.OnNewDocument();
}

CDocument* CSingleDocTemplate::OpenDocumentFile(const CString& path)
{
    if (GetDocuments().empty())
        return OpenInNewFrame(path);

    CDocument* document = GetDocuments().front();
    if (!document->SaveModified() || !Load(*document, path))
        return nullptr;
    if (auto* frame = dynamic_cast<CFrameWnd*>(AfxGetMainWnd()))
        frame->InitialUpdateFrame();
    return document;
}

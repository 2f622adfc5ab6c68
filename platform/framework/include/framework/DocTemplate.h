#pragma once

#include "framework/Api.h"
#include "framework/Object.h"
#include "framework/String.h"

#include <vector>

class CDocument;

/// Makes documents of one kind, each with a frame and a view, and keeps the list of those that are open. The resource
/// number names the frame's menu, accelerators and icon, and a string whose first two lines are the frame's title and
/// the title of a new document.
class FRAMEWORK_API CDocTemplate : public CObject {
public:
    CDocTemplate(UINT resourceId, const CRuntimeClass* documentClass, const CRuntimeClass* frameClass,
                 const CRuntimeClass* viewClass);
    CDocTemplate(const CDocTemplate&) = delete;
    CDocTemplate& operator=(const CDocTemplate&) = delete;
    ~CDocTemplate() override;

    /// Opens a file, or with an empty path a new document, and shows it. Null when that fails; nothing is left behind.
    virtual CDocument* OpenDocumentFile(const CString& path = {}) = 0;

    const std::vector<CDocument*>& GetDocuments() const { return m_documents; }
    /// False as soon as one document's `SaveModified` is.
    bool SaveAllModified();
    void CloseAllDocuments();

protected:
    /// Makes a document with its frame and view, in that order, and then loads it.
    CDocument* OpenInNewFrame(const CString& path);
    bool Load(CDocument& document, const CString& path) const;

private:
    friend CDocument;

    bool BuildAndShow(CDocument& document, const CString& path) const;
    bool IsOpen(const CDocument* document) const;

    UINT m_resourceId;
    const CRuntimeClass* m_documentClass;
    const CRuntimeClass* m_frameClass;
    const CRuntimeClass* m_viewClass;
    std::vector<CDocument*> m_documents;
};

/// The template of a program with one document: its frame is the main window, and a second file takes the place of
/// the first.
class FRAMEWORK_API CSingleDocTemplate : public CDocTemplate {
public:
    using CDocTemplate::CDocTemplate;

    CDocument* OpenDocumentFile(const CString& path = {}) override;
};

/// A template that gives every document a child frame of the main window.
class FRAMEWORK_API CMultiDocTemplate : public CDocTemplate {
public:
    using CDocTemplate::CDocTemplate;

    CDocument* OpenDocumentFile(const CString& path = {}) override { return OpenInNewFrame(path); }
};

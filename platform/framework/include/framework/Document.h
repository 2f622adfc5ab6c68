#pragma once

#include "framework/CmdTarget.h"

#include <vector>

class CDocTemplate;
class CFrameWnd;
class CView;

/// Data that views show, with the file that it comes from; `Serialize` reads and writes that file. Unless told
/// otherwise a document owns itself, and closes when its last view goes.
class FRAMEWORK_API CDocument : public CCmdTarget {
public:
    CDocument() = default;
    ~CDocument() override;

    const CString& GetTitle() const { return m_title; }
    void SetTitle(const CString& title);
    const CString& GetPathName() const { return m_pathName; }
    /// Also makes the file's name the title.
    void SetPathName(const CString& path);
    virtual bool IsModified() const { return m_modified; }
    virtual void SetModifiedFlag(bool modified = true) { m_modified = modified; }
    /// Null for a document that no template has made.
    CDocTemplate* GetDocTemplate() const { return m_template; }
    /// False for a document that someone else owns: it outlives its views, and closing does not delete it.
    void SetAutoDelete(bool autoDelete) { m_autoDelete = autoDelete; }

    /// Oldest first.
    const std::vector<CView*>& GetViews() const { return m_views; }
    CView* GetFirstView() const { return m_views.empty() ? nullptr : m_views.front(); }
    bool HasViewOutside(const CFrameWnd& frame) const;
    /// Calls `OnUpdate` of every view but the sender.
    void UpdateAllViews(CView* sender = nullptr, LPARAM hint = 0);

    virtual bool OnNewDocument();
    /// Loads a file and takes its path. A file that cannot be opened leaves the document as it was; one that fails
    /// half way leaves it empty and without a path. Either is reported.
    virtual bool OnOpenDocument(const CString& path);
    /// Writes beside the file and then replaces it: a failure, which is reported, leaves the old file whole.
    virtual bool OnSaveDocument(const CString& path);
    /// Destroys the document's frames and then the document, without asking.
    virtual void OnCloseDocument();
    /// Empties the document. When it closes, its views are gone by now.
    virtual void DeleteContents() {}

    /// Offers to save changes; false when the user cancels or the save fails.
    virtual bool SaveModified();
    /// Asks `SaveModified` if the frame is the last that shows the document.
    virtual bool CanCloseFrame(CFrameWnd& frame);
    /// Saves under the document's path; asks for a name when there is none or the file is read-only.
    virtual bool DoFileSave();
    bool DoFileSaveAs();
    /// Saves under a path, which becomes the document's.
    bool DoSave(const CString& path);

protected:
    const MessageMap& GetMessageMap() const override;

    void OnFileClose();
    void OnFileSave() { DoFileSave(); }
    void OnFileSaveAs() { DoFileSaveAs(); }

private:
    friend CDocTemplate;
    friend CView;

    void AddView(CView& view);
    void RemoveView(CView& view);
    void LeaveTemplate();
    void ForgetFile();
    CString GetDisplayName() const;

    CString m_title;
    CString m_pathName;
    CDocTemplate* m_template = nullptr;
    std::vector<CView*> m_views;
    bool m_modified = false;
    bool m_autoDelete = true;
    /// While a document is being opened or closed, the loss of its last view must not close it.
    bool m_closesWithLastView = true;
};

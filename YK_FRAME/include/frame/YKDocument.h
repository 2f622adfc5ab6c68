#pragma once

#include "frame/Api.h"
#include "framework/Document.h"

class CUnknownObject;
class CYKFrameWnd;

/// The document of every pane. File Close closes its pane through the main window.
class YK_FRAME_API CYKDocument : public CDocument {
public:
    /// The frame that showed the document last; failing that, the active pane's.
    CYKFrameWnd* GetActiveFrame() const;
    void SetActiveFrame(const CYKFrameWnd& frame);

    virtual bool CanHideFrame(CYKFrameWnd&) { return true; }
    /// The active object of the document's frame.
    virtual CUnknownObject* GetActiveObject();
    virtual void ActiveObjectChanged() {}
    /// Opens the active object; false when it does not.
    virtual bool OpenPanelFile() { return false; }
    /// Offers the document an object to show.
    virtual void OnOpenObject(CUnknownObject*) {}
    virtual void SetReadOnly(bool) {}

protected:
    const MessageMap& GetMessageMap() const override;

private:
    void OnClosePane();

    HWND m_activeFrame = nullptr;
};

/*
 * Remembers which pane frame the document speaks for and sends the close command and questions
 * about the active object to that frame. SetActiveFrame stores the frame, and GetActiveFrame looks
 * it up again on each use, so the other methods must expect null.
 */
#include "frame/YKDocument.h"

#include "frame/MainWnd.h"
#include "framework/MessageMap.h"

const MessageMap& CYKDocument::GetMessageMap() const
{
    static const MessageMap map =
        MessageMapFor<CYKDocument>(CDocument::GetMessageMap()).Command(ID_FILE_CLOSE, &CYKDocument::OnClosePane);
    return map;
}

CYKFrameWnd* CYKDocument::GetActiveFrame() const
{
    // When the lookup finds no frame, the main window's active pane stands in.
    if (auto* frame = CWnd::FromHandle<CYKFrameWnd>(m_activeFrame))
        return frame;
    const CYKMainWnd* mainWnd = GetYKMainWnd();
    return mainWnd ? mainWnd->GetActivePane() : nullptr;
}

void CYKDocument::SetActiveFrame(const CYKFrameWnd& frame)
{
    m_activeFrame = frame;
}

CUnknownObject* CYKDocument::GetActiveObject()
{
    CYKFrameWnd* frame = GetActiveFrame();
    return frame ? frame->GetActiveObject() : nullptr;
}

void CYKDocument::OnClosePane()
{
    if (CYKFrameWnd* frame = GetActiveFrame())
        frame->GetMainFrame()->CloseFrame(*frame);
}

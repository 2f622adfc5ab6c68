/*
 * Loads the quick viewer, then registers the editor and quick-view panes with the host, each as a
 * set of document, frame and view classes.
 */
#include "YKEdit.h"

#include "EditFrameWnd.h"
#include "EditorDoc.h"
#include "obj/HostApp.h"
#include "quickview/QuickViewer.h"
#include "quickview/ViewerDoc.h"
#include "quickview/ViewerView.h"
#include "resources/MenuIds.h"
#include "text/RichEditView.h"

void InitYKEdit()
{
    LoadQuickViewer();
    CYKHostApp& app = GetHostApp();
    // The editor starts with the text view; CEditorDoc exchanges it when a binary file is opened.
    app.AddPaneTemplate(IDR_EDITOR, ID_PANEL_EDIT, RUNTIME_CLASS(CEditorDoc), RUNTIME_CLASS(CEditFrameWnd),
                        RUNTIME_CLASS(CRichEditView));
    app.AddPaneTemplate(IDR_QUICK_VIEW, ID_PANEL_VIEW, RUNTIME_CLASS(CViewerDoc), RUNTIME_CLASS(CEditFrameWnd),
                        RUNTIME_CLASS(CViewerView));
}

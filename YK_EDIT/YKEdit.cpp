#include "YKEdit.h"

#include "EditFrameWnd.h"
#include "EditorDoc.h"
#include "obj/HostApp.h"
#include "resources/MenuIds.h"
#include "text/RichEditView.h"

void InitYKEdit()
{
    CYKHostApp& app = GetHostApp();
    app.AddPaneTemplate(IDR_EDITOR, ID_PANEL_EDIT, RUNTIME_CLASS(CEditorDoc), RUNTIME_CLASS(CEditFrameWnd),
                        RUNTIME_CLASS(CRichEditView));
}

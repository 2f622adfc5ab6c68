/*
 * Tells the host application which document and view class belong to each pane kind, with one
 * frame class and one resource shared by them all, and finally calls SetInternational.
 */
#include "InitYKPanel.h"

#include "info/InfoView.h"
#include "listing/PanelDoc.h"
#include "listing/PanelFrame.h"
#include "listing/PanelView.h"
#include "obj/HostApp.h"
#include "resources/MenuIds.h"
#include "tree/TreeView.h"
#include "util/DateText.h"

namespace {

// RUNTIME_CLASS takes the name of a class and not a value, so the classes come in as template
// arguments.
template <class Document, class View>
void AddPaneKind(PaneKind kind)
{
    GetHostApp().AddPaneTemplate(IDR_PANEL, kind, RUNTIME_CLASS(Document), RUNTIME_CLASS(CYkFrame),
                                 RUNTIME_CLASS(View));
}

} // namespace

void InitYKPanel()
{
    AddPaneKind<CYkPanelDoc, CYkPanelView>(ID_PANEL_FILEPANEL);
    AddPaneKind<CYkPanelDoc, CYkPanelView>(ID_PANEL_BRIEFPANEL);
    AddPaneKind<CYkPanelDoc, CYkInfoView>(ID_PANEL_INFO);
    AddPaneKind<CYkPanelDoc, CYkInfoView>(ID_PANEL_DIRINFO);
    AddPaneKind<CYkPanelDoc, CYkPanelView>(ID_PANEL_RESULTS);
    AddPaneKind<CYkPanelDoc, CYkPanelView>(ID_PANEL_SELECTION);
    AddPaneKind<CYKTreeDoc, CYKTreeView>(ID_PANEL_TREE);
    SetInternational();
}

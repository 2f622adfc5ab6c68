#pragma once

#include "resources/Commands.h"

/// The number under which a pane template is registered: one of the pane kinds of Commands.h. It is a plain
/// number because it is also sent as a command and stored in the profile.
using PaneKind = unsigned int;

/// A panel that shows a directory, full or brief.
constexpr bool IsFilePanelKind(PaneKind kind)
{
    return kind == ID_PANEL_FILEPANEL || kind == ID_PANEL_BRIEFPANEL;
}

/// A pane that describes the file panel beside it: the information or the directory-information pane.
constexpr bool IsInformationKind(PaneKind kind)
{
    return kind == ID_PANEL_INFO || kind == ID_PANEL_DIRINFO;
}

/// A pane that shows the contents of one file: the editor or the quick view.
constexpr bool IsEditorOrViewerKind(PaneKind kind)
{
    return kind == ID_PANEL_EDIT || kind == ID_PANEL_VIEW;
}

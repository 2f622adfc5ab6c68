// Which message and which command goes to which of the main window's handlers.

#include "frame/MainWnd.h"

#include "framework/MessageMap.h"
#include "main/ColumnCommands.h"
#include "resources/FrameIds.h"

const MessageMap& CYKMainWnd::GetMessageMap() const
{
    static const MessageMap map = [this]() -> MessageMap {
        using Self = CYKMainWnd;
        MessageMapFor<Self> entries(CMDIFrameWnd::GetMessageMap());
        entries.On<WM_CREATE>(&Self::OnCreate)
            .On<WM_SIZE>(&Self::OnSize)
            .On<WM_MOVE>(&Self::OnMove)
            .On<WM_GETMINMAXINFO>(&Self::OnGetMinMaxInfo)
            .On<WM_TIMER>(&Self::OnTimer)
            .On<WM_CLOSE>(&Self::OnClose)
            .On<WM_ENDSESSION>(&Self::OnEndSession)
            .On<WM_DESTROY>(&Self::OnDestroy)
            .On<WM_ENABLE>(&Self::OnEnable);

        // Bars
        for (const UINT id : {ID_VIEW_TITLE_BAR, ID_VIEW_PANE_STATUS_BAR, ID_VIEW_TAB_BAR, ID_VIEW_MAIN_STATUS_BAR,
                              ID_VIEW_DOS_BAR, ID_VIEW_TOOLBAR, ID_VIEW_BUTTON_BAR})
            entries.Command(id, &Self::OnToggleBar).Update(id, &Self::OnUpdateToggleBar);
        entries.Control(CBN_DROPDOWN, IDC_DRIVE_COMBO, &Self::OnDriveComboDropDown)
            .Control(CBN_SELCHANGE, IDC_DRIVE_COMBO, &Self::OnDriveComboSelChange);

        // Pane kinds, and the Left and Right menus
        for (const UINT kind : {ID_PANEL_FILEPANEL, ID_PANEL_BRIEFPANEL, ID_PANEL_INFO, ID_PANEL_RESULTS,
                                ID_PANEL_SELECTION, ID_PANEL_TREE})
            entries.Command(kind, &Self::OnPaneKind);
        for (const ColumnCommand& item : kColumnKinds) {
            for (const UINT id : {item.left, item.right})
                entries.Command(id, &Self::OnColumnKind).Update(id, &Self::OnUpdateColumnKind);
        }
        for (const ColumnCommand& item : kColumnCommands)
            entries.Command(item.left, &Self::OnColumnCommand).Command(item.right, &Self::OnColumnCommand);
        for (const UINT id : {ID_LEFT_QUICK_VIEW, ID_RIGHT_QUICK_VIEW})
            entries.Command(id, &Self::OnColumnQuickView).Update(id, &Self::OnUpdateColumnQuickView);
        entries.Command(ID_LEFT_DRIVE, &Self::OnColumnDrive).Command(ID_RIGHT_DRIVE, &Self::OnColumnDrive);

        // The Window menu
        entries.Command(ID_WINDOW_TOGGLE_QUICK_VIEW, &Self::OnToggleQuickView)
            .Command(ID_WINDOW_TOGGLE_INFO, &Self::OnToggleInfo)
            .Command(ID_WINDOW_TOGGLE_DIRINFO, &Self::OnToggleDirInfo)
            .Command(ID_WINDOW_TWO_PANELS, &Self::OnTwoPanels)
            .Update(ID_WINDOW_TWO_PANELS, &Self::OnUpdateTwoPanels)
            .Command(ID_WINDOW_SPLIT_PANEL, &Self::OnSplitPanel)
            .Update(ID_WINDOW_SPLIT_PANEL, &Self::OnUpdateSplitPanel)
            .Command(ID_WINDOW_TOGGLE_LEFT, &Self::OnToggleColumn)
            .Command(ID_WINDOW_TOGGLE_RIGHT, &Self::OnToggleColumn)
            .Command(ID_WINDOW_SWAP_PANELS, &Self::OnSwapPanels)
            .Command(ID_WINDOW_OTHER_PANE, &Self::OnOtherPane)
            .Command(ID_WINDOW_PREVIOUS_TAB, &Self::OnStepTab)
            .Command(ID_WINDOW_NEXT_TAB, &Self::OnStepTab)
            .Command(ID_WINDOW_TOGGLE_MAXIMIZED, &Self::OnToggleMaximized);

        // Viewing and editing
        for (const UINT id : {ID_PANEL_EDIT, ID_PANEL_VIEW, ID_FILES_VIEW, ID_FILES_VIEW_IN_EDITOR})
            entries.Command(id, &Self::OnView);
        entries.Command(ID_FILES_EDIT, &Self::DoEdit)
            .Update(ID_FILES_VIEW, &Self::OnUpdateViewOrEdit)
            .Update(ID_FILES_EDIT, &Self::OnUpdateViewOrEdit)
            .Command(ID_FILES_VIEW_BY_NAME, &Self::OnViewByName)
            .Command(ID_FILES_EDIT_BY_NAME, &Self::OnEditByName);

        // The command line
        entries.Command(ID_CMDLINE_FOCUS, &Self::OnFocusCmdLine)
            .Command(ID_CMDLINE_PREVIOUS, &Self::OnStepThroughHistory)
            .Command(ID_CMDLINE_NEXT, &Self::OnStepThroughHistory)
            .Command(ID_COMMANDS_HISTORY, &Self::OnHistory)
            .Command(ID_CMDLINE_HISTORY, &Self::OnHistoryKey);

        // The cable link
        entries.Command(ID_COMMANDS_LINK, &Self::ToggleTimer)
            .Update(ID_COMMANDS_LINK, &Self::OnUpdateLink)
            .Update(ID_LEFT_REMOTE, &Self::OnUpdateColumnRemote)
            .Update(ID_RIGHT_REMOTE, &Self::OnUpdateColumnRemote);

        // Other programs
        for (const UINT id : {ID_COMMANDS_SCHEDULE, ID_DISK_NETWORK_UTILITIES, ID_DISK_COPY_DISKETTE})
            entries.Command(id, &Self::OnOpenCompanion);
        entries.Update(ID_DISK_NETWORK_UTILITIES, &Self::OnUpdateOptionalCompanion)
            .Update(ID_DISK_COPY_DISKETTE, &Self::OnUpdateOptionalCompanion)
            .Command(ID_COMMANDS_EDITORS, &Self::OnEditors)
            .Command(ID_COMMANDS_DOS_PROMPT, &Self::OnDosPrompt)
            .Command(ID_DISK_MAP_NETWORK_DRIVE, &Self::OnMapNetworkDrive)
            .Command(ID_DISK_DISCONNECT_NETWORK_DRIVE, &Self::OnDisconnectNetworkDrive);
        return entries;
    }();
    return map;
}

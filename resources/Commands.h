#pragma once

// Every command of the file manager, apart from the framework's standard ones (framework/StandardIds.h).
// Help is the standard ID_CONTEXT_HELP. The string with a command's number is its status-line prompt and tooltip
// (Commands.rc).

// Pane kinds (see PaneKind.h). Each but ID_PANEL_DIRINFO is also the command that opens such a pane in the
// active column. The strings ID_PANEL_INFO and ID_PANEL_DIRINFO are the titles of those two panes.
#define ID_PANEL_FILEPANEL 14092
#define ID_PANEL_BRIEFPANEL 219
#define ID_PANEL_INFO 14094
#define ID_PANEL_DIRINFO 14162
#define ID_PANEL_RESULTS 14089
#define ID_PANEL_SELECTION 14088
#define ID_PANEL_TREE 14093
#define ID_PANEL_EDIT 14091
#define ID_PANEL_VIEW 14090

// The Left menu, taken by the main window. The sort commands are also the left column's stored sort ids.
#define ID_LEFT_BRIEF 14002
#define ID_LEFT_FULL 14004
#define ID_LEFT_INFO 14129
#define ID_LEFT_DIRINFO 14133
#define ID_LEFT_TREE 14130
#define ID_LEFT_QUICK_VIEW 14131
#define ID_LEFT_RESULTS 14132
#define ID_LEFT_REMOTE 14113
#define ID_LEFT_SORT_NAME 14006
#define ID_LEFT_SORT_EXTENSION 14007
#define ID_LEFT_SORT_TIME 14008
#define ID_LEFT_SORT_SIZE 14009
#define ID_LEFT_UNSORTED 14010
#define ID_LEFT_REREAD 14011
#define ID_LEFT_FILTER 14012
#define ID_LEFT_DRIVE 14013

// The Right menu, likewise.
#define ID_RIGHT_BRIEF 14110
#define ID_RIGHT_FULL 14111
#define ID_RIGHT_INFO 14140
#define ID_RIGHT_DIRINFO 14138
#define ID_RIGHT_TREE 14135
#define ID_RIGHT_QUICK_VIEW 14136
#define ID_RIGHT_RESULTS 14137
#define ID_RIGHT_REMOTE 14112
#define ID_RIGHT_SORT_NAME 14114
#define ID_RIGHT_SORT_EXTENSION 14115
#define ID_RIGHT_SORT_TIME 14116
#define ID_RIGHT_SORT_SIZE 14117
#define ID_RIGHT_UNSORTED 14118
#define ID_RIGHT_REREAD 14119
#define ID_RIGHT_FILTER 14120
#define ID_RIGHT_DRIVE 14121

// Taken by the pane that receives them; the Left and Right menus arrive there as these.
#define ID_PANEL_SORT_NAME 14078
#define ID_PANEL_SORT_EXTENSION 14122
#define ID_PANEL_SORT_TIME 14080
#define ID_PANEL_SORT_SIZE 14081
#define ID_PANEL_UNSORTED 14074
#define ID_PANEL_REREAD 14082
#define ID_PANEL_FILTER 14124
#define ID_PANEL_DRIVE 14125
#define ID_PANEL_REMOTE 14098
#define ID_PANEL_GO_UP 202
#define ID_PANEL_GO_ROOT 203
#define ID_PANEL_GO_TO_DIRECTORY 14035
#define ID_PANEL_SELECT_GROUP 14025
#define ID_PANEL_UNSELECT_GROUP 14026
#define ID_PANEL_INVERT_SELECTION 14027

// A list pane takes these two and does nothing.
#define ID_PANEL_IGNORED_1 14028
#define ID_PANEL_IGNORED_2 14076

// Files. A "by name" command asks for its source instead of taking the marked objects.
#define ID_FILES_VIEW 14016
#define ID_FILES_VIEW_BY_NAME 206
#define ID_FILES_VIEW_IN_EDITOR 14165
#define ID_FILES_EDIT 14017
#define ID_FILES_EDIT_BY_NAME 207
#define ID_FILES_COPY 14018
#define ID_FILES_COPY_BY_NAME 208
#define ID_FILES_MOVE 14019
#define ID_FILES_MOVE_BY_NAME 209
#define ID_FILES_MAKE_DIRECTORY 14020
#define ID_FILES_DELETE 14021
#define ID_FILES_DELETE_BY_NAME 210
#define ID_FILES_PACK 14126
#define ID_FILES_EXTRACT 14127
#define ID_FILES_SPLIT_MERGE 14023
#define ID_FILES_ATTRIBUTES 14024
#define ID_FILES_PRINT 221
#define ID_FILES_EXIT 14029

// Posted to the frame of a panel on which files were dropped.
#define ID_FILES_COPY_DROPPED 30800

// Items of a panel's context menu that the host program carries out.
#define ID_FILES_PROPERTIES 14160
#define ID_FILES_RENAME 14161

// Disks
#define ID_DISK_COPY_DISKETTE 14030
#define ID_DISK_FORMAT 14031
#define ID_DISK_LABEL 14032
#define ID_DISK_NETWORK_UTILITIES 14033
#define ID_DISK_CLEANUP 14034
#define ID_DISK_MAP_NETWORK_DRIVE 14155
#define ID_DISK_DISCONNECT_NETWORK_DRIVE 14156

// Tools. The user menu has one command for its key and one for its menu item.
#define ID_COMMANDS_LINK 14005
#define ID_COMMANDS_USER_MENU_KEY 14015
#define ID_COMMANDS_USER_MENU 14044
#define ID_COMMANDS_FIND_FILES 14036
#define ID_COMMANDS_HISTORY 14037
#define ID_COMMANDS_SYSTEM_INFO 14039
#define ID_COMMANDS_COMPARE_DIRECTORIES 14042
#define ID_COMMANDS_COMPARE_FILES 14107
#define ID_COMMANDS_SYNCHRONIZE 14128
#define ID_COMMANDS_FILE_TYPES 14045
#define ID_COMMANDS_EDITORS 14046
#define ID_COMMANDS_CONFIGURATION 14047
#define ID_COMMANDS_SAVE_SETUP 14157
#define ID_COMMANDS_SCHEDULE 14134
#define ID_COMMANDS_DOS_PROMPT 57638

// The command line
#define ID_CMDLINE_INSERT_NAME 204
#define ID_CMDLINE_FOCUS 205
#define ID_CMDLINE_HISTORY 212
#define ID_CMDLINE_NEXT 217
#define ID_CMDLINE_PREVIOUS 218

// Posted for cd, md, rd and drive changes, which the active pane reads from the command line and carries out.
#define ID_CMDLINE_BUILT_IN 214

// The pane grid and the main window
#define ID_WINDOW_OTHER_PANE 211
#define ID_WINDOW_TOGGLE_QUICK_VIEW 213
#define ID_WINDOW_TOGGLE_INFO 220
#define ID_WINDOW_TOGGLE_DIRINFO 14163
#define ID_WINDOW_TOGGLE_LEFT 14153
#define ID_WINDOW_TOGGLE_RIGHT 14154
#define ID_WINDOW_TOGGLE_MAXIMIZED 14164
#define ID_WINDOW_TWO_PANELS 14096
#define ID_WINDOW_SPLIT_PANEL 14097
#define ID_WINDOW_SWAP_PANELS 14040
#define ID_WINDOW_PREVIOUS_TAB 14158
#define ID_WINDOW_NEXT_TAB 14159
#define ID_WINDOW_MENU_BAR 30301

// Bar toggles. Each is also its bar's window id, except that of the main status bar, which has the
// framework's id. The toolbar's toggle is the framework's ID_VIEW_TOOLBAR.
#define ID_VIEW_TITLE_BAR 14084
#define ID_VIEW_PANE_STATUS_BAR 14086
#define ID_VIEW_TAB_BAR 14095
#define ID_VIEW_MAIN_STATUS_BAR 14147
#define ID_VIEW_DOS_BAR 14149
#define ID_VIEW_BUTTON_BAR 14150

// The editor
#define ID_EDITOR_FONT 14055
#define ID_EDITOR_BYTES_PER_LINE 14058
#define ID_EDITOR_PAGE_SETUP 14059
#define ID_EDITOR_HEADER_FOOTER 14063

// The Compare Files window
#define ID_COMPARE_OPEN 14108
#define ID_COMPARE_CLOSE 14144
#define ID_COMPARE_SAVE 14146
#define ID_COMPARE_RUN 32771

// Posted by the directory tree's windows to themselves.
#define ID_TREE_SELECTION_CHANGED 200
#define ID_TREE_START_SCAN 6000

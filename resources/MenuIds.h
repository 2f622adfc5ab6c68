#pragma once

// Menus, accelerator tables and icons. A pane template loads all three by one number.
#define IDR_MAINFRAME 101
#define IDR_PANEL 104
#define IDR_EDITOR 105
#define IDR_QUICK_VIEW 14054

#define IDR_PANEL_CONTEXT_MENU 24081
#define IDR_PREVIEW_KEYS 24085
#define IDR_TAB_MENU 30300

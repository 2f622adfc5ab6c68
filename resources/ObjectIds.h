#pragma once

// Resources of the file-object library.

#define IDS_PANEL_FONT_FACE 179
#define IDS_PANEL_FONT_HEIGHT 180
#define IDS_EDITOR_FONT_FACE 181
#define IDS_EDITOR_FONT_POINTS 182

#define IDS_FILE_ERROR 20094
// The text of a system error is the string numbered IDS_SYSTEM_ERROR_BASE plus the error code.
#define IDS_SYSTEM_ERROR_BASE 20100
#define IDS_SYSTEM_ERROR_OTHER 20400

#define IDD_DRIVE_LETTER 24068
#define IDC_DRIVE_PROMPT 2294
#define IDC_DRIVE_LETTER 2315

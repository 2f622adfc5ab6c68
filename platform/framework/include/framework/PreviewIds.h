// The print preview's bar and commands. Resource scripts include this file too.
#pragma once

#define AFX_IDD_PREVIEW_TOOLBAR 0x7803

#define ID_PREVIEW_CLOSE 0xE300
#define ID_PREVIEW_NEXT 0xE302
#define ID_PREVIEW_PREVIOUS 0xE303
#define ID_PREVIEW_ZOOM_IN 0xE305
#define ID_PREVIEW_ZOOM_OUT 0xE306

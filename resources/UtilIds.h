#pragma once

// Resources of the utility library, and those that many dialogs share.

#define IDS_UNIT_GIGABYTES 20061
#define IDS_UNIT_MEGABYTES 20062
#define IDS_UNIT_KILOBYTES 20063
#define IDS_UNIT_BYTES 20064
#define IDS_TIME_AM 20070
#define IDS_TIME_PM 20071

#define IDC_HELP_BUTTON 2001
#define IDR_CONTEXT_HELP 14052

// The picture button that browses for a file or a directory, and its bitmap.
#define IDC_BROWSE 2195
#define IDB_BROWSE IDC_BROWSE

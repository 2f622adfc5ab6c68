#pragma once

#define IDB_TOOLBAR 101

// Splitter cursors
#define IDC_SPLIT_ALL 30310
#define IDC_SPLIT_VERTICAL 30311
#define IDC_SPLIT_HORIZONTAL 30312
#define IDC_SPLIT_VERTICAL_LEFT 30313
#define IDC_SPLIT_VERTICAL_RIGHT 30314

#define IDD_ABOUT 30320
#define IDS_START_FAILED 30321
#define IDS_NO_PROPERTIES 30322

// Function-key labels: each number is that of F1, and those of F2 to F10 follow it.
#define IDS_KEYS_PLAIN 24077
#define IDS_KEYS_SHIFT 24087
#define IDS_KEYS_CTRL 24097
#define IDS_KEYS_ALT 24107

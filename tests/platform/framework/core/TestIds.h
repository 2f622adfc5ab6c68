#pragma once

#define IDS_GREETING 100
// The framework has this text too, and others in the same block of sixteen.
#define IDS_OVERRIDDEN 0xF000

#define IDD_AGE_PAGE 200
#define IDD_LIST_PAGE 201

#define IDC_AGE 1000
#define IDC_MORE 1001
#define IDC_LIST 1002
#define IDC_COMBO 1003

/*
 * Numbers the sample dialog and its controls for the support tests.
 */
#pragma once

#define IDD_SAMPLE 100
#define IDC_NAME 101
#define IDC_OPTION 102
#define IDC_CHOICE 103
#define IDC_TABLE 104

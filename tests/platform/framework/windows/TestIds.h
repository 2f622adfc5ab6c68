/*
 * Numbers the test dialog and its controls, with the radio buttons in sequence.
 */
#pragma once

#define IDD_FORM 100
#define IDC_NAME 101
#define IDC_AGE 102
#define IDC_MEMBER 103
#define IDC_SMALL 104
#define IDC_LARGE 105

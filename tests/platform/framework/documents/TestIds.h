/*
 * Numbers the resources and commands of the document tests.
 */
#pragma once

#define IDR_MAIN 1
#define IDR_NOTE 2
#define IDB_BUTTONS 3
#define IDD_BAR 4

#define ID_ROUTED 100
#define ID_NOBODYS 101
#define ID_SWITCHED 102
#define ID_CLOSE_NOW 103

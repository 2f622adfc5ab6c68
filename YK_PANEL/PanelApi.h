#pragma once

// Users need no dllimport, with which the constants of an exported class would not link when passed by reference.
#ifdef YK_PANEL_BUILD
#define YK_PANEL_API __declspec(dllexport)
#else
#define YK_PANEL_API
#endif

#pragma once

// Users need no dllimport, with which the constants of an exported class would not link when passed by reference.
#ifdef YK_EDIT_BUILD
#define YK_EDIT_API __declspec(dllexport)
#else
#define YK_EDIT_API
#endif

#pragma once

// Users need no dllimport, with which the constants of an exported class would not link when passed by reference.
#ifdef YK_FRAME_BUILD
#define YK_FRAME_API __declspec(dllexport)
#else
#define YK_FRAME_API
#endif

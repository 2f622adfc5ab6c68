/*
 * Exports the marked names while YK_OBJ_EXPORTS is defined, and imports them otherwise.
 */
#pragma once

#ifdef YK_OBJ_EXPORTS
#define YK_OBJ_API __declspec(dllexport)
#else
#define YK_OBJ_API __declspec(dllimport)
#endif

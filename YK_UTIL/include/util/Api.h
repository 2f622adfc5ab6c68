#pragma once

#ifdef YK_UTIL_EXPORTS
#define YK_UTIL_API __declspec(dllexport)
#else
#define YK_UTIL_API __declspec(dllimport)
#endif

#pragma once

#ifdef PARLINK32_BUILD
#define PARLINK32_API __declspec(dllexport)
#else
#define PARLINK32_API __declspec(dllimport)
#endif

/*
 * Marks functions as exported under YK_ZIP_BUILD, and as imported otherwise.
 */
#pragma once

#ifdef YK_ZIP_BUILD
#define YK_ZIP_API __declspec(dllexport)
#else
#define YK_ZIP_API __declspec(dllimport)
#endif

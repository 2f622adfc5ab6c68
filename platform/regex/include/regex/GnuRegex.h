#pragma once

// GNU regex with its own interface (re_compile_pattern, re_search), which its header shows only on request.
#ifndef _GNU_SOURCE
#define _GNU_SOURCE 1
#endif

#include <gnulib/regex.h>

// What gnulib's configure script would find out about MinGW-w64, as far as its regex module asks.
#pragma once

#define _GNU_SOURCE 1
#include <stdbool.h>

#define _GL_ATTRIBUTE_CONST __attribute__((const))
#define _GL_ATTRIBUTE_FALLTHROUGH __attribute__((fallthrough))
#define _GL_ATTRIBUTE_MAYBE_UNUSED __attribute__((unused))
#define _GL_ATTRIBUTE_NODISCARD __attribute__((warn_unused_result))
#define _GL_ATTRIBUTE_PURE __attribute__((pure))
#define _GL_INLINE static inline
#define _GL_INLINE_HEADER_BEGIN
#define _GL_INLINE_HEADER_END

// A compiled pattern has no lock, so only one thread at a time may search with it.
#define GNULIB_REGEX_SINGLE_THREAD 1

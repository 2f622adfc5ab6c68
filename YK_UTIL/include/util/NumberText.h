#pragma once

#include "framework/String.h"
#include "util/Api.h"

#include <cstdint>

/// A number with the user's thousands separator.
class YK_UTIL_API CNumericString : public CString {
public:
    explicit CNumericString(uint64_t value, int radix = 10);
};

/// A byte count in the largest decimal unit that it exceeds, cut off after two decimals or, with 0, before them.
class YK_UTIL_API CByteString : public CString {
public:
    CByteString(uint64_t bytes, int decimals);
};

/// Reads a whole number with an optional unit letter, which counts in binary steps: "12K" is 12,288.
/// False, with `*bytes` 0, for any other text and for a size beyond 64 bits.
YK_UTIL_API bool ConvertStringToSize(const char* text, uint64_t* bytes);

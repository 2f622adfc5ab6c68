#pragma once

#include <cstdint>

/// Every piece of a split file begins with a header of this size.
inline constexpr uint32_t kSplitHeaderSize = 284;
/// The first four bytes of that header, little-endian.
inline constexpr uint32_t kSplitSignature = 0xD3408705;

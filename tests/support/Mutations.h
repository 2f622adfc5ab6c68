#pragma once

#include <cstdint>
#include <random>
#include <span>

/// Damages a few bytes, the same ones for the same seed, and favours the values that sizes and counts trip over.
inline void Mutate(std::span<uint8_t> bytes, unsigned seed)
{
    constexpr uint8_t kEdgeValues[] = {0, 1, 2, 3, 0x0F, 0x10, 0x40, 0x7F, 0x80, 0xE5, 0xFF, '.', '/', '\\', ':'};
    constexpr unsigned kMostPlaces = 6;
    std::mt19937 random(seed);
    for (unsigned places = 1 + random() % kMostPlaces; places > 0; --places) {
        const auto value =
            static_cast<uint8_t>(random() % 2 ? random() : kEdgeValues[random() % std::size(kEdgeValues)]);
        const size_t start = random() % bytes.size();
        const size_t length = size_t{1} << random() % 3;
        for (size_t at = start; at < start + length && at < bytes.size(); ++at)
            bytes[at] = value;
    }
}

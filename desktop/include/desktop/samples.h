#pragma once

#include <cstdint>

namespace desktop {

inline constexpr int sampleRate = 48'000;
/// Notes start and end on multiples of this many samples.
inline constexpr int blockSize = 64;

struct Sample {
    std::int16_t left = 0;
    std::int16_t right = 0;
};

}  // namespace desktop

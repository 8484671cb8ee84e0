#pragma once

#include <algorithm>
#include <cstdlib>
#include <vector>

#include "desktop/samples.h"

namespace support {

constexpr std::size_t samplesIn(double seconds) {
    return static_cast<std::size_t>(seconds * desktop::sampleRate);
}

/// The loudest sample from `from` seconds on, and before `to`.
inline int peakOf(const std::vector<desktop::Sample>& sound, double from = 0, double to = 1e6) {
    int peak = 0;
    for (std::size_t i = samplesIn(from); i < std::min(samplesIn(to), sound.size()); ++i) {
        peak = std::max({peak, std::abs(sound[i].left), std::abs(sound[i].right)});
    }
    return peak;
}

}  // namespace support

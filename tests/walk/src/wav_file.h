#pragma once

#include <cstdint>
#include <fstream>
#include <span>
#include <string>

#include "desktop/samples.h"

namespace walk {

/// A 16-bit stereo WAV file that is complete after every `append`. Throws std::runtime_error.
class WavFile {
public:
    explicit WavFile(const std::string& name);

    void append(std::span<const desktop::Sample> samples);

private:
    std::string name_;
    std::ofstream stream_;
    std::uint32_t soundBytes_ = 0;
};

}  // namespace walk

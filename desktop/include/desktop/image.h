#pragma once

#include <cstdint>
#include <filesystem>
#include <vector>

#include "desktop/painter.h"

namespace desktop {

/// Pixels to paint on where there is no window.
class Image {
public:
    Image(int width, int height)
        : width_(width), height_(height), data_(static_cast<std::size_t>(width) * height) {}

    Pixels pixels() { return {data_.data(), width_, height_, width_ * 4}; }
    /// Throws std::runtime_error.
    void savePng(const std::filesystem::path& file);

    bool operator==(const Image&) const = default;

private:
    int width_;
    int height_;
    std::vector<std::uint32_t> data_;
};

}  // namespace desktop

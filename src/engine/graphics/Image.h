#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Geometry.h"

namespace emberlyn {

/// Pixels in memory, top row first, with straight alpha.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<Color4> pixels;

    Image() = default;
    /// Fully transparent.
    Image(int width, int height);

    Color4& at(int x, int y) { return pixels[static_cast<std::size_t>(y) * width + x]; }
    Color4 at(int x, int y) const { return pixels[static_cast<std::size_t>(y) * width + x]; }

    /// Reads a PNG or JPEG; nothing when the bytes are damaged. Any thread may call it.
    static std::optional<Image> decode(std::string_view bytes);
    bool savePng(const std::string& path) const;
};

}  // namespace emberlyn

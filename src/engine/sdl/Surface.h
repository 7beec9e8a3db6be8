#pragma once

#include <SDL.h>

#include <memory>
#include <optional>

#include "engine/graphics/Image.h"

namespace emberlyn {

struct SurfaceDeleter {
    void operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }
};
using Surface = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

/// A surface over the image's own pixels.
Surface surfaceOver(const Image& image);
/// A copy of the surface's pixels; nothing when there is no surface.
std::optional<Image> imageFrom(const Surface& surface);

}  // namespace emberlyn

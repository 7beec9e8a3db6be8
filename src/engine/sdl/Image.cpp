/*
 * Turns PNG and JPEG bytes into RGBA pixels and saves pixels as PNG, with SDL surfaces in between.
 * decode checks the bytes, lets SDL_image read them and passes the result to imageFrom, which
 * copies it into an Image. surfaceOver goes the other way without copying, so the image must
 * outlive the surface.
 */
#include "engine/graphics/Image.h"

#include <SDL_image.h>

#include <climits>
#include <cstring>

#include "engine/sdl/Surface.h"

namespace emberlyn {
namespace {

constexpr unsigned kLargestSide = 8192;

/// Refuses what the decoders would take: a PNG that claims a huge size, and a JPEG cut short.
bool looksWhole(std::string_view bytes) {
    if (bytes.starts_with("\xFF\xD8")) return bytes.rfind("\xFF\xD9") != bytes.npos;
    // A PNG keeps its width and height as big-endian numbers in bytes 16 to 23, hence the minimum
    // of 24.
    if (!bytes.starts_with("\x89PNG") || bytes.size() < 24) return false;
    std::uint32_t sides[2];
    std::memcpy(sides, bytes.data() + 16, sizeof sides);
    return SDL_SwapBE32(sides[0]) <= kLargestSide && SDL_SwapBE32(sides[1]) <= kLargestSide;
}

}  // namespace

Image::Image(int width, int height)
    : width(width),
      height(height),
      pixels(static_cast<std::size_t>(width) * height, {0, 0, 0, 0}) {}

std::optional<Image> Image::decode(std::string_view bytes) {
    [[maybe_unused]] static const int decoders = IMG_Init(IMG_INIT_PNG | IMG_INIT_JPG);
    if (bytes.size() > INT_MAX || !looksWhole(bytes)) return std::nullopt;
    // The final 1 makes SDL_image close the stream itself. A failed load gives a null surface,
    // which imageFrom turns into nothing.
    return imageFrom(
        Surface(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size())), 1)));
}

bool Image::savePng(const std::string& path) const {
    const Surface surface = surfaceOver(*this);
    return surface && IMG_SavePNG(surface.get(), path.c_str()) == 0;
}

Surface surfaceOver(const Image& image) {
    // Freeing this surface leaves the pixels alone, but drawing on it changes the image, despite
    // the const.
    return Surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<Color4*>(image.pixels.data()),
                                                      image.width, image.height, 32,
                                                      image.width * 4, SDL_PIXELFORMAT_RGBA32));
}

std::optional<Image> imageFrom(const Surface& surface) {
    if (!surface) return std::nullopt;
    const Surface converted(SDL_ConvertSurfaceFormat(surface.get(), SDL_PIXELFORMAT_RGBA32, 0));
    if (!converted || converted->w <= 0 || converted->h <= 0) return std::nullopt;
    Image image(converted->w, converted->h);
    // Copied row by row, because a surface's pitch may be longer than its visible row.
    for (int y = 0; y < image.height; ++y) {
        std::memcpy(&image.at(0, y),
                    static_cast<const char*>(converted->pixels) + y * converted->pitch,
                    image.width * sizeof(Color4));
    }
    return image;
}

}  // namespace emberlyn

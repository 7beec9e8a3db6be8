/*
 * Makes textures from decoded pixels, or straight from a picture's bytes, with an empty result
 * when decoding fails.
 */
#include "engine/graphics/Texture.h"

namespace emberlyn {

Texture::Texture(Image image, std::string name)
    : image_(std::move(image)), name_(std::move(name)) {}

Ref<Texture> Texture::createFromBytes(std::string_view bytes) {
    auto image = Image::decode(bytes);
    if (!image) return nullptr;
    return makeRef<Texture>(std::move(*image));
}

}  // namespace emberlyn

#pragma once

#include <memory>
#include <string>
#include <string_view>

#include "engine/base/Ref.h"
#include "engine/graphics/Image.h"

namespace emberlyn {

/// A picture that can be drawn. One pixel is one design point.
class Texture final : public RefCounted {
public:
    /// Empty when the bytes are not a whole picture.
    static Ref<Texture> createFromBytes(std::string_view bytes);
    explicit Texture(Image image, std::string name = {});

    Size getContentSize() const { return {image_.width, image_.height}; }
    /// The name that the picture was asked for by; "" when it came from no file.
    const std::string& getName() const { return name_; }
    const Image& getImage() const { return image_; }

    /// The canvas's own form of the picture, which ends with the texture.
    mutable std::shared_ptr<void> uploaded;

private:
    Image image_;
    std::string name_;
};

}  // namespace emberlyn

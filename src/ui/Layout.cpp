/*
 * Wraps sprite creation so that a missing picture yields a blank sprite, which callers can use
 * without a null check.
 */
#include "ui/Layout.h"

#include "data/Localization.h"
#include "engine/scene/Sprite.h"

namespace emberlyn {

Sprite* placePicture(Node* parent, const std::string& picture, double x, double y,
                     std::optional<Point> anchorPoint) {
    return place(parent, spriteOrBlank(picture), x, y, anchorPoint);
}

Ref<Sprite> spriteOrBlank(const std::string& picture) {
    const auto sprite = Sprite::create(picture);
    return sprite ? sprite : Sprite::create();
}

std::string localizedPicture(const std::string& stem) {
    // The stem brings its own trailing underscore, since nothing is put between it and the
    // language.
    return stem + getRequestLanguage() + ".png";
}

}  // namespace emberlyn

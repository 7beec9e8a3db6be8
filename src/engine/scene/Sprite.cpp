/*
 * Shows a rectangle of a texture as a node. The factories turn a picture name or texture into a
 * frame, and setFrame stores it and sizes the node to match. Drawing maps that rectangle through
 * the node's transform. A batch holds one texture and makes child sprites from it.
 */
#include "engine/scene/Sprite.h"

#include "engine/graphics/Canvas.h"
#include "engine/graphics/TextureCache.h"

namespace emberlyn {
namespace {

SpriteFrame wholeOf(const Ref<Texture>& texture) {
    // A missing texture gives an empty rectangle, so the null is passed on rather than
    // dereferenced here.
    return {texture, {{}, texture ? texture->getContentSize() : Size()}};
}

}  // namespace

SpriteFrame SpriteFrame::of(const std::string& picture) {
    return wholeOf(TextureCache::sharedInstance().addImage(picture));
}

SpriteFrame SpriteFrame::of(const std::string& picture, const Rect& rect) {
    return {TextureCache::sharedInstance().addImage(picture), rect};
}

Ref<Sprite> Sprite::create(const std::string& picture, const Rect& rect) {
    return createWithFrame(SpriteFrame::of(picture, rect));
}

Ref<Sprite> Sprite::createWithTexture(const Ref<Texture>& texture) {
    return createWithFrame(wholeOf(texture));
}

Ref<Sprite> Sprite::createWithTexture(const Ref<Texture>& texture, const Rect& rect) {
    return createWithFrame({texture, rect});
}

Sprite::Sprite() {
    setAnchorPoint({0.5, 0.5});
}

bool Sprite::init(const SpriteFrame& frame) {
    setFrame(frame);
    return frame.texture != nullptr;
}

std::string Sprite::getPictureName() const {
    return frame_.texture ? frame_.texture->getName() : "";
}

void Sprite::setFrame(const SpriteFrame& frame) {
    frame_ = frame;
    // The size follows the frame, so a frame of another size also shifts the anchor's offset.
    setContentSize(frame_.rect.size);
}

void Sprite::draw(Canvas& canvas, const Transform& toWorld) {
    if (!frame_.texture) return;
    const Rect& rect = frame_.rect;
    // Flipping starts at the far edge with a negative extent: x 10 and width 20 become 30 and -20.
    // The quad itself stays in place.
    const Rect source(flipX_ ? rect.maxX() : rect.minX(), flipY_ ? rect.maxY() : rect.minY(),
                      flipX_ ? -rect.size.width : rect.size.width,
                      flipY_ ? -rect.size.height : rect.size.height);
    canvas.draw(
        Quad::of({{}, rect.size}, toWorld, {getColor(), getOpacity()}, *frame_.texture, source));
}

bool SpriteBatch::init(const std::string& picture) {
    texture_ = TextureCache::sharedInstance().addImage(picture);
    return texture_ != nullptr;
}

Sprite* SpriteBatch::addSprite(int z, Tag tag) {
    return addChild(Sprite::createWithTexture(texture_), z, tag);
}

Sprite* SpriteBatch::addSprite(const Rect& rect, int z, Tag tag) {
    return addChild(Sprite::createWithTexture(texture_, rect), z, tag);
}

}  // namespace emberlyn

#pragma once

#include <string>

#include "engine/actions/Animation.h"
#include "engine/scene/Node.h"

namespace emberlyn {

/// A picture, or a part of one, anchored at its centre. Its colour tints it.
class Sprite : public Node {
public:
    /// Shows nothing and has size 0 until it is given a frame.
    static Ref<Sprite> create() { return createNode<Sprite>(); }
    /// Each is empty when the picture is missing. A rectangle counts from the picture's top left.
    static Ref<Sprite> create(const std::string& picture) { return createNode<Sprite>(picture); }
    static Ref<Sprite> create(const std::string& picture, const Rect& rect);
    static Ref<Sprite> createWithTexture(const Ref<Texture>& texture);
    static Ref<Sprite> createWithTexture(const Ref<Texture>& texture, const Rect& rect);
    static Ref<Sprite> createWithFrame(const SpriteFrame& frame) {
        return createNode<Sprite>(frame);
    }

    Sprite();
    bool init() { return true; }
    bool init(const std::string& picture) { return init(SpriteFrame::of(picture)); }
    bool init(const SpriteFrame& frame);

    const SpriteFrame& getFrame() const { return frame_; }
    const Ref<Texture>& getTexture() const { return frame_.texture; }
    Rect getTextureRect() const { return frame_.rect; }
    /// "" for an empty sprite.
    std::string getPictureName() const;
    /// Each of these also gives the sprite the size of what it now shows.
    void setFrame(const SpriteFrame& frame);
    void setTextureRect(const Rect& rect) { setFrame({frame_.texture, rect}); }
    void setPicture(const std::string& picture) { setFrame(SpriteFrame::of(picture)); }

    /// Flips mirror the picture in place, and not the children.
    void setFlipX(bool flip) { flipX_ = flip; }
    void setFlipY(bool flip) { flipY_ = flip; }

protected:
    void draw(Canvas& canvas, const Transform& toWorld) override;

private:
    SpriteFrame frame_;
    bool flipX_ = false;
    bool flipY_ = false;
};

/// A node of size 0 that holds sprites (or particle systems) of one picture, which are therefore
/// drawn in one go.
class SpriteBatch final : public Node {
public:
    /// Empty when the picture is missing.
    static Ref<SpriteBatch> create(const std::string& picture) {
        return createNode<SpriteBatch>(picture);
    }
    bool init(const std::string& picture);

    const Ref<Texture>& getTexture() const { return texture_; }
    /// Adds a new sprite of the whole picture, or of a part of it.
    Sprite* addSprite(int z = 0, Tag tag = kNoTag);
    Sprite* addSprite(const Rect& rect, int z = 0, Tag tag = kNoTag);

private:
    Ref<Texture> texture_;
};

}  // namespace emberlyn

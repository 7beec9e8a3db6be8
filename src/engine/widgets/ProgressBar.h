#pragma once

#include "engine/scene/Sprite.h"

namespace emberlyn {

/// Shows the left part of a picture. It has the whole picture's size and is anchored at its centre.
class ProgressBar final : public Node {
public:
    /// Starts at 0 per cent; empty when the picture is missing.
    static Ref<ProgressBar> create(const std::string& picture) {
        return createNode<ProgressBar>(Sprite::create(picture));
    }
    static Ref<ProgressBar> create(const Ref<Sprite>& sprite) {
        return createNode<ProgressBar>(sprite);
    }
    bool init(const Ref<Sprite>& sprite);

    float getPercentage() const { return percentage_; }
    /// Kept within 0 to 100.
    void setPercentage(float percentage);
    /// A hidden child whose frame, colour and opacity the bar shows. Actions can run on it.
    Sprite* getSprite() const { return sprite_.get(); }

private:
    void draw(Canvas& canvas, const Transform& toWorld) override;

    Ref<Sprite> sprite_;
    float percentage_ = 0;
};

}  // namespace emberlyn

/*
 * Draws the left share of a sprite's frame. The sprite stays a hidden child whose look is read at
 * each draw, so changes to it show without notice to the bar.
 */
#include "engine/widgets/ProgressBar.h"

#include <algorithm>

#include "engine/graphics/Canvas.h"

namespace emberlyn {

bool ProgressBar::init(const Ref<Sprite>& sprite) {
    if (!sprite || !sprite->getTexture()) return false;
    sprite_ = sprite;
    addChild(sprite_)->setVisible(false);
    setContentSize(sprite_->getContentSize());
    setAnchorPoint({0.5, 0.5});
    return true;
}

void ProgressBar::setPercentage(float percentage) {
    percentage_ = percentage > 0 ? std::min(percentage, 100.0f) : 0;
}

void ProgressBar::draw(Canvas& canvas, const Transform& toWorld) {
    if (percentage_ == 0 || !sprite_->getTexture()) return;
    Rect source = sprite_->getTextureRect();
    // The narrowed source also sets the quad's size, so the picture is cut and not squeezed: at 25
    // per cent, a frame 200 wide shows its left 50.
    source.size.width *= percentage_ / 100;
    const Color4 color(sprite_->getColor(), sprite_->getOpacity() * getOpacity() / 255);
    canvas.draw(Quad::of({{}, source.size}, toWorld, color, *sprite_->getTexture(), source));
}

}  // namespace emberlyn

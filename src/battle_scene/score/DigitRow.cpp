/*
 * Cuts one child sprite per character out of a shared texture and rebuilds the children only when
 * the text changes.
 */
#include "battle_scene/score/DigitRow.h"

#include "engine/scene/Sprite.h"

namespace emberlyn {

bool DigitRow::init(const std::string& picture, std::string_view glyphs) {
    const SpriteFrame whole = SpriteFrame::of(picture);
    texture_ = whole.texture;
    glyphs_ = glyphs;
    firstCell_ = {0, 0, whole.rect.size.width / glyphs.size(), whole.rect.size.height};
    return true;
}

void DigitRow::setText(const std::string& text) {
    // Comes before the comparison, so that setting the same text still cancels a running fade.
    stopAllActions();
    setOpacity(255);
    if (text == text_) return;
    text_ = text;
    removeAllChildren();
    if (!texture_) return;
    const float width = getCellWidth();
    // The centre of the first cell: three cells of 20 stand at -20, 0 and 20.
    float x = (width - width * text.size()) / 2;
    for (const char glyph : text) {
        if (const size_t index = glyphs_.find(glyph); index != std::string::npos) {
            const Rect cell{firstCell_.origin + Point(index * width, 0), firstCell_.size};
            addChild(Sprite::createWithTexture(texture_, cell))->setPositionX(x);
        }
        // A character without a cell leaves a gap.
        x += width;
    }
}

void DigitRow::setOpacity(int opacity) {
    Node::setOpacity(opacity);
    for (const Ref<Node>& digit : getChildren()) digit->setOpacity(opacity);
}

}  // namespace emberlyn

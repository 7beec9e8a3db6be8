/*
 * Centres a caption picture and a row of digit sprites together on the node's origin. `init` makes
 * the caption and the batch once; `updateRound` then rebuilds the digits and shifts the caption.
 * Digit pointers taken from `getSprites` are therefore out of date after the next update.
 */
#include "battle_scene/enemies/GamePlayRoundNode.h"

#include "data/TextHelpers.h"
#include "engine/scene/Sprite.h"
#include "ui/Layout.h"

namespace emberlyn {

Ref<GamePlayRoundNode> GamePlayRoundNode::create() {
    return createNode<GamePlayRoundNode>();
}

bool GamePlayRoundNode::init() {
    caption_ = placePicture(this, "gamePlay_text_round.png");
    digits_ = addChild(SpriteBatch::create("gamePlay_text_roundNumber.png"));
    return digits_ != nullptr;
}

void GamePlayRoundNode::updateRound(int current, int last) {
    // The separator's cell comes after that of 9, as the colon's code does.
    const std::string text = iToS(current) + ":" + iToS(last);
    const Size picture = digits_->getTexture()->getContentSize();
    const Size cell(picture.width / 11, picture.height);
    // One cell more than the text has is the gap after the caption: "3:10" takes five cells, and
    // its first digit is centred 1.5 cells past the caption.
    const float left = -(caption_->getWidth() + (text.size() + 1) * cell.width) / 2;
    caption_->setPositionX(left + caption_->getWidth() / 2);

    digits_->removeAllChildren();
    float x = left + caption_->getWidth() + 1.5f * cell.width;
    for (const char character : text) {
        digits_->addSprite(Rect({(character - '0') * cell.width, 0}, cell))->setPositionX(x);
        x += cell.width;
    }
}

std::vector<Node*> GamePlayRoundNode::getSprites() const {
    std::vector<Node*> sprites{caption_};
    for (const auto& digit : digits_->getChildren()) sprites.push_back(digit.get());
    return sprites;
}

}  // namespace emberlyn

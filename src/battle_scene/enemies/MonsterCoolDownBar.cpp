/*
 * Shows a turn count as digit sprites beside a caption, and moves both left where they would run
 * under the player's buffers. `setCoolDownToAttack` replaces the digits and ends in `layOut`,
 * which runs again on entering the scene, when the place on the screen can be measured. A fade
 * reaches the digits present when it is called, not those that a later count puts in their place.
 */
#include "battle_scene/enemies/MonsterCoolDownBar.h"

#include <algorithm>

#include "battle/enemies/MonsterLayer.h"
#include "battle_scene/enemies/BufferToPlayerBoard.h"
#include "data/TextHelpers.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Sprite.h"
#include "ui/Layout.h"

namespace emberlyn {
namespace {

enum ChildTag { kCaption = 1, kDigitBatch = 2 };

// The highest count that blinks: 3 does, 4 does not.
constexpr int kBlinksFromTurns = 3;
constexpr float kCaptionX = -20;
constexpr float kFirstDigitX = 20;
/// Between the counter and the column of the player's buffers.
constexpr float kBufferClearance = 4;

}  // namespace

Ref<MonsterCoolDownBar> MonsterCoolDownBar::create(int turns, const MonsterLayer& layer) {
    return createNode<MonsterCoolDownBar>(turns, layer);
}

bool MonsterCoolDownBar::init(int turns, const MonsterLayer& layer) {
    // Kept as a plain pointer and read on each layout, so the layer must outlive this bar.
    layer_ = &layer;
    addChild(SpriteBatch::create("gamePlay_text_cd_num.png"), 0, kDigitBatch);
    Sprite* caption = addChild(spriteOrBlank("gamePlay_text_cd.png"), 0, kCaption);
    caption->setScale(0.7f);
    caption->setOpacity(0);
    setCoolDownToAttack(turns);
    return true;
}

void MonsterCoolDownBar::setCoolDownToAttack(int turns) {
    // A minus sign would also give a cell index of -3, outside the picture.
    turns_ = std::max(turns, 0);
    SpriteBatch* batch = getNumSpriteBatchNode();
    batch->removeAllChildren();

    const Ref<Texture>& texture = batch->getTexture();
    // Ten digits across and two rows: the plain ones above, the lit ones below.
    const Size cell(texture->getContentSize().width / 10, texture->getContentSize().height / 2);
    for (const char character : iToS(turns_)) {
        const Rect plain({(character - '0') * cell.width, 0}, cell);
        Sprite* digit = batch->addSprite(plain);
        if (turns_ > kBlinksFromTurns) continue;

        const Rect lit({plain.minX(), cell.height}, cell);
        // The time falls with the turns: 1.3 for 3, 0.5 for 2, and 0.1 for both 1 and 0.
        const auto blink =
            Animation::create({{texture, plain}, {texture, lit}},
                              (turns_ - 1) * 0.2f * turns_ + 0.1f, Animation::kForever);
        AnimationCache::sharedInstance().add("ANIMATION_NAME_MONSTER_CD", blink);
        digit->runAction(act::animate(blink));
    }
    layOut();
}

void MonsterCoolDownBar::onEnter() {
    Node::onEnter();
    layOut();
}

void MonsterCoolDownBar::layOut() {
    SpriteBatch* batch = getNumSpriteBatchNode();
    const float cellWidth = batch->getTexture()->getContentSize().width / 10;
    const float digits = static_cast<float>(batch->getChildren().size());

    // The counter of an enemy at the right end of a wave, a large one above all, would lie under
    // the player's buffers at the right edge: it moves left until it is clear of them.
    float shift = 0;
    const BufferToPlayerBoard* buffers = layer_->getBufferToPlayerBoard();
    if (buffers && isRunning()) {
        // Digits are placed by their centres, so the right edge lies half a cell past the last
        // centre: 20 plus 1.5 cells for two digits.
        const float right = convertToWorldSpace({kFirstDigitX + (digits - 0.5f) * cellWidth, 0}).x;
        // Never positive, so the counter is not pulled to the right. With the column at 600 and
        // the right edge at 610, the shift is -14.
        shift = std::min(0.f, buffers->columnLeft() - kBufferClearance - right);
    }
    getChildByTag(kCaption)->setPositionX(kCaptionX + shift);
    float x = kFirstDigitX + shift;
    for (const auto& digit : batch->getChildren()) {
        digit->setPositionX(x);
        x += cellWidth;
    }
}

void MonsterCoolDownBar::fadeIn(float delay, float duration) {
    for (Node* sprite : sprites()) {
        // Set at once, so that nothing shows during the delay.
        sprite->setOpacity(0);
        sprite->runAction(act::sequence(act::delay(delay), act::fadeIn(duration)));
    }
}

void MonsterCoolDownBar::fadeOut(float duration) {
    for (Node* sprite : sprites()) sprite->runAction(act::fadeOut(duration));
}

std::vector<Node*> MonsterCoolDownBar::sprites() const {
    std::vector<Node*> all{getChildByTag(kCaption)};
    for (const auto& digit : getNumSpriteBatchNode()->getChildren()) all.push_back(digit.get());
    return all;
}

SpriteBatch* MonsterCoolDownBar::getNumSpriteBatchNode() const {
    return getChildByTag<SpriteBatch>(kDigitBatch);
}

}  // namespace emberlyn

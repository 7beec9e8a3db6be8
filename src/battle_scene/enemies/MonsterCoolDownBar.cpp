#include "battle_scene/enemies/MonsterCoolDownBar.h"

#include <algorithm>

#include "data/TextHelpers.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Sprite.h"
#include "ui/Layout.h"

namespace emberlyn {
namespace {

enum ChildTag { kCaption = 1, kDigitBatch = 2 };

constexpr int kBlinksFromTurns = 3;

}  // namespace

Ref<MonsterCoolDownBar> MonsterCoolDownBar::create(int turns) {
    return createNode<MonsterCoolDownBar>(turns);
}

bool MonsterCoolDownBar::init(int turns) {
    addChild(SpriteBatch::create("gamePlay_text_cd_num.png"), 0, kDigitBatch);
    Sprite* caption = addChild(spriteOrBlank("gamePlay_text_cd.png"), 0, kCaption);
    caption->setPositionX(-20);
    caption->setScale(0.7f);
    caption->setOpacity(0);
    setCoolDownToAttack(turns);
    return true;
}

void MonsterCoolDownBar::setCoolDownToAttack(int turns) {
    turns_ = std::max(turns, 0);
    SpriteBatch* batch = getNumSpriteBatchNode();
    batch->removeAllChildren();

    const Ref<Texture>& texture = batch->getTexture();
    const Size cell(texture->getContentSize().width / 10, texture->getContentSize().height / 2);
    float x = 20;
    for (const char character : iToS(turns_)) {
        const Rect plain({(character - '0') * cell.width, 0}, cell);
        Sprite* digit = batch->addSprite(plain);
        digit->setPositionX(x);
        x += cell.width;
        if (turns_ > kBlinksFromTurns) continue;

        const Rect lit({plain.minX(), cell.height}, cell);
        const auto blink =
            Animation::create({{texture, plain}, {texture, lit}},
                              (turns_ - 1) * 0.2f * turns_ + 0.1f, Animation::kForever);
        AnimationCache::sharedInstance().add("ANIMATION_NAME_MONSTER_CD", blink);
        digit->runAction(act::animate(blink));
    }
}

void MonsterCoolDownBar::fadeIn(float delay, float duration) {
    for (Node* sprite : sprites()) {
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

/*
 * Draws an enemy's HP bar from a tile, a stretched middle and an end cap, and reports when it has
 * run empty. The pieces start transparent; a plain picture of the bar stands in for the real
 * progress bar until the fade in is over, when showProgress swaps them. Changing the attribute
 * builds the pieces anew from the stored width and HP. currentHP_ is the true value and shownHP_
 * the one last sent to the bar.
 */
#include "battle_scene/enemies/GamePlayMonsterStatusBar.h"

#include <algorithm>
#include <cstdint>

#include "engine/actions/Actions.h"
#include "engine/widgets/ProgressBar.h"
#include "ui/Layout.h"

namespace emberlyn {
namespace {

// The pieces are found again by these tags, so nothing points to old ones after a rebuild.
enum ChildTag { kTile = 2, kBackLayer = 3, kProgress = 4, kFakeHP = 5, kEndCap = 6 };

constexpr int kMoveAction = 1;
constexpr float kMoveSeconds = 0.3f;

/// Only the five elements have a bar; anything else borrows that of light.
std::string pictureStem(Attribute attribute) {
    // The test relies on the elements standing together in the enum, from Fire to Dark.
    const bool isElement = attribute >= Attribute::Fire && attribute <= Attribute::Dark;
    return std::string("gamePlay_hp_bar_") +
           attributeName(isElement ? attribute : Attribute::Light);
}

}  // namespace

Ref<GamePlayMonsterStatusBar> GamePlayMonsterStatusBar::create(int maxHP, int currentHP,
                                                               float width, Attribute attribute,
                                                               std::function<void()> onEmptied) {
    return createNode<GamePlayMonsterStatusBar>(maxHP, currentHP, width, attribute,
                                                std::move(onEmptied));
}

bool GamePlayMonsterStatusBar::init(int maxHP, int currentHP, float width, Attribute attribute,
                                    std::function<void()> onEmptied) {
    // At least 1, because currentPercentage divides by it.
    maxHP_ = std::max(maxHP, 1);
    onEmptied_ = std::move(onEmptied);
    shownHP_ = currentHP_ = currentHP;
    width_ = width;
    attribute_ = attribute;
    setup();
    return true;
}

void GamePlayMonsterStatusBar::setup() {
    const std::string stem = pictureStem(attribute_);
    addChild(spriteOrBlank("gamePlay_hp_bar_middle.png"), 0, kBackLayer);
    addChild(spriteOrBlank(stem + "_middle.png"), 0, kFakeHP);
    addChild(ProgressBar::create(spriteOrBlank(stem + "_middle.png")), 0, kProgress);
    addChild(spriteOrBlank("gamePlay_hp_bar_end.png"), 0, kEndCap);
    addChild(spriteOrBlank(stem + ".png"), 0, kTile);
    for (const auto& piece : getChildren()) piece->setOpacity(0);

    getHPProgress()->setPercentage(currentPercentage());
    getHPProgress()->setVisible(false);
    // Comes last, as it measures and moves the pieces just added.
    reAdjustWidth(width_);
}

void GamePlayMonsterStatusBar::reAdjustWidth(float width) {
    width_ = width;
    const float tileWidth = getAttributeTile()->getWidth();
    const float endWidth = getEndSprite()->getWidth();
    // Width 200 with a tile of 30 and an end of 10 leaves 160; a middle picture 40 wide is then
    // stretched by 4 and centred at x 10. A width too small for tile and end gives 0, not a
    // negative scale.
    const float span = std::max(width - tileWidth - endWidth, 0.0f);
    const float scale = span / std::max(getBackLayer()->getWidth(), 1.0f);
    const float middleX = -width / 2 + tileWidth + span / 2;

    getAttributeTile()->setPositionX(-width / 2 + tileWidth / 2);
    for (const ChildTag tag : {kBackLayer, kFakeHP, kProgress}) {
        getChildByTag(tag)->setPositionX(middleX);
        getChildByTag(tag)->setScaleX(scale);
    }
    getEndSprite()->setPositionX(middleX + span / 2 + endWidth / 2 * scale);
}

float GamePlayMonsterStatusBar::currentPercentage() const {
    // A living enemy always shows a sliver.
    const std::int64_t percent = std::int64_t{currentHP_} * 100 / maxHP_;
    // 3 of 1000 HP comes to 0 in whole percent and is raised to 1. The product is taken in 64
    // bits, since an int would overflow from about 21 million HP.
    return currentHP_ > 0 ? static_cast<float>(std::max<std::int64_t>(percent, 1)) : 0;
}

void GamePlayMonsterStatusBar::updateHPBarShouldAnimate(bool animate) {
    // Once empty has been shown, further calls do nothing, so more hits on a dying enemy do not
    // report it again.
    if (shownHP_ <= 0) return;
    shownHP_ = currentHP_;

    ProgressBar* progress = getHPProgress();
    // An earlier move still under way would pull the bar towards an old value.
    progress->stopActionByTag(kMoveAction);
    if (animate) {
        // The wait for onEmptied_ runs on this node and not on the progress bar, so neither the
        // stop above nor a rebuild of the children cancels it.
        progress->runAction(
            act::tagged(kMoveAction, act::progressTo(kMoveSeconds, currentPercentage())));
        // The enemy has lost its HP already, but dies only when the bar has shown it.
        if (currentHP_ <= 0) runAction(act::after(kMoveSeconds, [this] { onEmptied_(); }));
    } else {
        progress->setPercentage(currentPercentage());
        if (currentHP_ <= 0) onEmptied_();
    }
}

void GamePlayMonsterStatusBar::fadeIn(float delay, float duration) {
    const auto fade = act::sequence(act::delay(delay), act::fadeIn(duration));
    for (const auto& piece : getChildren()) piece->runAction(fade);
    runAction(act::after(delay + duration + 0.1f, [this] { showProgress(); }));
}

void GamePlayMonsterStatusBar::showProgress() {
    getHPProgress()->setVisible(true);
    getFakeHPSprite()->setVisible(false);
}

void GamePlayMonsterStatusBar::fadeOut(float duration) {
    // The progress bar is among the children, but the sprite inside it is not, so that gets its
    // own fade.
    getHPProgress()->getSprite()->runAction(act::fadeOut(duration));
    for (const auto& piece : getChildren()) piece->runAction(act::fadeOut(duration));
}

void GamePlayMonsterStatusBar::refreshWithAttribute(Attribute attribute) {
    attribute_ = attribute;
    removeAllChildren();
    setup();
    showProgress();
    fadeIn(0, 0.5f);
}

Sprite* GamePlayMonsterStatusBar::getAttributeTile() const {
    return getChildByTag<Sprite>(kTile);
}

Sprite* GamePlayMonsterStatusBar::getBackLayer() const {
    return getChildByTag<Sprite>(kBackLayer);
}

ProgressBar* GamePlayMonsterStatusBar::getHPProgress() const {
    return getChildByTag<ProgressBar>(kProgress);
}

Sprite* GamePlayMonsterStatusBar::getFakeHPSprite() const {
    return getChildByTag<Sprite>(kFakeHP);
}

Sprite* GamePlayMonsterStatusBar::getEndSprite() const {
    return getChildByTag<Sprite>(kEndCap);
}

}  // namespace emberlyn

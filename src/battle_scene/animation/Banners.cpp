// The banners of the heads-up display: round, boss, win and loss.

#include "app/SoundHelper.h"
#include "battle/GameData.h"
#include "battle_scene/GamePlayAnimation.h"
#include "battle_scene/Scatter.h"
#include "battle_scene/WidgetLayer.h"
#include "battle_scene/enemies/GamePlayRoundNode.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Sprite.h"
#include "engine/services/Audio.h"
#include "ui/Layout.h"

namespace emberlyn {

using namespace act;

namespace {

constexpr char kLaserTimer[] = "lossLasers";

// The round node is only scaled, not moved, by these animations, so its position serves as the
// shared centre of the banners.
Point bannerCentre(const WidgetLayer* hud) {
    return hud->getGamePlayRoundNode()->getPosition();
}

void widgetWinStarEffect(WidgetLayer* hud) {
    // Star i waits i tenths of a second and then lives 1.2 s, so the last is gone after 2.6 s. The
    // burst repeats every 0.8 s, so bursts overlap.
    for (int i = 0; i < 15; ++i) {
        Sprite* star = hud->getBatch(WidgetLayer::kWinStarBatch)->addSprite();
        // Gives 0.8, 0.9 or 1.
        const float scale = (8 + Random::below(3)) / 10.f;
        star->setPosition(bannerCentre(hud) + Point{scatter(300), scatter(100)});
        star->setScale(0);
        star->runAction(sequence(delay(i * 0.1f), spawn(fadeIn(1), scaleTo(1, scale)),
                                 fadeOut(0.2f), removeSelf()));
    }
}

void widgetLossLaserEffect(WidgetLayer* hud) {
    const int shift = Random::below(5);
    const int count = 6 + Random::below(3);
    for (int i = 0; i < count; ++i) {
        Sprite* laser = hud->getBatch(WidgetLayer::kLossLaserBatch)->addSprite();
        const Size size = laser->getContentSize();
        // Spaced by their own width, then nudged by -50 to 49 so the row looks uneven.
        laser->setPositionX(shift + i * size.width + Random::below(100) - 50);
        laser->setPositionY(hud->getHeight() + size.height / 2 + Random::below(400));
        // Each laser is invisible after 1.3 s, before its 2 s fall ends; the removal waits for the
        // longer of the two.
        laser->runAction(sequence(spawn(moveBy(2, {0, -hud->getHeight() - size.height}),
                                        sequence(delay(0.8f), fadeOut(0.5f))),
                                  removeSelf()));
    }
}

}  // namespace

void GamePlayAnimation::playBannerLight(Node* parent, Point centre) {
    const auto addLight = [parent, centre] {
        Sprite* light = placeAt(parent, spriteOrBlank("gamePlay_effect_nextRound_bg.png"), centre);
        light->setScale(0);
        return light;
    };
    addLight()->runAction(
        sequence(spawn(scaleTo(0.5f, 1.8f), sequence(delay(0.3f), fadeOut(0.2f))), removeSelf()));
    // A dimmer, quicker second flash starts 0.4 s in, while the first is still fading until 0.5 s.
    Sprite* echo = addLight();
    echo->setOpacity(160);
    echo->runAction(sequence(delay(0.4f),
                             spawn(scaleTo(0.3f, 1.8f), sequence(delay(0.2f), fadeTo(0.1f, 0))),
                             removeSelf()));
}

void GamePlayAnimation::widgetPerRoundNumAnimation(WidgetLayer* hud, const GameData* data) {
    playBannerLight(hud->getBatch(WidgetLayer::kRoundLightBatch), bannerCentre(hud));
    GamePlayRoundNode* round = hud->getGamePlayRoundNode();
    round->updateRound(data->currentWave, data->maxWave);
    round->setScale(0);
    round->runAction(
        sequence(delay(0.1f), scaleTo(0.1f, 0.9f), scaleTo(1.4f, 1), scaleTo(0.1f, 2)));
    // The fades use the same steps as the node's scaling, 0.1, 0.1, 1.4 and 0.1 s, so the sprites
    // vanish as it swells to 2. Change both together.
    for (Node* sprite : round->getSprites()) {
        sprite->setOpacity(0);
        sprite->runAction(sequence(delay(0.1f), fadeIn(0.1f), delay(1.4f), fadeOut(0.1f)));
    }
}

void GamePlayAnimation::widgetBossRoundNumAnimation(WidgetLayer* hud) {
    // Must come before the boss sound, which it would otherwise cut off.
    Audio::sharedInstance().stopAllEffects();
    SoundHelper::sharedInstance().playSoundEffect("sfx_quest_bossBattle.m4a");

    // Banner and text share these 1.8 s, so they grow and fade together.
    const auto loom =
        sequence(scaleTo(0.5f, 0.9f), scaleTo(1, 1), spawn(scaleTo(0.3f, 2), fadeOut(0.3f)));
    Node* banner = hud->getChildByTag(WidgetLayer::kBossBanner);
    banner->setScale(0);
    banner->runAction(loom);

    // Starts without a picture; the frames come from the animation, and the sprite removes itself
    // afterwards.
    Sprite* text = placeAt(hud, Sprite::create(), bannerCentre(hud));
    text->setScale(0);
    text->runAction(
        sequence(spawn(loom, animate(widgetPreloadBossRoundNumAnimation())), removeSelf()));

    for (const bool mirrored : {false, true}) {
        Sprite* line = hud->getBatch(WidgetLayer::kBossLineBatch)->addSprite();
        // The two lines begin at opposite opacities, 255 and 0, and swap every 0.1 s, so one shows
        // while the other is hidden; eight rounds last 1.6 s.
        const int first = mirrored ? 0 : 255;
        line->setPosition(bannerCentre(hud));
        line->setFlipX(mirrored);
        line->setOpacity(first);
        line->runAction(sequence(
            repeat(sequence(delay(0.1f), fadeTo(0, 255 - first), delay(0.1f), fadeTo(0, first)), 8),
            removeSelf()));
    }
}

void GamePlayAnimation::widgetWinAnimation(WidgetLayer* hud) {
    SoundHelper::sharedInstance().playSoundEffect("sfx_quest_win.m4a");
    widgetWinStarEffect(hud);
    hud->schedule("winStars", 0.8f, [hud] { widgetWinStarEffect(hud); });
    playBannerLight(hud->getBatch(WidgetLayer::kRoundLightBatch), bannerCentre(hud));

    Node* banner = hud->getChildByTag(WidgetLayer::kWinBanner);
    banner->setOpacity(0);
    banner->setScale(0);
    banner->runAction(
        sequence(delay(0.1f), spawn(scaleTo(0.1f, 0.9f), fadeIn(0.1f)), scaleTo(1.4f, 1)));
}

void GamePlayAnimation::widgetLossAnimation(WidgetLayer* hud) {
    SoundHelper::sharedInstance().playSoundEffect("sfx_quest_lose.m4a");
    widgetLossLaserEffect(hud);
    hud->schedule(kLaserTimer, 0.5f, [hud] { widgetLossLaserEffect(hud); });

    Node* banner = hud->getChildByTag(WidgetLayer::kLossBanner);
    const Point rest = bannerCentre(hud);
    banner->setOpacity(0);
    // Set again on each loss, because an earlier one leaves the banner at the centre.
    banner->setPosition(rest.x, hud->getHeight() + banner->getHeight() / 2);
    // Lands in 0.3 s, bounces up 40 and settles: 0.7 s in all, well inside the wait before the
    // continue popup.
    banner->runAction(sequence(spawn(fadeIn(0.2f), easeOut(moveTo(0.3f, rest), 0.5f)),
                               easeIn(moveBy(0.2f, {0, 40}), 0.5f),
                               easeOut(moveTo(0.2f, rest), 0.5f)));
}

// Stops new lasers only; those already falling finish and remove themselves within 2 s. The banner
// stays in the tree, faded out, for a later loss.
void GamePlayAnimation::widgetRemoveLossAnimation(WidgetLayer* hud) {
    hud->unschedule(kLaserTimer);
    hud->getChildByTag(WidgetLayer::kLossBanner)->runAction(fadeOut(0.2f));
}

}  // namespace emberlyn

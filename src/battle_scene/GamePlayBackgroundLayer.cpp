/*
 * Shows the area's picture twice: a background, and an overlay that stays hidden until a walk. A
 * walk enlarges the background while the overlay fades in over it, then puts both back for the
 * next one. The number in the image id also picks an ambient effect, which can be snow, a glow, a
 * still picture or flares launched by two timers.
 */
#include "battle_scene/GamePlayBackgroundLayer.h"

#include "app/SoundHelper.h"
#include "battle/GameData.h"
#include "battle_scene/Scatter.h"
#include "data/TextHelpers.h"
#include "engine/actions/Actions.h"
#include "engine/scene/Sprite.h"
#include "engine/widgets/ParticleSystem.h"
#include "ui/Layout.h"

namespace emberlyn {

using namespace act;

Ref<GamePlayBackgroundLayer> GamePlayBackgroundLayer::create(GameData* data) {
    return createNode<GamePlayBackgroundLayer>(data);
}

bool GamePlayBackgroundLayer::init(GameData* data) {
    const std::string picture = "gamePlay_bg_" + data->backgroundImageID + ".png";
    background_ = placePicture(this, picture);
    zoomOverlay_ = placePicture(this, picture);
    // effect_ is still null here, so this call only puts the overlay in its waiting state.
    onMoveFrontFinished();
    addEffect(data->backgroundImageID);
    return true;
}

void GamePlayBackgroundLayer::addEffect(const std::string& id) {
    const int number = sToI(id);
    // An id outside 1 to 14 gets the plain picture with no effect.
    if (number < 1 || number > 14) return;
    if (number == 3) {
        addSnow();
    } else if (number == 4 || number == 12) {
        Sprite* glow = addGlow("gamePlay_bg_4Effect.png");
        glow->setScale(0.5f);
        glow->runAction(repeatForever(sequence(fadeTo(4, 255), fadeTo(2, 50))));
    } else if (number == 14) {
        Sprite* glow = addGlow("gamePlay_bg_14Effect.png");
        glow->setOpacity(0);
        glow->runAction(repeatForever(sequence(delay(2), fadeTo(2, 255), fadeTo(2, 0))));
    } else {
        // Only this picture is kept in effect_, so a walk fades it out but leaves the snow and the
        // glows alone. Numbers 2 and 9 come through here too and get flares on top.
        effect_ = placePicture(this, "gamePlay_bg_" + id + "Effect.png");
    }
    if (number == 2 || number == 9) {
        flares_ = addChild(SpriteBatch::create("draw_result_effect_orange.png"));
        // The timers must not start without a batch, since launchFlare uses it unchecked.
        if (!flares_) return;
        schedule("floatFlare", 0.35f, [this] { floatFlareEffect(); });
        schedule("riseFlare", 0.5f, [this] { riseFlareEffect(); });
    }
}

void GamePlayBackgroundLayer::addSnow() {
    ParticleSettings snow = ParticleSettings::snow();
    snow.totalParticles = 700;
    snow.startSize = 8;
    snow.startSizeVariance = 8;
    snow.endSize = 5;
    snow.endSizeVariance = 0;
    snow.speed = 15;
    snow.speedVariance = 10;
    snow.gravity = {25, -50};
    snow.life = 20;
    snow.lifeVariance = 2;
    // At 35 a second and a life of 20 s, about 35 * 20 = 700 flakes are in the air, which is the
    // limit set above.
    snow.emissionRate = 35;
    snow.removeWhenFinished = true;
    placeAt(this, ParticleSystem::create("gamePlay_bg_3Effect.png", snow),
            {getWidth() / 2 - 80, getHeight() - 310});
}

Sprite* GamePlayBackgroundLayer::addGlow(const std::string& picture) {
    return placeAt(this, spriteOrBlank(picture), {250, getHeight() / 2});
}

void GamePlayBackgroundLayer::moveFrontAnimated() {
    SoundHelper::sharedInstance().playSoundEffect("sfx_quest_walk.m4a");
    // The offsets of a stride add up to zero (-10 + 20 - 10), so the layer ends where it began.
    // The three strides take 0.4 + 0.4 + 0.7 = 1.5 s, as long as the zoom.
    const auto stride = [](float rise, float fall) {
        return sequence(moveBy(0.1f, {0, -10}), moveBy(rise, {0, 20}), moveBy(fall, {0, -10}));
    };
    runAction(sequence(stride(0.2f, 0.1f), stride(0.2f, 0.1f), stride(0.3f, 0.3f)));

    // By the time the background snaps back, the overlay has become the same picture.
    background_->runAction(sequence(scaleTo(1.5f, 1.5f), delay(0.3f), scaleTo(0, 1)));
    zoomOverlay_->setVisible(true);
    zoomOverlay_->runAction(
        sequence(spawn(scaleTo(1.5f, 1), fadeIn(1.8f)), call([this] { onMoveFrontFinished(); })));
    if (effect_) {
        // The endless pulse would go on changing the opacity during the fade. onMoveFrontFinished
        // starts a new one after the walk.
        effect_->stopAllActions();
        effect_->runAction(fadeTo(0.2f, 0));
    }
}

void GamePlayBackgroundLayer::onMoveFrontFinished() {
    zoomOverlay_->setOpacity(0);
    zoomOverlay_->setVisible(false);
    zoomOverlay_->setScale(0.8f);
    if (effect_) effect_->runAction(repeatForever(sequence(fadeIn(1), fadeOut(1))));
}

float GamePlayBackgroundLayer::randomFlareX() const {
    return getWidth() / 2 + scatter(320);
}

void GamePlayBackgroundLayer::floatFlareEffect() {
    const Point start{randomFlareX(), 300 + Random::below(400)};
    const Point end = start + Point{scatter(50, 60), scatter(50, 5)};
    // The first control point is the start itself and the second is level with the end, so the
    // flare curves and arrives moving sideways.
    launchFlare((2 + Random::below(4)) / 10.f, start, start, {(start.x + end.x) / 2, end.y}, end);
}

void GamePlayBackgroundLayer::riseFlareEffect() {
    const Point start{randomFlareX(), 300};
    const Point end{start.x + scatter(100), 720 + Random::below(100)};
    const float climb = end.y - start.y;
    const float firstBend = 0.15f + Random::below(3) / 10.f;
    const int sway = scatter(50, 50);
    // Takes the sign of the first sway, and launchFlare gets it negated, so the path bends to one
    // side and then the other. A sway of 60 and a draw of 20 give control points at +60 and -80.
    const int swayBack = sway + (sway < 0 ? -1 : 1) * Random::below(100);
    // When the draw for firstBend is 1, the bends lie at 0.25 and 0.55 of the climb.
    launchFlare((2 + Random::below(9)) / 10.f, start, start + Point(sway, climb * firstBend),
                start + Point(-swayBack, climb * (firstBend + 0.3f)), end);
}

void GamePlayBackgroundLayer::launchFlare(float scale, Point start, Point control1, Point control2,
                                          Point end) {
    const float life = 3 + Random::below(30) / 10.f;
    Sprite* flare = flares_->addSprite();
    flare->setPosition(start);
    flare->setScale(scale);
    flare->setOpacity(0);
    flare->runAction(bezierTo(life, control1, control2, end));
    // The shares 0.2, 0.4 and 0.4 add up to the whole life, so the flare is gone just as its path
    // ends. Removing it keeps the batch from filling up.
    flare->runAction(
        sequence(fadeIn(0.2f * life), delay(0.4f * life), fadeOut(0.4f * life), removeSelf()));
}

}  // namespace emberlyn

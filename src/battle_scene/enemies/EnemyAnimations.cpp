// The animations of GamePlayAnimation that play on the enemies: hits, captures, coins and the
// clock. Their sprites belong to the wave layer, so they run to their end even when the enemy is
// gone.

#include <algorithm>

#include "app/SoundHelper.h"
#include "battle/Game.h"
#include "battle/enemies/MonsterLayer.h"
#include "battle_scene/GamePlayAnimation.h"
#include "battle_scene/WidgetLayer.h"
#include "battle_scene/enemies/GamePlayMonsterStatusBar.h"
#include "data/RandomHelpers.h"
#include "engine/actions/Actions.h"
#include "engine/base/Random.h"
#include "engine/scene/Sprite.h"
#include "engine/widgets/MenuItem.h"
#include "engine/widgets/ParticleSystem.h"
#include "ui/Layout.h"

namespace emberlyn {
namespace {

using namespace act;
using Batch = MonsterLayer::Batch;

void playSound(const std::string& name) {
    SoundHelper::sharedInstance().playSoundEffect(name);
}

// Lets one branch of a spawn start later than the others.
Ref<Action> later(float seconds, Ref<Action> action) {
    return sequence(delay(seconds), std::move(action));
}

/// Runs the steps on a sprite of the effect, which then removes itself.
template <class... Steps>
void playOnce(Node* sprite, Steps&&... steps) {
    // Removal comes after the last step, and a spawn among the steps ends with its longest branch.
    sprite->runAction(sequence(std::forward<Steps>(steps)..., removeSelf()));
}

Sprite* addSprite(MonsterLayer* layer, Batch batch, Point position, float scale,
                  int opacity = 255) {
    Sprite* sprite = layer->getBatchNode(batch)->addSprite();
    sprite->setPosition(position);
    sprite->setScale(scale);
    sprite->setOpacity(opacity);
    return sprite;
}

/// Cuts a sprite down to one of the two square cells of its picture.
Sprite* showCell(Sprite* sprite, int cell, float size) {
    // With size 190, cell 1 is cut from x 190 to 380.
    sprite->setTextureRect({cell * size, 0, size, size});
    return sprite;
}

/// The middle of the lower edge of the enemy's picture.
Point footOf(const Monster& monster) {
    return monster.getWorldCentre() - Point(0, monster.getPictureHeight() / 2);
}

float barHeightOf(const Monster& monster) {
    return monster.getStatusBar()->getWorldPosition().y;
}

/// Plays square frames that stand on the enemy's foot, but never below its HP bar.
void playStanding(MonsterLayer* layer, const Monster& monster, const Ref<Animation>& animation,
                  float scale, Ref<Action> fade) {
    const Point foot = footOf(monster);
    // The animation needs at least one frame, whose height stands for the rest.
    const float halfHeight = animation->frames.front().rect.size.height / 2 * scale;
    Sprite* sprite = layer->addChild(Sprite::create(), 2);
    // With the foot at 400, the bar at 420 and a frame 100 high at scale 1, the bar wins and the
    // middle lands at 470.
    sprite->setPosition(foot.x, std::max(foot.y, barHeightOf(monster)) + halfHeight);
    sprite->setScale(scale);
    playOnce(sprite, spawn(animate(animation), std::move(fade)));
}

}  // namespace

void GamePlayAnimation::monsterNormalHitByLightAnimation(MonsterLayer* layer, Monster* monster) {
    playSound("sfx_quest_atk_light.m4a");
    playStanding(layer, *monster, preloadMonsterLightHitEffectAnimation(), 1,
                 later(0.2f, fadeOut(0.4f)));
}

void GamePlayAnimation::monsterNormalHitByFireAnimation(MonsterLayer* layer, Monster* monster) {
    playSound("sfx_quest_atk_fire.m4a");
    // Pictures narrower than 180 shrink the fire: 90 gives 0.5. Wider ones leave it at full size.
    playStanding(layer, *monster, preloadMonsterFireHitEffectAnimation(),
                 std::min(monster->getPictureWidth() / 180, 1.0f), later(0.56f, fadeOut(0.22f)));
}

void GamePlayAnimation::monsterNormalHitByDarkAnimation(MonsterLayer* layer, Monster* monster) {
    playSound("sfx_quest_atk_dark.m4a");
    // The effect grows with pictures wider than 140, so 280 gives 2, and is never smaller than its
    // own size.
    const float k = std::max(monster->getPictureWidth() / 140, 1.0f);
    const auto add = [&](int cell, Point offset, float scale, int opacity) {
        const Point position = monster->getWorldCentre() + offset;
        return showCell(addSprite(layer, Batch::DarkHit, position, scale, opacity), cell, 190);
    };
    const auto scatter = [k](float reach) {
        // Draws under 30 are raised to 30, which keeps the sparks off the middle of the enemy on
        // both axes.
        const int distance = std::max(Random::below(static_cast<int>(reach * k)), 30);
        return distance * randSign();
    };

    playOnce(add(0, {}, 0.6f * k, 180),
             spawn(scaleTo(0.6f, k), sequence(fadeIn(0.1f), fadeOut(0.5f))));
    // The second cloud brightens from 0.1 to 0.6 s, just while the first fades out, so one takes
    // over from the other.
    playOnce(add(0, {}, 0.4f * k, 0), delay(0.1f),
             spawn(scaleTo(0.6f, k), sequence(fadeIn(0.5f), fadeOut(0.1f))));
    for (int i = 0; i < 6; ++i) {
        // Integer division starts the sparks in pairs, at 0, 0.2 and 0.4 s. Their scale of 0 hides
        // them until their turn.
        playOnce(add(1, Point{scatter(50), scatter(65)}, 0, 255), delay(i / 2 * 0.2f),
                 spawn(scaleTo(0.2f, k), later(0.1f, fadeOut(0.1f))));
    }
}

void GamePlayAnimation::monsterNormalHitByWaterAnimation(MonsterLayer* layer, Monster* monster) {
    playSound("sfx_quest_atk_water.m4a");
    const auto add = [&](int cell, float scale) {
        return showCell(addSprite(layer, Batch::WaterHit, monster->getWorldCentre(), scale), cell,
                        472);
    };
    // The six drops lie on one spot from the start and shrink in turn, each beginning as the one
    // before ends. The last is gone after 0.72 s.
    for (int i = 0; i < 6; ++i) {
        playOnce(add(1, std::min(monster->getPictureWidth() / 200, 1.0f)), delay(i * 0.12f),
                 scaleTo(0.12f, 0));
    }
    // A picture 150 wide gives 0.75; from 300 on it stays at 1.5.
    const float splashScale = std::min(monster->getPictureWidth() / 300, 1.0f) * 1.5f;
    // Scale 0 hides the splash during its delay. It opens while the drops still shrink, and its
    // fading and sinking both end with its growth.
    playOnce(add(0, 0), delay(0.3f),
             spawn(easeIn(scaleTo(0.6f, splashScale), 0.8f), later(0.4f, fadeOut(0.2f)),
                   later(0.2f, easeOut(moveBy(0.4f, {0, -10}), 0.5f))));
}

void GamePlayAnimation::monsterNormalHitByWoodAnimation(MonsterLayer* layer, Monster* monster) {
    playSound("sfx_quest_atk_wood.m4a");
    const float k = std::min(monster->getPictureWidth() / 276, 1.0f);
    const Point rise(0, 200 * k);
    const auto add = [&](int cell, Point offset, float scale) {
        // The offsets are meant for a picture 276 wide and are scaled here. Callers pass them
        // unscaled, or they would shrink twice.
        const Point position = monster->getWorldCentre() + offset * k;
        return showCell(addSprite(layer, Batch::WoodHit, position, scale, 0), cell, 276);
    };

    constexpr Point kLargeLeaves[] = {{-80, -50}, {-40, -30}, {20, -80}, {80, -70}};
    for (const Point offset : kLargeLeaves) {
        // The fade out fills the last 0.3 of the 0.8 s, so the leaf vanishes just as it stops
        // rising.
        playOnce(add(1, offset, k),
                 spawn(moveBy(0.8f, rise), fadeIn(0.1f), later(0.5f, fadeOut(0.3f))));
    }
    constexpr Point kSmallLeaves[] = {{-60, -150}, {-35, -70}, {0, -230}, {40, -100}, {60, -180}};
    for (const Point offset : kSmallLeaves) {
        // A draw of 4 makes the leaf 0.7 of k.
        Sprite* leaf = add(0, offset, k * (3 + Random::below(8)) / 10);
        // A draw of 1 gives 0.5 s, of which the last 0.2 are the fade; it always ends together
        // with the flight.
        const float seconds = 0.4f + Random::below(2) * 0.1f;
        playOnce(leaf, spawn(moveBy(seconds, rise), rotateBy(seconds, 540), fadeIn(0.1f),
                             later(0.3f, fadeOut(seconds - 0.3f))));
    }
}

// Starts the capture, which runs as a chain: the last step of the circle here calls stage two, the
// picture of the enemy there calls stage three, and the ball reports to the layer. The enemy must
// therefore stay alive throughout.
void GamePlayAnimation::monsterCaptureProgress1Animation(MonsterLayer* layer, Monster* monster) {
    monster->fadeOutBars(1);
    const float r = MonsterLayer::getCaptureAnimationRescaleFactor(*monster);
    const Point ground = footOf(*monster) + Point(0, 30 * r);

    float wait = 0;
    for (const Batch ring : {Batch::CaptureRing1, Batch::CaptureRing2, Batch::CaptureRing3}) {
        // The rings start at 0.1, 0.2 and 0.3 s, each when the one before has gone.
        wait += 0.1f;
        playOnce(addSprite(layer, ring, ground, 0), delay(wait),
                 spawn(fadeOut(0.1f), scaleTo(0.1f, 1.5f * r)));
    }
    Sprite* circle = addSprite(layer, Batch::CaptureCircle, ground, 0);
    // The circle opens at 0.4 s, after the last ring. It runs without playOnce because the later
    // stages need it; stage three removes it.
    circle->runAction(sequence(delay(0.4f), scaleTo(0.1f, r), call([=] {
                                   monsterCaptureProgress2Animation(layer, circle, monster);
                               })));
}

void GamePlayAnimation::monsterCaptureProgress2Animation(MonsterLayer* layer, Sprite* circle,
                                                         Monster* monster) {
    const float r = MonsterLayer::getCaptureAnimationRescaleFactor(*monster);
    for (int i = 0; i < 5; ++i) {
        // Beams take turns on the right and left, and their shift, tilt and turn follow the same
        // side.
        const int side = i % 2 == 0 ? 1 : -1;
        // With r times the width at 200, a draw of 100 gives 50 after halving and then 20, so the
        // beams stay near the middle.
        const float x = side * Random::below(static_cast<int>(r * circle->getWidth())) / 2 * 0.4f;
        const float y = -20 * r + side * r * Random::below(5);
        Sprite* beam =
            addSprite(layer, Batch::CaptureLaser, circle->getPosition() + Point(x, y), 0);
        // Standing on its lower edge, a beam grows and turns from the ground instead of around its
        // middle.
        beam->setAnchorPoint(anchor::kBottom);
        beam->setRotation(side * Random::below(45));
        playOnce(beam, delay(i * 0.1f),
                 spawn(scaleTo(0.4f, 1.5f * r), rotateBy(0.8f, side * Random::below(30)),
                       fadeOut(0.8f)));
    }

    Sprite* glow = addSprite(layer, Batch::CaptureGlow, circle->getPosition(), 0);
    // The glow is full at 0.45 s, the moment the enemy's picture begins to shrink. It stays until
    // stage three takes it away.
    glow->runAction(later(0.3f, scaleTo(0.15f, r)));

    MenuItemSprite* picture = monster->getMonsterBtn();
    picture->setAnchorPoint(anchor::kBottom);
    // Moving the anchor from the middle to the bottom would lift the picture by half its height;
    // this takes that back. It then shrinks towards the ground.
    picture->setPositionY(picture->getPositionY() - picture->getHeight() / 2);
    // The fade is the longest branch, so stage three begins after 0.65 s, while the last beams are
    // still turning.
    picture->runAction(sequence(
        delay(0.45f),
        spawn(scaleTo(0.1f, 0.7f), fadeOut(0.2f), moveBy(0.1f, {0, -0.03f * picture->getHeight()})),
        call([=] { monsterCaptureProgress3Animation(layer, circle, glow, monster); })));
}

void GamePlayAnimation::monsterCaptureProgress3Animation(MonsterLayer* layer, Sprite* circle,
                                                         Sprite* glow, Monster* monster) {
    playOnce(glow, fadeOut(0.2f));
    playOnce(circle, delay(0.2f), scaleTo(0.2f, 0));

    const Point lift(0, 70);
    // The ball's place once it has risen, where the curve to the icon begins. The bob goes 2 down
    // and 2 up, so it leaves this point unchanged.
    const Point start = circle->getPosition() + lift;
    const Point icon = layer->getGame().getWidgetLayer()->getCaptureIcon()->getWorldPosition();
    // Drawn once for both ball and trail, so they bob in step.
    const float bobSeconds = 0.05f + Random::below(5) * 0.01f;
    const auto rise = easeIn(moveBy(0.2f, lift), 0.5f);
    const auto bob = sequence(easeOut(moveBy(bobSeconds, {0, -2}), 0.5f),
                              easeOut(moveBy(bobSeconds, {0, 2}), 0.5f));
    // With the start at y 300 and the icon at 800, the control points are at 400 and 680, so the
    // ball leaves upward and reaches the icon from below.
    const auto fly = easeOut(bezierTo(0.5f, {start.x, start.y + (icon.y - start.y) * 0.2f},
                                      {icon.x, icon.y - 120}, icon),
                             0.3f);

    ParticleSettings sun = ParticleSettings::sun();
    sun.startSize = 30;
    // Slightly longer than the flight: 0.2 s to rise, 0.14 for a bob of 0.07 each way and 0.5 to
    // the icon make 0.84.
    sun.duration = 1;
    sun.startColor = Color4(kWhite, 255);
    sun.emissionRate = 100;
    if (Node* trail = placeAt(layer->getParticleBatchNode(),
                              ParticleSystem::create("gamePlay_effect_hit2.png", sun),
                              circle->getPosition())) {
        trail->setScale(0);
        // Same steps as the ball's, so the trail stays on it. The closing delay gives the last
        // particles time to die out.
        playOnce(trail, spawn(scaleTo(0.2f, 13), rise), bob,
                 call([] { playSound("sfx_quest_dropMonster.m4a"); }), fly, delay(1.5f));
    }

    // The layer is told on arrival, just before the ball removes itself.
    playOnce(addSprite(layer, Batch::CaptureEnergyBall, circle->getPosition(), 0.3f, 0),
             spawn(scaleTo(0.2f, 1), fadeIn(0.2f), rise), bob, fly,
             call([=] { layer->onCaptureProgressFinished(monster); }));
}

void GamePlayAnimation::playCaptureCoinAnimation(MonsterLayer* layer, Monster* monster) {
    const Ref<Animation> burst = preloadCaptureCoinAnimation();
    Sprite* coins = addSprite(layer, Batch::Coin, footOf(*monster), 1);
    // A sprite from addSprite has no frame yet; the first one is what shows during the second
    // before the burst.
    coins->setFrame(burst->frames.front());
    coins->setAnchorPoint(anchor::kBottom);
    playOnce(coins, delay(1), animate(burst), delay(2));
}

void GamePlayAnimation::activeSkillTurnDelayAnimation(MonsterLayer* layer, Monster* monster) {
    const Size size = layer->getBatchNode(Batch::ClockFace)->getTexture()->getContentSize();
    const float k = std::min(monster->getPictureWidth() / size.width, 1.0f);
    Point position = monster->getWorldCentre();
    // The clock must clear the HP bar by 14. With its centre at 500, a height of 200 and the bar
    // at 390, its lower edge of 400 is under 404, so it moves to the middle of the view.
    if (position.y - k * size.height / 2 < barHeightOf(*monster) + 14) {
        position.y = layer->getHeight() - layer->getViewHeightWithoutTeammateBar() / 2 - 5;
    }

    const auto appear = spawn(scaleTo(0.3f, k), fadeIn(0.3f));
    const auto vanish = sequence(scaleTo(0.1f, 1.2f * k), spawn(scaleTo(0.2f, 0), fadeOut(0.1f)));
    playOnce(addSprite(layer, Batch::ClockFace, position, 0, 0), delay(0.1f), appear, delay(0.8f),
             vanish);
    // The turn takes 1.1 s, as long as the face's 0.3 to appear and 0.8 to wait, so both vanish
    // together at 1.2 s.
    playOnce(addSprite(layer, Batch::ClockHand, position, 0, 0), delay(0.1f),
             spawn(appear, easeIn(rotateBy(1.1f, -663), 0.9f)), vanish);
}

}  // namespace emberlyn

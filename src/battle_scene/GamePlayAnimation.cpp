// The cached frame animations, and the small movements that any node can make.

#include "battle_scene/GamePlayAnimation.h"

#include <fmt/core.h>

#include <climits>

#include "engine/actions/Actions.h"
#include "engine/scene/Node.h"

namespace emberlyn {

using namespace act;

namespace {

// Differs from kSkillIconPulseTag, so a pulse running on the same node does not block a shake.
constexpr int kShakeTag = 2000;

// `make` runs only when the name is not in the cache yet. The name is the whole key: two
// animations under one name would both come out as whichever was made first, whatever their
// pictures or timing.
Ref<Animation> cached(const std::string& name, const std::function<Ref<Animation>()>& make) {
    AnimationCache& cache = AnimationCache::sharedInstance();
    if (!cache.find(name)) cache.add(name, make());
    return cache.find(name);
}

/// The first `count` cells of a picture, row by row.
Ref<Animation> cachedStrip(const std::string& name, const std::string& picture, Size cell,
                           int count, float frameDelay, int loops = Animation::kForever,
                           int columns = INT_MAX) {
    return cached(name, [&] {
        std::vector<SpriteFrame> frames;
        for (int i = 0; i < count; ++i) {
            // With 6 columns, cell 7 is column 1 of row 1, so a 232 by 232 cell starts at (232,
            // 232). With the default of INT_MAX columns the row stays 0 and the strip is a single
            // line.
            frames.push_back(SpriteFrame::of(
                picture, {{i % columns * cell.width, i / columns * cell.height}, cell}));
        }
        return Animation::create(std::move(frames), frameDelay, loops, true);
    });
}

/// Alternates between the pictures `stem`1.png and `stem`2.png.
Ref<Animation> cachedPair(const std::string& name, const std::string& stem, float frameDelay,
                          int loops) {
    return cached(name, [&] {
        return Animation::create({SpriteFrame::of(stem + "1.png"), SpriteFrame::of(stem + "2.png")},
                                 frameDelay, loops);
    });
}

}  // namespace

Ref<Animation> GamePlayAnimation::preloadControlPanelJointLineAnimation() {
    return cachedPair("blinkline", "gamePlay_magicCircle_line_effect", 0.05f, 1);
}

Ref<Animation> GamePlayAnimation::preloadGridPointStrengthenAnimation() {
    return cachedStrip("ANIMATION_NAME_GAMEPLAY_PEARL_STRENGTHEN",
                       "gamePlay_magicCircle_StrongAll.png", {200, 200}, 4, 0.1f);
}

Ref<Animation> GamePlayAnimation::widgetPreloadBossRoundNumAnimation() {
    return cachedPair("ANIMATION_NAME_GAMEPLAY_BOSS_ANIM_TEXT", "gamePlay_effect_bossBattle_text",
                      0.1f, Animation::kForever);
}

Ref<Animation> GamePlayAnimation::preloadMonsterOneHitKillIndicator() {
    return cachedStrip("ANIMATION_NAME_MONSTER_ONE_HIT_KILL_INDICATOR",
                       "gamePlay_txt_Danger_tc.png", {64, 30}, 2, 0.1f);
}

Ref<Animation> GamePlayAnimation::preloadMonsterLightHitEffectAnimation() {
    // Three frames of 0.07 s, played twice, last 0.42 s.
    return cachedStrip("ANIMATION_NAME_MONSTER_LIGHT_HIT_EFFECT",
                       "gamePlay_hitEffect_light_all.png", {254, 254}, 3, 0.07f, 2);
}

Ref<Animation> GamePlayAnimation::preloadMonsterFireHitEffectAnimation() {
    // Twelve cells in two rows of six, which play once in 12 * 0.06 = 0.72 s.
    return cachedStrip("ANIMATION_NAME_MONSTER_FIRE_HIT_EFFECT", "gamePlay_hitEffect_fire_all.png",
                       {232, 232}, 12, 0.06f, 1, 6);
}

Ref<Animation> GamePlayAnimation::preloadCaptureCoinAnimation() {
    return cached("ANIMATION_NAME_GAMEPLAY_CAPTURE_COIN", [] {
        SpriteFrameCache& list = SpriteFrameCache::sharedInstance();
        // The sheet has to be in the frame cache before the lookups by name below. Being inside
        // the lambda, it is read only when the animation itself is made.
        list.addFramesFromFile("gamePlay_coin_sequence.plist");
        std::vector<SpriteFrame> frames;
        for (int i = 1; i <= 22; ++i) {
            const auto frame = list.find(fmt::format("gamePlay_coin_sequence{:04}.png", i));
            // A name that is not found gives a default frame instead of being skipped, so the
            // animation keeps 22 frames and lasts 22 * 0.03 = 0.66 s.
            frames.push_back(frame.value_or(SpriteFrame()));
        }
        return Animation::create(std::move(frames), 0.03f, 1, true);
    });
}

Ref<Animation> GamePlayAnimation::preloadTutorialFingerAnimation() {
    return cachedStrip("ANIMATION_NAME_TUTORIAL_FINGER", "tutorial_finger_all.png", {100, 111}, 2,
                       0.3f);
}

Ref<Action> GamePlayAnimation::notify(Callback callback) {
    // The test is made when the action runs. Calling an empty std::function would throw, so this
    // lets a sequence end in a callback that the caller left out.
    return call([callback = std::move(callback)] {
        if (callback) callback();
    });
}

// Moves the node through six points around its place and back, in 6 * 0.06 + 0.05 = 0.41 s after
// the wait. The tag covers the wait as well, so a call made during it is ignored too.
void GamePlayAnimation::shakeUI(Node* node, float wait) {
    // A second shake would take a point of the first for the node's place of rest.
    if (node->hasActionWithTag(kShakeTag)) return;
    // Read at the call, not after the wait. The targets are absolute, so a node that is moved
    // elsewhere meanwhile still ends up here.
    const Point rest = node->getPosition();
    std::vector<Ref<Action>> steps{delay(wait)};
    for (const Point offset : {Point(-10, 3), {10, -3}, {-10, -3}, {10, 3}, {-10, 0}, {10, 0}}) {
        steps.push_back(moveTo(0.06f, rest + offset));
    }
    steps.push_back(moveTo(0.05f, rest));
    node->runAction(tagged(kShakeTag, sequence(std::move(steps))));
}

void GamePlayAnimation::dimControlPanel(Node* dimmer, bool dim, float wait) {
    // Drops a fade that is still waiting or running from an earlier call, which could otherwise
    // change the opacity after this one.
    dimmer->stopAllActions();
    dimmer->runAction(sequence(delay(wait), fadeTo(0.5f, dim ? 60 : 0)));
}

void GamePlayAnimation::dimControlPanelWithEffect(Node* flash, Callback onFinished, float wait) {
    // A previous flash leaves the node at scale 1.4, so both values are set back before the wait
    // begins.
    flash->setOpacity(0);
    flash->setScale(1);
    // The fades take 0.1 + 0.7 = 0.8 s, as long as the growth, so the callback runs 0.8 s after
    // the wait.
    flash->runAction(sequence(delay(wait),
                              spawn(sequence(fadeIn(0.1f), fadeOut(0.7f)), scaleTo(0.8f, 1.4f)),
                              notify(std::move(onFinished))));
}

Ref<Action> GamePlayAnimation::getSkillIconUsingAnimation() {
    // Ends at scale 1 after 0.2 s, which suits a node whose normal scale is 1.
    return tagged(kSkillIconPulseTag,
                  sequence(scaleTo(0.05f, 1.3f), scaleTo(0.1f, 0.7f), scaleTo(0.05f, 1)));
}

}  // namespace emberlyn

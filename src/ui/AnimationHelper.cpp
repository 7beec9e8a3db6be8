/*
 * Composes endless movements from timed actions inside repeatForever, and cuts texture strips into
 * frames.
 */
#include "ui/AnimationHelper.h"

#include "engine/actions/Actions.h"

namespace emberlyn {

// Each leg takes half the period. Both are relative and cancel out, so the node does not wander:
// with a height of 10 it goes up 10 and down 10.
Ref<Action> AnimationHelper::createFloatingForever(float period, float height) {
    const auto drift = [period](float y) {
        return act::easeInOut(act::moveBy(period / 2, {0, y}), 1.6f);
    };
    return act::repeatForever(act::sequence(drift(height), drift(-height)));
}

Ref<Action> AnimationHelper::createBrighteningForever(int first, int second, float period) {
    return act::repeatForever(
        act::sequence(act::fadeTo(period / 2, first), act::fadeTo(period / 2, second)));
}

Ref<Action> AnimationHelper::createSometimesShakeForever(int times, float duration, float pause) {
    const auto swing = [duration](float angle) {
        return act::easeInOut(act::rotateTo(duration, angle), 2);
    };
    // The turn of zero duration sets the node upright, so every wobble starts from angle 0. With 3
    // wobbles, swings of 0.1 and a pause of 1, a round lasts 1 + 3 * 0.2 = 1.6.
    const auto wobble = act::sequence(swing(5), swing(-5), act::rotateTo(0, 0));
    return act::repeatForever(act::sequence(act::delay(pause), act::repeat(wobble, times)));
}

Ref<Action> AnimationHelper::createTurningForever(float period, float angle) {
    return act::repeatForever(act::rotateBy(period, angle));
}

// With 4 frames and start column 3 the order is 3, 0, 1, 2. A null strip or a frame count of 0
// skips the loop and gives an animation without frames.
Ref<Animation> AnimationHelper::createFrameAnimation(const Ref<Texture>& strip, int frameCount,
                                                     int startColumn, float delay) {
    std::vector<SpriteFrame> frames;
    for (int i = 0; strip && i < frameCount; ++i) {
        const Size size = strip->getContentSize();
        const float width = size.width / frameCount;
        frames.push_back(
            {strip, Rect((i + startColumn) % frameCount * width, 0, width, size.height)});
    }
    return Animation::create(std::move(frames), delay);
}

}  // namespace emberlyn

#pragma once

#include "engine/actions/Action.h"
#include "engine/actions/Animation.h"

namespace emberlyn {

/// The endless movements that recur on the screens.
class AnimationHelper final {
public:
    /// Up by `height` and down again in every period.
    static Ref<Action> createFloatingForever(float period, float height);
    /// To the first opacity and then to the second in every period.
    static Ref<Action> createBrighteningForever(int first, int second, float period);
    /// Waits `pause`, then wobbles `times` times, taking `duration` for each swing.
    static Ref<Action> createSometimesShakeForever(int times, float duration, float pause);
    /// Turns by `angle` in every period.
    static Ref<Action> createTurningForever(float period, float angle = 360);

    /// The columns of a horizontal strip, beginning with `startColumn` and wrapping round.
    static Ref<Animation> createFrameAnimation(const Ref<Texture>& strip, int frameCount,
                                               int startColumn, float delay);
};

}  // namespace emberlyn

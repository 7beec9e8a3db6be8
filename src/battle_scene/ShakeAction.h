#pragma once

#include "engine/actions/Action.h"
#include "engine/base/Geometry.h"

namespace emberlyn {

/// A number from `low` up to `high`, drawn from the 48-bit generator.
float fgRangeRand(float low, float high);

/// Shakes a node that rests at the origin: each frame puts it at a random point and angle, and
/// the end puts it back.
class ShakeAction final : public IntervalAction {
public:
    static Ref<Action> actionWithDuration(float duration, float strengthX, float strengthY) {
        return makeRef<ShakeAction>(duration, Point(strengthX, strengthY));
    }
    static Ref<Action> actionWithDuration(float duration, float strength) {
        return actionWithDuration(duration, strength, strength);
    }

    ShakeAction(float duration, Point strength) : IntervalAction(duration), strength_(strength) {}
    Ref<Action> clone() const override { return makeRef<ShakeAction>(*this); }

private:
    void onStart() override;
    void update(float progress) override;
    void onStop() override;

    Point strength_;
    Point restPosition_;
    float restRotation_ = 0;
};

}  // namespace emberlyn

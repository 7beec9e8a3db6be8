#pragma once

#include <functional>
#include <vector>

#include "engine/actions/Action.h"
#include "engine/base/Geometry.h"

namespace emberlyn {

class Animation;

/// The ready-made actions. Times are in seconds, angles in degrees clockwise. For example:
///
///     node->runAction(act::sequence(act::fadeOut(0.2f), act::call([this] { done(); })));
namespace act {

// Moves that run at the same time add up.
Ref<Action> moveTo(float duration, Point position);
Ref<Action> moveBy(float duration, Point distance);
/// A cubic curve from where the node is; the points are in its parent's space.
Ref<Action> bezierTo(float duration, Point control1, Point control2, Point end);
Ref<Action> jumpTo(float duration, Point position, float height, int jumps);

Ref<Action> scaleTo(float duration, float scale);
Ref<Action> scaleTo(float duration, float scaleX, float scaleY);
Ref<Action> scaleBy(float duration, float factor);
/// Turns the shorter way round.
Ref<Action> rotateTo(float duration, float angle);
Ref<Action> rotateBy(float duration, float angle);

/// From 0 to 255.
Ref<Action> fadeIn(float duration);
/// From 255 to 0.
Ref<Action> fadeOut(float duration);
/// From the current opacity.
Ref<Action> fadeTo(float duration, int opacity);
Ref<Action> tintTo(float duration, Color color);
/// Hides and shows the node `times` times, and leaves it as it was.
Ref<Action> blink(float duration, int times);

/// For a Sprite: plays the frames, endlessly when the animation loops for ever.
Ref<Action> animate(const Ref<Animation>& animation);
/// For a ProgressBar: from its current percentage.
Ref<Action> progressTo(float duration, float percentage);

Ref<Action> delay(float duration);
Ref<Action> show();
Ref<Action> hide();
Ref<Action> place(Point position);
/// Removes the node from its parent, with clean-up. Instant steps after it still run.
Ref<Action> removeSelf();
/// What the function captures lives as long as the action. Capture the node that runs it, and its
/// ancestors, by plain pointer: they outlive the call, and a Ref to them would be a cycle.
Ref<Action> call(std::function<void()> function);
/// The same, handing over the node that runs the action.
Ref<Action> call(std::function<void(Node*)> function);
/// Short for sequence(delay(seconds), call(function)).
Ref<Action> after(float seconds, std::function<void()> function);

/// One after the other. Empty steps are skipped.
Ref<Action> sequence(std::vector<Ref<Action>> steps);
/// All together, for as long as the longest member that has an end.
Ref<Action> spawn(std::vector<Ref<Action>> members);
template <class... More>
Ref<Action> sequence(Ref<Action> first, More&&... more) {
    return sequence(std::vector<Ref<Action>>{std::move(first), std::forward<More>(more)...});
}
template <class... More>
Ref<Action> spawn(Ref<Action> first, More&&... more) {
    return spawn(std::vector<Ref<Action>>{std::move(first), std::forward<More>(more)...});
}
Ref<Action> repeat(Ref<Action> action, int times);
Ref<Action> repeatForever(Ref<Action> action);

/// Progress t^rate.
Ref<Action> easeIn(Ref<Action> action, float rate);
/// Progress t^(1 / rate).
Ref<Action> easeOut(Ref<Action> action, float rate);
Ref<Action> easeInOut(Ref<Action> action, float rate);
Ref<Action> elasticIn(Ref<Action> action, float period);
Ref<Action> elasticInOut(Ref<Action> action, float period);

/// Gives the action a tag and returns it.
Ref<Action> tagged(Tag tag, Ref<Action> action);

}  // namespace act
}  // namespace emberlyn

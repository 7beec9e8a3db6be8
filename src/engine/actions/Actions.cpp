/*
 * Builds the actions that change a node over time or at once. Most factories wrap a function that
 * runs when the action starts: it reads what it needs from the node and returns a step, which then
 * sets the node's state from each progress value. Because the start is read that late, an action
 * can be built long before it runs. Blinking and frame animation have something to put back when
 * they stop, so they are classes of their own, and instant changes go through Call.
 */
#include "engine/actions/Actions.h"

#include <algorithm>

#include "engine/scene/Sprite.h"
#include "engine/widgets/ProgressBar.h"

namespace emberlyn::act {
namespace {

using Step = std::function<void(float progress)>;

/// A change of a node. `prepare` looks at the node when the action starts and returns the step.
class Tween final : public IntervalAction {
public:
    Tween(float duration, std::function<Step(Node&)> prepare)
        : IntervalAction(duration), prepare_(std::move(prepare)) {}
    Ref<Action> clone() const override { return makeRef<Tween>(*this); }

private:
    // Each start makes a new step, so the starting values are taken afresh.
    void onStart() override { step_ = prepare_(target()); }
    void update(float progress) override { step_(progress); }

    std::function<Step(Node&)> prepare_;
    Step step_;
};

class Call final : public Action {
public:
    explicit Call(std::function<void(Node*)> function)
        : Action(0), function_(std::move(function)) {}
    Ref<Action> clone() const override { return makeRef<Call>(*this); }

private:
    void onSeek(double) override {}
    void onFinish() override {
        if (function_) function_(&target());
    }

    std::function<void(Node*)> function_;
};

class Blink final : public IntervalAction {
public:
    Blink(float duration, int times) : IntervalAction(duration), times_(times) {}
    Ref<Action> clone() const override { return makeRef<Blink>(*this); }

private:
    void onStart() override { wasVisible_ = target().isVisible(); }
    void update(float progress) override {
        // Each turn is hidden in its first half and shown in its second: with times 2, progress
        // 0.2 gives 0.4, hidden, and 0.4 gives 0.8, shown. Progress 1 gives 0, hidden, so onStop
        // must put the visibility back.
        target().setVisible(std::fmod(progress * times_, 1.0f) > 0.5f);
    }
    void onStop() override { target().setVisible(wasVisible_); }

    int times_;
    bool wasVisible_ = true;
};

class Animate final : public Action {
public:
    // For kForever, which is -1, the product is negative and not a real length; the second
    // argument marks the action as endless.
    explicit Animate(const Ref<Animation>& animation)
        : Action(animation->delayPerFrame * animation->frames.size() * animation->loops,
                 animation->loops == Animation::kForever),
          animation_(animation) {}
    Ref<Action> clone() const override { return makeRef<Animate>(*this); }

private:
    void onStart() override {
        // Stays null for a node that is not a Sprite; the action then runs its time without
        // showing anything.
        sprite_ = dynamic_cast<Sprite*>(&target());
        if (sprite_) original_ = sprite_->getFrame();
    }
    void onSeek(double time) override {
        const auto count = static_cast<long long>(animation_->frames.size());
        if (!sprite_ || count == 0 || animation_->delayPerFrame <= 0) return;
        // The small addition keeps a quotient that was rounded down from showing the previous
        // frame: 2.9999 becomes 3.0009, so frame 3.
        auto shown = static_cast<long long>(std::max(0.0, time / animation_->delayPerFrame + 1e-3));
        // Holds the last frame at the end. With 4 frames and 2 loops the end gives 8, which would
        // wrap to frame 0; the limit of 7 gives frame 3. With loops 0 the inner max keeps the
        // index at 0.
        if (!isEndless()) shown = std::min(shown, std::max(0LL, count * animation_->loops - 1));
        sprite_->setFrame(animation_->frames[shown % count]);
    }
    void onStop() override {
        if (sprite_ && animation_->restoresOriginalFrame) sprite_->setFrame(original_);
    }

    Ref<Animation> animation_;
    Sprite* sprite_ = nullptr;
    SpriteFrame original_;
};

Ref<Action> tween(float duration, std::function<Step(Node&)> prepare) {
    return makeRef<Tween>(duration, std::move(prepare));
}

// Exact at both ends, and for a value that does not change.
float mix(float from, float to, float progress) {
    return std::lerp(from, to, progress);
}

/// Takes the node along `path`, given in the parent's space, and adds whatever else moves it.
Step travel(Node& node, std::function<Point(float)> path) {
    return [&node, path = std::move(path), last = node.getPosition(),
            drift = Point()](float t) mutable {
        // Whatever else moved the node since the last call goes into drift and is kept. If this
        // step left x at 10 and another action made it 13, drift grows by 3, and a path value of
        // 12 puts the node at 15.
        drift += node.getPosition() - last;
        last = path(t) + drift;
        node.setPosition(last);
    };
}

Point between(Point from, Point to, float t) {
    return {mix(from.x, to.x, t), mix(from.y, to.y, t)};
}

Step slide(Node& node, Point to) {
    return travel(node, [from = node.getPosition(), to](float t) { return between(from, to, t); });
}

Step scale(Node& node, float toX, float toY) {
    return [&node, x = node.getScaleX(), y = node.getScaleY(), toX, toY](float t) {
        node.setScaleX(mix(x, toX, t));
        node.setScaleY(mix(y, toY, t));
    };
}

Step turn(Node& node, float from, float by) {
    return [&node, from, by](float t) { node.setRotation(from + by * t); };
}

Step fade(Node& node, int from, int to) {
    return [&node, from, to](float t) { node.setOpacity(static_cast<int>(mix(from, to, t))); };
}

}  // namespace

Ref<Action> moveTo(float duration, Point position) {
    return tween(duration, [=](Node& node) { return slide(node, position); });
}

Ref<Action> moveBy(float duration, Point distance) {
    // The goal is fixed at the start, so a later run moves on by the same distance from wherever
    // the node then is.
    return tween(duration, [=](Node& node) { return slide(node, node.getPosition() + distance); });
}

Ref<Action> bezierTo(float duration, Point control1, Point control2, Point end) {
    return tween(duration, [=](Node& node) {
        return travel(node, [=, start = node.getPosition()](float t) {
            // The four weights add up to 1: at t 0 just the start counts, at t 1 just the end, and
            // half way they are 1/8, 3/8, 3/8 and 1/8.
            const float u = 1 - t;
            return start * (u * u * u) + control1 * (3 * u * u * t) + control2 * (3 * u * t * t) +
                   end * (t * t * t);
        });
    });
}

Ref<Action> jumpTo(float duration, Point position, float height, int jumps) {
    return tween(duration, [=](Node& node) {
        return travel(node, [=, start = node.getPosition()](float t) {
            // The done part s of the current jump. 4s(1 - s) is 0 at both ends and 1 in the
            // middle, so the peak is height: with 2 jumps, t 0.25 gives s 0.5, the top of the
            // first. At t 1 s is 0, which lands the node on position.
            const float inJump = std::fmod(t * jumps, 1.0f);
            return between(start, position, t) + Point(0, height * 4 * inJump * (1 - inJump));
        });
    });
}

Ref<Action> scaleTo(float duration, float scale) {
    return scaleTo(duration, scale, scale);
}

Ref<Action> scaleTo(float duration, float scaleX, float scaleY) {
    return tween(duration, [=](Node& node) { return scale(node, scaleX, scaleY); });
}

Ref<Action> scaleBy(float duration, float factor) {
    return tween(duration, [=](Node& node) {
        return scale(node, node.getScaleX() * factor, node.getScaleY() * factor);
    });
}

Ref<Action> rotateTo(float duration, float angle) {
    return tween(duration, [=](Node& node) {
        // Whole turns are dropped first, then the difference is brought to the shorter side. From
        // 350 to 10 it is -340, which becomes 20, so the node turns on to 370 instead of back
        // through 180.
        const float from = std::fmod(node.getRotation(), 360.0f);
        float by = angle - from;
        if (by > 180) by -= 360;
        if (by < -180) by += 360;
        return turn(node, from, by);
    });
}

Ref<Action> rotateBy(float duration, float angle) {
    return tween(duration, [=](Node& node) { return turn(node, node.getRotation(), angle); });
}

Ref<Action> fadeIn(float duration) {
    return tween(duration, [](Node& node) { return fade(node, 0, 255); });
}

Ref<Action> fadeOut(float duration) {
    return tween(duration, [](Node& node) { return fade(node, 255, 0); });
}

Ref<Action> fadeTo(float duration, int opacity) {
    return tween(duration, [=](Node& node) { return fade(node, node.getOpacity(), opacity); });
}

Ref<Action> tintTo(float duration, Color color) {
    return tween(duration, [=](Node& node) -> Step {
        return [&node, from = node.getColor(), color](float t) {
            const auto channel = [t](int a, int b) {
                // Clamped because Color keeps 8 bits a channel: a progress beyond 1 could give
                // 260, which would wrap to 4.
                return std::clamp(static_cast<int>(mix(a, b, t)), 0, 255);
            };
            node.setColor(
                {channel(from.r, color.r), channel(from.g, color.g), channel(from.b, color.b)});
        };
    });
}

Ref<Action> blink(float duration, int times) {
    return makeRef<Blink>(duration, times);
}

Ref<Action> animate(const Ref<Animation>& animation) {
    if (!animation) return nullptr;
    return makeRef<Animate>(animation);
}

Ref<Action> progressTo(float duration, float percentage) {
    return tween(duration, [=](Node& node) -> Step {
        auto* bar = dynamic_cast<ProgressBar*>(&node);
        // An empty Step would throw when called, so any other node gets one that does nothing, and
        // the action still lasts its duration.
        if (!bar) return [](float) {};
        return [=, from = bar->getPercentage()](float t) {
            bar->setPercentage(mix(from, percentage, t));
        };
    });
}

Ref<Action> delay(float duration) {
    return tween(duration, [](Node&) -> Step { return [](float) {}; });
}

Ref<Action> show() {
    return call([](Node* node) { node->setVisible(true); });
}

Ref<Action> hide() {
    return call([](Node* node) { node->setVisible(false); });
}

Ref<Action> place(Point position) {
    return call([=](Node* node) { node->setPosition(position); });
}

Ref<Action> removeSelf() {
    return call([](Node* node) { node->removeFromParent(); });
}

// The wrapper takes a Node*, which selects the other overload, not this one again.
Ref<Action> call(std::function<void()> function) {
    return call([function = std::move(function)](Node*) {
        if (function) function();
    });
}

Ref<Action> call(std::function<void(Node*)> function) {
    return makeRef<Call>(std::move(function));
}

Ref<Action> after(float seconds, std::function<void()> function) {
    return sequence(delay(seconds), call(std::move(function)));
}

Ref<Action> tagged(Tag tag, Ref<Action> action) {
    if (action) action->setTag(tag);
    return action;
}

}  // namespace emberlyn::act

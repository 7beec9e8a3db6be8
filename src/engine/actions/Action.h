#pragma once

#include "engine/base/Ref.h"
#include "engine/base/Tag.h"

namespace emberlyn {

class Node;

/// Something that happens to a node over time. An action is a recipe: Node::runAction runs a copy,
/// so one action may serve many nodes. The ready-made ones are in engine/Actions.h.
class Action : public RefCounted {
public:
    virtual Ref<Action> clone() const = 0;

    /// In seconds. An endless action counts as 0 within a group.
    float getDuration() const { return duration_; }
    bool isEndless() const { return endless_; }

    int getTag() const { return tag_; }
    void setTag(Tag tag) { tag_ = tag.value; }

    // The rest is for nodes and for actions that are made of others.

    /// `owner` is the action that this one is a step of, if any.
    void start(Node& target, const Action* owner);
    /// Shows the state `time` seconds after the start.
    void seek(double time) { onSeek(time); }
    /// Shows the final state and ends.
    void finish();
    /// Ends where it is.
    void stop();
    bool isActive() const { return active_; }

protected:
    explicit Action(float duration, bool endless = false);

    Node& target() const { return *target_; }
    /// Whether this action, or one that it is a step of, has been stopped.
    bool wasStopped() const;

    /// Runs in the action's first frame, before its first step.
    virtual void onStart() {}
    virtual void onSeek(double time) = 0;
    virtual void onFinish() { onSeek(duration_); }
    /// Runs once after a start, whether the action finished or was stopped.
    virtual void onStop() {}

private:
    float duration_;
    bool endless_;
    bool active_ = false;
    int tag_ = kNoTag;
    Node* target_ = nullptr;
    const Action* owner_ = nullptr;
};

/// Base for a timed action of the game's own: override update, clone (with
/// `makeRef<Mine>(*this)`), and onStart and onStop where needed.
class IntervalAction : public Action {
protected:
    explicit IntervalAction(float duration) : Action(duration) {}

    /// `progress` runs from 0 to 1, and a little beyond under an elastic ease.
    virtual void update(float progress) = 0;

private:
    void onSeek(double time) final;
};

}  // namespace emberlyn

// The actions that are made of other actions.

#include <algorithm>
#include <limits>

#include "engine/actions/Actions.h"
#include "engine/actions/Scheduler.h"

namespace emberlyn::act {
namespace {

// A time later than any duration, so that a group sought to it finishes all its timed members.
constexpr double kTheEnd = std::numeric_limits<double>::infinity();

using Actions = std::vector<Ref<Action>>;

// What the groups share: copying, stopping and playing members. Derived is the group's own class,
// which clone needs to make a copy of the right type.
template <class Derived>
class Group : public Action {
public:
    Ref<Action> clone() const override {
        auto copy = makeRef<Derived>(static_cast<const Derived&>(*this));
        // Copying the list copies only references. Each member is cloned as well, since it holds
        // its own target and progress and the recipe may run on several nodes.
        for (auto& member : copy->members_) member = member->clone();
        return copy;
    }

protected:
    Group(Actions members, double duration, bool endless)
        : Action(static_cast<float>(duration), endless), members_(std::move(members)) {}

    void onFinish() override { onSeek(kTheEnd); }
    void onStop() override {
        // Members that have ended are inactive, and stop does nothing to them.
        for (const auto& member : members_) member->stop();
    }

    /// Takes a member to `time` on its own clock, starting it when need be; true when it has ended.
    /// Once the group is stopped (by a self-removal, say), only instant members still run.
    bool play(Action& member, double time) {
        const bool instant = member.getDuration() == 0 && !member.isEndless();
        if (wasStopped() && !instant) return false;
        if (!member.isActive()) member.start(target(), this);
        // The tolerance lets a member end in the frame that reaches its duration but for a
        // rounding error.
        if (member.isEndless() || time + kTimeTolerance < member.getDuration()) {
            // Only an endless member gets here with kTheEnd; it is started but has no final state
            // to show.
            if (time != kTheEnd) member.seek(std::max(0.0, time));
            return false;
        }
        member.finish();
        return true;
    }

    Actions members_;
};

/// Its steps in order, `rounds` times over.
class Sequence final : public Group<Sequence> {
public:
    static constexpr int kForever = -1;

    Sequence(const Actions& steps, int rounds)
        : Group(steps, lengthOf(steps) * rounds,
                rounds == kForever || std::ranges::any_of(steps, &Action::isEndless)),
          rounds_(rounds),
          roundLength_(lengthOf(steps)) {}

private:
    static double lengthOf(const Actions& steps) {
        double length = 0;
        for (const auto& step : steps) length += step->getDuration();
        return length;
    }

    void onStart() override {
        round_ = 0;
        next_ = 0;
        stepStart_ = 0;
    }

    void onSeek(double time) override {
        // One call may pass several steps. With steps of 1 and 2 seconds, time 1.5 finishes the
        // first, moves stepStart_ to 1 and shows the second at 0.5. With 0 rounds nothing runs.
        while (rounds_ == kForever || round_ < rounds_) {
            for (; next_ < members_.size(); ++next_) {
                if (!play(*members_[next_], time - stepStart_)) return;
                stepStart_ += members_[next_]->getDuration();
            }
            next_ = 0;
            ++round_;
            // Repeating for ever what takes no time means once a frame.
            if (wasStopped() || (rounds_ == kForever && roundLength_ == 0)) return;
        }
    }

    int rounds_;
    double roundLength_;
    long long round_ = 0;
    std::size_t next_ = 0;
    double stepStart_ = 0;
};

class Spawn final : public Group<Spawn> {
public:
    // Lasts as long as its longest timed member. An endless one counts as 0 and is stopped along
    // with the group.
    explicit Spawn(const Actions& members) : Group(members, longestOf(members), false) {}

private:
    static double longestOf(const Actions& members) {
        float longest = 0;
        for (const auto& member : members) longest = std::max(longest, member->getDuration());
        return longest;
    }

    void onStart() override { ended_.assign(members_.size(), false); }

    void onSeek(double time) override {
        for (std::size_t i = 0; i < members_.size(); ++i) {
            // An ended member must not be played again: play would restart it, and an instant one
            // would act every frame.
            if (!ended_[i]) ended_[i] = play(*members_[i], time);
        }
    }

    std::vector<bool> ended_;
};

// Seeks its member directly instead of through play, because an elastic curve can run backwards or
// past the end, where play would finish the member early.
class Ease final : public Group<Ease> {
public:
    Ease(const Ref<Action>& inner, std::function<double(double)> curve)
        : Group({inner}, inner->getDuration(), inner->isEndless()), curve_(std::move(curve)) {}

private:
    void onStart() override { members_[0]->start(target(), this); }
    void onSeek(double time) override {
        const double length = getDuration();
        // Squaring over 4 seconds, time 2 is 0.5 of the way, which becomes 0.25 and shows the
        // member at 1 second. Without a length there is nothing to bend, and the time passes
        // unchanged.
        members_[0]->seek(length > 0 ? curve_(std::clamp(time / length, 0.0, 1.0)) * length : time);
    }
    void onFinish() override { members_[0]->finish(); }

    std::function<double(double)> curve_;
};

Actions withoutEmpty(Actions actions) {
    // Lets callers pass null for a step that is not wanted; ease hands a null on for the same
    // reason.
    std::erase(actions, nullptr);
    return actions;
}

Ref<Action> ease(const Ref<Action>& action, std::function<double(double)> curve) {
    if (!action) return nullptr;
    return makeRef<Ease>(action, std::move(curve));
}

/// A swing that has grown to 1 at t = 0.
double swing(double t, double period) {
    // At t = -1 the factor is 2^-10, about 0.001, so the swing starts from nearly nothing.
    return std::pow(2.0, 10 * t) * std::cos(2 * std::numbers::pi * t / period);
}

}  // namespace

Ref<Action> sequence(std::vector<Ref<Action>> steps) {
    return makeRef<Sequence>(withoutEmpty(std::move(steps)), 1);
}

Ref<Action> spawn(std::vector<Ref<Action>> members) {
    return makeRef<Spawn>(withoutEmpty(std::move(members)));
}

Ref<Action> repeat(Ref<Action> action, int times) {
    // A negative count must become 0, since -1 would mean kForever.
    return makeRef<Sequence>(withoutEmpty({std::move(action)}), std::max(0, times));
}

Ref<Action> repeatForever(Ref<Action> action) {
    return makeRef<Sequence>(withoutEmpty({std::move(action)}), Sequence::kForever);
}

Ref<Action> easeIn(Ref<Action> action, float rate) {
    return ease(action, [rate](double t) { return std::pow(t, rate); });
}

Ref<Action> easeOut(Ref<Action> action, float rate) {
    // The inverse power: with rate 2, t = 0.25 gives 0.5.
    return easeIn(std::move(action), 1 / rate);
}

Ref<Action> easeInOut(Ref<Action> action, float rate) {
    return ease(action, [rate](double t) {
        // Two mirrored halves that meet at 0.5: with rate 2, t = 0.25 gives 0.125 and t = 0.75
        // gives 0.875.
        return t < 0.5 ? std::pow(2 * t, rate) / 2 : 1 - std::pow(2 - 2 * t, rate) / 2;
    });
}

Ref<Action> elasticIn(Ref<Action> action, float period) {
    return ease(action, [period](double t) { return swing(t - 1, period); });
}

Ref<Action> elasticInOut(Ref<Action> action, float period) {
    return ease(action, [period](double t) {
        // At t = 0.5 both halves give 0.5, as swing(0) is 1, so there is no jump between them.
        return t < 0.5 ? swing(2 * t - 1, period) / 2 : 1 - swing(1 - 2 * t, period) / 2;
    });
}

}  // namespace emberlyn::act

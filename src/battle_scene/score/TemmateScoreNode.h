#pragma once

#include <optional>

#include "engine/scene/Node.h"

namespace emberlyn {

class DigitRow;
class Teammate;

/// The attack that a teammate has gathered this turn, over its portrait and in the colour of its
/// attribute. It hops and counts up with every gain, and stays until it is reset.
class TemmateScoreNode final : public Node {
public:
    static Ref<TemmateScoreNode> create(const Teammate* teammate) {
        return createNode<TemmateScoreNode>(teammate);
    }
    bool init(const Teammate* teammate);

    /// For the teammate who has taken over this slot.
    void updateTeammate(const Teammate* teammate);
    void updateAttackScore(int attack);
    void resetShouldAnimated(bool animated);
    int getShownValue() const { return shown_; }

private:
    void startCounting();
    void hop();

    DigitRow* digits_ = nullptr;
    std::optional<Point> home_;
    int shown_ = 0;
    int target_ = 0;
};

}  // namespace emberlyn

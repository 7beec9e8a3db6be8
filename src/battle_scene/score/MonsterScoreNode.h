#pragma once

#include "engine/scene/Node.h"

namespace emberlyn {

class DigitRow;
class Monster;

/// The damage of one hit. It appears near its position, drifts across it and removes itself.
class MonsterScoreNode final : public Node {
public:
    static Ref<MonsterScoreNode> create(const Monster* monster) {
        return createNode<MonsterScoreNode>(monster);
    }
    bool init(const Monster* monster);

    /// Called after the node has been put at the monster's position. Each call shows its number at
    /// the scale that number needs.
    void updateAttackScore(int damage);
    int getShownValue() const { return damage_; }

private:
    Size monsterSize_;
    DigitRow* digits_ = nullptr;
    int damage_ = 0;
};

}  // namespace emberlyn

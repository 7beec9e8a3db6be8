#pragma once

#include "engine/scene/Node.h"

namespace emberlyn {

class SpriteBatch;

/// The turns until an enemy attacks. The digits blink faster the closer the attack is.
class MonsterCoolDownBar final : public Node {
public:
    static Ref<MonsterCoolDownBar> create(int turns);
    bool init(int turns);

    void setCoolDownToAttack(int turns);
    void fadeIn(float delay, float duration);
    void fadeOut(float duration);

    SpriteBatch* getNumSpriteBatchNode() const;

private:
    std::vector<Node*> sprites() const;

    int turns_ = 0;
};

}  // namespace emberlyn

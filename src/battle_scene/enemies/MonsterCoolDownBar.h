#pragma once

#include "engine/scene/Node.h"

namespace emberlyn {

class MonsterLayer;
class SpriteBatch;

/// The turns until an enemy attacks. The digits blink faster the closer the attack is. On the
/// screen it keeps clear of the column of the player's buffers.
class MonsterCoolDownBar final : public Node {
public:
    static Ref<MonsterCoolDownBar> create(int turns, const MonsterLayer& layer);
    bool init(int turns, const MonsterLayer& layer);

    void setCoolDownToAttack(int turns);
    void fadeIn(float delay, float duration);
    void fadeOut(float duration);

    SpriteBatch* getNumSpriteBatchNode() const;
    /// Places the caption and the digits, clear of the player's buffers as they now stand.
    void layOut();

    void onEnter() override;

private:
    std::vector<Node*> sprites() const;

    int turns_ = 0;
    const MonsterLayer* layer_ = nullptr;
};

}  // namespace emberlyn

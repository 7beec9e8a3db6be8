#pragma once

#include "battle_scene/enemies/EffectIconBoard.h"

namespace emberlyn {

class Monster;

/// The icons of the debuffs on one enemy, its parent.
class MonsterDebufferBoard final : public EffectIconBoard {
public:
    static Ref<MonsterDebufferBoard> create(const Monster& owner);
    bool init(const Monster& owner);

    void fadeOut(float duration);

private:
    void addRows(const GameData& data, bool animateLast) override;

    const Monster* owner_ = nullptr;
};

}  // namespace emberlyn

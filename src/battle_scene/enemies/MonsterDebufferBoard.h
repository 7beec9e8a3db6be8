#pragma once

#include "battle_scene/enemies/EffectIconBoard.h"

namespace emberlyn {

/// The icons of the debuffs on one enemy, its parent.
class MonsterDebufferBoard final : public EffectIconBoard {
public:
    static Ref<MonsterDebufferBoard> create();

    void fadeOut(float duration);

private:
    void addRows(const GameData& data, bool animateLast) override;
};

}  // namespace emberlyn

#pragma once

#include "monsters/MonsterGridScreen.h"

namespace emberlyn {

/// Picks the monster to evolve. The brighter an icon, the readier the monster.
class SelectEvolution final : public MonsterGridScreen {
public:
    static Ref<Scene> scene() { return sceneOf<SelectEvolution>(); }
    bool init() { return initGridScreen({.titleKey = "Evolve"}); }

private:
    MonsterGridLook lookOf(const PlayerMonster& monster) const override;
    void onMonsterTapped(const PlayerMonster& monster) override;
};

}  // namespace emberlyn

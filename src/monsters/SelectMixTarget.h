#pragma once

#include "monsters/MonsterGridScreen.h"

namespace emberlyn {

/// Picks the monster to power up by mixing.
class SelectMixTarget final : public MonsterGridScreen {
public:
    static Ref<Scene> scene() { return sceneOf<SelectMixTarget>(); }
    bool init();

private:
    MonsterGridLook lookOf(const PlayerMonster& monster) const override;
    void onMonsterTapped(const PlayerMonster& monster) override;
    void startLesson();
};

}  // namespace emberlyn

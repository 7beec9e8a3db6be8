#pragma once

#include "monsters/MonsterGridScreen.h"

namespace emberlyn {

/// Every monster that the player owns. Its cards are the only ones that can lock a monster.
class MonsterBox final : public MonsterGridScreen {
public:
    static Ref<Scene> scene() { return sceneOf<MonsterBox>(); }
    bool init() { return initGridScreen({.titleKey = "Monster_Camp", .clicksAtOnce = true}); }

    void didDismissWithButtonIndex(Node* popup, Node* button) override;

private:
    MonsterGridLook lookOf(const PlayerMonster&) const override { return {}; }
    void onMonsterTapped(const PlayerMonster& monster) override { showCard(monster); }
    void showCard(const PlayerMonster& monster) override;
};

}  // namespace emberlyn

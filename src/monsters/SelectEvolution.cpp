/*
 * Dims monsters by how near they are to evolving; a tap opens the evolution screen even if
 * canEvolve is false, but only a card if evolution_monster_id is not positive.
 */
#include "monsters/SelectEvolution.h"

#include "monsters/MonsterEvolution.h"

namespace emberlyn {

MonsterGridLook SelectEvolution::lookOf(const PlayerMonster& monster) const {
    const int opacity = monster.evolution_monster_id <= 0 ? 31 : monster.canEvolve ? 255 : 127;
    return {.opacity = opacity, .word = usingWord(monster)};
}

void SelectEvolution::onMonsterTapped(const PlayerMonster& monster) {
    if (monster.evolution_monster_id <= 0) return showCard(monster);
    replaceSceneWithAnimation(MonsterEvolution::scene(monster.player_monster_id));
}

}  // namespace emberlyn

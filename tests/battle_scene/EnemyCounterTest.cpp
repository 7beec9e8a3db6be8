/*
 * Puts four enemies with cooldowns 1, 3, 4 and 12 into one battle and checks that the counter
 * digits run an action at 1 and 3 but none at 4 and 12.
 */
#include "battle_scene/enemies/MonsterCoolDownBar.h"
#include "engine/scene/Sprite.h"
#include "support/BattleFixture.h"

namespace emberlyn {
namespace {

class EnemyCounterTest : public BattleFixture {};

TEST_F(EnemyCounterTest, TheCounterBlinksFromThreeTurnsBeforeTheAttack) {
    startBattle({{}}, {{{.coolDown = 1}, {.coolDown = 3}, {.coolDown = 4}, {.coolDown = 12}}});
    for (const auto& [index, blinks] : {std::pair{0, true}, {1, true}, {2, false}, {3, false}}) {
        const auto& digits =
            enemy(index).getMonsterCoolDownBar()->getNumSpriteBatchNode()->getChildren();
        // An empty counter would let the loop below pass unchecked.
        ASSERT_FALSE(digits.empty());
        for (const auto& digit : digits) {
            EXPECT_EQ(digit->numberOfRunningActions() > 0, blinks) << "enemy " << index;
        }
    }
}

}  // namespace
}  // namespace emberlyn

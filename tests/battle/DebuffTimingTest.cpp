/*
 * Follows four debuffs of two turns each through two player turns, to pin down at which state of
 * the turn each one is counted down and when it is removed.
 */
#include "battle/enemies/MonsterDebuffer.h"
#include "support/BattleFixture.h"

namespace emberlyn {
namespace {

using enum MonsterDebufferType;

class DebuffTimingTest : public BattleFixture {};

TEST_F(DebuffTimingTest, EachDebuffCountsItsTurnsAtItsOwnPointOfTheTurn) {
    // A delay and a broken defence count as the team attacks; a poison and a change of element
    // in the enemies' turn.
    startBattle({{}}, {{{.defend = 31}}});
    enemy().addDebuffer(*MonsterDebuffer::createTurnDelayDebuffer("", 2));
    enemy().addDebuffer(*MonsterDebuffer::createBreakDefendDebuffer("", 50, 2));
    enemy().addDebuffer(*MonsterDebuffer::createPoisonDebuffer("", 10, 2));
    enemy().addDebuffer(*MonsterDebuffer::createMonsterChangeAttributeDebuffer("", 2));
    // Lists the turns in the order the debuffs were added above; one that has ended drops out, so
    // the list gets shorter.
    const auto turnsLeft = [this] {
        std::vector<int> turns;
        for (const auto& debuffer : enemy().debuffers) turns.push_back(debuffer->turnLeft);
        return turns;
    };
    setOrbs("FF");
    dragPath({0, 1});
    waitForState(GameState::TeammatesAttacking);
    EXPECT_EQ(turnsLeft(), (std::vector{1, 1, 2, 2}));
    waitForState(GameState::MonstersTurn);
    // The state is reached before the enemies' debuffs are counted, so the battle needs frames to
    // do it.
    runFrames();
    EXPECT_EQ(turnsLeft(), (std::vector{1, 1, 1, 1}));
    waitForPlayerTurn();

    setOrbs("FF");
    dragPath({0, 1});
    waitForState(GameState::TeammatesAttacking);
    // The delay and the broken defence are gone; poison and element wait for the enemies' turn.
    EXPECT_EQ(turnsLeft(), (std::vector{1, 1}));
    waitForPlayerTurn();
    EXPECT_FALSE(enemy().haveDebuffer());
}

}  // namespace
}  // namespace emberlyn

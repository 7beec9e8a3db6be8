#include "battle/enemies/MonsterLayer.h"
#include "support/BattleFixture.h"

namespace emberlyn {
namespace {

using enum Attribute;

class TargetsAndWarningsTest : public BattleFixture {};

TEST_F(TargetsAndWarningsTest, AnEnemyThatCanEndTheTeamInOneHitIsMarkedAsItAppears) {
    // The team has 500 HP in all.
    openBattle(makeBattle({{.hp = 500}}, {{{.attack = 499}, {.attack = 500}, {.attack = 501}}}));
    waitUntil("the warnings", [this] {
        return enemy(0).getOneHitKillIndicator() || enemy(1).getOneHitKillIndicator() ||
               enemy(2).getOneHitKillIndicator();
    });
    EXPECT_FALSE(enemy(0).getOneHitKillIndicator());
    EXPECT_TRUE(enemy(1).getOneHitKillIndicator());
    EXPECT_TRUE(enemy(2).getOneHitKillIndicator());
}

TEST_F(TargetsAndWarningsTest, EachElementPicksItsTargetsInItsOwnOrder) {
    // One enemy of each element, each felled by one hit; the order in which they fall.
    const struct {
        Attribute attacker;
        char orb;
        std::string order;  ///< In the letters of the orbs.
    } cases[] = {
        {Fire, 'F', "GFLDW"},  {Water, 'W', "FWLDG"}, {Wood, 'G', "WGLDF"},
        {Light, 'L', "DLFGW"}, {Dark, 'D', "LDFGW"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.orb);
        // Listed so that neither the order of the wave nor the lowest defence gives the answer.
        TestWave wave;
        for (const Attribute element : {Light, Water, Dark, Fire, Wood}) {
            wave.push_back(
                {.attribute = element, .hp = 10, .defend = 10 - static_cast<int>(wave.size())});
        }
        startBattle({{.attribute = c.attacker, .attack = 100000}}, {wave, {{}}});
        std::string fallen;
        for (int turn = 0; turn < 4; ++turn) {
            playRun(c.orb);
            for (int i = 0; i < 5; ++i) {
                const char orb = " FWGLDH"[static_cast<int>(enemy(i).monsterAttribute)];
                if (!enemy(i).isAlive() && fallen.find(orb) == std::string::npos) fallen += orb;
            }
        }
        // The last one ends the wave.
        EXPECT_EQ(fallen, c.order.substr(0, 4));
    }
}

}  // namespace
}  // namespace emberlyn

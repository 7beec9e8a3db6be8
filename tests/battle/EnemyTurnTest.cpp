/*
 * Plays enemy turns in a running battle and checks what they leave behind. A test describes team
 * and waves, starts the battle, makes a move by dragging or tapping, and lets frames run until a
 * game state, a text or an HP value appears. It then compares HP, buffers, debuffs, targets or the
 * saved game with numbers worked out from attacks of 100 and a team of 1000 HP. Some tests set HP,
 * orbs or debuffs by hand before the move, so that a single turn is enough to show the effect.
 */
#include <algorithm>

#include "battle/enemies/ESkillManager.h"
#include "battle/enemies/MonsterLayer.h"
#include "battle/enemies/PSkillManager.h"
#include "battle/save/GameSaveManager.h"
#include "battle_scene/enemies/GamePlayMonsterStatusBar.h"
#include "engine/scene/Sprite.h"
#include "engine/widgets/MenuItem.h"
#include "support/BattleFixture.h"

namespace emberlyn {
namespace {

using testing::ElementsAre;

class EnemyTurnTest : public BattleFixture {
protected:
    MonsterLayer& layer() const { return *game().getMonsterLayer(); }
    /// A move that neither hurts nor heals: no test here has a light teammate.
    void pass() { playRun('L'); }
    int orbCount(char orb) const { return std::ranges::count(orbs(), orb); }

    /// The enemy attacks with 100 in every turn.
    static TestEnemy enemyUsing(const std::string& skill) {
        // The band covers the whole HP range and -1 makes the skill certain, so no random draw
        // affects the result.
        return {.hp = 1000, .coolDown = 1, .eSkills = "[0-100]" + skill + ":-1"};
    }
};

// An enemy skill and the HP both sides should have once it has been used in a single turn.
struct EnemySkillCase {
    std::string skill;
    int playerHP;  ///< From 500 of 1000.
    int enemyHP;   ///< From 500 of 1000.
};

// GoogleTest finds this by argument-dependent lookup and prints the skill's name in a failure
// instead of the raw bytes of the struct.
void PrintTo(const EnemySkillCase& test, std::ostream* out) {
    *out << test.skill;
}

class EnemySkillTest : public EnemyTurnTest, public testing::WithParamInterface<EnemySkillCase> {};

TEST_P(EnemySkillTest, TakesEffectAndHandsTheTurnBack) {
    const auto& [skill, playerHP, enemyHP] = GetParam();
    startBattle({{}}, {{enemyUsing(skill)}});
    // Both sides start at half, so that a loss and a gain would both show.
    data().setCurrentHP(500);
    enemy().setCurrentHP(500);
    setOrbs("LLHHH");
    // Swapping two equal orbs ends the move without changing the layout. The three hearts behind
    // them then show whether the enemy changed the board.
    dragPath({0, 1});
    if (skill != "ESkill_0_0") {
        waitForText(ESkillManager::getInstance().getESkill(skill)->description);
    }
    // The effects are checked as soon as the turn is handed back. The counter is read after
    // waitForPlayerTurn, when it must stand at 1 again for an enemy that attacks every turn.
    waitForState(GameState::PlayerTurn);

    EXPECT_EQ(data().getCurrentHP(), playerHP);
    EXPECT_EQ(enemy().getCurrentHP(), enemyHP);
    EXPECT_THAT(enemy().usedESkillInfo, ElementsAre(skill));
    EXPECT_EQ(orbs().substr(2, 3), skill == "ESkill_5_10" ? "DDD" : "HHH");
    ASSERT_EQ(data().buffersToPlayer.size(), skill == "ESkill_7_2" ? 1u : 0u);
    for (const BufferToPlayer& buffer : data().buffersToPlayer) {
        EXPECT_THAT(buffer.affectedAttributes, ElementsAre(Attribute::Water));
        EXPECT_EQ(static_cast<int>(buffer.factor), 40);
        EXPECT_EQ(buffer.turnLeft, 3);
    }
    waitForPlayerTurn();
    EXPECT_EQ(enemy().getCoolDownToAttackLeft(), 1);
}

// The numbers follow from 500 HP and an attack of 100. ESkill_2_1 takes 150, one and a half times
// the attack, and ESkill_4_2 gives the enemy 300 back. The lambda can use the skill as test name
// because it has only letters, digits and underscores, and each skill appears once.
INSTANTIATE_TEST_SUITE_P(
    Kinds, EnemySkillTest,
    testing::Values(EnemySkillCase{"ESkill_0_0", 400, 500}, EnemySkillCase{"ESkill_1_1", 500, 500},
                    EnemySkillCase{"ESkill_2_1", 350, 500}, EnemySkillCase{"ESkill_3_3", 250, 500},
                    EnemySkillCase{"ESkill_4_2", 500, 800}, EnemySkillCase{"ESkill_5_10", 500, 500},
                    EnemySkillCase{"ESkill_6_1", 700, 500}, EnemySkillCase{"ESkill_7_2", 500, 500},
                    EnemySkillCase{"ESkill_8_1", 400, 500}),
    [](const auto& info) { return info.param.skill; });

TEST_F(EnemyTurnTest, PreemptiveSkillsActInOrderBeforeTheFirstMove) {
    // The second share is one of the maximum, not of the HP left by the first.
    const std::vector<std::pair<std::string, int>> skillsAndHP{{"PSkill_1_1", 1000},
                                                               {"PSkill_3_1", 750},
                                                               {"PSkill_3_2", 500},
                                                               {"PSkill_2_2", 100},
                                                               {"PSkill_4_1", 400}};
    // The first enemy's only entry names no known skill. It must be passed over without holding up
    // those behind it.
    TestWave wave{{.pSkills = "Unknown:-1"}};
    // One enemy for each skill, so the order in the wave is the order of the effects. The HP goes
    // from 1000 to 750, then to 500, where half of the remaining 750 would give 375. PSkill_2_2
    // sets 100 and PSkill_4_1 adds 300.
    for (const auto& [skill, hp] : skillsAndHP) wave.push_back({.pSkills = skill + ":-1"});
    openBattle(makeBattle({{}}, {wave}));

    for (const auto& [skill, hp] : skillsAndHP) {
        waitForText(PSkillManager::getInstance().getPSkill(skill)->description);
        // The text appears before the effect has run its course, so the HP is read a little later.
        // The player must still be waiting then, even after the last skill.
        runSeconds(0.7);
        EXPECT_EQ(data().getCurrentHP(), hp) << skill;
        EXPECT_FALSE(isPlayersTurn());
    }
    waitForPlayerTurn();
}

TEST_F(EnemyTurnTest, PreemptiveSkillsChangeTheBoard) {
    // All orbs to fire and water, water to wood, then three turns of dark orbs.
    startBattle({{}}, {{{.pSkills = "PSkill_6_4:-1"},
                        {.pSkills = "PSkill_5_2:-1"},
                        {.pSkills = "PSkill_7_5:-1"}}});
    // The second enemy finds the water orbs made by the first, so acting in order leaves only fire
    // and wood. Their sum is the whole board of 23, which also shows that the dark-orb buffer has
    // not touched orbs already lying there.
    EXPECT_GT(orbCount('G'), 0);
    EXPECT_EQ(orbCount('F') + orbCount('G'), 23);
    ASSERT_EQ(data().buffersToPlayer.size(), 1u);
    // The buffer's three turns are still all ahead when the player first moves.
    EXPECT_EQ(data().buffersToPlayer[0].turnLeft, 3);
    EXPECT_FALSE(data().buffersToPlayer[0].isNewAddedByMonster);
}

TEST_F(EnemyTurnTest, OnlyDirectHitsIgnoreTheLeadersGuard) {
    startBattle({{.leaderSkill = "iron_wall"}},
                {{enemyUsing("ESkill_0_0"), {.coolDown = 2}, enemyUsing("ESkill_8_1")}});
    pass();
    // The guard takes a quarter off the normal attack of 100, and ESkill_8_1 hits for the full
    // 100. The enemy in the middle needs two turns and adds nothing yet.
    EXPECT_EQ(data().getCurrentHP(), 1000 - 75 - 100);
    // This counts turns with an attack, not attackers: two enemies struck in the one turn.
    EXPECT_EQ(data().totalTurnHaveMonsterAttackInOneWave, 1);
}

TEST_F(EnemyTurnTest, FightingWillSavesOnceAndTheRestPassWhenThePlayerFalls) {
    const TestEnemy killer{.attack = 5000, .coolDown = 1};
    // The first killer leaves the team at 1 HP, too little for a second rescue, so the next one
    // ends it. The third enemy's skill would heal the player by 200.
    startBattle({{.leaderSkill = "unyielding"}}, {{killer, killer, enemyUsing("ESkill_6_1")}});
    setOrbs("LL");
    dragPath({0, 1});
    waitUntil("the rescue", [&] { return data().getCurrentHP() == 1; });
    waitForState(GameState::PlayerDead);
    // Leaves time for a late action. The HP must stay at 0, since a heal that still ran would
    // bring back a team that has lost.
    runSeconds(2);
    EXPECT_EQ(data().getCurrentHP(), 0);
    EXPECT_EQ(layer().attackingMonstersCount(), 0);
}

TEST_F(EnemyTurnTest, ACounterAttackThatKillsTheLastEnemyEndsTheWaveOnce) {
    // The enemy has 50 HP and dies from the answer to its own attack, which costs the player 100.
    // With three waves, ending the wave twice would show as wave 3 or a second captured monster.
    startBattle({{.leaderSkill = "riposte"}},
                {{{.hp = 50, .coolDown = 1, .drop = "4"}}, {{}}, {{}}});
    pass();
    runSeconds(3);
    EXPECT_EQ(data().currentWave, 2);
    EXPECT_EQ(data().getCurrentHP(), 900);
    EXPECT_EQ(data().capturedMonsters.size(), 1u);
}

TEST_F(EnemyTurnTest, PoisonKillsBeforeTheEnemyCanAttack) {
    startBattle({{}}, {{{.hp = 500, .coolDown = 2}, {.hp = 900, .credit = 30}}, {{}}});
    // The first enemy goes from 500 to 200 and dies in the turn in which its counter would let it
    // attack, so the player keeps all 1000 HP.
    enemy(0).addDebuffer(*MonsterDebuffer::createPoisonDebuffer("", 300, 2));
    enemy(1).addDebuffer(*MonsterDebuffer::createPoisonDebuffer("", 100, 1));
    // A poison of 0 turns does not run out. The second enemy loses 100 and 300 in the first turn,
    // which leaves 500. The shorter poison then ends, and the other takes it to 200 and, in the
    // third turn, to its death.
    enemy(1).addDebuffer(*MonsterDebuffer::createPoisonDebuffer("", 300, 0));
    pass();
    EXPECT_EQ(enemy(0).getCurrentHP(), 200);
    EXPECT_EQ(enemy(1).getCurrentHP(), 500);
    EXPECT_EQ(enemy(1).debuffers.size(), 1u);
    pass();
    EXPECT_FALSE(enemy(0).isAlive());
    EXPECT_EQ(data().getCurrentHP(), 1000);
    pass();
    EXPECT_EQ(data().currentWave, 2);
    EXPECT_EQ(data().showingCredit, 30);
}

TEST_F(EnemyTurnTest, DebuffsHoldForTheirTurnsAndAreUndone) {
    startBattle({{}}, {{{.defend = 31}}});
    enemy().addDebuffer(*MonsterDebuffer::createTurnDelayDebuffer("", 1));
    enemy().addDebuffer(*MonsterDebuffer::createBreakDefendDebuffer("", 50, 2));
    enemy().addDebuffer(*MonsterDebuffer::createMonsterChangeAttributeDebuffer("", 2));
    // The debuff only counts the turns and undoes the change at its end, so the change itself is
    // made here by hand, along with the bar that shows it.
    enemy().monsterAttribute = Attribute::Wood;
    enemy().getStatusBar()->refreshWithAttribute(Attribute::Wood);
    // Every active skill used in the turn does this.
    layer().checkShouldexecuteDebuffersForAllMonsters();
    // The second call must find the defence already broken: 31 is halved to 16 once and must not
    // be halved again to 8.
    layer().checkShouldexecuteDebuffersForAllMonsters();
    EXPECT_EQ(enemy().currentDefend, 16);

    playRun('F');
    // The attack of 100 counts double because fire now meets an enemy of wood.
    EXPECT_EQ(damageTo(), 2 * 100 - 15);
    EXPECT_FALSE(enemy().haveDebufferWithType(MonsterDebufferType::TurnDelay));
    EXPECT_EQ(enemy().debuffers.size(), 2u);

    // The delay ended after one turn, and this second one ends the other two together. Defence,
    // attribute and the picture of the bar must all go back to what they were.
    playRun('F');
    EXPECT_FALSE(enemy().haveDebuffer());
    EXPECT_EQ(enemy().currentDefend, 31);
    EXPECT_EQ(enemy().monsterAttribute, Attribute::Fire);
    EXPECT_NE(findPicture("gamePlay_hp_bar_fire.png", &enemy()), nullptr);
}

TEST_F(EnemyTurnTest, ADebuffGivenAfterAnotherEndedTakesAnIndexOfItsOwn) {
    startBattle({{}}, {{{}}});
    enemy().addDebuffer(*MonsterDebuffer::createTurnDelayDebuffer("", 1));
    enemy().addDebuffer(*MonsterDebuffer::createBreakDefendDebuffer("", 50, 3));
    // Ends the delay and leaves one debuff, the same number as when the second was added. An index
    // taken from the length of the list would therefore repeat that one's.
    playRun('F');
    ASSERT_EQ(enemy().debuffers.size(), 1u);
    // The index tags the debuff's icon, which a poison's hit makes pulse.
    enemy().addDebuffer(*MonsterDebuffer::createMonsterChangeAttributeDebuffer("", 2));
    EXPECT_NE(enemy().debuffers[0]->index, enemy().debuffers[1]->index);
}

TEST_F(EnemyTurnTest, ADelayOrChangeOfNoTurnsEndsAtItsNextCount) {
    // As a table entry without "max_turn" makes them.
    startBattle({{}}, {{{}}});
    // Zero turns must count as run out at the next count instead of going below zero and staying.
    // This differs from a poison of 0 turns, which lasts.
    enemy().addDebuffer(*MonsterDebuffer::createTurnDelayDebuffer("", 0));
    enemy().addDebuffer(*MonsterDebuffer::createMonsterChangeAttributeDebuffer("", 0));
    enemy().monsterAttribute = Attribute::Wood;
    pass();
    EXPECT_FALSE(enemy().haveDebuffer());
    EXPECT_EQ(enemy().monsterAttribute, Attribute::Fire);
}

TEST_F(EnemyTurnTest, DefenceBreaksForASkillAlsoAfterATapOnTheBoard) {
    startBattle({{}}, {{{.defend = 31}}});
    enemy().addDebuffer(*MonsterDebuffer::createBreakDefendDebuffer("", 50, 2));
    // A touch that moves no orb must neither keep the defence from breaking later nor use up one
    // of the debuff's two turns.
    tap(fingerAt(0));
    layer().checkShouldexecuteDebuffersForAllMonsters();
    EXPECT_EQ(enemy().currentDefend, 16);
    EXPECT_EQ(enemy().debuffers.at(0)->turnLeft, 2);
}

TEST_F(EnemyTurnTest, SparksOfATinyEnemyFallOnItsCentre) {
    startBattle({{}}, {{{}}});
    // A button this small leaves no room to scatter the sparks, and the position must then be its
    // centre.
    enemy().getMonsterBtn()->setContentSize({2, 2});
    EXPECT_EQ(enemy().getRandomPosition(), enemy().getMonsterBtn()->getPosition());
}

TEST_F(EnemyTurnTest, TappingAnEnemyOverridesTheAutomaticTarget) {
    startBattle({{}}, {{{.hp = 100},
                        {.attribute = Attribute::Wood, .defend = 5},
                        {.attribute = Attribute::Wood, .defend = 3}}});
    // Both wood enemies are weak to the fire teammate, so the lower defence of 3 decides between
    // them.
    EXPECT_EQ(layer().getAutoTargetMonsterWithTeammate(&teammate(0)), &enemy(2));

    tap(enemy(1).getMonsterBtn());
    EXPECT_EQ(layer().getTargetedMonster(), &enemy(1));
    // A second tap on the chosen enemy takes the choice back, and the marker fades to an opacity
    // of 0.
    tap(enemy(1).getMonsterBtn());
    EXPECT_EQ(layer().getTargetedMonster(), nullptr);
    EXPECT_EQ(layer().getTargetSprite()->getOpacity(), 0);
    tap(enemy(0).getMonsterBtn());
    EXPECT_EQ(layer().getTargetSprite()->getOpacity(), 200);
    // The tap itself must have saved the choice, for no move has been made since.
    const auto saved = GameSaveManager::getSavedGameData();
    ASSERT_TRUE(saved);
    EXPECT_TRUE(saved->isAttackTargetSet);

    // Left to itself the teammate would go for enemy 2. The chosen enemy 0 falls instead, and its
    // death must clear both the choice and the marker.
    playRun('F');
    EXPECT_FALSE(enemy(0).isAlive());
    EXPECT_FALSE(data().isAttackTargetSet);
    EXPECT_EQ(layer().getTargetSprite()->getOpacity(), 0);
}

TEST_F(EnemyTurnTest, ATargetChosenOutOfTurnLeavesTheSavedBattleResumable) {
    startBattle({{}}, {{enemyUsing("ESkill_1_1"), {}}});
    setOrbs("LL");
    dragPath({0, 1});
    waitForState(GameState::MonstersTurn);
    layer().onClickMonster(&enemy(1));
    const auto saved = GameSaveManager::getSavedGameData();
    ASSERT_TRUE(saved);
    // A battle cannot be resumed from the enemies' turn, so choosing a target there must leave the
    // save at the last state that can.
    EXPECT_EQ(saved->gameState, GameState::AttacksReady);

    enemy(1).reduceHPBy(enemy(1).hp);
    EXPECT_EQ(layer().getTargetedMonster(), nullptr);
}

}  // namespace
}  // namespace emberlyn

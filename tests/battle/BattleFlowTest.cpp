/*
 * Plays whole battles through touches on the board and checks damage, healing, waves and saved
 * state. A test starts a battle with a team and waves, lays out known orbs, drags a path over them
 * and waits until the player's turn returns. The path is cut into runs, each run is a combo, and
 * the number of combos multiplies every attack and heal of the turn. Orbs dealt at random could
 * add combos, so tests with exact numbers either rule these out or fix the attributes dealt.
 */
#include <gmock/gmock.h>

#include <set>

#include "battle/BattleNotifications.h"
#include "battle/board/BoardRules.h"
#include "battle/board/OrbBoardView.h"
#include "battle/board/TeamHPBar.h"
#include "battle/enemies/MonsterLayer.h"
#include "battle_scene/GamePlayAnimation.h"
#include "battle_scene/enemies/BufferToPlayerBoard.h"
#include "engine/base/Random.h"
#include "engine/scene/Sprite.h"
#include "support/BattleFixture.h"

namespace emberlyn {
namespace {

using enum Attribute;
using testing::ElementsAre;
using testing::IsEmpty;

/// Every two orbs of one attribute have an orb of another between them.
constexpr char kWithoutMove[] = "LGLGL FWFW GLGLG WFWF LGLGL";

// The boards written here have blanks between rows, while orbs() gives the letters alone, so they
// are stripped before comparing.
std::string withoutBlanks(std::string_view letters) {
    std::string kept;
    for (char letter : letters) {
        if (letter != ' ') kept += letter;
    }
    return kept;
}

class BattleFlow : public BattleFixture {
protected:
    const std::vector<int>& livePath() const { return data().allRemainedTouchedPtsOrderInOneTurn; }

    /// Plays a turn and leaves the board without a move as the enemies' turn begins.
    void playIntoABoardWithoutMove() {
        dragPath(anyPair());
        waitForState(GameState::AttacksReady);  // The pair's new orbs have been dealt by now.
        setOrbs(kWithoutMove);
        // Makes sure the constant really is a dead board; otherwise the tests built on this would
        // prove nothing.
        ASSERT_FALSE(hasMove(data().points));
        waitForPlayerTurn();
    }

    std::vector<float> orbScales() const {
        std::vector<float> scales;
        for (int id = 0; id < kGridPointCount; ++id) {
            scales.push_back(board().getView()->getIcon(id)->getScale());
        }
        return scales;
    }

    // Sets the data and the shown bar together, so that both start from the same value.
    void hurtTeamTo(int hp) {
        data().setCurrentHP(hp);
        panel().updateHPBarWithHP(hp);
    }
};

TEST_F(BattleFlow, IsWonWaveByWave) {
    startBattle({{Fire}}, {{{.hp = 214}},
                           {{.attribute = Wood, .hp = 260, .credit = 30},
                            {.attribute = Water, .hp = 65, .drop = "2"}}});
    // With an attack of 100, three orbs deal 114 and leave 100 of the 214 HP, which is exactly
    // what the pair after them deals.
    playRun('F', 3);
    EXPECT_EQ(damageTo(), 114);
    playRun('F', 2);
    ASSERT_EQ(data().currentWave, 2);

    // Fire is doubled against wood to 260 and halved against water to 65, just the HP of each
    // enemy, so a single point less would leave the wave standing.
    playRun('F', 4);  // 130 on every enemy, doubled and halved.
    EXPECT_EQ(data().gameState, GameState::QuestWon);
    EXPECT_EQ(data().showingCredit, 30);
    EXPECT_EQ(data().capturedMonsters.size(), 1u);
    EXPECT_EQ(data().totalTurnPlayed, 3);
}

TEST_F(BattleFlow, IsLostAtNoHPAndGoesOnAfterAContinue) {
    startBattle({{.hp = 1001}}, {{{.attack = 1000, .coolDown = 1}}});
    playRun('F');
    runFrames(2);
    EXPECT_EQ(data().getCurrentHP(), 1);
    // One of 1001 HP is less than a tenth of a percent, yet a living team's bar must not look
    // empty.
    EXPECT_EQ(find<TeamHPBar>()->getShownPercentage(), 1);

    playRun('F');
    ASSERT_EQ(data().gameState, GameState::PlayerDead);
    game().onContinue();
    runFrames(2);
    EXPECT_TRUE(isPlayersTurn());
    EXPECT_EQ(find<TeamHPBar>()->getShownPercentage(), 100);
    // The enemy keeps its damage over the continue: two pairs at 100 each.
    EXPECT_EQ(damageTo(), 200);
}

TEST_F(BattleFlow, CombosMultiplyAttackAndHeal) {
    startBattle({{.recovery = 333},
                 {.attribute = Water, .attack = 200, .recovery = 0, .kind = 2},
                 {.attribute = Dark, .recovery = 0, .kind = 5}},
                {{{.attribute = Light, .defend = 11}}});
    hurtTeamTo(1000);
    // The path makes three runs: fire on 0 and 1, water on 2 and 7, hearts on 11 to 13. Combo
    // three raises all of them, the first included: 100 to 130, 200 to 260, and the heal of 382 to
    // 496.
    setOrbs("FFWGL GLWD LDHHH");
    beginDrag({0, 1, 2, 7, 11, 12});
    touchMove({500, 290});
    runSeconds(0.2);
    screenshot("battle_drag");
    continueDrag({13});
    endDrag();
    withoutExtraCombos();

    waitUntil("the third combo's heal", [this] { return data().getCurrentHP() == 1496; });
    runSeconds(0.4);
    screenshot("battle_combo");
    waitForPlayerTurn();
    EXPECT_EQ(data().getCurrentHP(), 1496);
    // Defence 11 takes 10 from a hit, and does so for each hit on its own.
    EXPECT_EQ(damageTo(), (130 - 10) + (260 - 10));
    EXPECT_THAT(data().allTouchedPtsOrderInOneTurn, IsEmpty());
}

TEST_F(BattleFlow, CombosAndExtraCombosAreCountedRunByRun) {
    // With FFWW and dark dealt, the two runs of the path are followed by 50 extra ones, which
    // makes 52 combos, and 51 marks because the first run has none.
    struct Turn {
        const char* orbs;  ///< Along the top row and back along the second.
        bool dealsDark;    ///< The orbs dealt anew are dark, and form runs again and again.
        int marks;
        int combos;
    };
    // Fire and water attack, hearts heal, and nobody attacks with light or dark. Every run of the
    // turn counts, extra ones too, but marks begin at the second, and only for a turn that
    // attacks or heals; extra combos follow only such a turn, and never a single run that does
    // not heal.
    const Turn turns[]{
        {"FF", false, 0, 1},       {"FFWW", false, 1, 2}, {"FFWWFF", false, 2, 3},
        {"FFLLDDWW", false, 3, 4}, {"LLDD", false, 0, 2}, {"LLHH", false, 1, 2},
        {"HH", false, 0, 1},       {"LLDD", true, 0, 2},  {"FF", true, 0, 1},
        {"FFWW", true, 51, 52},
    };
    // The HP is high enough for one enemy to outlast all the turns of the table.
    startBattle({{.leaderSkill = "combo_master"}, {.attribute = Water, .kind = 2}},
                {{{.attribute = Light, .hp = 999999}}});
    std::vector<int> counted;
    const Subscription combos = NotificationCenter::sharedInstance().subscribe(
        battle_notification::kMarkComboFinished, [&](const Value& payload) {
            counted.push_back(payload[battle_notification::kComboKey].asInt());
        });

    for (const Turn& turn : turns) {
        SCOPED_TRACE(testing::Message() << turn.orbs << (turn.dealsDark ? " dealing dark" : ""));
        std::vector<int> path{0, 1, 2, 3, 4, 8, 7, 6, 5};
        path.resize(std::string_view(turn.orbs).size());
        std::string board(9, '.');
        // Letters go where the path goes, not in board order: the sixth letter of FFWWFF lands on
        // point 8, below the end of the top row.
        for (std::size_t step = 0; step < path.size(); ++step) board[path[step]] = turn.orbs[step];
        setOrbs(board);
        data().regenAttributes = {turn.dealsDark ? Dark : None};
        // All turns share one battle, so sounds and counts of the turn before must go first.
        playedSounds().clear();
        counted.clear();

        dragPath(path);
        if (!turn.dealsDark) withoutExtraCombos();
        waitForPlayerTurn();
        EXPECT_EQ(std::ranges::count(playedSounds(), "sfx_quest_comboCount"), turn.marks);
        EXPECT_THAT(counted, ElementsAre(turn.combos));
    }
}

TEST_F(BattleFlow, ExtraCombosEndAfterFifty) {
    startBattle({{Fire}}, {{{}}});
    data().regenAttributes = {Dark};
    // Nobody attacks with water, but its pair is needed: a single run that does not heal brings no
    // extra combos. Two runs and 50 extra ones make 52.
    setOrbs("FFWW");
    dragPath({0, 1, 2, 3});
    waitForPlayerTurn();
    EXPECT_EQ(damageTo(), 864);  // Combo 52: 100 times a hair under 8.65.
}

TEST_F(BattleFlow, ACompletedRunIsDealtAnewAndMayBeJoinedAgain) {
    startBattle({{Dark}}, {{{}}});
    data().regenAttributes = {Dark};
    setOrbs("FFWGG GW");
    beginDrag({0, 5, 2});  // Neither follows a lone fire orb; 2 is reached over 1.
    EXPECT_THAT(livePath(), ElementsAre(0, 1, 2));
    // Point 6 completes the water pair. Point 1 is still in the path at this moment, so touching
    // it adds nothing.
    continueDrag({6, 1});
    runSeconds(0.5);
    EXPECT_THAT(livePath(), ElementsAre(0, 1, 2, 6));
    // Once its orbs are dealt anew, the fire run leaves the live path, and points 0 and 1 may be
    // joined again, now as dark orbs.
    runSeconds(0.1);
    EXPECT_THAT(livePath(), ElementsAre(2, 6));

    continueDrag({1, 0});
    endDrag();
    EXPECT_THAT(data().extraComboRegenOrder, ElementsAre(2, 6, 1, 0));
    withoutExtraCombos();
    waitForPlayerTurn();
    // The rejoined points form a third run, so the dark attack of 100 is raised by combo three.
    EXPECT_EQ(damageTo(), 130);
    for (int id = 0; id < kGridPointCount; ++id) {
        EXPECT_FLOAT_EQ(board().getView()->getIcon(id)->getScale(), OrbBoardView::kOrbScale) << id;
    }
}

TEST_F(BattleFlow, ATapIsNoMoveAndASecondFingerIsIgnoredUntilTimeRunsOut) {
    startBattle({{Fire}}, {{{}}});
    setOrbs("FFF");
    tap(fingerAt(1));
    EXPECT_TRUE(isPlayersTurn());
    EXPECT_THAT(livePath(), IsEmpty());

    beginDrag({0, 1});
    // The second finger passes over a fire orb that would fit the path and then lifts; neither may
    // extend the drag or end it.
    touchDown(fingerAt(20), 1);
    touchMove(fingerAt(2), 1);
    touchUp(fingerAt(2), 1);
    runSeconds(5.9);
    EXPECT_THAT(livePath(), ElementsAre(0, 1));
    EXPECT_EQ(data().gameState, GameState::Dragging);
    runSeconds(0.2);
    // This comes after the time limit, between 5.9 and 6.1 seconds. Had the orb still been joined,
    // three orbs would deal 114 instead of 100.
    continueDrag({2});
    EXPECT_EQ(data().gameState, GameState::TouchEnded);
    waitForPlayerTurn();
    EXPECT_EQ(damageTo(), 100);
}

TEST_F(BattleFlow, AnOrbChangedToAttributeZeroTakesARandomOne) {
    startBattle({{}}, {{{}}});
    const auto expectMixedOrbs = [this] {
        std::set<Attribute> seen;
        for (const GridPoint& point : data().points) seen.insert(point.gridPointAttribute);
        EXPECT_THAT(seen, testing::Each(testing::Truly(isOrb)));
        // One random attribute shared by the whole board would give at most two kinds, even with
        // fire mixed in, so a third shows that points draw separately.
        EXPECT_GT(seen.size(), 2u);
    };
    board().transformAllGridPointsToAttributes({Fire});
    board().transformGridPointsFromAttributeToAttribute(Fire, None);
    expectMixedOrbs();
    board().transformAllGridPointsToAttributes({Fire, None});
    expectMixedOrbs();
}

TEST_F(BattleFlow, AResumedDragCountsEachRunOnce) {
    // The moments: the first run just reported, its ball in the air, its orbs dealt anew.
    for (double pause : {0.0, 0.3, 0.45, 0.8, 1.3}) {
        startBattle({{.recovery = 200}}, {{{}}});
        hurtTeamTo(100);
        data().regenAttributes = {Dark};
        setOrbs("HHFFW");
        beginDrag({0, 1, 2, 3});
        runSeconds(pause);
        // The lone water orb makes no run, so the turn stays at two combos.
        continueDrag({4});
        runSeconds(pause);

        resumeSavedBattle();
        endDrag();
        withoutExtraCombos();
        waitForPlayerTurn();
        // Two combos raise the heal of 200 to 229 and the attack of 100 to 114. A run counted
        // again after resuming would make three combos and raise both further.
        EXPECT_EQ(data().getCurrentHP(), 100 + 229) << pause;
        EXPECT_EQ(damageTo(), 114) << pause;
    }
}

TEST_F(BattleFlow, BuffersActForTheirTurnsAndUndoThemselves) {
    startBattle({{.hp = 600}, {.attribute = Water, .hp = 400}}, {{{}, {}}});
    hurtTeamTo(800);
    data()
        .addBufferToPlayer(BufferToPlayer::createHPUpBuffer("", 1, 1.5f, {Fire}, {}))
        .executeActiveHPUpBufferWithTeammate(panel());
    data()
        .addBufferToPlayer(BufferToPlayer::createAttackUpBuffer("", 2, 3, {}, {Faction::Beast}))
        .executeActiveAttackUpBufferWithTeammate(data());
    data().addBufferToPlayer(BufferToPlayer::createAttackAllBuffer("", 0, {None}, {}));
    EXPECT_EQ(data().getCurrentHP(), 1100);

    // The attack is tripled for two turns, then back at 100. The HP buffer ends after the first
    // turn, which lowers the total to 1000 and cuts the current 1100 down to it.
    for (int total : {300, 600, 700}) {
        playRun('F');
        EXPECT_EQ(damageTo(1), total);
        EXPECT_EQ(data().totalBufferHP, 1000);
        EXPECT_EQ(data().getCurrentHP(), 1000);
    }
    // The attack on all enemies was given zero turns, which means it does not run out.
    EXPECT_EQ(data().buffersToPlayer.size(), 1u);
}

TEST_F(BattleFlow, ABufferAddedAfterAnotherEndedPulsesAlone) {
    startBattle({{}}, {{{}}});
    data().addBufferToPlayer(BufferToPlayer::createHurtReduceBuffer("", 1, 50, {Fire}));
    data().addBufferToPlayer(BufferToPlayer::createCounterStrikeBuffer("", 0, 2, {Fire}));
    playRun('F');
    ASSERT_EQ(data().buffersToPlayer.size(), 1u);
    const int index =
        data().addBufferToPlayer(BufferToPlayer::createAttackAllBuffer("", 0, {None}, {})).index;
    // One buffer is left here, so an index derived from the number of buffers could repeat the one
    // still in use, and both icons would pulse.
    EXPECT_NE(index, data().buffersToPlayer[0].index);

    BufferToPlayerBoard* board = game().getMonsterLayer()->getBufferToPlayerBoard();
    game().getMonsterLayer()->refreshBufferToPlayerIcon(false);
    board->useAnimationByTag(index);
    EXPECT_EQ(std::ranges::count_if(board->getIcons(),
                                    [](Sprite* icon) {
                                        return icon->hasActionWithTag(
                                            GamePlayAnimation::kSkillIconPulseTag);
                                    }),
              1);
}

TEST_F(BattleFlow, CounterStrikesThatClearAWaveEndItOnce) {
    startBattle(
        {{}},
        {{{.hp = 300, .attack = 600, .defend = 101, .coolDown = 1, .credit = 5}}, {{}}, {{}}});
    data().addBufferToPlayer(BufferToPlayer::createHurtReduceBuffer("", 0, 50, {Fire}));
    for (int i = 0; i < 2; ++i) {
        data().addBufferToPlayer(BufferToPlayer::createCounterStrikeBuffer("", 0, 2, {Fire}));
    }
    // Nobody attacks with dark, so the enemy survives to strike. Its 600 are halved to 300, and
    // the counter strikes answer that.
    playRun('D');
    // Reports the end of the wave once more. Ending it twice would show as wave 3 below.
    game().onAllMonsterDeadInOneWave();
    runSeconds(5);
    EXPECT_EQ(data().getCurrentHP(), 700);
    EXPECT_EQ(data().currentWave, 2);
    EXPECT_EQ(data().showingCredit, 5);
    EXPECT_TRUE(isPlayersTurn());
}

TEST_F(BattleFlow, ATurnDoesNotBeginOnABoardWithoutAMove) {
    startBattle({{}}, {{{}}});
    playIntoABoardWithoutMove();
    const std::string dealt = orbs();
    EXPECT_NE(dealt, withoutBlanks(kWithoutMove));
    EXPECT_TRUE(hasMove(data().points));

    // Every orb shrinks away and grows back, and no touch is taken meanwhile.
    runSeconds(0.2);
    EXPECT_THAT(orbScales(), testing::Each(testing::Lt(OrbBoardView::kOrbScale)));
    screenshot("battle_deal_anew");
    beginDrag({0});
    EXPECT_THAT(livePath(), IsEmpty());
    endDrag();
    runSeconds(0.4);
    EXPECT_THAT(orbScales(), testing::Each(OrbBoardView::kOrbScale));
    EXPECT_TRUE(isPlayersTurn());

    // The new board must be the one saved: resuming may neither bring back the dead board nor deal
    // another.
    resumeSavedBattle();
    waitForPlayerTurn();
    EXPECT_EQ(orbs(), dealt);
}

TEST_F(BattleFlow, ATutorialKeepsItsBoardEvenWithoutAMove) {
    startBattle({{}}, {{{}}});
    // Must come before the turn is played, because the board is checked for a move as the player's
    // turn begins.
    switchTutorialOn();
    playIntoABoardWithoutMove();
    EXPECT_EQ(orbs(), withoutBlanks(kWithoutMove));
}

TEST_F(BattleFlow, ABoardIsDealtAnewOnlySoOftenWhileItStaysWithoutAMove) {
    startBattle({{}}, {{{}}});
    setOrbs(kWithoutMove);
    const std::string dead = withoutBlanks(kWithoutMove);
    int draws = 0;
    // Draws that deal the same board again and again.
    Random::replace32([&] {
        // Starting over after 23 letters makes each full deal repeat the dead board. A letter
        // becomes its place among the six attributes counted from zero, so L gives 3.
        const char letter = dead[draws++ % dead.size()];
        return static_cast<std::uint32_t>(std::string_view(".FWGLDH").find(letter) - 1);
    });
    board().dealAnewWhenWithoutMove();
    // The replacement refers to local variables of this test, so it has to be removed before they
    // are gone.
    Random::replace32({});
    EXPECT_EQ(draws, JoinAttributePanelLayer::kMostDealsForAMove * kGridPointCount);
    EXPECT_EQ(orbs(), dead);
}

TEST_F(BattleFlow, AnUnplayableBattleIsRefused) {
    const auto refused = [](const std::vector<TestWave>& waves, TestTeammate member = {}) {
        return makeBattle({member}, waves)->gameDataHaveError();
    };
    const TestWave sound{TestEnemy{}};
    EXPECT_FALSE(refused({sound}));
    EXPECT_TRUE(refused({}));
    EXPECT_TRUE(refused({sound, TestWave{}}));
    for (const TestEnemy& bad : {TestEnemy{.hp = 0}, {.coolDown = 0}, {.kind = 0}, {None}}) {
        // The bad enemy stands in the second wave, so a check of the first alone would miss it.
        EXPECT_TRUE(refused({sound, TestWave{bad}}));
    }
    EXPECT_TRUE(refused({sound}, {.faction = Faction::None}));

    const auto withHelper = makeBattle(std::vector<TestTeammate>(6), {sound});
    EXPECT_FALSE(withHelper->gameDataHaveError());
    // Nothing else changes in a battle just accepted, so the level alone causes the refusal.
    withHelper->friendLevel = 0;
    EXPECT_TRUE(withHelper->gameDataHaveError());
}

}  // namespace
}  // namespace emberlyn

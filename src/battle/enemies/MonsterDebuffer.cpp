/*
 * Runs the lasting effects that skills put on an enemy. The factories set up the turn count, and
 * executeDebuffer then picks what to do from the battle's state: broken defence starts in the
 * player's turn or the team's attack, and poison bites in the enemies' turn. Delay and broken
 * defence count down on the team's attack, the other types in the enemies' turn. A debuff needs
 * its owner set before it runs, and reports to the layer, which waits for these reports.
 */
#include "battle/enemies/MonsterDebuffer.h"

#include "battle/CorvaneFormula.h"
#include "battle/GameData.h"
#include "battle/enemies/MonsterLayer.h"
#include "battle_scene/enemies/GamePlayMonsterStatusBar.h"
#include "battle_scene/enemies/MonsterDebufferBoard.h"

namespace emberlyn {
namespace {

using Type = MonsterDebufferType;

// An endless debuff gets maxTurn -1 and turnLeft 1. The 1 is never counted down, so the check for
// 0 never ends it.
Ref<MonsterDebuffer> make(Type type, const std::string& skillID, int turns) {
    const bool endless = turns == 0 && (type == Type::Poison || type == Type::BreakDefend);
    auto debuffer = MonsterDebuffer::create();
    debuffer->debuffType = type;
    debuffer->skillID = skillID;
    debuffer->maxTurn = endless ? MonsterDebuffer::kEndless : turns;
    debuffer->turnLeft = debuffer->maxTurn == MonsterDebuffer::kEndless ? 1 : turns;
    return debuffer;
}

}  // namespace

Ref<MonsterDebuffer> MonsterDebuffer::create() {
    return createNode<MonsterDebuffer>();
}

Ref<MonsterDebuffer> MonsterDebuffer::createPoisonDebuffer(const std::string& skillID, int attack,
                                                           int turns) {
    auto debuffer = make(Type::Poison, skillID, turns);
    debuffer->attack = attack;
    return debuffer;
}

Ref<MonsterDebuffer> MonsterDebuffer::createBreakDefendDebuffer(const std::string& skillID,
                                                                float factor, int turns) {
    auto debuffer = make(Type::BreakDefend, skillID, turns);
    debuffer->factor = factor;
    return debuffer;
}

Ref<MonsterDebuffer> MonsterDebuffer::createTurnDelayDebuffer(const std::string& skillID,
                                                              int turns) {
    return make(Type::TurnDelay, skillID, turns);
}

Ref<MonsterDebuffer> MonsterDebuffer::createMonsterChangeAttributeDebuffer(
    const std::string& skillID, int turns) {
    return make(Type::ChangeAttribute, skillID, turns);
}

void MonsterDebuffer::executeDebuffer() {
    MonsterLayer& layer = monster().getLayer();
    const bool countsOnTeamAttack =
        debuffType == Type::TurnDelay || debuffType == Type::BreakDefend;
    // A tap that joined nothing changes the state, but it is still the player's turn.
    const GameData& data = *layer.getGameData();
    switch (data.mayPlayerMove() ? GameState::PlayerTurn : data.gameState) {
        case GameState::PlayerTurn:
            if (debuffType == Type::BreakDefend) {
                breakDefend();
                ++turnExecuted;
            }
            break;
        case GameState::TeammatesAttacking:
            // Does nothing if the player's turn has already lowered the defence, since
            // turnExecuted is then above 0.
            if (debuffType == Type::BreakDefend) breakDefend();
            if (countsOnTeamAttack) checkShouldRemove();
            break;
        case GameState::MonstersTurn:
            if (debuffType == Type::Poison) poisonMonster();
            // The layer waits for one report from every debuff, whatever its type.
            layer.onOneDebufferFinishedExecutedBeforeMonsterAttack();
            if (!countsOnTeamAttack) checkShouldRemove();
            break;
        default: break;
    }
}

// HP must drop before showDamageAtMonster, which moves the bar to the current HP.
void MonsterDebuffer::poisonMonster() {
    Monster& victim = monster();
    victim.playShakeEffect(0);
    victim.reduceHPBy(attack);
    victim.getLayer().showDamageAtMonster(&victim, attack);
    victim.getMonsterDebufferBoard()->useAnimationByTag(index);
}

// Works from the base defence: 1000 with factor 30 loses 300. The truncated amount is kept so that
// exactly this much is given back.
void MonsterDebuffer::breakDefend() {
    if (turnExecuted != 0) return;
    breakDefendReduce = truncateToInt(static_cast<float>(monster().defend) * factor / 100);
    monster().currentDefend -= breakDefendReduce;
}

void MonsterDebuffer::checkShouldRemove() {
    ++turnExecuted;
    if (maxTurn != kEndless) --turnLeft;
    // A delay or change made for no turns starts at 0, and ends at its first count.
    if (turnLeft > 0) return;

    Monster& victim = monster();
    if (debuffType == Type::BreakDefend) victim.currentDefend += breakDefendReduce;
    // A dead enemy keeps its changed attribute, as its status bar needs no refresh.
    if (debuffType == Type::ChangeAttribute && victim.isAlive()) {
        victim.monsterAttribute = victim.monsterOriginalAttribute;
        victim.getStatusBar()->refreshWithAttribute(victim.monsterAttribute);
    }
    // Must stay last: it can release the final reference to this debuff.
    victim.removeDebuffer(*this);
}

}  // namespace emberlyn

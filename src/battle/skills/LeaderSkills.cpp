/*
 * Leader skills that act on attack, healing and drag time. Attack and recovery skills only
 * subscribe when run; their work happens in the handlers, each time the notification comes. The
 * special effect skill acts at once and is undone through unBuffer. The unit of affectedFactor
 * differs: a per cent in percentOf, a multiplier in timesFactor, an amount added to
 * touchCountDownSecond.
 */
#include "battle/skills/LeaderSkills.h"

#include "battle/BattleNotifications.h"
#include "battle/CorvaneFormula.h"
#include "battle/GameData.h"
#include "battle/board/Grid33.h"
#include "battle/enemies/MonsterLayer.h"
#include "battle/team/Teammate.h"
#include "engine/base/Random.h"

namespace emberlyn {
namespace {

using namespace battle_notification;

// Works in float so that a fractional per cent counts: 250 at 12.5 gives 31.25, which then goes to
// truncateToInt.
int percentOf(int value, float percent) {
    return truncateToInt(static_cast<float>(value) * percent / 100);
}

}  // namespace

void TeammateLeaderAttackSkill::executeSkill() {
    if (subType() == LeaderSkillSubType::AttackPerRound) {
        observe(kPerRoundAttackFinished,
                [this](const Value&) { perRoundAttackFinishedNotification(); });
    } else if (subType() == LeaderSkillSubType::CounterAttack) {
        observe(kOneMonsterAttackFinished,
                [this](const Value& payload) { oneMonsterAttackFinishedNotification(payload); });
    }
}

void TeammateLeaderAttackSkill::perRoundAttackFinishedNotification() {
    // The helper, too, strikes with the attack of the team's leader.
    const Teammate& leader = *gameData().teammates[Teammate::kLeaderSlot];
    controlPanel().executePerRoundAttackLeaderSkill(&owner(),
                                                    percentOf(leader.baseAttack, affectedFactor));
}

void TeammateLeaderAttackSkill::oneMonsterAttackFinishedNotification(const Value& payload) {
    const Value& position = payload[kMonsterKey];
    const Value& damageTaken = payload[kPerMonsterAttackKey];
    const auto& wave = gameData().getCurrentWaveMonsters();
    // A negative position becomes a huge std::size_t, so the single upper bound test rejects it
    // too.
    const auto index = static_cast<std::size_t>(position.asInt());
    if (position.isNull() || damageTaken.isNull() || index >= wave.size()) return;

    Monster& attacker = *wave[index];
    // A dead attacker is dropped before a roll is spent. The roll is below(100) plus 1, so a
    // probability of 30 passes rolls up to 30 and fails from 31.
    if (!attacker.isAlive() || skillData()["probability"].asInt() < Random::below(100) + 1) return;

    const int damage = damageTo(attacker, timesFactor(damageTaken.asInt()));
    attacker.playShakeEffect(0);
    attacker.reduceHPBy(damage);
    monsterLayer().showDamageAtMonster(&attacker, damage);
    controlPanel().onOneCounterAttackFinished();
}

void TeammateLeaderRecoverSkill::executeSkill() {
    if (subType() != LeaderSkillSubType::RecoverPerRound) return;
    observe(kReadyToAddHP, [this](const Value&) {
        controlPanel().accumulateSkillRecoverHP(percentOf(owner().recoveryPower, affectedFactor));
    });
}

void TeammateLeaderSpecialEffectSkill::setBuffering(bool buffering) {
    // A repeated call must change nothing, or the factor would be added twice. With a factor of 2,
    // a drag time of 5 goes to 7 and back to 5.
    if (buffering == isBuffering_) return;
    isBuffering_ = buffering;
    if (subType() == LeaderSkillSubType::DurationExtend) {
        gameData().touchCountDownSecond += buffering ? affectedFactor : -affectedFactor;
    }
}

}  // namespace emberlyn

/*
 * Counts the unfinished parts of a skill's use and closes the use when the count returns to zero.
 * The count sits in the root, which is the skill itself or the combine skill it is a step of, so
 * pending effects must begin and end in pairs. Closing either unlocks the controls and saves the
 * battle or, with no enemy left, schedules the end of the wave.
 */
#include "battle/skills/TeammateActiveSkill.h"

#include <algorithm>

#include "battle/Game.h"
#include "battle/GameData.h"
#include "battle/board/Grid33.h"
#include "battle/enemies/MonsterLayer.h"
#include "battle/save/GameSaveManager.h"
#include "battle/team/Teammate.h"
#include "battle_scene/WidgetLayer.h"
#include "engine/actions/Actions.h"

namespace emberlyn {
namespace {

constexpr float kWaveEndPause = 1.0f;
constexpr float kWaveEndPauseWithCapture = 3.0f;

}  // namespace

void TeammateActiveSkill::executeSkill() {
    if (isRefused()) return;
    monsterLayer().checkShouldexecuteDebuffersForAllMonsters();
    game().getWidgetLayer()->disableAllUI();
    controlPanel().playActiveSkillActivateEffect(&owner(), this);
}

void TeammateActiveSkill::executeLogic() {
    Teammate& teammate = owner();
    ++teammate.activeTurnDelaySkillExecuteCount;
    teammate.totalTurnHaveMonsterAttackWhenExecuteActiveTurnDelaySkill =
        gameData().totalTurnHaveMonsterAttackInOneWave;
    // Some effects save the battle, and no save may hold both the effect and the charge.
    teammate.setEnable(false);

    // Held around applyEffect so that an effect which finishes at once, or an early step of a
    // combine skill, cannot close the use. With one animation that outlasts applyEffect the count
    // runs 1, 2, 1, 0, and only the 0 closes it.
    beginPendingEffect();
    applyEffect();
    endPendingEffect();
}

void TeammateActiveSkill::beginPendingEffect() {
    ++root_->pendingEffects_;
}

void TeammateActiveSkill::endPendingEffect() {
    if (--root_->pendingEffects_ == 0) root_->onSkillFinishedExecute();
}

void TeammateActiveSkill::onSkillFinishedExecute() {
    Game& battle = game();
    if (monsterLayer().aliveMonstersCount() > 0) {
        battle.getWidgetLayer()->enableAllUI();
        GameSaveManager::saveGameWithData(&gameData());
        return;
    }
    // On this path the controls are not unlocked and nothing is saved here; the battle's own
    // handler takes over after the pause.
    const bool capturing = monsterLayer().isCapturingMonsters();
    battle.runAction(act::after(capturing ? kWaveEndPauseWithCapture : kWaveEndPause,
                                [&battle] { battle.onAllMonsterDeadInOneWave(); }));
}

const std::string& TeammateActiveSkill::skillCode() const {
    return owner().activeSkillID;
}

int TeammateActiveSkill::ownerStat(int otherwise) const {
    if (affectedTeammateAbilities.empty()) return otherwise;
    switch (affectedTeammateAbilities.front()) {
        case Ability::HP: return owner().hp;
        case Ability::Attack: return owner().baseAttack;
        case Ability::Recovery: return owner().recoveryPower;
    }
    // An ability outside the three cases gives 0; the fallback argument serves the empty list
    // alone.
    return 0;
}

std::vector<Monster*> TeammateActiveSkill::affectedMonsters() const {
    return monsterLayer().getAllAliveMonstersWithAttributes(orAny(affectedMonsterAttributes));
}

void TeammateActiveSkill::healTeam(int amount) {
    GameData& data = gameData();
    // A monster's recovery may be negative, and healing must not hurt.
    const int healed = std::max(0, std::min(amount, data.totalBufferHP - data.getCurrentHP()));
    // At 950 of 1000 HP, an amount of 200 heals 50, and 50 is also the score shown.
    data.setCurrentHP(data.getCurrentHP() + healed);

    Grid33& panel = controlPanel();
    panel.updateHPBarWithHP(data.getCurrentHP());
    panel.resetHPEffectScore();
    panel.showHPPlusMinusEffectWithScore(healed, true, 0, true, false);
}

}  // namespace emberlyn

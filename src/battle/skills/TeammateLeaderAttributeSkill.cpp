#include "battle/skills/TeammateLeaderAttributeSkill.h"

#include <algorithm>

#include "battle/BattleNotifications.h"
#include "battle/CorvaneFormula.h"
#include "battle/Game.h"
#include "battle/GameData.h"
#include "battle/board/Grid33.h"
#include "battle/board/TeamHPBar.h"
#include "battle/skills/TeammateSkillManager.h"
#include "battle/team/Teammate.h"
#include "battle_scene/team/GamePlayTeammatesBar.h"

namespace emberlyn {
namespace {

using namespace battle_notification;
using enum LeaderSkillSubType;

float* leaderFactor(Teammate& teammate, Ability ability) {
    switch (ability) {
        case Ability::HP: return &teammate.leaderSkillBufferHPFactor;
        case Ability::Attack: return &teammate.leaderSkillBufferAttackFactor;
        case Ability::Recovery: return &teammate.leaderSkillBufferRecoveryFactor;
    }
    return nullptr;
}

}  // namespace

void TeammateLeaderAttributeSkill::loadSkillParameters() {
    TeammateLeaderSkill::loadSkillParameters();
    hpCondition = skillData()["hpcondition"].asInt();
    attributeTypeQuantity = skillData()["attributetypequantity"].asInt();
    comboQuantity = skillData()["comboquantity"].asInt();
    specificAttributes = listAt<Attribute>("specificattributes");

    const bool byBoth = subType() == AttributeAndFaction;
    if ((byBoth || subType() == AttributeSingle) && affectedTeammateAttributes.empty()) {
        affectedTeammateAttributes = owner().teammateAttributes;
    }
    if ((byBoth || subType() == FactionSingle) && affectedTeammateFactions.empty()) {
        affectedTeammateFactions = owner().teammateFactions;
    }
}

void TeammateLeaderAttributeSkill::executeSkill() {
    const LeaderSkillSubType type = subType();
    if (isLastingBonus(type)) {
        // Only this first run of a new battle fills the HP: a bonus that comes and goes with a
        // condition would heal the team each time it came.
        setBuffering(true, hpFollowsMaximum);
    } else if (type == HPConditionSmallerThan || type == HPConditionEqualBiggerThan) {
        observe(kHPPercentageDidChange,
                [this](const Value& payload) { hpPercentageDidChangeNotification(payload); });
        // A new battle starts with the HP full: a bonus whose condition holds from the start fills
        // the HP as the others do. Later it comes and goes with the reports, and heals nobody.
        if (hpFollowsMaximum) {
            const GameData& data = gameData();
            const int hp = data.getCurrentHP();
            const int percentage = truncateToInt(TeamHPBar::percentageOf(hp, data.totalBufferHP));
            setBuffering(isConditionMet(hp, percentage), true);
        }
    } else if (isPerTurnBonus(type)) {
        observe(kMarkComboFinished,
                [this](const Value& payload) { markComboFinishedNotification(payload); });
    }
}

void TeammateLeaderAttributeSkill::resumeHPBonus(int hp, int percentage) {
    if (subType() == HPConditionSmallerThan || subType() == HPConditionEqualBiggerThan) {
        setBuffering(isConditionMet(hp, percentage));
    }
}

void TeammateLeaderAttributeSkill::hpPercentageDidChangeNotification(const Value& payload) {
    const Value& percentage = payload[kPercentageKey];
    if (percentage.isNull()) return;
    setBuffering(isConditionMet(gameData().getCurrentHP(), percentage.asInt()));
}

bool TeammateLeaderAttributeSkill::isConditionMet(int hp, int percentage) const {
    // Switching on a bonus for low HP lowers the per cent further, and switching it off raises it:
    // the bar's own per cent keeps each verdict.
    if (subType() == HPConditionSmallerThan) return percentage < hpCondition;
    // Switching on a bonus for high HP that raises the maximum would lower the per cent that judged
    // it, and so would a bonus of the other skill: judged against a maximum without any of them, no
    // bonus can move a verdict.
    if (raisesHP()) {
        percentage =
            truncateToInt(TeamHPBar::percentageOf(hp, maximumHPWithoutConditionalBonuses()));
    }
    return percentage >= hpCondition;
}

int TeammateLeaderAttributeSkill::maximumHPWithoutConditionalBonuses() const {
    const std::vector<Teammate*> leaders = game().getTeammatesBar()->getLeaders();
    int maximum = 0;
    for (const auto& teammate : gameData().teammates) {
        float factor = 1;
        for (const Teammate* leader : leaders) {
            const auto* manager = leader->getLeaderSkillManager();
            const auto* skill = manager ? manager->getLeaderAttributeSkill() : nullptr;
            if (skill) factor *= skill->lastingHPFactorFor(*teammate);
        }
        maximum += teammate->getBufferHPWithLeaderFactor(factor);
    }
    return maximum;
}

float TeammateLeaderAttributeSkill::lastingHPFactorFor(const Teammate& teammate) const {
    float factor = 1;
    if (!isBuffering_ || !isLastingBonus(subType()) ||
        !teammate.matches(affectedTeammateAttributes, affectedTeammateFactions)) {
        return factor;
    }
    // Multiplied as the bonus multiplies the teammate's factor, so that the two agree exactly.
    for (Ability ability : affectedTeammateAbilities) {
        if (ability == Ability::HP) factor *= affectedFactor;
    }
    return factor;
}

bool TeammateLeaderAttributeSkill::raisesHP() const {
    return std::ranges::count(affectedTeammateAbilities, Ability::HP) > 0;
}

void TeammateLeaderAttributeSkill::markComboFinishedNotification(const Value& payload) {
    // The control panel ends the bonus once it has scored the turn.
    if (isTurnConditionMet(payload)) setBuffering(true);
}

bool TeammateLeaderAttributeSkill::isTurnConditionMet(const Value& payload) const {
    const Value& turn = payload[subType() == ComboQuantity ? kComboKey : kAllAttacksKey];
    if (turn.isNull()) return false;
    if (subType() == ComboQuantity) return turn.asInt() >= comboQuantity;

    const PlayerAttacks attacks = attacksFromValue(turn);
    return subType() == SpecificAttributeAttack
               ? areAllSpecificAttributesInPlayerAttacksWithRange(attacks, attacks.size())
               : arePlayerAttacksEqualOrMoreThanAttributeTypeQuantityWithRange(attacks,
                                                                               attacks.size());
}

bool TeammateLeaderAttributeSkill::areAllSpecificAttributesInPlayerAttacksWithRange(
    const PlayerAttacks& attacks, std::size_t count) const {
    const auto attacked = attackedAttributes(attacks, count);
    return std::ranges::all_of(specificAttributes,
                               [&](Attribute attribute) { return attacked.contains(attribute); });
}

bool TeammateLeaderAttributeSkill::arePlayerAttacksEqualOrMoreThanAttributeTypeQuantityWithRange(
    const PlayerAttacks& attacks, std::size_t count) const {
    auto attacked = attackedAttributes(attacks, count);
    attacked.erase(Attribute::Heart);
    return std::ssize(attacked) >= attributeTypeQuantity;
}

std::set<Attribute> TeammateLeaderAttributeSkill::attackedAttributes(const PlayerAttacks& attacks,
                                                                     std::size_t count) const {
    std::set<Attribute> attributes;
    for (std::size_t i = 0; i < std::min(count, attacks.size()); ++i) {
        const Attribute attribute = attacks[i].attribute;
        if (game().getTeammatesBar()->teammatesHaveAttribute(attribute))
            attributes.insert(attribute);
    }
    return attributes;
}

void TeammateLeaderAttributeSkill::setBuffering(bool buffering, bool fillHP) {
    // A factor of 0 could never be divided out again.
    if (buffering == isBuffering_ || affectedFactor == 0) return;
    isBuffering_ = buffering;

    for (Ability ability : affectedTeammateAbilities) {
        bool changed = false;
        for (const auto& teammate : gameData().teammates) {
            float* factor = leaderFactor(*teammate, ability);
            if (!factor ||
                !teammate->matches(affectedTeammateAttributes, affectedTeammateFactions)) {
                continue;
            }
            *factor = buffering ? *factor * affectedFactor : *factor / affectedFactor;
            changed = true;
        }
        if (changed) refreshTeamTotal(ability, fillHP);
    }
}

void TeammateLeaderAttributeSkill::refreshTeamTotal(Ability ability, bool fillHP) {
    GameData& data = gameData();
    if (ability == Ability::Recovery) {
        data.totalTeammateBufferRecovery =
            std::max(0, data.getCombinedBufferRecoveryFromAllTeammates());
    } else if (ability == Ability::HP) {
        data.totalBufferHP = data.getCombinedBufferHPFromAllTeammates();
        data.setCurrentHP(fillHP && isBuffering_ ? data.totalBufferHP : data.getCurrentHP());
        controlPanel().updateHPBarWithHP(data.getCurrentHP());
    }
}

}  // namespace emberlyn

#include "battle/skills/TeammateLeaderAttributeSkill.h"

#include <algorithm>

#include "battle/BattleNotifications.h"
#include "battle/CorvaneFormula.h"
#include "battle/Game.h"
#include "battle/GameData.h"
#include "battle/board/TeamHPBar.h"
#include "battle/skills/LeaderBonuses.h"
#include "battle/team/Teammate.h"
#include "battle_scene/team/GamePlayTeammatesBar.h"

namespace emberlyn {
namespace {

using namespace battle_notification;
using enum LeaderSkillSubType;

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
        // A new battle starts full, at the raised maximum; a new leader heals nobody.
        changeTeamBonuses([this] { setBuffering(true); }, hpFollowsMaximum);
    } else if (hasHPCondition()) {
        // The team judges the condition: at the start of a battle once every bonus that lasts is
        // on, and then at each report of the HP that brings a new HP.
        observe(kHPPercentageDidChange,
                [this](const Value& payload) { hpPercentageDidChangeNotification(payload); });
    } else if (isPerTurnBonus(type)) {
        observe(kMarkComboFinished,
                [this](const Value& payload) { markComboFinishedNotification(payload); });
    }
}

bool TeammateLeaderAttributeSkill::hasHPCondition() const {
    return subType() == HPConditionSmallerThan || subType() == HPConditionEqualBiggerThan;
}

void TeammateLeaderAttributeSkill::hpPercentageDidChangeNotification(const Value& payload) {
    const Value& percentage = payload[kPercentageKey];
    if (percentage.isNull()) return;
    game().getLeaderBonuses().judgeHPConditions(gameData().getCurrentHP(), percentage.asInt());
}

bool TeammateLeaderAttributeSkill::isConditionMet(int hp, int percentage) const {
    // Switching on a bonus for low HP lowers the per cent further, and switching it off raises it:
    // the bar's own per cent keeps each verdict.
    if (subType() == HPConditionSmallerThan) return percentage < hpCondition;
    // Switching on a bonus for high HP that raises the maximum would lower the per cent that judged
    // it, and so would a bonus of the other skill: judged against a maximum without any of them, no
    // bonus can move a verdict.
    if (raisesHP()) {
        const int maximum = game().getLeaderBonuses().maximumHPOfLastingBonuses();
        percentage = truncateToInt(TeamHPBar::percentageOf(hp, maximum));
    }
    return percentage >= hpCondition;
}

void TeammateLeaderAttributeSkill::multiplyFactor(float& factor, const Teammate& teammate,
                                                  Ability ability) const {
    if (!isBuffering_ || !teammate.matches(affectedTeammateAttributes, affectedTeammateFactions)) {
        return;
    }
    for (Ability listed : affectedTeammateAbilities) {
        if (listed == ability) factor *= affectedFactor;
    }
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

void TeammateLeaderAttributeSkill::setBuffering(bool buffering) {
    // A factor of 0 would take the whole stat away.
    if (buffering == isBuffering_ || affectedFactor == 0) return;
    changeTeamBonuses([&] { isBuffering_ = buffering; });
}

void TeammateLeaderAttributeSkill::changeTeamBonuses(const std::function<void()>& changes,
                                                     bool fillHP) {
    game().getLeaderBonuses().change(changes, fillHP);
}

}  // namespace emberlyn

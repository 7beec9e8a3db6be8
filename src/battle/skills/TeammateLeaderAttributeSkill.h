#pragma once

#include <cstddef>
#include <set>
#include <vector>

#include "battle/board/PlayerAttack.h"
#include "battle/skills/TeammateLeaderSkill.h"

namespace emberlyn {

/// Multiplies stats of the teammates of some attributes or factions: always, while the HP is low or
/// high, or for a turn whose runs meet a condition.
class TeammateLeaderAttributeSkill final : public TeammateLeaderSkill {
public:
    void executeSkill() override;
    void unBuffer() override { setBuffering(false); }
    /// Brings back the bonus of an HP condition that held when the battle was saved, from the HP
    /// and the HP bar's per cent of then. It heals nobody.
    void resumeHPBonus(int hp, int percentage);
    /// What the skill multiplies a teammate's maximum HP by whatever the HP: 1 for a bonus that
    /// comes and goes.
    float lastingHPFactorFor(const Teammate& teammate) const;

    // The two conditions on a turn's first `count` runs. Only attributes that the team has count.
    bool areAllSpecificAttributesInPlayerAttacksWithRange(const PlayerAttacks& attacks,
                                                          std::size_t count) const;
    bool arePlayerAttacksEqualOrMoreThanAttributeTypeQuantityWithRange(const PlayerAttacks& attacks,
                                                                       std::size_t count) const;

    int hpCondition = 0;
    int attributeTypeQuantity = 0;
    int comboQuantity = 0;
    std::vector<Attribute> specificAttributes;

private:
    void loadSkillParameters() override;
    void hpPercentageDidChangeNotification(const Value& payload);
    void markComboFinishedNotification(const Value& payload);
    bool isTurnConditionMet(const Value& payload) const;
    /// Whether the HP condition holds at this HP, which the HP bar shows as `percentage`.
    bool isConditionMet(int hp, int percentage) const;
    int maximumHPWithoutConditionalBonuses() const;
    bool raisesHP() const;
    std::set<Attribute> attackedAttributes(const PlayerAttacks& attacks, std::size_t count) const;

    /// `fillHP`: a raised maximum HP fills the HP too.
    void setBuffering(bool buffering, bool fillHP = false);
    void refreshTeamTotal(Ability ability, bool fillHP);

    bool isBuffering_ = false;
};

}  // namespace emberlyn

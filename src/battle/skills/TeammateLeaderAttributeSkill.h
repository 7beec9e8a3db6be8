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
    int conditionPercentage(const Value& percentage) const;
    /// Whether the HP condition holds at an HP per cent.
    bool isConditionMet(int percentage) const;
    bool raisesHP() const;
    std::set<Attribute> attackedAttributes(const PlayerAttacks& attacks, std::size_t count) const;

    /// `fillHP`: a raised maximum HP fills the HP too.
    void setBuffering(bool buffering, bool fillHP = false);
    void refreshTeamTotal(Ability ability, bool fillHP);

    bool isBuffering_ = false;
};

}  // namespace emberlyn

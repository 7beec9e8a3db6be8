#pragma once

#include <cstddef>
#include <functional>
#include <optional>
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
    /// Switches the bonus on or off. The team's factors and totals follow at once; the HP follows
    /// at the end of the step of the team's bonuses that the change is part of.
    void setBuffering(bool buffering);
    bool isBuffering() const { return isBuffering_; }

    /// Multiplies `factor` by what the bonus gives the teammate's `ability` while it is on: once
    /// for each time the ability is listed.
    void multiplyFactor(float& factor, const Teammate& teammate, Ability ability) const;
    bool isLasting() const { return isLastingBonus(subType()); }
    bool hasHPCondition() const;
    bool raisesHP() const;
    /// Whether the HP condition holds at this HP, which the HP bar shows as `percentage`.
    bool isConditionMet(int hp, int percentage) const;
    /// The HP at which the HP condition was last judged. It is judged once for each change of the
    /// HP, not again when only the maximum moves.
    std::optional<int> judgedHP;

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
    std::set<Attribute> attackedAttributes(const PlayerAttacks& attacks, std::size_t count) const;
    /// `fillHP`: the HP fills up to the maximum at the end of the step.
    void changeTeamBonuses(const std::function<void()>& changes, bool fillHP = false);

    bool isBuffering_ = false;
};

}  // namespace emberlyn

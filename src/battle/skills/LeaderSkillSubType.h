#pragma once

#include <string_view>

namespace emberlyn {

/// The variants of leader skills: the "skillsubtype" words of leaderskill.plist.
enum class LeaderSkillSubType {
    None,  ///< No leader skill, or a word that names none of these.

    // Stat multipliers, always on.
    AttributeSingle,
    FactionSingle,
    AttributeAndFaction,
    // Stat multipliers while the HP is low, or high.
    HPConditionSmallerThan,
    HPConditionEqualBiggerThan,
    // Stat multipliers for a turn whose runs meet a condition.
    SpecificAttributeAttack,
    AttributeTypeQuantity,
    ComboQuantity,

    AttackPerRound,
    CounterAttack,
    HurtReduceSingleAttribute,
    HurtReduceAllHurt,
    HurtReduceAllHurtHPFull,
    RecoverPerRound,
    DurationExtend,
    FightingWill,
};

LeaderSkillSubType leaderSkillSubTypeNamed(std::string_view word);

/// Whether the bonus holds for as long as the skill runs.
constexpr bool isLastingBonus(LeaderSkillSubType subType) {
    return subType == LeaderSkillSubType::AttributeSingle ||
           subType == LeaderSkillSubType::FactionSingle ||
           subType == LeaderSkillSubType::AttributeAndFaction;
}

/// Whether the bonus lasts for one turn, and depends on that turn's runs.
constexpr bool isPerTurnBonus(LeaderSkillSubType subType) {
    return subType == LeaderSkillSubType::SpecificAttributeAttack ||
           subType == LeaderSkillSubType::AttributeTypeQuantity ||
           subType == LeaderSkillSubType::ComboQuantity;
}

}  // namespace emberlyn

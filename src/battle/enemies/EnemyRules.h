#pragma once

#include <span>
#include <string>
#include <vector>

#include "battle/enemies/SkillSchedule.h"
#include "battle/skills/LeaderSkillSubType.h"

namespace emberlyn {
class ESkillManager;
class GameData;
class Monster;
class PSkillManager;
struct ESkill;
}  // namespace emberlyn

/// The choices and the arithmetic of the enemies' turn, apart from the nodes that show it.
namespace emberlyn::enemy_rules {

inline constexpr char kDefaultESkill[] = "ESkill_0_0";

/// The first candidate that is to be used at once, else one drawn by weight; "" when none wins.
std::string drawSkill(const std::vector<ScheduledSkill>& candidates);
/// Chooses among the skills of the enemy's HP band that would have an effect now.
std::string suggestESkill(const Monster& monster, const GameData& data);
/// The same for the enemy's preemptive skills; "" for none.
std::string suggestPSkill(const Monster& monster, const GameData& data, const PSkillManager& table);
/// The skill of that name. A name that the table lacks, or an unknown type, is a normal attack.
const ESkill& eSkillNamed(const std::string& name, const ESkillManager& table);

/// `value` x `factor` in single precision, cut toward zero.
int scaled(int value, float factor);
/// `hp` after regaining `factor` of the maximum, and no more than the maximum.
int healed(int hp, int maximum, float factor);

/// The skill of the team's leader or of the helper, as it bears on one enemy's attack.
struct LeaderGuard {
    LeaderSkillSubType subType = LeaderSkillSubType::None;
    float factor = 0;  ///< Per cent.
    bool affectsAttacker = false;
};

/// What the leader skills, in order, and then the player's buffers leave of a hit.
int reducedDamage(int damage, const Monster& attacker, std::span<const LeaderGuard> guards,
                  const GameData& data);
/// The team's HP after the hit. Fighting will turns a lethal hit into one that leaves 1.
int hpAfterHit(int damage, std::span<const LeaderGuard> guards, const GameData& data);

}  // namespace emberlyn::enemy_rules
